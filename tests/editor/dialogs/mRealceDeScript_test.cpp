/*
 * Checks which colour the script highlighter gives to chosen characters, and that it does so
 * without touching the text. The highlighter is attached to a rich edit, text is set or typed, and
 * the helpers read the formats from each block's layout, where Qt's highlighting puts them,
 * instead of from the document's character formats. Expected colours come from
 * TRealceDeScript::Formato, so a change of palette does not break the tests.
 */
#include "editor/dialogs/mRealceDeScript.h"

#include "support/VexRichEdit.h"

#include <QTextBlock>
#include <QTextLayout>
#include <optional>

#include <gtest/gtest.h>

using namespace editor;

namespace {

// The format the highlighter gave the character at a document position;
// an empty format where it gave none.
QTextCharFormat FormatoEm(const QTextDocument& documento, int posicao) {
    const QTextBlock bloco = documento.findBlock(posicao);
    // Format ranges count from the start of their block, not of the document.
    const int noBloco = posicao - bloco.position();
    for (const QTextLayout::FormatRange& faixa : bloco.layout()->formats())
        if (noBloco >= faixa.start && noBloco < faixa.start + faixa.length) return faixa.format;
    return {};
}

QColor CorEm(const QTextDocument& documento, int posicao) {
    // Text left as typed gives an invalid QColor, which the cases without a class compare with.
    const QTextCharFormat formato = FormatoEm(documento, posicao);
    return formato.hasProperty(QTextFormat::ForegroundBrush) ? formato.foreground().color()
                                                             : QColor();
}

QColor Cor(TClasseDoScript classe) { return TRealceDeScript::Formato(classe).foreground().color(); }

TEST(RealceDeScript, EachClassOfTheLanguageGetsItsColourFromTheLayout) {
    TVexRichEdit controle;
    new TRealceDeScript(controle);
    const QString script = QStringLiteral(
        "if (StrLen(nome) > 3)\n"
        "  SoundPlay(\"ok.wav\", 1, 2)\n"
        "   # a comment with If and \"quotes\"\n"
        "soundplayer = 1 & \"open\n"
        "GotoURL(\"http://www.example.com/a\")\n"
        "EndIf");
    controle.setPlainText(script);
    const QTextDocument& documento = *controle.document();
    // Finds the first occurrence only, so a fragment must be long enough to hit the intended
    // place: "if (" cannot land in the comment. The offset picks a character inside it, as 7 does
    // for the closing quote of "ok.wav".
    const auto em = [&](const QString& trecho, int desvio = 0) {
        const int posicao = int(script.indexOf(trecho));
        EXPECT_GE(posicao, 0) << trecho.toStdString();
        return posicao + desvio;
    };
    struct Caso {
        const char* trecho;
        int desvio;
        std::optional<TClasseDoScript> classe;  // nothing: left as typed
    };
    const Caso casos[] = {
        {"if (", 0, TClasseDoScript::Instrucao},
        {"if (", 1, TClasseDoScript::Instrucao},
        {"StrLen", 5, TClasseDoScript::Funcao},
        {"nome", 0, std::nullopt},
        {"SoundPlay(", 0, TClasseDoScript::Comando},
        {"\"ok.wav\"", 0, TClasseDoScript::Texto},
        {"\"ok.wav\"", 7, TClasseDoScript::Texto},
        {", 1, 2)", 2, std::nullopt},
        {"   # a comment", 0, TClasseDoScript::Comentario},
        {"If and", 0, TClasseDoScript::Comentario},
        {"soundplayer", 0, std::nullopt},       // a variable, not the command
        {"\"open", 4, TClasseDoScript::Texto},  // an open text runs to the line's end
        {"EndIf", 0, TClasseDoScript::Instrucao},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.trecho);
        const QColor cor = CorEm(documento, em(QString::fromUtf8(caso.trecho), caso.desvio));
        EXPECT_EQ(cor, caso.classe ? Cor(*caso.classe) : QColor());
    }
    // The address stands inside quotes, yet takes its own class there and not that of a text.
    const QTextCharFormat endereco = FormatoEm(documento, em("http://", 3));
    EXPECT_EQ(endereco.foreground().color(), Cor(TClasseDoScript::Endereco));
    EXPECT_TRUE(endereco.fontUnderline());
    EXPECT_EQ(CorEm(documento, em("GotoURL")), Cor(TClasseDoScript::Comando));

    // The colours are the layout's: the text and its own formats stay plain.
    EXPECT_EQ(controle.toPlainText(), script);
    QTextCursor cursor(controle.document());
    // charFormat reads the document's own format, where a colour would mean the highlighter had
    // changed the content itself.
    cursor.setPosition(em("SoundPlay(", 2));
    EXPECT_FALSE(cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush));
}

TEST(RealceDeScript, TypingRecoloursTheLine) {
    TVexRichEdit controle;
    new TRealceDeScript(controle);
    controle.setPlainText(QStringLiteral("x = 1"));
    EXPECT_EQ(CorEm(*controle.document(), 0), QColor());
    QTextCursor cursor(controle.document());
    cursor.insertText(QStringLiteral("#"));
    // The line is now "#x = 1" and position 2 is the blank after x, so the whole line was
    // recoloured, not just the typed character.
    EXPECT_EQ(CorEm(*controle.document(), 2), Cor(TClasseDoScript::Comentario));
}

}  // namespace
