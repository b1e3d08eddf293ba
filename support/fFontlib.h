#pragma once
// Fonts as the system names them and the text measures built on them: a
// font from a family, a size in points and a style code, the extent of a
// multi-line text, and one line drawn turned about its corner.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QPainter;

// The faces projects name are Windows faces this machine lacks; each is
// drawn through an installed face of the same metrics, and projects keep the
// name they were given; bold is drawn bold in every face and at every size,
// thickened where the face has no bold of its own. Both programs call this
// once at start-up, before the first text is drawn.
void InstalarSubstitutosDeFontes();
// Offers the program the faces of Tahoma's own metrics that the system
// keeps outside the folders its font configuration reads; Tahoma is then
// drawn with them. It waits for the font configuration to be read: the
// player calls it from the thread that builds the font database.
void RegistrarFacesDeTahoma();
// The font families to choose from, by family name alone (no foundry), each
// once, the substituted faces among them, sorted with letter case ignored.
QStringList FamiliasDeFontes();

// Sizes are points (pixels = size x 96 / 72); estilo 0 normal, 1 bold,
// 2 italic, 3 underline, 4 bold italic, 5 bold underline, 6 all three. Lines
// end at CR; LF is ignored. Height = lines x height of "A".
QFont CriarFonte(const QString& familia, int tamanhoPt, int estilo);
void MedirTexto(const QString& texto, const QString& nomeDaFonte, int tamanho, int estilo,
                int& largura, int& altura);
// Draws one line with its top-left at (x, y), turned counter-clockwise by
// angulo degrees, in the canvas's font and pen colour (the text colour);
// with an outline width above 0 the letters are edged in corDoContorno.
// The canvas's pen, brush and font are left as they were.
void DesenharTextoGirado(QPainter& canvas, const QString& texto, int x, int y, int angulo,
                         int larguraDoContorno, const QColor& corDoContorno);
