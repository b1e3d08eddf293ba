/*
 * Prints a picture scaled to fill the page area in one direction while keeping its proportions,
 * either directly or after a dialog for printer and copies. ImprimirImagemComDialogo fills and
 * runs the form, selects the chosen printer in the shared printer host and then calls
 * ImprimirImagem once per copy. That function prints on whatever printer the host currently holds,
 * so the selection has to come first. Failures end in the message box of support/fMsgdlg.
 */
#include "support/fPrintim.h"

#include "platform/modal.h"
#include "platform/printer.h"
#include "support/fMsgdlg.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

// Multiply, then divide, rounded, in 64 bits.
int MultiplicarEDividir(int64_t a, int64_t b, int64_t c) { return int((a * b + c / 2) / c); }

// Shows the wait cursor for as long as the object lives. Qt keeps override cursors on a stack, so
// each set needs exactly one restore; copying is forbidden because a copy would restore twice.
class CursorDeEspera {
public:
    CursorDeEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorDeEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorDeEspera(const CursorDeEspera&) = delete;
    CursorDeEspera& operator=(const CursorDeEspera&) = delete;
};

}  // namespace

QSize CalcularTamanhoDeImpressao(QSize imagem, QSize area) {
    // 64-bit values keep the products below from overflowing at high printer resolutions.
    const int64_t w = imagem.width(), h = imagem.height(), pw = area.width(), ph = area.height();
    // The default QSize counts as empty, which ImprimirImagem takes as nothing to print.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return {};
    // Compares the two aspect ratios by cross-multiplying, without division. A 3000 x 2000 picture
    // on 4800 x 6600 gives 19,800,000 > 9,600,000, so the width limits it and the result is 4800 x
    // 3200. A 2000 x 3000 picture takes the other path and becomes 4400 x 6600.
    if (w * ph > pw * h) return QSize(int(pw), MultiplicarEDividir(h, pw, w));
    return QSize(MultiplicarEDividir(w, ph, h), int(ph));
}

bool ImprimirImagem(const QString& titulo, const QString& tituloDoErro, const QString& textoDoErro,
                    const QImage& imagem) {
    bool impressa = false;
    {
        // The inner block ends before the error box opens, so the user doesn't get the wait cursor
        // over it.
        CursorDeEspera espera;
        QPrinter& impressora = platform::printerHost().printer();
        // The name must be set before the painter starts the job.
        impressora.setDocName(titulo);
        const QSize tamanho = CalcularTamanhoDeImpressao(
            imagem.size(), impressora.pageRect(QPrinter::DevicePixel).size().toSize());
        QPainter canvas;
        // begin() fails when the printer can't start a job; impressa then stays false and the box
        // below reports it, as it does for an empty size.
        if (!tamanho.isEmpty() && canvas.begin(&impressora)) {
            canvas.setRenderHint(QPainter::SmoothPixmapTransform);
            canvas.drawImage(QRect(QPoint(0, 0), tamanho),
                             imagem.convertToFormat(QImage::Format_RGB32));
            // The job is complete only once the painter has ended, so the printer's state is read
            // after end().
            impressa = canvas.end() && impressora.printerState() != QPrinter::Error;
        }
    }
    if (!impressa) ExibirMensagem(tituloDoErro, textoDoErro, TTipoDeMensagem::Erro);
    return impressa;
}

