#pragma once
// The action parameter editor: after the author has picked a catalogue row
// it asks for the row's parameters, one tab each, offers the choices that
// fit (objects of the page, options, numbers, file and folder pickers),
// checks the required ones and fills the row's template, optionally as the
// value of a variable.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace editor {

inline constexpr int QuantidadeDeAbas = 7;

// The template with every "@i" replaced by values[i-1], in one pass: a
// value holding "@3" stays as typed. A value holding a double quote stands
// for an expression with its own strings: the template's quotes around its
// placeholder go (the opening one, and the closing one too when the value
// holds two or more quotes).
QString PreencherModelo(const QString& modelo, const QStringList& valores);

// The names of the page's objects that belong to a class of kinds ("C0" to
// "CB"), in drawing order, each once.
QStringList ObjetosDaClasse(int pagina, const QString& classe);

class TfrmAcaoEdt : public QDialog {
public:
    // linha: a row of CatalogoDeComandos(); pagina: the page whose objects
    // the object parameters offer.
    TfrmAcaoEdt(int linha, int pagina, QWidget* parent = nullptr);

    // Empty until OK has passed the check.
    const QString& TextoDaAcaoEditada() const { return textoDaAcaoEditada_; }

    QGroupBox* gbxProposito;
    QLabel* lblProposito;
    QTabWidget* pgcParams;
    std::array<QWidget*, QuantidadeDeAbas> TabSheet;
    std::array<QLabel*, QuantidadeDeAbas> lblDescParm;
    std::array<QComboBox*, QuantidadeDeAbas> cmbParm;
    std::array<QToolButton*, QuantidadeDeAbas> sbtProcurar;
    QGroupBox* gbxRetFuncao;
    QCheckBox* cbxRetFuncao;
    QLineEdit* edtRetFuncao;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void FormShow();
    void DecodificarParametros();
    void PrepararCombo(QComboBox& combo, const QString& tipo);
    void sbtProcurarClick(int parametro);
    void bbtOkClick();
    bool ChecarParametros();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Enter in a parameter acts as OK, Esc cancels; true when handled.
    bool cmbParmKeyDown(int tecla);
    QString ValorDoParametro(int parametro) const;
    bool RetornaValor() const;

    int indiceDaAcaoEmEdicao_;
    int pagina_;
    QStringList tipos_;
    QStringList procurar_;
    QString textoDaAcaoEditada_;
};

// Asks for the parameters of catalogue row `linha` and gives the finished
// action in `texto`, its lines separated by a single CR ("\r") like the
// catalogue's templates; `pagina` is the page (from 0) whose objects the
// object parameters list. A row without parameters and without a value
// gives its template at once. false, and `texto` empty, when the author
// cancelled or the row does not exist.
bool EditarParametrosAcao(int linha, QString& texto, int pagina);

}  // namespace editor
