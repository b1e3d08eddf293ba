/*
 * Draws button symbols as solid paths on a nominal 100 by 100 grid with y growing downwards.
 * Simbolo looks a name up in a table and calls the matching drawing function, which builds a fresh
 * path each time. The shapes come from polygons, rectangles and stroked lines turned into
 * outlines, joined or cut by path operations. Backward-pointing symbols are mirror images of the
 * forward ones, so a change to one side carries over to the other.
 */
#include "simbolos.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <cstring>
#include <initializer_list>

namespace {

QPainterPath Poligono(std::initializer_list<QPointF> pontos) {
    QPainterPath caminho;
    caminho.addPolygon(QPolygonF(QList<QPointF>(pontos)));
    caminho.closeSubpath();
    return caminho;
}

QPainterPath Retangulo(qreal x, qreal y, qreal largura, qreal altura) {
    QPainterPath caminho;
    caminho.addRect(x, y, largura, altura);
    return caminho;
}

// A line drawing made solid, so every symbol is filled the same way.
QPainterPath Tracado(const QPainterPath& linhas, qreal espessura,
                     Qt::PenCapStyle ponta = Qt::FlatCap) {
    QPainterPathStroker tracador;
    tracador.setWidth(espessura);
    tracador.setCapStyle(ponta);
    tracador.setJoinStyle(Qt::MiterJoin);
    // The stroke lies half on each side of the line. Simplifying merges overlapping pieces, such
    // as the crossings of the number sign, into one outline.
    return tracador.createStroke(linhas).simplified();
}

QPainterPath Espelhado(const QPainterPath& caminho) {
    // Maps x to 100 - x and leaves y alone, so an arrow tip at 90 lands at 10.
    return QTransform(-1, 0, 0, 1, 100, 0).map(caminho);
}

// Arrows have a shaft and a head; page arrows are these, the media
// controls below are plain triangles.
QPainterPath SetaDireita() {
    // The shaft runs to x = 54, past the base of the head at 50, so the union is a single piece.
    return Retangulo(12, 38, 42, 24).united(Poligono({{50, 14}, {90, 50}, {50, 86}}));
}

QPainterPath SetaAteOFim() {
    // The head stops at 76 and the bar starts at 78, leaving a thin gap that keeps them apart.
    return Retangulo(8, 38, 38, 24)
        .united(Poligono({{42, 16}, {76, 50}, {42, 84}}))
        .united(Retangulo(78, 16, 12, 68));
}

QPainterPath Tocar() { return Poligono({{28, 16}, {28, 84}, {84, 50}}); }

QPainterPath QuadroSeguinte() {
    return Poligono({{16, 20}, {16, 80}, {66, 50}}).united(Retangulo(70, 20, 13, 60));
}

QPainterPath Pausa() { return Retangulo(24, 18, 18, 64).united(Retangulo(58, 18, 18, 64)); }

QPainterPath Parar() { return Retangulo(22, 22, 56, 56); }

// The power sign: an open ring with a bar through its gap.
QPainterPath Sair() {
    QPainterPath anel;
    // Moves to the start of the arc first, as arcTo would otherwise draw a line to it from the
    // origin. Angles run anticlockwise from three o'clock: 120 plus 300 ends at 60 degrees,
    // leaving a 60-degree gap centred on the top for the bar.
    anel.arcMoveTo(QRectF(18, 20, 64, 64), 120);
    anel.arcTo(QRectF(18, 20, 64, 64), 120, 300);
    return Tracado(anel, 12).united(Retangulo(44, 8, 12, 44));
}

QPainterPath Imprimir() {
    QPainterPath corpo;
    corpo.addRoundedRect(8, 36, 84, 38, 8, 8);
    const QPainterPath papelDeCima = Retangulo(26, 10, 48, 22);
    const QPainterPath fenda = Retangulo(20, 58, 60, 34);
    const QPainterPath papelDeBaixo = Retangulo(27, 62, 46, 28)
                                          .subtracted(Retangulo(33, 70, 34, 4))
                                          .subtracted(Retangulo(33, 79, 26, 4));
    // The slot must be cut before the lower sheet is added, or it would remove the sheet too. The
    // slot is larger than the sheet, so a gap separates it from the body.
    return corpo.subtracted(fenda).united(papelDeCima).united(papelDeBaixo);
}

// A number sign: going to a page asks for its number.
QPainterPath IrPara() {
    QPainterPath linhas;
    linhas.moveTo(40, 12);
    linhas.lineTo(32, 88);
    linhas.moveTo(68, 12);
    linhas.lineTo(60, 88);
    linhas.moveTo(14, 36);
    linhas.lineTo(88, 36);
    linhas.moveTo(12, 64);
    linhas.lineTo(86, 64);
    return Tracado(linhas, 11);
}

QPainterPath Retornar() {
    QPainterPath volta;
    volta.moveTo(36, 30);
    volta.lineTo(58, 30);
    // The negative sweep runs clockwise from the top of the circle to its bottom, where the line
    // then heads back left.
    volta.arcTo(QRectF(36, 30, 46, 46), 90, -180);
    volta.lineTo(22, 76);
    return Tracado(volta, 13).united(Poligono({{10, 30}, {40, 8}, {40, 52}}));
}

QPainterPath Buscar() {
    QPainterPath lente;
    lente.addEllipse(QPointF(40, 40), 24, 24);
    QPainterPath cabo;
    // The handle starts within the ring's stroke, so the union joins them.
    cabo.moveTo(58, 58);
    cabo.lineTo(88, 88);
    return Tracado(lente, 11).united(Tracado(cabo, 15, Qt::RoundCap));
}

QPainterPath SemSom() {
    QPainterPath cruz;
    cruz.moveTo(62, 36);
    cruz.lineTo(90, 64);
    cruz.moveTo(90, 36);
    cruz.lineTo(62, 64);
    return Retangulo(8, 38, 16, 24)
        .united(Poligono({{22, 38}, {48, 16}, {48, 84}, {22, 62}}))
        .united(Tracado(cruz, 9));
}

QPainterPath Explorar() {
    QPainterPath corpo;
    corpo.addRoundedRect(8, 30, 84, 56, 6, 6);
    const QPainterPath aba = Poligono({{8, 36}, {8, 18}, {38, 18}, {46, 30}, {46, 36}});
    // The cut spans the full width after the tab is joined, parting the folder's back from its
    // front.
    return corpo.united(aba).subtracted(Retangulo(8, 38, 84, 5));
}

struct TSimbolo {
    const char* Nome;
    QPainterPath (*Desenhar)();
};
// Names must be unique, since the search stops at the first match. The lambdas capture nothing,
// which lets them convert to plain function pointers.
const TSimbolo Simbolos[] = {
    {"exit", Sair},
    {"print", Imprimir},
    {"pagenext", SetaDireita},
    {"pageprev", [] { return Espelhado(SetaDireita()); }},
    {"pagelast", SetaAteOFim},
    {"pagefirst", [] { return Espelhado(SetaAteOFim()); }},
    {"goto", IrPara},
    {"return", Retornar},
    {"find", Buscar},
    {"nosound", SemSom},
    {"explore", Explorar},
    {"videoprev", [] { return Espelhado(QuadroSeguinte()); }},
    {"videoplay", Tocar},
    {"videopause", Pausa},
    {"videostop", Parar},
    {"videonext", QuadroSeguinte},
};

}  // namespace

// The match is exact and case-sensitive, and nome must not be null. An unknown name gives an empty
// path.
QPainterPath Simbolo(const char* nome) {
    for (const TSimbolo& simbolo : Simbolos)
        if (std::strcmp(simbolo.Nome, nome) == 0) return simbolo.Desenhar();
    return {};
}
