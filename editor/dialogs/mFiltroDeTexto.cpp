/*
 * Checks a field's text character by character against a list of forbidden ones, and either
 * rejects the edit or rewrites the text in place. The two functions at the end build the "|" rule
 * in each of these forms.
 */
#include "editor/dialogs/mFiltroDeTexto.h"

#include <QApplication>

namespace editor {

TFiltroDeTexto::TFiltroDeTexto(QString proibidos, QChar substituto, QObject* parent)
    : QValidator(parent), proibidos_(std::move(proibidos)), substituto_(substituto) {}

QValidator::State TFiltroDeTexto::validate(QString& texto, int&) const {
    for (QChar& caractere : texto) {
        if (!proibidos_.contains(caractere)) continue;
        if (substituto_.isNull()) {
            QApplication::beep();
            return Invalid;
        }
        // The loop variable is a reference, so this changes the field's own text; one character
        // replaces one, and the caret position stays valid.
        caractere = substituto_;
    }
    return Acceptable;
}

TFiltroDeTexto* RecusarSeparadorDeCampos(QObject* parent) {
    return new TFiltroDeTexto(QStringLiteral("|"), QChar(), parent);
}

TFiltroDeTexto* TrocarSeparadorDeCampos(QObject* parent) {
    return new TFiltroDeTexto(QStringLiteral("|"), u'!', parent);
}

}  // namespace editor
