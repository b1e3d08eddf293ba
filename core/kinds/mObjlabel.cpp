/*
 * Paints a label in one go, or types it out as ever longer prefixes. Both ways copy the fields
 * into one structure, expand the macros in its text and draw through the same rotated-text helper,
 * the shadow before the text so that the text lies on top. Labels whose text is blank are skipped.
 */
#include "core/kinds/mObjlabel.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "support/fFontlib.h"

#include <QLatin1String>
#include <QPainter>
#include <optional>

namespace {

// What painting and typing read of the fields.
struct TCamposDoLabel {
    QString Texto;
    QPoint Origem;
    QFont Fonte;
    QColor Cor, CorDaSombra, CorDoContorno;
    // Holds the shadow's offset from the origin; without a value no shadow is drawn.
    std::optional<QPoint> Sombra;
    int Angulo = 0;
    int Contorno = 0;
};

TCamposDoLabel CopiarCamposDoLabel(const TCamposDoObjeto& o) {
    namespace C = CampoLabel;
    // The values are matched to the members by position, so this list must keep the order in which
    // TCamposDoLabel declares them.
    return {o.Campo(C::Texto),
            QPoint(o.Inteiro(C::Esquerda), o.Inteiro(C::Topo)),
            FonteDosCampos(o, C::Fonte),
            o.Cor(C::Cor),
            o.Cor(C::CorDaSombra),
            o.Cor(C::CorDoContorno),
            DeslocamentoDaSombra(o.Campo(C::Sombra), o.Inteiro(C::TamanhoDaSombra)),
            o.Inteiro(C::Angulo),
            o.Inteiro(C::Contorno)};
}

// Text, position, colour and outline are passed apart from the fields because the callers vary
// them: the shadow has its own place and colour, and typing passes only a prefix.
void EscreverGirado(QPainter& tela, const TCamposDoLabel& campos, const QString& texto,
                    QPoint posicao, const QColor& cor, int contorno) {
    tela.setFont(campos.Fonte);
    tela.setPen(cor);
    DesenharTextoGirado(tela, texto, posicao.x(), posicao.y(), campos.Angulo, contorno,
                        campos.CorDoContorno);
}

// A red disc in the marker box with a blue one in its middle.
void DesenharMarcadorDeOrigem(QPainter& tela, QPoint origem) {
    // The 1-pixel pen adds a pixel to each drawn size, hence the -1. The outer disc is given 19
    // and covers 20 pixels; the inner one starts 5 further in, is given 9 and covers 10.
    constexpr int lado = LadoDoMarcadorDoLabelPx, margem = 5;
    tela.setPen(QPen(Qt::black, 1));
    tela.setBrush(QColor(255, 0, 0));
    tela.drawEllipse(QRect(origem, QSize(lado - 1, lado - 1)));
    tela.setBrush(QColor(0, 0, 255));
    tela.drawEllipse(QRect(origem + QPoint(margem, margem),
                           QSize(lado - 2 * margem - 1, lado - 2 * margem - 1)));
}

}  // namespace

void DesenharObjetoLabel(const TCamposDoObjeto& objeto, QImage& tela, TModoDoLabel modo) {
    if (TextoEmBranco(objeto.Campo(CampoLabel::Texto))) return;
    if (!modo.Forcar && objeto.Inteiro(CampoLabel::Visivel) == 0) return;
    TCamposDoLabel campos = CopiarCamposDoLabel(objeto);
    if (!modo.ModoEdicao) {
        ExpandirMacros(campos.Texto, false);
        // Tested again because text that was not blank as stored can become blank once its macros
        // are expanded.
        if (TextoEmBranco(campos.Texto)) return;
    }
    QPainter pintor(&tela);
    if (!pintor.isActive()) return;
    if (campos.Sombra)
        EscreverGirado(pintor, campos, campos.Texto, campos.Origem + *campos.Sombra,
                       campos.CorDaSombra, 0);
    EscreverGirado(pintor, campos, campos.Texto, campos.Origem, campos.Cor, campos.Contorno);
    if (modo.ModoEdicao) DesenharMarcadorDeOrigem(pintor, campos.Origem);
}

void DatilografarObjetoLabel(const QString& nome, QWidget& controle, QImage& imagem, int atrasoMs) {
    if (!VerificarObjetoNaPagina(Modelo.Vista.PaginaAtual, nome)) return;
    if (!nome.contains(QLatin1String("label"), Qt::CaseInsensitive)) return;
    // The fields are read once, before typing starts, so every prefix is drawn with the same
    // values.
    const std::optional<TCamposDoObjeto> objeto = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (!objeto) return;
    TCamposDoLabel campos = CopiarCamposDoLabel(*objeto);
    ExpandirMacros(campos.Texto, false);
    if (TextoEmBranco(campos.Texto)) return;
    TDatilografo datilografo(controle, imagem, atrasoMs);
    // "abc" is drawn as "a", "ab" and "abc", each prefix whole and from the same origin.
    for (qsizetype n = 1; n <= campos.Texto.size(); ++n) {
        const QString prefixo = campos.Texto.left(n);
        const bool seguir = datilografo.Passo([&](QPainter& tela) {
            if (campos.Sombra)
                EscreverGirado(tela, campos, prefixo, campos.Origem + *campos.Sombra,
                               campos.CorDaSombra, campos.Contorno);
            EscreverGirado(tela, campos, prefixo, campos.Origem, campos.Cor, campos.Contorno);
        });
        // A false result from the step ends the typing with the remaining characters undrawn.
        if (!seguir) return;
    }
}
