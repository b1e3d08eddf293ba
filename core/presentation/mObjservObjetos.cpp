#include "core/presentation/mObjservObjetos.h"

#include "core/mDiagnostico.h"
#include "core/mObjdef.h"
#include "core/mObjstore.h"
#include "core/script/mPlaycmd.h"
#include "platform/durablefile.h"
#include "platform/paths.h"
#include "support/fIOlib.h"

#include <QFileInfo>
#include <array>

namespace {

// By TTipoDeObjeto.
constexpr std::array<int, QuantidadeDeTipos> CampoVisivelDoTipo = {
    -1,  // slide
    16,  // texto
    15,  // memo
    11,  // rtf
    14,  // edit
    14,  // shape
    20,  // image
    7,   // video
    14,  // link
    12,  // flash
    13,  // label
    8,   // pan
    13,  // list
    -1,  // prog
    11,  // browser
    19,  // button
    9,   // gif
    5,   // viewer
};

int QuantidadeDePaginas() { return int(Modelo.Documento.ListaDePaginas.size()); }

// The zero-based page a page number names; the current page for 0 or
// below. A page beyond the last one ends the action.
int PaginaExigida(int pagina) {
    if (pagina <= 0) return Modelo.Vista.PaginaAtual;
    if (pagina > QuantidadeDePaginas()) throw EErroDoScript("no existe la página");
    return pagina - 1;
}

std::optional<TCamposDoObjeto> LerNaPagina(int pagina, const QString& nome) {
    if (!VerificarObjetoNaPagina(pagina, nome)) return std::nullopt;
    return LerObjeto(pagina, nome);
}

QString LinhaDePropriedades(int pagina, const QString& nome, const TCamposDoObjeto& campos) {
    QString linha = ChaveDoObjeto(pagina, nome) + QLatin1Char('=');
    for (const QString& campo : campos.Lista()) linha += campo + QLatin1Char('|');
    return linha;
}

bool ETextoOuLabel(const QString& texto) {
    return texto.contains(QLatin1String("texto"), Qt::CaseInsensitive) ||
           texto.contains(QLatin1String("label"), Qt::CaseInsensitive);
}

}  // namespace

int IndiceDoCampoVisivel(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    return tipo < 0 ? -1 : CampoVisivelDoTipo[tipo];
}

void DefinirVisibilidadeDoObjeto(const QString& nome, int pagina, int modo) {
    const int indice = PaginaExigida(pagina);
    const int campo = IndiceDoCampoVisivel(nome);
    std::optional<TCamposDoObjeto> campos = LerNaPagina(indice, nome);
    if (!campos || campo < 0) return;
    const bool visivel = campos->Campo(campo) != QLatin1String("0");
    const bool novo = modo == 0 ? false : modo >= 2 ? !visivel : true;
    campos->Definir(campo, novo ? QStringLiteral("1") : QStringLiteral("0"));
    (void)GravarObjeto(indice, nome, *campos);
}

void MoverObjeto(const QString& nome, int esquerda, int topo) {
    const int pagina = Modelo.Vista.PaginaAtual;
    std::optional<TCamposDoObjeto> campos = LerNaPagina(pagina, nome);
    if (!campos) return;
    campos->Definir(1, QString::number(int16_t(esquerda)));
    campos->Definir(2, QString::number(int16_t(topo)));
    (void)GravarObjeto(pagina, nome, *campos);
}

void ObterCampoDoObjeto(const QString& nome, int numero, QString& valor) {
    const std::optional<TCamposDoObjeto> campos = LerNaPagina(Modelo.Vista.PaginaAtual, nome);
    valor = campos && numero >= 1 && numero <= campos->Lista().size() ? campos->Campo(numero - 1)
                                                                      : QString();
}

void DefinirCampoDoObjeto(const QString& nome, const QString& valor, int pagina, int numero) {
    const int indice =
        pagina <= 0 || pagina > QuantidadeDePaginas() ? Modelo.Vista.PaginaAtual : pagina - 1;
    std::optional<TCamposDoObjeto> campos = LerNaPagina(indice, nome);
    if (!campos || numero < 1 || numero > campos->Lista().size()) return;
    campos->Definir(numero - 1, QString(valor).replace(QLatin1Char('|'), QLatin1Char('!')));
    (void)GravarObjeto(indice, nome, *campos);
}

bool VerificarColisaoDoObjeto(const QString& nome, const QRect& retangulo) {
    if (!VerificarObjetoComTamanho(nome)) return false;
    const std::optional<TCamposDoObjeto> campos = LerNaPagina(Modelo.Vista.PaginaAtual, nome);
    if (!campos) return false;
    const int esquerda = campos->Inteiro(1), topo = campos->Inteiro(2);
    const QRect objeto(QPoint(esquerda, topo),
                       QPoint(esquerda + campos->Inteiro(3), topo + campos->Inteiro(4)));
    return VerificarRetangulosSobrepostos(objeto, retangulo);
}

int ProcurarTextoNasPaginas(const QString& texto, int paginaInicial) {
    if (paginaInicial == 0) throw EErroDoScript("página inicial 0");
    const int inicio = paginaInicial < 0 ? Modelo.Vista.PaginaAtual + 1 : paginaInicial - 1;
    const QString procurado = texto.trimmed().toLower();
    for (int pagina = qMax(0, inicio); pagina < QuantidadeDePaginas(); ++pagina) {
        const QString& entrada = Modelo.Documento.ListaDePaginas[pagina];
        if (!ETextoOuLabel(entrada)) continue;
        for (const QString& nome : entrada.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!ETextoOuLabel(nome)) continue;
            const std::optional<TCamposDoObjeto> campos = LerObjeto(pagina, nome);
            if (campos && LinhaDePropriedades(pagina, nome, *campos).toLower().contains(procurado))
                return pagina + 1;
        }
    }
    return 0;
}

void SalvarImagemDaPagina(const QString& arquivo) {
    const QFileInfo info(arquivo);
    const QString extensao = info.suffix().toLower();
    const QString base =
        arquivo.left(arquivo.size() - info.suffix().size() - (info.suffix().isEmpty() ? 0 : 1));
    const QImage copia = Modelo.Vista.ImagemDaPagina.copy();
    const bool jpeg = extensao == QLatin1String("jpg") || extensao == QLatin1String("jpeg");
    const QString destino = base + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
    const bool gravou = jpeg ? platform::writeImage(destino, copia, "JPG", 100)
                             : platform::writeImage(destino, copia, "BMP");
    AnotarSeNaoGravou(gravou, destino);
}
