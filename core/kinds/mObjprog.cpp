#include "core/kinds/mObjprog.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "core/script/mPlaycmd.h"
#include "core/script/mPlayexpr.h"
#include "platform/ansi.h"
#include "platform/keys.h"
#include "support/fArquivoDeControle.h"
#include "support/fFontlib.h"

#include <QLatin1String>
#include <QPainter>
#include <array>

namespace {

// Hot-key entries 37 to 48.
constexpr std::array<int, 12> CodigosDasTeclasEspeciais = {
    keys::Up,    keys::Down,    keys::Left, keys::Right,  keys::Home,   keys::End,
    keys::Shift, keys::Control, keys::Alt,  keys::Insert, keys::Delete, keys::Space,
};
constexpr int PrimeiraLetra = 1, PrimeiroDigito = 27, PrimeiraEspecial = 37;

bool ContemProg(const QString& texto) {
    return texto.contains(QLatin1String("prog"), Qt::CaseInsensitive);
}

QString EntradaDaPaginaAtual() {
    return Modelo.Documento.ListaDePaginas.value(Modelo.Vista.PaginaAtual);
}

// The name a ProgExec line calls, evaluated; false when the line is no
// ProgExec call or its argument does not evaluate.
bool NomeChamadoPorProgExec(const QString& linha, QString& nome) {
    QString comando;
    QStringList argumentos;
    ExtrairComandoEArgumentos(AparaTexto(linha), comando, argumentos);
    if (comando.compare(QLatin1String("progexec"), Qt::CaseInsensitive) != 0) return false;
    if (argumentos.isEmpty()) return false;
    try {
        return AvaliarExpressao(argumentos.first(), nome);
    } catch (...) {
        return false;
    }
}

// The trimmed text of the action file of a prog object of the current page.
bool TextoDoProg(const QString& nome, QString& texto) {
    if (ObterTipoDoObjeto(nome) != TipoProg) return false;
    if (!VerificarObjetoNaPagina(Modelo.Vista.PaginaAtual, nome)) return false;
    const std::optional<TCamposDoObjeto> objeto = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (!objeto ||
        !ansi::readText(objeto->Campo(CampoProg::Acoes), texto, ArquivoDeControleMaximoBytes))
        return false;
    texto = AparaTexto(texto);
    return true;
}

}  // namespace

int CodigoDaTeclaDeAtalho(int entrada) {
    if (entrada >= PrimeiraLetra && entrada < PrimeiroDigito)
        return keys::A + entrada - PrimeiraLetra;
    if (entrada >= PrimeiroDigito && entrada < PrimeiraEspecial)
        return keys::Digit0 + entrada - PrimeiroDigito;
    const int especial = entrada - PrimeiraEspecial;
    if (especial >= 0 && especial < int(CodigosDasTeclasEspeciais.size()))
        return CodigosDasTeclasEspeciais[especial];
    return 0;
}

QString ObterArquivoDeAcaoDaTecla(int codigoDaTecla) {
    const QString entrada = EntradaDaPaginaAtual();
    if (codigoDaTecla == 0 || !ContemProg(entrada)) return QString();
    for (const QString& nome : entrada.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!ContemProg(nome)) continue;
        const std::optional<TCamposDoObjeto> objeto = LerObjeto(Modelo.Vista.PaginaAtual, nome);
        if (!objeto) continue;
        if (CodigoDaTeclaDeAtalho(objeto->Inteiro(CampoProg::TeclaDeAtalho)) == codigoDaTecla)
            return objeto->Campo(CampoProg::Acoes);
    }
    return QString();
}

void ExpandirChamadasProgExec(QStringList& linhas) {
    if (!ContemProg(EntradaDaPaginaAtual())) return;
    for (QString& linha : linhas) {
        if (!linha.contains(QLatin1String("progexec"), Qt::CaseInsensitive)) continue;
        if (linha.startsWith(u'#')) continue;
        QString nome, texto;
        if (NomeChamadoPorProgExec(linha, nome) && TextoDoProg(nome, texto)) linha = texto;
    }
}

void MedirLegendaDoProg(const QString& legenda, int& largura, int& altura) {
    MedirTexto(legenda, QStringLiteral("Tahoma"), 8, 0, largura, altura);
}

void DesenharMarcadorProg(QImage& pagina, const TCamposDoObjeto& objeto, const QString& legenda) {
    if (objeto.Inteiro(CampoProg::MostrarObjeto) <= 0) return;
    QPainter tela(&pagina);
    if (!tela.isActive()) return;
    int largura = 0, altura = 0;
    MedirLegendaDoProg(legenda, largura, altura);
    const QPoint origem(objeto.Inteiro(CampoProg::Esquerda), objeto.Inteiro(CampoProg::Topo));
    EscreverLegendaDeDesenho(tela, origem, QSize(largura, altura), legenda);
}
