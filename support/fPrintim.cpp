#include "support/fPrintim.h"

#include "platform/modal.h"
#include "platform/pointer.h"
#include "platform/printer.h"
#include "support/fMsgdlg.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

void ExibirErro(const QString& titulo, const QString& texto) {
    ExibirMensagem(titulo, texto, TTipoDeMensagem::Erro);
}

// The printers to choose from: the installed ones, or the current printer
// alone when it writes a file (no print system is needed for that).
QStringList Impressoras(const QPrinter& impressora) {
    QStringList nomes = QPrinterInfo::availablePrinterNames();
    if (nomes.isEmpty() && impressora.outputFormat() == QPrinter::PdfFormat)
        nomes.append(impressora.outputFileName());
    return nomes;
}

constexpr int MaximoDeCopias = 100;

}  // namespace

QRect AreaDaImagemNaPagina(QSize imagem, QSize pagina) {
    const int64_t w = imagem.width(), h = imagem.height();
    const int64_t pw = pagina.width(), ph = pagina.height();
    if (w <= 0 || h <= 0) return {};
    auto MultiplicarDividir = [](int64_t a, int64_t b, int64_t c) {
        return int((a * b * 2 + c) / (2 * c));
    };
    if (w * ph > pw * h) return QRect(0, 0, int(pw), MultiplicarDividir(h, pw, w));
    return QRect(0, 0, MultiplicarDividir(w, ph, h), int(ph));
}

bool ImprimirImagem(const QString& titulo, const QString& tituloDoErro, const QString& textoDoErro,
                    const QImage& imagem) {
    bool impresso = false;
    {
        platform::BusyCursor ampulheta;
        QPrinter& impressora = platform::printerHost().printer();
        impressora.setDocName(titulo);
        QPainter canvas;
        if (!imagem.isNull() && canvas.begin(&impressora)) {
            const QRect pagina = impressora.pageLayout().paintRectPixels(impressora.resolution());
            canvas.drawImage(AreaDaImagemNaPagina(imagem.size(), pagina.size()), imagem);
            impresso = canvas.end();
        }
    }
    if (!impresso) ExibirErro(tituloDoErro, textoDoErro);
    return impresso;
}

TfrmPrintImg::TfrmPrintImg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintImg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(381, 157);
    setFont(FonteDosDialogos());
    bevImpressora = new QFrame(this);
    bevImpressora->setObjectName(QStringLiteral("bevImpressora"));
    bevImpressora->setFrameShape(QFrame::Box);
    bevImpressora->setGeometry(10, 10, 361, 96);
    cmbImpressora = new QComboBox(this);
    cmbImpressora->setObjectName(QStringLiteral("cmbImpressora"));
    cmbImpressora->setGeometry(55, 25, 266, 21);
    sbtPropriedades = new QToolButton(this);
    sbtPropriedades->setObjectName(QStringLiteral("sbtPropriedades"));
    sbtPropriedades->setGeometry(330, 23, 25, 25);
    sbtPropriedades->setAutoRaise(true);
    sbtPropriedades->setIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
    trkNumCopias = new QSlider(Qt::Horizontal, this);
    trkNumCopias->setObjectName(QStringLiteral("trkNumCopias"));
    trkNumCopias->setGeometry(55, 65, 266, 26);
    trkNumCopias->setRange(1, MaximoDeCopias);
    trkNumCopias->setTickInterval(5);
    trkNumCopias->setTickPosition(QSlider::TicksBelow);
    lblNumCopias = new QLabel(this);
    lblNumCopias->setObjectName(QStringLiteral("lblNumCopias"));
    lblNumCopias->setGeometry(335, 70, 30, 16);
    bbtOk = new QPushButton(this);
    bbtOk->setObjectName(QStringLiteral("bbtOk"));
    bbtOk->setGeometry(182, 119, 89, 28);
    bbtOk->setDefault(true);
    bbtCancel = new QPushButton(this);
    bbtCancel->setObjectName(QStringLiteral("bbtCancel"));
    bbtCancel->setGeometry(282, 119, 89, 28);
    connect(trkNumCopias, &QSlider::valueChanged, this, &TfrmPrintImg::trkNumCopiasChange);
    connect(sbtPropriedades, &QToolButton::clicked, this, &TfrmPrintImg::sbtPropriedadesClick);
    connect(bbtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
    aparencia_ = new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
    trkNumCopias->setValue(1);
    trkNumCopiasChange();
}

void TfrmPrintImg::trkNumCopiasChange() {
    lblNumCopias->setText(QStringLiteral("%1").arg(trkNumCopias->value(), 3, 10, QLatin1Char('0')));
}

void TfrmPrintImg::sbtPropriedadesClick() {
    QPrintDialog configuracao(&platform::printerHost().printer(), this);
    configuracao.exec();
}

void TfrmPrintImg::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
    QPainter canvas(this);
    aparencia_->FormPaint(canvas, this);
}

void ImprimirImagemComDialogo(const QString& legenda, const QString& titulo,
                              const QString& tituloDoErro, const QString& textoDoErro,
                              const QString& legendaOk, const QString& legendaCancelar,
                              const QImage& imagem) {
    QPrinter& impressora = platform::printerHost().printer();
    const QStringList impressoras = Impressoras(impressora);
    if (impressoras.isEmpty()) {
        ExibirErro(tituloDoErro, textoDoErro);
        return;
    }
    TfrmPrintImg form;
    form.cmbImpressora->addItems(impressoras);
    const int atual = int(impressoras.indexOf(impressora.printerName()));
    form.cmbImpressora->setCurrentIndex(std::max(atual, 0));
    form.setWindowTitle(legenda);
    form.bbtOk->setText(legendaOk);
    form.bbtCancel->setText(legendaCancelar);
    platform::ModalPrompt pergunta;
    pergunta.title = legenda;
    pergunta.defaultResult = QDialog::Accepted;
    pergunta.defaultCaption = LegendaSemAcelerador(legendaOk);
    if (platform::modalHost().run(form, pergunta).result != QDialog::Accepted) return;
    if (impressora.outputFormat() == QPrinter::NativeFormat)
        impressora.setPrinterName(form.cmbImpressora->currentText());
    for (int copia = 0; copia < form.trkNumCopias->value(); ++copia)
        if (!ImprimirImagem(titulo, tituloDoErro, textoDoErro, imagem)) return;
}
