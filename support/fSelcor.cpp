#include "support/fSelcor.h"

#include "platform/pointer.h"
#include "platform/screen.h"
#include "support/VexColorPanel.h"
#include "support/fGraphlib.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>

std::array<uint32_t, CoresDaPaleta> PaletaDeCores{};

namespace {

const char* const TextosDaPaleta[CoresDaPaleta] = {
    "000000", "808080", "800000", "808000", "008000", "008080", "000080",
    "800080", "804000", "FF8040", "FF0080", "0080FF", "80AAC0", "E0E0AA",
    "FFFFFF", "C0C0C0", "FF0000", "FFFF00", "00FF00", "00FFFF", "0000FF",
    "FF00FF", "FFB4B4", "FFFFB7", "B3FFB3", "B7FFFF", "9BCDFF", "FFC1FF",
};

constexpr int LinhasDaPaleta = CoresDaPaleta / ColunasDaPaleta;

uint32_t Vermelho(uint32_t cor) { return cor & 0xFF; }
uint32_t Verde(uint32_t cor) { return (cor >> 8) & 0xFF; }
uint32_t Azul(uint32_t cor) { return (cor >> 16) & 0xFF; }
uint32_t Compor(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

QFrame* Moldura(QWidget* dono, const char* nome, QRect area) {
    auto* moldura = new QFrame(dono);
    moldura->setObjectName(QLatin1String(nome));
    moldura->setFrameStyle(QFrame::Box | QFrame::Sunken);
    moldura->setGeometry(area);
    return moldura;
}

TVexColorPanel* Painel(QWidget* dono, const char* nome, QRect area) {
    auto* painel = new TVexColorPanel(dono);
    painel->setObjectName(QLatin1String(nome));
    painel->setGeometry(area);
    return painel;
}

QSlider* Trilho(QWidget* dono, const char* nome, QPoint posicao) {
    auto* trilho = new QSlider(Qt::Horizontal, dono);
    trilho->setObjectName(QLatin1String(nome));
    trilho->setGeometry(QRect(posicao, QSize(229, 27)));
    trilho->setRange(0, 255);
    trilho->setPageStep(5);
    trilho->setTickInterval(20);
    trilho->setTickPosition(QSlider::TicksBelow);
    return trilho;
}

QPushButton* Botao(QWidget* dono, const char* nome, QRect area) {
    auto* botao = new QPushButton(dono);
    botao->setObjectName(QLatin1String(nome));
    botao->setGeometry(area);
    botao->setFont(FonteDosDialogos(11, true));
    return botao;
}

}  // namespace

void InicializarPaletaDeCores() {
    for (int i = 0; i < CoresDaPaleta; ++i)
        PaletaDeCores[i] = ConverterTextoEmCor(QLatin1String(TextosDaPaleta[i]));
}

TfrmSelCor::TfrmSelCor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFont(FonteDosDialogos(11, false));
    setFixedSize(421, 266);
    bevCoresBasicas = Moldura(this, "bevCoresBasicas", {10, 10, 401, 61});
    imgCores = new QLabel(this);
    imgCores->setObjectName(QStringLiteral("imgCores"));
    imgCores->setGeometry(20, 20, 380, 40);
    imgCores->setCursor(Qt::PointingHandCursor);
    imgCores->installEventFilter(this);
    bevCoresMix = Moldura(this, "bevCoresMix", {10, 80, 401, 136});

    clpRed = Painel(this, "clpRed", {21, 94, 35, 30});
    clpGreen = Painel(this, "clpGreen", {21, 134, 35, 30});
    clpBlue = Painel(this, "clpBlue", {21, 174, 35, 30});
    clpRed->setPanelColor(Compor(255, 0, 0));
    clpGreen->setPanelColor(Compor(0, 255, 0));
    clpBlue->setPanelColor(Compor(0, 0, 255));
    trkRed = Trilho(this, "trkRed", {62, 94});
    trkGreen = Trilho(this, "trkGreen", {62, 134});
    trkBlue = Trilho(this, "trkBlue", {62, 174});
    for (QSlider* trilho : {trkRed, trkGreen, trkBlue})
        connect(trilho, &QSlider::valueChanged, this, [this] { ComporNovaCor(); });
    clpNovaCor = Painel(this, "clpNovaCor", {304, 95, 96, 46});
    clpCorAtual = Painel(this, "clpCorAtual", {304, 155, 96, 46});

    bbtOk = Botao(this, "bbtOk", {221, 228, 90, 28});
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, &QDialog::accept);
    bbtCancel = Botao(this, "bbtCancel", {321, 228, 90, 28});
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
}

void TfrmSelCor::CarregarCor(uint32_t cor) {
    // One composition for the three bars, not one per bar moved.
    for (QSlider* trilho : {trkRed, trkGreen, trkBlue}) trilho->blockSignals(true);
    trkRed->setValue(int(Vermelho(cor)));
    trkGreen->setValue(int(Verde(cor)));
    trkBlue->setValue(int(Azul(cor)));
    for (QSlider* trilho : {trkRed, trkGreen, trkBlue}) trilho->blockSignals(false);
}

