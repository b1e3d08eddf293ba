#pragma once
// The point picker: a borderless full-screen form that shows the page
// centred on the screen and a frame of the animated object's size under
// the pointer; a click, or Enter, takes the frame's top-left corner as a
// point in page coordinates. The animation wizard picks its start and end
// points with it.

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace editor {

// The frame of an object of that size on the page: each side 32 when it
// is below 32 or larger than the page's.
QSize TamanhoDoFrame(QSize objeto, QSize pagina);

// Where the page is drawn on the screen and how large the form is: the
// page centred on a larger screen, from (0, 0) on a smaller one.
struct TLayoutDoSeletor {
    QSize Form;
    QPoint Deslocamento;
};
TLayoutDoSeletor CalcularLayoutDoSeletor(QSize tela, QSize pagina);

// Stores the settings of the next pick (1 the start point, 2 the end).
void PrepararSelecaoDePonto(int numero, int larguraDaPagina, int alturaDaPagina,
                            int larguraDoObjeto, int alturaDoObjeto, const QString& legenda,
                            const QImage& imagemDaPagina);
// Prepares and shows the picker modally; true when a point was taken. The
// point is then read with PontoSelecionado.
bool SelecionarPonto(int numero, int larguraDaPagina, int alturaDaPagina, int larguraDoObjeto,
                     int alturaDoObjeto, const QString& legenda, const QImage& imagemDaPagina);
// The last point taken for the number; (0, 0) before any. A cancelled
// pick leaves it as it was.
QPoint PontoSelecionado(int numero);

class TfrmSelPt : public QDialog {
public:
    explicit TfrmSelPt(QWidget* parent = nullptr);

    // The point under a form position, in page coordinates.
    QPoint PontoNaPosicao(QPoint posicao) const;
    const TLayoutDoSeletor& Layout() const { return layout_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void RegistrarPT(QPoint ponto);
    void AtualizarPosicao(QPoint posicao);

    QImage cenario_;
    TLayoutDoSeletor layout_;
    QPoint posicaoDoMouse_;
    QPoint ponto_;
};

}  // namespace editor
