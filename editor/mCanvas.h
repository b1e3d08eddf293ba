#pragma once
// The page canvas: a widget that shows the design view of the current page
// and, over it, the selection frames; and the gesture that turns its mouse
// events and the window's keys, in page coordinates, into the selection
// operations.

#include "editor/mEstado.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace editor {

// What the gesture tells the window it works in.
class TJanelaDoCanvas {
public:
    virtual ~TJanelaDoCanvas() = default;
    // The values shown beside the labels ("x"/"y" or "w"/"h") and the colour
    // of the page pixel under the pointer.
    virtual void InformarPosicaoDoCursor(const QString& a, const QString& b, QPoint valores,
                                         QColor cor) = 0;
    virtual void ExibirInstrucao(const QString& texto) = 0;
    virtual void RedesenharCanvas() = 0;
    // Redraws the page and makes the named object current; it is selected
    // alone unless the selection is being kept (TEstadoDoEditor::ManterSelecao).
    virtual void ExecutarRefreshDoSlideAtual(const QString& nome) = 0;
    // The property grid shows the current object's rows again; after a
    // double click on the page it is also shown and focused.
    virtual void AtualizarGrade(bool mostrarEFocar) = 0;
};

class TGestoDoCanvas;

class TCanvasDaPagina : public QWidget {
    Q_OBJECT
public:
    explicit TCanvasDaPagina(QWidget* parent = nullptr);

    void DefinirGesto(TGestoDoCanvas* gesto) { gesto_ = gesto; }
    // Shows a new page picture; the frames are drawn anew over it.
    void MostrarPagina(const QImage& pagina);
    const QImage& Pagina() const { return pagina_; }
    // The page picture with the frames inverted into it.
    QImage& Sobreposicao() { return sobreposicao_; }
    void LimparSobreposicao();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    QImage pagina_;
    QImage sobreposicao_;
    TGestoDoCanvas* gesto_ = nullptr;
};

class TGestoDoCanvas {
public:
    TGestoDoCanvas(TEstadoDoEditor& estado, TCanvasDaPagina& canvas, TJanelaDoCanvas& janela);

    void Pressionar(Qt::MouseButton botao, Qt::KeyboardModifiers modificadores, QPoint ponto);
    void Mover(QPoint ponto);
    void Soltar(Qt::KeyboardModifiers modificadores, QPoint ponto);
    void CliqueDuplo() { estado_.Arrasto.CliqueDuplo = true; }
    // True when the key was the canvas's and is consumed.
    bool Tecla(int tecla, Qt::KeyboardModifiers modificadores);
    // Redraws the frames of the selection, or of the drag in progress.
    void AtualizarMarcas();

private:
    bool ObjetoAtualNaPagina() const;
    QColor CorEm(QPoint ponto) const;
    void InformarArrasto(QPoint ponto);

    TEstadoDoEditor& estado_;
    TCanvasDaPagina& canvas_;
    TJanelaDoCanvas& janela_;
};

}  // namespace editor
