#pragma once
// The action selection dialog: the author picks one statement of the
// action catalogue, by name, reading its purpose below the list.

#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace editor {

class TfrmAcaoSel : public QDialog {
public:
    explicit TfrmAcaoSel(QWidget* parent = nullptr);

    // The catalogue row of the entry selected, -1 for none.
    int AcaoEscolhida() const;

    QComboBox* cbxComandos;
    QFrame* panInfoAcoes;
    QLabel* lblInfoAcoes;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void FormShow();
    void cbxComandosChange();

protected:
    void showEvent(QShowEvent* evento) override;
};

// The first catalogue row of that name, -1 for none.
int LinhaDaAcao(const QString& nome);

// Shows the dialog; the chosen row of CatalogoDeComandos(), or -1 when the
// author cancelled.
int SelecionarAcao();

}  // namespace editor
