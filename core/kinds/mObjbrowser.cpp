#include "core/kinds/mObjbrowser.h"

#include "core/kinds/mObjcontroles.h"
#include "core/mObjstore.h"
#include "platform/webview.h"
#include "support/fMsgdlg.h"

#include <QAction>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr double FatoresDeZoom[] = {0.25, 0.5, 0.75, 1.0, 2.0};

struct TBotaoDoBrowser {
    const char* Legenda;
    void (platform::WebView::*Acao)();
};
constexpr TBotaoDoBrowser BotoesDoBrowser[] = {
    {"Atrás", &platform::WebView::goBack},  {"Adelante", &platform::WebView::goForward},
    {"Detener", &platform::WebView::stop},  {"Actualizar", &platform::WebView::refresh},
    {"Inicio", &platform::WebView::goHome}, {"Buscar", &platform::WebView::goSearch},
};

}  // namespace

TEstrutObjBrowser LerObjetoBrowser(const TCamposDoObjeto& campos) {
    using namespace CampoBrowser;
    TEstrutObjBrowser browser;
    browser.Url = campos.Campo(Url);
    ExpandirMacros(browser.Url, true);
    browser.Limites = LimitesDoObjeto(campos);
    browser.Cor = campos.Cor(Cor);
    browser.Zoom = campos.Inteiro(Zoom);
    browser.Contorno = campos.Inteiro(Contorno) == 1;
    browser.BarraDeBotoes = campos.Inteiro(BarraDeBotoes) != 0;
    browser.BarraDeEstado = campos.Inteiro(BarraDeEstado) != 0;
    browser.BarraDeEnrolado = campos.Inteiro(BarraDeEnrolado) != 0;
    browser.Visivel = campos.Inteiro(Visivel) != 0;
    return browser;
}

TPainelDoBrowser::TPainelDoBrowser(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("panWB"));
    hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tbrWB = new QToolBar(this);
    tbrWB->setObjectName(QStringLiteral("tbrWB"));
    for (const TBotaoDoBrowser& botao : BotoesDoBrowser) {
        const auto acao = botao.Acao;
        tbrWB->addAction(QString::fromUtf8(botao.Legenda), this,
                         [this, acao] { (webWB().*acao)(); });
    }
    tbrWB->addAction(QStringLiteral("Imprimir"), this, [this] { Imprimir(); });
    stbWB = new QStatusBar(this);
    stbWB->setObjectName(QStringLiteral("stbWB"));
    stbWB->setSizeGripEnabled(false);
    layout->addWidget(tbrWB);
    layout->addStretch(1);
    layout->addWidget(stbWB);
}

platform::WebView& TPainelDoBrowser::webWB() {
    if (!web_) {
        web_ = new platform::WebView(this);
        web_->setObjectName(QStringLiteral("webWB"));
        auto* layout = static_cast<QVBoxLayout*>(this->layout());
        delete layout->takeAt(1);  // the stretch that held its place
        layout->insertWidget(1, web_, 1);
        connect(web_, &platform::WebView::statusTextChanged, stbWB,
                [this](const QString& texto) { stbWB->showMessage(texto); });
        connect(web_, &platform::WebView::documentLoaded, this, [this] { AplicarAoDocumento(); });
    }
    return *web_;
}

void TPainelDoBrowser::AplicarAoDocumento() {
    const TEstrutObjBrowser& b = BrowserDaPagina;
    webWB().setBodyBorderStyle(b.Contorno ? QStringLiteral("double") : QStringLiteral("none"));
    // Every index past the last one zooms as the last one does.
    if (b.Zoom >= 0)
        webWB().setBodyZoom(FatoresDeZoom[std::min<size_t>(b.Zoom, std::size(FatoresDeZoom) - 1)]);
    webWB().setBodyScroll(b.BarraDeEnrolado);
}

void TPainelDoBrowser::Imprimir() {
    if (!webWB().print())
        ExibirMensagem(QStringLiteral("Error"),
                       QStringLiteral("El funcionamiento no acabó con el éxito."),
                       TTipoDeMensagem::Erro);
}

void PrepararObjetoBrowser(TPainelDoBrowser& painel, const TCamposDoObjeto& campos) {
    TEstrutObjBrowser& b = painel.BrowserDaPagina;
    b = LerObjetoBrowser(campos);
    painel.setGeometry(b.Limites);
    painel.tbrWB->setVisible(b.BarraDeBotoes);
    painel.stbWB->setVisible(b.BarraDeEstado);
    for (QWidget* barra :
         {static_cast<QWidget*>(painel.tbrWB), static_cast<QWidget*>(painel.stbWB)})
        ColorirControle(*barra, b.Cor);
    (void)painel.webWB().navigate(b.Url);
}

void ExibirObjetoBrowser(TPainelDoBrowser& painel, const QString& entradaDaPagina) {
    if (!entradaDaPagina.contains(QLatin1String("browser"), Qt::CaseInsensitive)) return;
    painel.setVisible(painel.BrowserDaPagina.Visivel);
    if (painel.isVisible()) painel.raise();
}
