#pragma once
// The "browser" kind: a page's browser object places and loads the
// presentation window's single web panel, a web control under a tool bar
// and over a status bar.

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class TCamposDoObjeto;
class QStatusBar;
class QToolBar;
namespace platform {
class WebView;
}

namespace CampoBrowser {
enum : int {
    Url = 0,
    Cor = 5,
    Contorno = 6,
    Zoom = 7,  // 0 to 4: 25, 50, 75, 100 and 200 per cent
    BarraDeBotoes = 8,
    BarraDeEstado = 9,
    BarraDeEnrolado = 10,
    Visivel = 11,
};
}

// The page's browser, as its object's fields gave it.
struct TEstrutObjBrowser {
    QString Url;    // folder macros and variables expanded
    QRect Limites;  // position through the full-screen adjustment
    QColor Cor;     // of the tool bar and the status bar
    int Zoom = 3;
    bool Contorno = false;  // a double border: "Contorno" 1
    bool BarraDeBotoes = false;
    bool BarraDeEstado = false;
    bool BarraDeEnrolado = false;
    bool Visivel = false;
};

TEstrutObjBrowser LerObjetoBrowser(const TCamposDoObjeto& campos);

// panWB: the tool bar tbrWB, the web control webWB and the status bar stbWB.
// The control is made only when a page first has a browser.
class TPainelDoBrowser final : public QWidget {
public:
    explicit TPainelDoBrowser(QWidget* parent);
    QToolBar* tbrWB;
    QStatusBar* stbWB;
    platform::WebView& webWB();
    // The record's border, zoom and scrolling, for the loaded document.
    void AplicarAoDocumento();
    // Prints the document; a failure is told in the system's message box.
    void Imprimir();
    TEstrutObjBrowser BrowserDaPagina;

private:
    platform::WebView* web_ = nullptr;
};

// Fills the panel's record from the field list, places and colours the
// panel and its bars and loads the address; the panel stays hidden.
void PrepararObjetoBrowser(TPainelDoBrowser& painel, const TCamposDoObjeto& campos);
// After the transition: shows the panel when the page has a browser that
// is visible.
void ExibirObjetoBrowser(TPainelDoBrowser& painel, const QString& entradaDaPagina);
