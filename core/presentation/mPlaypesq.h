#pragma once
// The find-text dialog of a presentation: the viewer types a word and the
// presentation goes to the first page, from the first page or from the one
// after the current page, whose texts hold it. The last search is offered
// again the next time while the program runs.

#include <QDialog>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAparenciaDosBotoes;

// What the dialog remembers between showings.
struct TUltimaPesquisa {
    QString UltimoTextoProcurado;
    int UltimaOrigemDaProcura = 0;  // 0 from the first page, 1 after the current one
};
extern TUltimaPesquisa UltimaPesquisa;

class TfrmPlayPesq final : public QDialog {
public:
    explicit TfrmPlayPesq(QWidget* parent = nullptr);

    QFrame* bevMain;
    QLabel* lblPesq;
    QLineEdit* edtPesq;
    QGroupBox* rdgDirecao;
    QRadioButton* rdbPrincipio;
    QRadioButton* rdbPonto;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void FormShow();
    // Searches for the typed text and closes with OK.
    void bbtOkClick();
    // The search itself, also run when the dialog was answered unseen.
    void Procurar();

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void Dispor();
    TAparenciaDosBotoes* aparencia_;
};

// Shows the dialog; true when it was closed with OK (a page found or not).
bool ExibirCaixaDePesquisa();
