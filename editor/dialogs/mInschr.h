#pragma once
// The symbol picker: the 224 characters from code 32 to 255 of one font in
// a grid, for the editors that insert a symbol of the font in use. The
// preview and the code follow the pointer across the grid; OK gives the
// character previewed last.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class TAparenciaDosBotoes;

namespace editor {

inline constexpr int ColunasDeSimbolos = 32;
inline constexpr int LinhasDeSimbolos = 7;
inline constexpr int PrimeiroSimbolo = 32;

// The character code a cell of the grid holds, row by row.
constexpr int CodigoDaCelula(int linha, int coluna) {
    return PrimeiroSimbolo + ColunasDeSimbolos * linha + coluna;
}

class TfrmInsChr : public QDialog {
public:
    explicit TfrmInsChr(const QString& fonte, QWidget* parent = nullptr);

    QTableWidget* StrGrid1;
    QLabel* Panel1;
    QLabel* Label1;
    QFrame* Bevel1;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void FormShow();
    void StrGrid1SelectCell(int coluna, int linha);
    void StrGrid1MouseMove(QPoint ponto);
    void bbtOkClick();
    // The preview's character; empty while nothing was previewed.
    QString Escolhido() const;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString fonte_;
    TAparenciaDosBotoes* aparencia_;
};

// The character the author picks from the font; empty after Cancel, or
// after OK before any cell was previewed.
QString SelecionarSimbolo(const QString& fonte);

}  // namespace editor
