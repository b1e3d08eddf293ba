#pragma once
// What the dialogs' typed fields accept. A project line separates its
// fields with "|", so a "|" typed into a text or a path that goes into one
// must never reach it: a field either refuses the characters its rule
// names, with a beep, or takes a replacement for them.

#include <QString>
#include <QValidator>

namespace editor {

class TFiltroDeTexto : public QValidator {
public:
    // An empty substitute refuses the characters.
    TFiltroDeTexto(QString proibidos, QChar substituto, QObject* parent);
    State validate(QString& texto, int& posicao) const override;

private:
    QString proibidos_;
    QChar substituto_;
};

// Refuses "|" with a beep; for texts.
TFiltroDeTexto* RecusarSeparadorDeCampos(QObject* parent);
// Puts "!" in place of "|"; for paths.
TFiltroDeTexto* TrocarSeparadorDeCampos(QObject* parent);

}  // namespace editor
