/*
 * Builds a one-line input from an object's fields and hands it to the shared set of edit controls.
 * The field values are read once, at creation. The letter-case handler is connected and the length
 * limit set before the initial text goes in, so that text obeys both rules.
 */
#include "core/kinds/mObjedit.h"

#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"

#include <QLineEdit>

namespace {

// Keeps the text in one letter case however it comes in: typed, pasted or
// set by a script.
void ImporCaixa(QLineEdit& edit, int caracteres) {
    if (caracteres != 1 && caracteres != 2) return;
    // setText emits textChanged again. That nested call finds the text already converted and
    // returns at the comparison, which ends the recursion.
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit, caracteres](const QString& t) {
        const QString convertido = caracteres == 1 ? t.toUpper() : t.toLower();
        if (convertido == t) return;
        // Read before setText, which moves the cursor to the end; without restoring it, typing in
        // mid-text would jump.
        const int cursor = edit.cursorPosition();
        edit.setText(convertido);
        edit.setCursorPosition(cursor);
    });
}

}  // namespace

void CriarObjetoEdit(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                     TControlesDoTipo& edits) {
    using namespace CampoEdit;
    auto* edit = new QLineEdit(&janela);
    PrepararControle(*edit, nome);
    QString valor = campos.Campo(ValorInicial);
    ExpandirMacros(valor, false);
    edit->setGeometry(LimitesDoObjeto(campos));
    edit->setFont(FonteDosCampos(campos, Fonte));
    const QColor corDaFonte = campos.Cor(CorDaFonte);
    ColorirControle(*edit, campos.Cor(CorDoEdit), &corDaFonte);
    edit->setFrame(campos.Inteiro(Contorno) == 1);
    const int maximo = campos.Inteiro(LongitudMaxima);
    if (maximo > 0) edit->setMaxLength(maximo);
    ImporCaixa(*edit, campos.Inteiro(Caracteres));
    edit->setText(valor);
    edit->setReadOnly(campos.Inteiro(SomenteLeitura) != 0);
    edits.Adicionar(edit, nome, campos.Campo(Visivel));
}
