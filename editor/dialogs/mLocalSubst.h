#pragma once
// The find and replace dialog: what to search in (texts, browser
// addresses or fonts), the text to find and its replacement, whether case
// matters; it finds the next field that holds the text and shows its
// object, replaces there or everywhere (editor/mSubstituicao.h).

#include "editor/mEstado.h"
#include "editor/mSubstituicao.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace editor {

// Makes the object current on its page and shows it.
using TMostrarObjeto = std::function<void(int pagina, const QString& objeto)>;

class TfrmLocalSubst : public QDialog {
public:
    TfrmLocalSubst(TEstadoDoEditor& estado, TMostrarObjeto mostrar, QWidget* parent = nullptr);

    QComboBox* cmbAlvo;
    QLineEdit* edtProcurar;
    QLineEdit* edtSubstituir;
    QCheckBox* chkMaiusculas;
    QPushButton* btnProximo;
    QPushButton* btnSubstituir;
    QPushButton* btnSubstituirTudo;
    QPushButton* btnFechar;
    // Replacements made while the dialog was open.
    int Substituicoes = 0;

    // From the field last found, or from the current page at first;
    // after the last one it starts over from the first.
    void btnProximoClick();
    // Replaces in the field last found, then finds the next one.
    void btnSubstituirClick();
    void btnSubstituirTudoClick();

private:
    TCriterioDeBusca Criterio() const;
    void AtualizarBotoes();

    TEstadoDoEditor& estado_;
    TMostrarObjeto mostrar_;
    std::optional<TOcorrencia> atual_;
};

// Shows the dialog until it is closed; the number of replacements made.
int ExibirLocalizarESubstituir(TEstadoDoEditor& estado, const TMostrarObjeto& mostrar);

}  // namespace editor
