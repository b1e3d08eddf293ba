#pragma once
// The current page alone on the whole screen, as the design view draws it,
// scaled down to fit when the page is larger than the screen, until a
// click or Enter, Esc or Space.

#include <QDialog>
#include <QRect>
#include <QSize>

class QLabel;

namespace editor {

// Where the page stands on a screen: at its own size when the screen holds
// it, otherwise scaled in proportion to fit; centred either way.
QRect AreaDaPaginaNaTela(QSize pagina, QSize tela);

class TfrmExibSld : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExibSld(QWidget* parent = nullptr);
    QLabel* Img1 = nullptr;

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

void ExibirPaginaEmTelaCheia();

}  // namespace editor
