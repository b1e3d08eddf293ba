#pragma once
// The system's own cursors: pictures drawn here, each with the hot spot
// where its tool acts (the pencil's tip, the drop the bucket pours, the
// hammer's face, the target's centre), registered under fixed numbers.

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <array>

class QPainter;

struct TCursorProprio {
    int Numero;
    const char* Nome;
    QPoint PontoAtivo;            // the hot spot, in the picture
    void (*Desenhar)(QPainter&);  // draws the picture on a clear canvas
};

inline constexpr int LadoDoCursorPx = 32;

extern const std::array<TCursorProprio, 9> CursoresProprios;

// The cursor's picture, LadoDoCursorPx square, clear where it shows nothing.
QImage FiguraDoCursor(const TCursorProprio& cursor);

QCursor CriarCursorProprio(const TCursorProprio& cursor);
