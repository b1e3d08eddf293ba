#pragma once
// Colours an action script while it is edited in the rich-edit control:
// the statement words, commands and built-in functions of the language
// (whole words, any letter case), texts in double quotes and comment lines.
// The colours live in the layout's formats only, so the document, the
// plain text saved from it and its undo steps never see them. Addresses
// that the control detects keep their link look inside the colours.

#include <QHash>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class TPVexCustomRichEdit;

namespace editor {

enum class TClasseDoScript { Instrucao, Comando, Funcao, Texto, Comentario, Endereco };

class TRealceDeScript final : public QSyntaxHighlighter {
public:
    explicit TRealceDeScript(TPVexCustomRichEdit& controle);

    // The format each class of text is drawn with.
    static QTextCharFormat Formato(TClasseDoScript classe);

protected:
    void highlightBlock(const QString& texto) override;

private:
    void RealcarPalavras(const QString& texto);
    void RealcarTextos(const QString& texto);
    void RealcarEnderecos(const QString& texto);

    TPVexCustomRichEdit& controle_;
    // Lower-cased word -> its class.
    QHash<QString, TClasseDoScript> palavras_;
};

}  // namespace editor
