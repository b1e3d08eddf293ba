#include "core/kinds/mObjtexto.h"

#include "core/mObjstore.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/pump.h"
#include "platform/rtl.h"
#include "support/fFontlib.h"
#include "support/fGraphlib.h"
#include "support/fStrlib.h"

#include <QLatin1String>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

struct TDirecaoDaSombra {
    int Dx, Dy;  // signs of the offset
};
constexpr std::array<TDirecaoDaSombra, 4> DirecoesDaSombra = {{
    {-1, +1},  // 1 Bajo/Izquierda
    {+1, +1},  // 2 Bajo/Derecha
    {-1, -1},  // 3 Cima/Izquierda
    {+1, -1},  // 4 Cima/Derecha
}};

// What painting and typing read of the fields.
struct TCamposDoTexto {
    QString Texto;
    QPoint Origem;
    QFont Fonte;
    int Alinhamento = 0;
    QColor Cor, CorDeDestaque, CorDaSombra;
    std::optional<QPoint> Sombra;
};

TCamposDoTexto CopiarCamposDoTexto(const TCamposDoObjeto& o) {
    namespace C = CampoTexto;
    return {o.Campo(C::Texto),
            QPoint(o.Inteiro(C::Esquerda), o.Inteiro(C::Topo)),
            FonteDosCampos(o, C::Fonte),
            o.Inteiro(C::Alinhamento),
            o.Cor(C::Cor),
            o.Cor(C::CorDeDestaque),
            o.Cor(C::CorDaSombra),
            DeslocamentoDaSombra(o.Campo(C::Sombra), o.Inteiro(C::TamanhoDaSombra))};
}

TDisposicaoDoTexto DisporCampos(const TCamposDoTexto& campos, const QImage& tela) {
    return DisporTexto(campos.Texto, campos.Origem, campos.Alinhamento, campos.Sombra,
                       QFontMetrics(campos.Fonte, &tela));
}

// A line (or the typed part of it) in the shadow colour when it has a
// shadow, then in its own colour.
void EscreverComSombra(QPainter& tela, const TCamposDoTexto& campos, const QColor& cor,
                       const TLinhaDoTexto& linha, const QString& texto) {
    tela.setFont(campos.Fonte);
    if (linha.Sombra) {
        tela.setPen(campos.CorDaSombra);
        EscreverLinha(tela, *linha.Sombra, texto);
    }
    tela.setPen(cor);
    EscreverLinha(tela, linha.Posicao, texto);
}

}  // namespace

bool TextoEmBranco(const QString& texto) { return RemoverEspacosDosLados(texto).isEmpty(); }

QFont FonteDosCampos(const TCamposDoObjeto& objeto, int campoDaFamilia) {
    return CriarFonte(objeto.Campo(campoDaFamilia), objeto.Inteiro(campoDaFamilia + 1),
                      objeto.Inteiro(campoDaFamilia + 2));
}

std::optional<QPoint> DeslocamentoDaSombra(const QString& campoDaDirecao, int distancia) {
    if (!VerificarCampoLigado(campoDaDirecao)) return std::nullopt;
    const int direcao = ConverterTextoEmInteiro(campoDaDirecao);
    if (direcao < 1 || direcao > int(DirecoesDaSombra.size())) return QPoint(0, 0);
    const TDirecaoDaSombra& d = DirecoesDaSombra[direcao - 1];
    return QPoint(d.Dx * distancia, d.Dy * distancia);
}

void EscreverLinha(QPainter& tela, QPoint posicao, const QString& linha) {
    tela.setBackgroundMode(Qt::TransparentMode);
    tela.drawText(posicao + QPoint(0, QFontMetrics(tela.font(), tela.device()).ascent()), linha);
}

QFont FonteDaLegendaDeDesenho() { return CriarFonte(QStringLiteral("Tahoma"), 8, 0); }

void EscreverLegendaDeDesenho(QPainter& tela, QPoint origem, QSize tamanho,
                              const QString& legenda) {
    tela.fillRect(QRect(origem, QSize(tamanho.width() + 1, tamanho.height())), Qt::black);
    tela.setFont(FonteDaLegendaDeDesenho());
    tela.setPen(Qt::white);
    EscreverLinha(tela, origem + QPoint(1, 0), legenda);
}

