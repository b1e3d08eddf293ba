#pragma once
// The custom navigation buttons: the author picks some of the fifteen
// clip-art buttons (exit, page moves, return, find, print, no sound,
// explore and the video's controls), their style, the page edge they sit
// along, a sound for the pointer entering them and whether they carry
// hints; OK keeps those choices for the next time and puts the buttons on
// the current page, each with the script of its action.

#include "editor/mEstado.h"

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace editor {

inline constexpr int QuantidadeDeBotoesPersonalizados = 15;

// A button's picture in the clip-art's "btn" folder for the style
// (0 square, 1 round).
QString FiguraDoBotaoPersonalizado(int botao, int estilo);

// The chosen buttons on the current page as one undo step; the name of
// the last one made, empty when none was.
QString InserirBotoesPersonalizados(TEstadoDoEditor& estado, const TBotoesDefsEstrut& defs);

class TfrmBotoes : public QDialog {
public:
    explicit TfrmBotoes(const TBotoesDefsEstrut& defs, QWidget* parent = nullptr);

    std::array<QToolButton*, QuantidadeDeBotoesPersonalizados> sbtBotoes{};
    QComboBox* cmbEstilo;
    QComboBox* cmbPosicao;
    QLineEdit* edtSom;
    QToolButton* sbtProcurarSom;
    QCheckBox* chkDicas;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    // The choices as the widgets show them; the sound as typed.
    TBotoesDefsEstrut Escolhas() const;

private:
    void MostrarFiguras();
    void sbtProcurarSomClick();
};

// Shows the dialog with the editor's last choices; OK stores them, the
// sound copied into the data folder, and inserts the buttons. Gives the
// name of the last button made, empty after Cancel or when none was.
QString ExibirBotoesPersonalizados(TEstadoDoEditor& estado);

}  // namespace editor