void TfrmSelCor::Preparar(const QString& titulo, const QString& legendaOk,
                          const QString& legendaCancelar, uint32_t corInicial) {
    CarregarCor(corInicial);
    const uint32_t atual = Compor(Vermelho(corInicial), Verde(corInicial), Azul(corInicial));
    clpCorAtual->setPanelColor(atual);
    clpCorAtual->setText(ConverterCorEmTexto(atual));
    ComporNovaCor();
    setWindowTitle(titulo);
    platform::setBusyCursor(false);
    bbtOk->setText(legendaOk);
    bbtCancel->setText(legendaCancelar);
    const QSize tela = platform::screen().size();
    move((tela.width() - width()) / 2, (tela.height() - height()) / 2);
}

uint32_t TfrmSelCor::NovaCor() const {
    return Compor(uint32_t(trkRed->value()), uint32_t(trkGreen->value()),
                  uint32_t(trkBlue->value()));
}

uint32_t TfrmSelCor::CorAtual() const { return clpCorAtual->PanelColor(); }

platform::ModalPrompt TfrmSelCor::Pergunta() const {
    platform::ModalPrompt pergunta;
    pergunta.title = windowTitle();
    pergunta.text = clpCorAtual->Text();
    pergunta.defaultResult = QDialog::Accepted;
    pergunta.defaultCaption = LegendaSemAcelerador(bbtOk->text());
    pergunta.isInput = true;
    pergunta.initialText = clpCorAtual->Text();
    return pergunta;
}

void TfrmSelCor::ComporNovaCor() {
    clpRed->setText(QString::number(trkRed->value()));
    clpGreen->setText(QString::number(trkGreen->value()));
    clpBlue->setText(QString::number(trkBlue->value()));
    clpNovaCor->setPanelColor(NovaCor());
    clpNovaCor->setText(ConverterCorEmTexto(NovaCor()));
}

QImage TfrmSelCor::DesenharPaleta(QSize tamanho) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(QApplication::palette().color(QPalette::Button));
    QPainter canvas(&imagem);
    const int largura = tamanho.width() / ColunasDaPaleta;
    const int altura = tamanho.height() / LinhasDaPaleta;
    for (int r = 0; r < LinhasDaPaleta; ++r) {
        for (int c = 0; c < ColunasDaPaleta; ++c) {
            // The rectangle's right and bottom edges lie outside the cell,
            // which leaves one pixel of button face between neighbours.
            const QRect celula(QPoint(c * largura, r * altura),
                               QPoint((c + 1) * largura - 2, (r + 1) * altura - 2));
            canvas.fillRect(celula, Qt::black);
            canvas.fillRect(celula.adjusted(1, 1, -1, -1),
                            QColor(RgbDaCor(PaletaDeCores[r * ColunasDaPaleta + c])));
        }
    }
    return imagem;
}

// The two pixels right of the last column lie outside the palette; a click
// there picks nothing.
void TfrmSelCor::imgCoresMouseDown(QPoint ponto) {
    const int coluna = ponto.x() / (imgCores->width() / ColunasDaPaleta);
    const int linha = ponto.y() / (imgCores->height() / LinhasDaPaleta);
    if (ponto.x() < 0 || ponto.y() < 0 || coluna >= ColunasDaPaleta || linha >= LinhasDaPaleta)
        return;
    CarregarCor(PaletaDeCores[linha * ColunasDaPaleta + coluna]);
    ComporNovaCor();
    if (duploClique_) accept();
}

void TfrmSelCor::imgCoresDblClick() { duploClique_ = true; }

void TfrmSelCor::FormShow() {
    duploClique_ = false;
    imgCores->setPixmap(QPixmap::fromImage(DesenharPaleta(imgCores->size())));
}

void TfrmSelCor::reject() { done(2); }

void TfrmSelCor::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

// Qt sends the second press of a double click as the double click itself,
// so the flag is set first and the press handled after it.
bool TfrmSelCor::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != imgCores) return false;
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick) return false;
    if (tipo == QEvent::MouseButtonDblClick) imgCoresDblClick();
    imgCoresMouseDown(static_cast<QMouseEvent*>(evento)->position().toPoint());
    return true;
}

void ExibirSeletorDeCor(const QString& titulo, const QString& legendaOk,
                        const QString& legendaCancelar, uint32_t corInicial, QString& resultado) {
    platform::setBusyCursor(true);
    TfrmSelCor form;
    form.Preparar(titulo, legendaOk, legendaCancelar, corInicial);
    const platform::ModalOutcome resposta = platform::modalHost().run(form, form.Pergunta());
    uint32_t cor = form.CorAtual();
    if (resposta.result == QDialog::Accepted) {
        if (resposta.shown)
            cor = form.NovaCor();
        else if (!resposta.text.isEmpty())
            cor = ConverterTextoEmCor(resposta.text);
    }
    resultado = ConverterCorEmTexto(cor);
}
