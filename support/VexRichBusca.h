#pragma once
// The editor's find and replace dialogs of the rich-edit control, and the
// searches behind them. Both dialogs are modeless and made on first use;
// every search closes its dialog and gives the control the focus, and F3
// (FindNext) repeats the last search.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAparenciaDosBotoes;
class TControleDeTextoRico;

struct TOpcoesDeBusca {
    bool ParaBaixo = true;
    bool Maiusculas = false;  // match case
    bool PalavraInteira = false;
};

class TfrmBuscaRichEdit : public QDialog {
public:
    enum class Modo { Procurar, Substituir };
    TfrmBuscaRichEdit(Modo modo, QWidget* parent);
    ~TfrmBuscaRichEdit() override;

    Modo ModoDoDialogo() const { return modo_; }
    TOpcoesDeBusca Opcoes() const;

    QLineEdit* edtProcurar;
    QLineEdit* edtSubstituir = nullptr;  // replace dialog only
    QCheckBox* chkPalavraInteira;
    QCheckBox* chkMaiusculas;
    QRadioButton* rbtAcima = nullptr;  // find dialog only: replacing goes down
    QRadioButton* rbtAbaixo = nullptr;
    QPushButton* bbtProcurar;
    QPushButton* bbtSubstituir = nullptr;
    QPushButton* bbtSubstituirTudo = nullptr;
    QPushButton* bbtCancelar;

    std::function<void()> OnProcurar;
    std::function<void()> OnSubstituir;
    std::function<void()> OnSubstituirTudo;
    std::function<void()> OnFechar;

protected:
    void hideEvent(QHideEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    Modo modo_;
    std::unique_ptr<TAparenciaDosBotoes> aparencia_;
};

class TBuscaNoRichEdit {
public:
    explicit TBuscaNoRichEdit(TControleDeTextoRico& controle);
    ~TBuscaNoRichEdit();

    void MostrarBusca(const QString& texto);
    void MostrarSubstituicao(const QString& texto, const QString& substituto);
    bool ProcurarDeNovo();

    // From the selection's end (down) or start (up); a match becomes the
    // selection. Reporting raises the control's TextNotFound on a miss.
    bool Procurar(const QString& texto, TOpcoesDeBusca opcoes, bool reportar);
    // From the selection down to the end; an empty search text is refused.
    // Gives the number of replacements.
    int SubstituirTudo(const QString& texto, const QString& substituto, TOpcoesDeBusca opcoes);

    TfrmBuscaRichEdit* DialogoDeBusca() const { return busca_.get(); }
    TfrmBuscaRichEdit* DialogoDeSubstituicao() const { return substituicao_.get(); }

private:
    TfrmBuscaRichEdit& Criar(std::unique_ptr<TfrmBuscaRichEdit>& dialogo,
                             TfrmBuscaRichEdit::Modo modo, const TfrmBuscaRichEdit* outro);
    void Mostrar(TfrmBuscaRichEdit& dialogo);
    void ProcurarDoDialogo(TfrmBuscaRichEdit& dialogo);
    void SubstituirDoDialogo(TfrmBuscaRichEdit& dialogo);
    void SubstituirTudoDoDialogo(TfrmBuscaRichEdit& dialogo);
    void Fechar(TfrmBuscaRichEdit& dialogo);

    TControleDeTextoRico& controle_;
    std::unique_ptr<TfrmBuscaRichEdit> busca_;
    std::unique_ptr<TfrmBuscaRichEdit> substituicao_;
    QString ultimoTexto_;
    TOpcoesDeBusca ultimasOpcoes_;
};