// Builds the form at a fixed size with every control at a fixed pixel position; window title,
// button captions and printer list are left to ImprimirImagemComDialogo.
TfrmPrintImg::TfrmPrintImg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintImg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(381, 157);
    setFont(FonteDosDialogos());
    const auto colocar = [](QWidget* controle, const char* nome, QRect area) {
        controle->setObjectName(QLatin1String(nome));
        controle->setGeometry(area);
    };
    // Created first so that it lies beneath the controls placed inside it, as later siblings stack
    // on top.
    bevImpressora = new QFrame(this);
    bevImpressora->setFrameStyle(QFrame::Box | QFrame::Sunken);
    colocar(bevImpressora, "bevImpressora", {10, 10, 361, 96});
    Image1 = new QLabel(this);
    Image1->setPixmap(QIcon::fromTheme(QStringLiteral("printer")).pixmap(24, 24));
    colocar(Image1, "Image1", {25, 28, 24, 24});
    cmbImpressora = new QComboBox(this);
    colocar(cmbImpressora, "cmbImpressora", {55, 25, 266, 21});
    sbtPropriedades = new QToolButton(this);
    sbtPropriedades->setAutoRaise(true);
    sbtPropriedades->setIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
    colocar(sbtPropriedades, "sbtPropriedades", {330, 23, 25, 25});
    Image2 = new QLabel(this);
    Image2->setPixmap(QIcon::fromTheme(QStringLiteral("edit-copy")).pixmap(24, 24));
    colocar(Image2, "Image2", {25, 65, 24, 24});
    trkNumCopias = new QSlider(Qt::Horizontal, this);
    trkNumCopias->setRange(1, 100);
    trkNumCopias->setTickInterval(5);
    trkNumCopias->setTickPosition(QSlider::TicksBelow);
    colocar(trkNumCopias, "trkNumCopias", {55, 65, 266, 26});
    lblNumCopias = new QLabel(this);
    colocar(lblNumCopias, "lblNumCopias", {335, 70, 30, 16});
    bbtOk = new QPushButton(this);
    bbtOk->setDefault(true);
    colocar(bbtOk, "bbtOk", {182, 119, 89, 28});
    bbtCancel = new QPushButton(this);
    colocar(bbtCancel, "bbtCancel", {282, 119, 89, 28});
    connect(trkNumCopias, &QSlider::valueChanged, this, [this] { trkNumCopiasChange(); });
    connect(sbtPropriedades, &QToolButton::clicked, this, [this] { sbtPropriedadesClick(); });
    connect(bbtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes after all the controls, since it collects the dialog's children when constructed. The
    // dialog owns it, so no pointer is needed to free it.
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
    trkNumCopias->setValue(1);
    // setRange has already raised the slider to 1, so setValue(1) changes nothing and sends no
    // signal; without this direct call the label would start empty.
    trkNumCopiasChange();
}

void TfrmPrintImg::trkNumCopiasChange() {
    // Padded with zeros to three digits, so 7 shows as "007" and the maximum, 100, just fits.
    lblNumCopias->setText(QStringLiteral("%1").arg(trkNumCopias->value(), 3, 10, QLatin1Char('0')));
}

void TfrmPrintImg::sbtPropriedadesClick() {
    platform::PrinterHost& host = platform::printerHost();
    // Selected before the setup dialog opens, so that the dialog edits the printer now showing in
    // the list. The host's selection isn't put back if the user then cancels printing.
    host.selectPrinter(cmbImpressora->currentText());
    QPageSetupDialog configuracao(&host.printer(), this);
    platform::ModalPrompt pergunta;
    pergunta.title = configuracao.windowTitle();
    platform::modalHost().run(configuracao, pergunta);
}

// Gives the number of copies printed: 0 without a printer or after Cancel, fewer than asked for if
// a copy fails.
int ImprimirImagemComDialogo(const QString& legenda, const QString& titulo,
                             const QString& tituloDoErro, const QString& textoDoErro,
                             const QString& legendaOk, const QString& legendaCancelar,
                             const QImage& imagem) {
    platform::PrinterHost& host = platform::printerHost();
    const QStringList impressoras = host.printerNames();
    if (impressoras.isEmpty()) {
        ExibirMensagem(tituloDoErro, textoDoErro, TTipoDeMensagem::Erro);
        return 0;
    }
    TfrmPrintImg form;
    form.cmbImpressora->addItems(impressoras);
    // indexOf gives -1 when the current printer isn't in the list; qMax turns that into the first
    // entry.
    form.cmbImpressora->setCurrentIndex(
        qMax(0, int(impressoras.indexOf(host.printer().printerName()))));
    form.setWindowTitle(legenda);
    form.bbtOk->setText(legendaOk);
    form.bbtCancel->setText(legendaCancelar);
    platform::ModalPrompt pergunta;
    pergunta.title = legenda;
    pergunta.defaultCaption = LegendaSemAcelerador(legendaOk);
    const platform::ModalOutcome resposta = platform::modalHost().run(form, pergunta);
    if (resposta.result != QDialog::Accepted) return 0;
    // Needed even if the properties button already selected a printer, because the user may have
    // changed the list since.
    host.selectPrinter(form.cmbImpressora->currentText());
    // If the form wasn't really shown, nobody set the slider, and one copy is printed.
    const int copias = resposta.shown ? form.trkNumCopias->value() : 1;
    // Stops at the first failure, so its error box appears once rather than for every remaining
    // copy. If the third copy fails, copia is 2, the number already printed.
    for (int copia = 0; copia < copias; ++copia)
        if (!ImprimirImagem(titulo, tituloDoErro, textoDoErro, imagem)) return copia;
    return copias;
}
