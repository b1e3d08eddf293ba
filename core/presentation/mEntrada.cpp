#include "core/presentation/mEntrada.h"

#include "core/mObjdef.h"
#include "platform/flash.h"
#include "platform/webengine.h"
#include "platform/webview.h"

#include <QPainter>
#include <QPen>
#include <QWidget>
#include <cstdlib>

namespace {

constexpr int EspessuraDoAnotador = 3;
constexpr int LimiarDoProtetor = 3;

}  // namespace

void TAnotador::TracarAte(QImage& tela, QPoint ponto, QRgb cor) {
    QPainter pintor(&tela);
    if (pintor.isActive()) {
        pintor.setPen(QPen(QColor(cor), EspessuraDoAnotador, Qt::SolidLine, Qt::RoundCap));
        pintor.drawLine(ultimo_, ponto);
    }
    ultimo_ = ponto;
}

bool MovimentoEncerraProtetor(TEstrutPropPrj& projeto, QPoint ponto) {
    if (!projeto.ModoProtetorDeTela) return false;
    QPoint& inicial = projeto.PontoInicialDoMouse;
    if (inicial == QPoint(-1, -1)) {
        inicial = ponto;
        return false;
    }
    return std::abs(ponto.x() - inicial.x()) > LimiarDoProtetor &&
           std::abs(ponto.y() - inicial.y()) > LimiarDoProtetor;
}

void BloquearMenuDeContexto(QWidget& janela, const TEstrutPropPrj& projeto) {
    for (QWidget* filho : janela.findChildren<QWidget*>()) {
        const QString classe = platform::windowClassAt(filho);
        const bool bloqueado =
            (classe == QLatin1String(platform::BrowserWindowClass) && !projeto.MenuDoBrowser) ||
            (classe == QLatin1String(platform::FlashWindowClass) && !projeto.MenuDoFlash);
        if (bloqueado) filho->setContextMenuPolicy(Qt::PreventContextMenu);
    }
}
