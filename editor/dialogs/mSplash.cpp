/*
 * Runs a frameless picture window in two stages. When it is shown, it places itself mid-screen,
 * copies what lies behind it as the starting picture, draws the final picture and leaves that in
 * the transition state. A timer then drives the rest: its first tick runs the transition, after
 * which the window either offers an OK button or waits for a second tick that closes it. A
 * permission flag blocks every closing route until that point.
 */
#include "editor/dialogs/mSplash.h"

#include "editor/dialogs/mDialogos.h"
#include "platform/pointer.h"
#include "platform/rtl.h"
#include "platform/screen.h"
#include "support/fGraphdraw.h"
#include "support/fMsgdlg.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace editor {

namespace {

constexpr QSize TamanhoDoSplash(558, 350);
// With 558 pixels of width, a 7 pixel frame on both sides leaves 544, exactly the width of the
// logo picture.
constexpr int Moldura = 7;

// The lines under the logo: a title, a subtitle, then the small print.
const char* const LinhasMiudas[] = {
    "Editor de presentaciones multimedia",
    "Páginas, objetos, acciones y publicación en un solo proyecto.",
    "El reproductor Quillor presenta los proyectos publicados.",
};

// The tile of the background: a soft diagonal weave.
QImage FiguraDoFundo() {
    QImage figura(64, 64, QImage::Format_RGB32);
    figura.fill(QColor(214, 226, 240));
    QPainter pintor(&figura);
    pintor.setPen(QColor(196, 212, 232));
    // The step of 8 divides the tile size of 64, so the diagonals continue unbroken from one tile
    // to the next.
    for (int d = -64; d < 64; d += 8) pintor.drawLine(d, 0, d + 64, 64);
    return figura;
}

// The logo: the product's name in a banner.
QImage FiguraDoLogo() {
    QImage figura(544, 96, QImage::Format_ARGB32);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(40, 70, 120));
    pintor.drawRoundedRect(QRectF(4, 8, 536, 56), 12, 12);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(40);
    fonte.setBold(true);
    pintor.setFont(fonte);
    pintor.setPen(Qt::white);
    pintor.drawText(QRect(4, 8, 536, 56), Qt::AlignCenter, QStringLiteral("VEXTRONA"));
    return figura;
}

// Takes the top left corner of the text, whereas drawText wants the baseline, hence the added
// ascent.
void Escrever(QPainter& pintor, int tamanho, QPoint lugar, const QColor& cor,
              const QString& texto) {
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSize(tamanho);
    pintor.setFont(fonte);
    pintor.setPen(cor);
    pintor.drawText(lugar + QPoint(0, pintor.fontMetrics().ascent()), texto);
}

// Shows the transition's picture.
class TImagemDoSplash : public QWidget {
public:
    TImagemDoSplash(QWidget* pai, const TControleDeImagem& controle)
        : QWidget(pai), controle_(controle) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, controle_.Imagem); }

private:
    // Refers to the form's own control, so it must not outlive it. Each paint reads the current
    // image, and a new picture needs only a repaint.
    const TControleDeImagem& controle_;
};

}  // namespace

TfrmSplash::TfrmSplash(TModoDoSplash modo, QWidget* parent) : QDialog(parent), modo_(modo) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(TamanhoDoSplash);
    InicializarTransicoes();
    imgSplash = new TImagemDoSplash(this, controle_);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setGeometry(rect());
    // repaint draws at once, while update would wait for the event loop and could merge the
    // transition's steps.
    controle_.Atualizar = [this] { imgSplash->repaint(); };
    bbtOk = new QPushButton(QStringLiteral("&OK"), this);
    bbtOk->setObjectName(QStringLiteral("bbtOk"));
    QFont negrito = bbtOk->font();
    negrito.setBold(true);
    bbtOk->setFont(negrito);
    bbtOk->setDefault(true);
    bbtOk->setGeometry(width() - 100, height() - 45, 75, 25);
    bbtOk->hide();
    connect(bbtOk, &QPushButton::clicked, this, &QDialog::accept);
    aparencia_ = std::make_unique<TAparenciaDosBotoes>(*this, QList<QAbstractButton*>{bbtOk},
                                                       QList<QAbstractButton*>{});
    Timer1.setSingleShot(true);
    Timer1.setInterval(1);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TfrmSplash::~TfrmSplash() { FinalizarTransicoes(); }

void TfrmSplash::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, such as a restore after minimising, and must
    // not restart the sequence.
    if (evento->spontaneous()) return;
    rtl::randomize();
    CriarImagemDeFundo();
    CriarImagemSplash();
    fecharPermitido_ = false;
    fechamentoPendente_ = false;
    Timer1.start(1);
}