TDatilografo::TDatilografo(QWidget& controle, QImage& imagem, int atrasoMs)
    : controle_(&controle), imagem_(imagem), atrasoMs_(atrasoMs) {}

bool TDatilografo::Passo(const std::function<void(QPainter&)>& desenhar) {
    if (!controle_ || imagem_.isNull()) return false;
    {
        QPainter tela(&imagem_);
        if (!tela.isActive()) return false;
        desenhar(tela);
    }
    controle_->update();
    platform::processMessages();
    if (!controle_) return false;
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    if (projeto.UltimaTecla == keys::Escape) {
        projeto.UltimaTecla = 0;
        projeto.TeclaPendente = 0;
        return false;
    }
    platform::clock().sleepMs(atrasoMs_);
    return true;
}

QStringList CortarLinhas(const QString& texto) {
    QStringList linhas = texto.split(u'\r');
    for (qsizetype i = 1; i < linhas.size(); ++i)
        if (linhas[i].startsWith(u'\n')) linhas[i].remove(0, 1);
    return linhas;
}

TDisposicaoDoTexto DisporTexto(const QString& texto, QPoint origem, int alinhamento,
                               std::optional<QPoint> sombra, const QFontMetrics& medida) {
    const QStringList linhas = CortarLinhas(texto);
    TDisposicaoDoTexto disposicao;
    disposicao.AlturaDaLinha = medida.height();
    QList<int> larguras;
    larguras.reserve(linhas.size());
    for (const QString& linha : linhas) {
        larguras.append(medida.horizontalAdvance(linha));
        disposicao.Largura = std::max(disposicao.Largura, larguras.back());
    }
    int y = origem.y();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        const int folga = disposicao.Largura - larguras[i];
        const int deslocamento = alinhamento == 1 ? folga : alinhamento == 2 ? folga / 2 : 0;
        const QPoint posicao(origem.x() + deslocamento, y);
        disposicao.Linhas.append(
            {linha, posicao, sombra ? std::optional(posicao + *sombra) : std::nullopt});
        y += disposicao.AlturaDaLinha;
    }
    return disposicao;
}

QString PrepararTextoParaExibir(QString texto) {
    ExpandirMacros(texto, false);
    return texto.replace(QLatin1String("#13"), QLatin1String("\r\n"));
}

void DesenharObjetoTexto(const TCamposDoObjeto& objeto, QImage& tela, TModoDoTexto modo) {
    if (TextoEmBranco(objeto.Campo(CampoTexto::Texto))) return;
    if (!modo.Forcar && objeto.Inteiro(CampoTexto::Visivel) == 0) return;
    TCamposDoTexto campos = CopiarCamposDoTexto(objeto);
    if (!modo.TextoCru) {
        campos.Texto = PrepararTextoParaExibir(campos.Texto);
        if (TextoEmBranco(campos.Texto)) return;
    }
    QPainter pintor(&tela);
    if (!pintor.isActive()) return;
    const QColor& cor = modo.Destacado ? campos.CorDeDestaque : campos.Cor;
    for (const TLinhaDoTexto& linha : DisporCampos(campos, tela).Linhas)
        EscreverComSombra(pintor, campos, cor, linha, linha.Texto);
}

void DatilografarObjetoTexto(const QString& nome, QWidget& controle, QImage& imagem, int atrasoMs) {
    if (!VerificarObjetoNaPagina(Modelo.Vista.PaginaAtual, nome)) return;
    if (!nome.contains(QLatin1String("texto"), Qt::CaseInsensitive)) return;
    const std::optional<TCamposDoObjeto> objeto = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (!objeto) return;
    TCamposDoTexto campos = CopiarCamposDoTexto(*objeto);
    campos.Texto = PrepararTextoParaExibir(campos.Texto);
    if (TextoEmBranco(campos.Texto) || imagem.isNull()) return;
    const TDisposicaoDoTexto disposicao = DisporCampos(campos, imagem);
    TDatilografo datilografo(controle, imagem, atrasoMs);
    for (const TLinhaDoTexto& linha : disposicao.Linhas) {
        for (qsizetype n = 1; n <= linha.Texto.size(); ++n) {
            const QString prefixo = linha.Texto.left(n);
            const bool seguir = datilografo.Passo([&](QPainter& tela) {
                EscreverComSombra(tela, campos, campos.Cor, linha, prefixo);
            });
            if (!seguir) return;
        }
    }
}
