/*
 * Colours an action script one line at a time as Qt hands over each text block. The constructor
 * turns the language's word lists into a lower-cased lookup, and highlightBlock then either paints
 * the whole line as a comment or runs three passes over it: words, quoted texts, addresses. The
 * passes write into the same line formats and a later one paints over an earlier one, so their
 * order decides which look wins.
 */
#include "editor/dialogs/mRealceDeScript.h"

#include "core/script/mPlaycmd.h"
#include "support/VexRichEdit.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <utility>

namespace editor {

namespace {

struct TAparenciaDaClasse {
    TClasseDoScript Classe;
    QColor Cor;
    bool Negrito;
    bool Italico;
};

// One row for each class. Formato searches it by class, so the order of the rows carries no
// meaning; the underline of addresses has no column here and is added there.
const TAparenciaDaClasse Aparencias[] = {
    {TClasseDoScript::Instrucao, QColor(0, 0, 160), true, false},
    {TClasseDoScript::Comando, QColor(0, 96, 160), false, false},
    {TClasseDoScript::Funcao, QColor(128, 0, 128), false, false},
    {TClasseDoScript::Texto, QColor(160, 0, 0), false, false},
    {TClasseDoScript::Comentario, QColor(0, 128, 0), false, true},
    // the rich-edit control's own link look
    {TClasseDoScript::Endereco, QColor(0, 0, 255), false, false},
};

// Where the first non-blank character of a line is a hash, the whole line
// is a comment to the interpreter.
bool LinhaDeComentario(const QString& texto) {
    for (const QChar c : texto) {
        if (c == u' ' || c == u'\t') continue;
        return c == u'#';
    }
    // An empty line or one of blanks alone is no comment and goes through the normal passes.
    return false;
}

}  // namespace

TRealceDeScript::TRealceDeScript(TPVexCustomRichEdit& controle)
    : QSyntaxHighlighter(controle.document()), controle_(controle) {
    const TPalavrasChaveDaLinguagem& linguagem = PalavrasChaveDaLinguagem();
    // The order of the lists is a precedence: insert replaces an earlier entry, so a word found in
    // more than one list ends as a statement word before a command, and as a command before a
    // function.
    const std::pair<const QStringList*, TClasseDoScript> grupos[] = {
        {&linguagem.Funcoes, TClasseDoScript::Funcao},
        {&linguagem.Comandos, TClasseDoScript::Comando},
        {&linguagem.Instrucoes, TClasseDoScript::Instrucao},
    };
    for (const auto& [palavras, classe] : grupos)
        for (const QString& palavra : *palavras) palavras_.insert(palavra.toLower(), classe);
}

QTextCharFormat TRealceDeScript::Formato(TClasseDoScript classe) {
    QTextCharFormat formato;
    for (const TAparenciaDaClasse& aparencia : Aparencias) {
        if (aparencia.Classe != classe) continue;
        formato.setForeground(aparencia.Cor);
        if (aparencia.Negrito) formato.setFontWeight(QFont::Bold);
        if (aparencia.Italico) formato.setFontItalic(true);
    }
    if (classe == TClasseDoScript::Endereco) formato.setFontUnderline(true);
    return formato;
}

void TRealceDeScript::highlightBlock(const QString& texto) {
    if (LinhaDeComentario(texto)) {
        setFormat(0, int(texto.size()), Formato(TClasseDoScript::Comentario));
        return;
    }
    // A keyword inside quotes is first coloured as a word and then covered by the text colour; an
    // address inside quotes is painted last and so stays visible as a link.
    RealcarPalavras(texto);
    RealcarTextos(texto);
    RealcarEnderecos(texto);
}

void TRealceDeScript::RealcarPalavras(const QString& texto) {
    static const QRegularExpression palavra(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    for (auto it = palavra.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch achado = it.next();
        const auto classe = palavras_.constFind(achado.captured().toLower());
        if (classe != palavras_.constEnd())
            setFormat(int(achado.capturedStart()), int(achado.capturedLength()), Formato(*classe));
    }
}

// A double quote opens a text and the next one closes it; one left open
// runs to the end of the line, as the interpreter reads it.
void TRealceDeScript::RealcarTextos(const QString& texto) {
    // In a "b" c "d the first quote is at 2 and its partner at 4, so 3 characters are coloured;
    // the next one at 8 has no partner, so 2 characters up to the size of 10 are coloured and the
    // loop ends.
    for (qsizetype abre = texto.indexOf(u'"'); abre >= 0;) {
        const qsizetype fecha = texto.indexOf(u'"', abre + 1);
        const qsizetype fim = fecha < 0 ? texto.size() : fecha + 1;
        setFormat(int(abre), int(fim - abre), Formato(TClasseDoScript::Texto));
        abre = fecha < 0 ? -1 : texto.indexOf(u'"', fecha + 1);
    }
}

// The control finds the addresses; an address can only start at a word.
void TRealceDeScript::RealcarEnderecos(const QString& texto) {
    static const QRegularExpression inicio(QStringLiteral("\\b\\w"));
    // The control counts positions from the start of the document, setFormat from the start of the
    // line; this offset converts between them.
    const int bloco = currentBlock().position();
    for (auto it = inicio.globalMatch(texto); it.hasNext();) {
        const int posicao = int(it.next().capturedStart());
        const TIntervaloDeTexto endereco = controle_.EnderecoEm(bloco + posicao);
        if (endereco.Vazio() || endereco.Inicio != bloco + posicao) continue;
        setFormat(posicao, endereco.Tamanho, Formato(TClasseDoScript::Endereco));
    }
}

}  // namespace editor
