#pragma once
// What the presentation window does with the pointer besides the active
// objects: the annotation pen on the visible page picture, the screensaver's
// movement rule, and the context-menu lock over the live controls.

#include <QImage>
#include <QPoint>
#include <QRgb>

class QWidget;
struct TEstrutPropPrj;

// Free-hand lines on the visible picture only; the next redraw takes them
// away.
class TAnotador {
public:
    void Iniciar(QPoint ponto) { ultimo_ = ponto; }
    void TracarAte(QImage& tela, QPoint ponto, QRgb cor);

private:
    QPoint ultimo_;
};

// Screensaver mode: the first position seen is kept in PontoInicialDoMouse;
// a later one more than 3 pixels away both across and down ends the run.
bool MovimentoEncerraProtetor(TEstrutPropPrj& projeto, QPoint ponto);

// Every live control inside the window whose context menu the project
// switches off (browser or Flash) gets none, whatever widget inside it is
// clicked.
void BloquearMenuDeContexto(QWidget& janela, const TEstrutPropPrj& projeto);
