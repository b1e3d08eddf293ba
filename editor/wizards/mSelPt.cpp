/*
 * Lets the user pick a point on a picture of the page, shown in a frameless form with a frame of
 * the object's size following the mouse. PrepararSelecaoDePonto must fill the shared selection
 * before a TfrmSelPt is built, since the constructor reads the page size and image from it. Mouse
 * moves update the position and repaint; a click or Enter stores the point in that selection,
 * where PontoSelecionado finds it after the form is gone.
 */
#include "editor/wizards/mSelPt.h"

#include "editor/dialogs/mDialogos.h"
#include "platform/pointer.h"
#include "platform/screen.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace editor {
namespace {

constexpr int LadoMinimoDoFramePx = 32;
constexpr int AlturaDaFaixaPx = 17;
constexpr int LegendaMaxima = 100;
constexpr int DeslocamentoInicialPx = 5;

// Pontos holds point 1 at index 0 and point 2 at index 1; the other fields describe the choice in
// progress.
struct TSelecao {
    int Numero = 1;
    QSize Pagina;
    QSize Frame;
    QString Legenda;
    QImage Imagem;
    std::array<QPoint, 2> Pontos;
};
TSelecao& Selecao() {
    static TSelecao selecao;
    return selecao;
}

// A side larger than the page or under 32 becomes 32: on a page side of 800, both 900 and 20 give
// 32, while 100 stays.
int LadoDoFrame(int lado, int pagina) {
    return lado > pagina || lado < LadoMinimoDoFramePx ? LadoMinimoDoFramePx : lado;
}

// Points are stored as the 16-bit pairs the wizard's edits hold.
QPoint Em16Bits(QPoint ponto) { return {int16_t(ponto.x()), int16_t(ponto.y())}; }

}  // namespace

QSize TamanhoDoFrame(QSize objeto, QSize pagina) {
    // Each side is judged alone, so 900 by 100 on a page of 800 by 600 gives a frame of 32 by 100.
    return {LadoDoFrame(objeto.width(), pagina.width()),
            LadoDoFrame(objeto.height(), pagina.height())};
}

TLayoutDoSeletor CalcularLayoutDoSeletor(QSize tela, QSize pagina) {
    TLayoutDoSeletor layout;
    const auto lado = [](int telaPx, int paginaPx, int& form, int& deslocamento) {
        // The form covers the larger of screen and page. A screen of 1920 and a page of 800 give a
        // form of 1920 and an offset of 560; a page of 2000 gives 2000 and 0.
        form = telaPx < paginaPx ? paginaPx : telaPx;
        deslocamento = telaPx < paginaPx ? 0 : std::abs(telaPx - paginaPx) / 2;
    };
    int largura = 0, altura = 0, x = 0, y = 0;
    lado(tela.width(), pagina.width(), largura, x);
    lado(tela.height(), pagina.height(), altura, y);
    layout.Form = {largura, altura};
    layout.Deslocamento = {x, y};
    return layout;
}

void PrepararSelecaoDePonto(int numero, int larguraDaPagina, int alturaDaPagina,
                            int larguraDoObjeto, int alturaDoObjeto, const QString& legenda,
                            const QImage& imagemDaPagina) {
    // The points are left alone here, so choosing one keeps the other, and cancelling keeps the
    // previous value.
    TSelecao& selecao = Selecao();
    selecao.Numero = numero;
    selecao.Pagina = {larguraDaPagina, alturaDaPagina};
    selecao.Frame = TamanhoDoFrame({larguraDoObjeto, alturaDoObjeto}, selecao.Pagina);
    selecao.Legenda = legenda.left(LegendaMaxima);
    // A deep copy, so the picture does not depend on the caller's pixel buffer.
    selecao.Imagem = imagemDaPagina.copy();
}

