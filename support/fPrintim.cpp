#include "support/fPrintim.h"

#include "platform/printer.h"
#include "support/fMsgdlg.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

namespace {

// Multiply, then divide, rounded, in 64 bits.
int MultiplicarEDividir(int64_t a, int64_t b, int64_t c) { return int((a * b + c / 2) / c); }

class CursorDeEspera {
public:
    CursorDeEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorDeEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorDeEspera(const CursorDeEspera&) = delete;
    CursorDeEspera& operator=(const CursorDeEspera&) = delete;
};

}  // namespace

QSize CalcularTamanhoDeImpressao(QSize imagem, QSize area) {
    const int64_t w = imagem.width(), h = imagem.height(), pw = area.width(), ph = area.height();
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return {};
    if (w * ph > pw * h) return QSize(int(pw), MultiplicarEDividir(h, pw, w));
    return QSize(MultiplicarEDividir(w, ph, h), int(ph));
}

bool ImprimirImagem(const QString& titulo, const QString& tituloDoErro, const QString& textoDoErro,
                    const QImage& imagem) {
    bool impressa = false;
    {
        CursorDeEspera espera;
        QPrinter& impressora = platform::printerHost().printer();
        impressora.setDocName(titulo);
        const QSize tamanho = CalcularTamanhoDeImpressao(
            imagem.size(), impressora.pageRect(QPrinter::DevicePixel).size().toSize());
        QPainter canvas;
        if (!tamanho.isEmpty() && canvas.begin(&impressora)) {
            canvas.setRenderHint(QPainter::SmoothPixmapTransform);
            canvas.drawImage(QRect(QPoint(0, 0), tamanho),
                             imagem.convertToFormat(QImage::Format_RGB32));
            impressa = canvas.end() && impressora.printerState() != QPrinter::Error;
        }
    }
    if (!impressa) ExibirMensagem(tituloDoErro, textoDoErro, TTipoDeMensagem::Erro);
    return impressa;
}
