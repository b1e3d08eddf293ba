#pragma once
// The "texto" kind: a block of horizontal lines with alignment and a drop
// shadow, painted into a picture or typed onto the presentation window's
// visible picture one character at a time.
//
// The unit also holds what the painted-text kinds share (the label, and the
// page's placeholder caption): fonts from a font field triple, the shadow
// offset, reading number, colour and flag fields, writing a line by its top-left
// corner, and the typewriter's step.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPainter;
class QWidget;
class TCamposDoObjeto;

// Fields of a "texto" line. 11 to 14 (hint, highlight switch) and 17 to 19
// (actions) belong to the active objects.
namespace CampoTexto {
enum : int {
    Texto = 0,
    Esquerda = 1,
    Topo = 2,
    Fonte = 3,
    Tamanho = 4,
    Estilo = 5,
    Alinhamento = 6,
    Cor = 7,
    Sombra = 8,
    TamanhoDaSombra = 9,
    CorDaSombra = 10,
    CorDeDestaque = 15,
    Visivel = 16,
};
}

// Nothing but blanks: such a text is not painted.
bool TextoEmBranco(const QString& texto);

// The font named by three fields (family, size, style).
QFont FonteDosCampos(const TCamposDoObjeto& objeto, int campoDaFamilia);

// Where a shadow goes: nothing when the direction field is off; 1 (-s, +s),
// 2 (+s, +s), 3 (-s, -s), 4 (+s, -s); any other direction lies under the
// text.
std::optional<QPoint> DeslocamentoDaSombra(const QString& campoDaDirecao, int distancia);

// Writes one line with its top-left corner at `posicao` in the painter's
// font and pen, with no background.
void EscreverLinha(QPainter& tela, QPoint posicao, const QString& linha);

// A design-view caption: the text in white Tahoma 8 on a black box one
// pixel wider than the text's measured size, text starting one pixel in.
QFont FonteDaLegendaDeDesenho();
void EscreverLegendaDeDesenho(QPainter& tela, QPoint origem, QSize tamanho, const QString& legenda);

// The typewriter's step on a visible picture: paints with `desenhar`, shows
// the change, lets pending window messages run and then pauses for the
// delay. Messages may run any code, the closing of the window included, so
// the control is watched: once it is gone the picture is never touched
// again.
class TDatilografo {
public:
    // `imagem` is the picture that `controle` shows.
    TDatilografo(QWidget& controle, QImage& imagem, int atrasoMs);
    // False when typing must stop: the control went away, its picture is
    // empty, or Esc is the stored last key (the stored keys are then
    // cleared).
    bool Passo(const std::function<void(QPainter&)>& desenhar);

private:
    QPointer<QWidget> controle_;
    QImage& imagem_;
    int atrasoMs_;
};

// The lines of a text block where they are written.
struct TLinhaDoTexto {
    QString Texto;
    QPoint Posicao;                // top-left corner
    std::optional<QPoint> Sombra;  // top-left corner of its shadow, if any
};
struct TDisposicaoDoTexto {
    QList<TLinhaDoTexto> Linhas;
    int Largura = 0;  // the widest line: the width the alignment works in
    int AlturaDaLinha = 0;
};

// A line ends at a CR (the CR is not part of it and one LF right after it
// is skipped) or at the end of the text.
QStringList CortarLinhas(const QString& texto);
// Lines from `origem` down, one line height apart, each placed within the
// widest line by `alinhamento`: 0 left, 1 right, 2 centred (rounding left);
// other values align left. Shadows, when there are, lie `sombra` away.
TDisposicaoDoTexto DisporTexto(const QString& texto, QPoint origem, int alinhamento,
                               std::optional<QPoint> sombra, const QFontMetrics& medida);
// The text as a presentation shows it: script variables expanded and every
// "#13" turned into a line break.
QString PrepararTextoParaExibir(QString texto);

struct TModoDoTexto {
    bool Forcar = false;     // paint it even when hidden
    bool Destacado = false;  // in the highlight colour
    bool TextoCru = false;   // the stored text: no variables, "#13" is no break
};

// Paints a "texto" object from its fields.
void DesenharObjetoTexto(const TCamposDoObjeto& objeto, QImage& tela, TModoDoTexto modo = {});

// Types a "texto" object of the current page onto the picture that the
// control shows, prefix after prefix, pausing atrasoMs after each character;
// Esc stops it.
void DatilografarObjetoTexto(const QString& nome, QWidget& controle, QImage& imagem, int atrasoMs);