void TfrmSplash::CriarImagemDeFundo() {
    const QSize tela = platform::screen().size();
    // The move comes before the capture, which reads x() and y(). On a 1920 by 1080 screen the
    // corner lands at (681, 365).
    move((tela.width() - width()) / 2, (tela.height() - height()) / 2);
    // What lies behind the window, so that it looks transparent until its
    // picture comes.
    QImage fundo(size(), QImage::Format_RGB32);
    // Black remains as the starting picture when there is no screen or the capture comes back
    // null.
    fundo.fill(Qt::black);
    if (QScreen* monitor = QGuiApplication::primaryScreen()) {
        const QImage capturada = monitor->grabWindow(0, x(), y(), width(), height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
        if (!capturada.isNull()) fundo = capturada.scaled(size());
    }
    controle_.Imagem = fundo;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(fundo.pixel(0, 0)));
    setPalette(paleta);
    imgSplash->update();
}

void TfrmSplash::CriarImagemSplash() {
    QImage splash(imgSplash->size(), QImage::Format_RGB32);
    DesenharPapelDeParede(splash, FiguraDoFundo(), 2);
    QPainter pintor(&splash);
    const int w = splash.width();
    const int h = splash.height();
    pintor.fillRect(0, 0, w, Moldura, QColor(192, 192, 192));
    pintor.fillRect(0, 0, Moldura, h, QColor(192, 192, 192));
    // Dark edges are painted after the light ones, so they own the top right and bottom left
    // corners.
    pintor.fillRect(0, h - Moldura, w, Moldura, QColor(128, 128, 128));
    pintor.fillRect(w - Moldura, 0, Moldura, h, QColor(128, 128, 128));
    pintor.drawImage(7, 7, FiguraDoLogo());
    // The same text is drawn twice, one pixel apart; the second copy lies on top and the first
    // shows as its edge.
    Escrever(pintor, 14, {39, 76}, Qt::black, QStringLiteral("Vextrona"));
    Escrever(pintor, 14, {40, 75}, Qt::white, QStringLiteral("Vextrona"));
    Escrever(pintor, 10, {39, 106}, Qt::white, QStringLiteral("Versión 1.0"));
    Escrever(pintor, 10, {40, 105}, Qt::black, QStringLiteral("Versión 1.0"));
    QFont pequena(QStringLiteral("Tahoma"));
    pequena.setPointSize(8);
    pintor.setFont(pequena);
    const int altura = pintor.fontMetrics().height();
    int y = 150;
    for (const char* linha : LinhasMiudas) {
        Escrever(pintor, 8, {40, y}, Qt::black, QString::fromUtf8(linha));
        // Compares pointers, not text: only the first entry gets a double gap. With a height of 13
        // the lines start at 150, 176 and 189.
        y += linha == LinhasMiudas[0] ? 2 * altura : altura;
    }
    // The painter must finish before the image is shared, since copying an image still being
    // painted forces a deep copy.
    pintor.end();
    EstadoDasTransicoes().ImagemNovaDaTransicao = splash;
}

void TfrmSplash::Timer1Timer() {
    // Second tick: permission is granted before accept, because done ignores the call otherwise.
    if (fechamentoPendente_) {
        fecharPermitido_ = true;
        accept();
        return;
    }
    DefinirEfeitoDeTransicao(-2);
    DefinirVelocidadeDaTransicao(2);
    ExecutarTransicao(controle_, true);
    imgSplash->update();
    if (modo_ == TModoDoSplash::Sobre) {
        bbtOk->show();
        bbtOk->setFocus();
        fecharPermitido_ = true;
        return;
    }
    fechamentoPendente_ = true;
    Timer1.start(PermanenciaDoSplashMs);
}

// accept and reject both end here, so Enter and Escape cannot close the window early.
void TfrmSplash::done(int resultado) {
    if (fecharPermitido_) QDialog::done(resultado);
}

void TfrmSplash::closeEvent(QCloseEvent* evento) {
    if (fecharPermitido_)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}

void ExibirSplash(TModoDoSplash modo) {
    // Declared outside the block so that the form survives it, while the busy cursor ends before
    // the dialog runs.
    std::unique_ptr<TfrmSplash> form;
    {
        platform::BusyCursor ampulheta;
        form = std::make_unique<TfrmSplash>(modo);
    }
    ExecutarDialogo(*form, QStringLiteral("Vextrona"));
}

}  // namespace editor