bool SelecionarPonto(int numero, int larguraDaPagina, int alturaDaPagina, int larguraDoObjeto,
                     int alturaDoObjeto, const QString& legenda, const QImage& imagemDaPagina) {
    platform::setBusyCursor(true);
    PrepararSelecaoDePonto(numero, larguraDaPagina, alturaDaPagina, larguraDoObjeto, alturaDoObjeto,
                           legenda, imagemDaPagina);
    TfrmSelPt form;
    platform::setBusyCursor(false);
    return ExecutarDialogo(form, legenda) == QDialog::Accepted;
}

QPoint PontoSelecionado(int numero) { return Selecao().Pontos[numero == 2 ? 1 : 0]; }

TfrmSelPt::TfrmSelPt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelPt"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Without tracking, move events would come only while a button is held and the frame would not
    // follow the mouse.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole form: the strip at
    // the top and the scene below it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(paleta);
    layout_ = CalcularLayoutDoSeletor(platform::screen().size(), Selecao().Pagina);
    setFixedSize(layout_.Form);
    cenario_ = QImage(layout_.Form, QImage::Format_RGB16);
    // A new QImage has undefined pixels; the fill gives the margin around a smaller page its grey.
    cenario_.fill(QColor(0x80, 0x80, 0x80));
    QPainter pintor(&cenario_);
    pintor.drawImage(layout_.Deslocamento, Selecao().Imagem);
    // Enter without a move takes the point the form opens on.
    AtualizarPosicao(mapFromGlobal(QCursor::pos()) +
                     QPoint(DeslocamentoInicialPx, DeslocamentoInicialPx));
}

// Turns a form position into a page position: with an offset of (560, 240), (600, 300) becomes
// (40, 60). Positions on the margin left of or above the page come out negative.
QPoint TfrmSelPt::PontoNaPosicao(QPoint posicao) const { return posicao - layout_.Deslocamento; }

void TfrmSelPt::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Comes after the base handler, which may place the dialog itself; the layout assumes the form
    // starts at the screen's corner.
    move(0, 0);
    setCursor(Qt::PointingHandCursor);
}

void TfrmSelPt::AtualizarPosicao(QPoint posicao) {
    posicaoDoMouse_ = posicao;
    // Kept together with the mouse position so that the strip's text, the frame and the point
    // Enter takes agree.
    ponto_ = PontoNaPosicao(posicao);
    update();
}

void TfrmSelPt::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawImage(QPoint(0, AlturaDaFaixaPx), cenario_,
                     QRect(0, AlturaDaFaixaPx, cenario_.width(), cenario_.height()));
    // Not-xor: the frame shows on any page colour.
    pintor.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    pintor.setPen(QPen(Qt::black, 3));
    pintor.setBrush(Qt::NoBrush);
    // The mouse is at the frame's top left corner, so the chosen point is where the object's
    // corner goes.
    pintor.drawRect(QRect(posicaoDoMouse_, Selecao().Frame));
    // Back to normal painting, or the strip and its text would be combined with the pixels below.
    // The strip comes after the frame and covers any part that reaches into it.
    pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
    pintor.fillRect(QRect(0, 0, width(), AlturaDaFaixaPx), palette().color(QPalette::Button));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSize(10);
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    const int linha = 1 + pintor.fontMetrics().ascent();
    pintor.drawText(10, linha, QStringLiteral("X = %1, Y = %2").arg(ponto_.x()).arg(ponto_.y()));
    pintor.drawText(150, linha, Selecao().Legenda);
}

void TfrmSelPt::mouseMoveEvent(QMouseEvent* evento) {
    AtualizarPosicao(evento->position().toPoint());
}

void TfrmSelPt::mouseReleaseEvent(QMouseEvent* evento) {
    // Uses the release position itself, not the last move's.
    RegistrarPT(PontoNaPosicao(evento->position().toPoint()));
    accept();
}

void TfrmSelPt::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RegistrarPT(ponto_);
        accept();
    } else if (evento->key() == Qt::Key_Escape) {
        reject();
    }
}

void TfrmSelPt::RegistrarPT(QPoint ponto) {
    // Any number other than 2 goes to the first slot, the same rule PontoSelecionado reads by.
    Selecao().Pontos[Selecao().Numero == 2 ? 1 : 0] = Em16Bits(ponto);
}

}  // namespace editor
