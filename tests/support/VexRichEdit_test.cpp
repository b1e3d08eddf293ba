/*
 * Runs a rich edit control the way a user would, with real key and mouse events on a shown window,
 * and checks text, caret, scroll position and callbacks. Most tests put the text in directly,
 * place the caret by line and column and only then send the event under test. Searching goes
 * through an object the control hands out once searching is allowed, and that object owns the way
 * to both dialogs. Link opening and printing are tested against fakes that record what was asked
 * of them.
 */
#include "support/VexRichEdit.h"

#include "support/VexRichBusca.h"
#include "support/fRtfEscritor.h"
#include "support/fRtfLeitor.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/common/printerfake.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

class RichEditTest : public ::testing::Test {
protected:
    // Scrolling, wrapping and finding the character under the mouse depend on a laid-out window,
    // so the control gets a fixed size and is shown before any test body runs. The wait uses
    // EXPECT because a fatal assertion can't be used in a constructor.
    RichEditTest() {
        controle.resize(400, 200);
        controle.setWantTabs(true);
        controle.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&controle));
    }

    // Sets the text directly and sends no keys, so indenting on Enter or Tab plays no part until
    // the test presses a key itself. The caret ends up after the last character.
    void Digitar(const QString& texto) {
        controle.Lines().SetText(texto);
        controle.moveCursor(QTextCursor::End);
    }
    // Line and column both start at 0. The column is added to the line's start without a check
    // against its length, so a larger one would land in a following line.
    void PorCursor(int linha, int coluna) {
        QTextCursor cursor(controle.document()->findBlockByNumber(linha));
        cursor.setPosition(cursor.position() + coluna);
        controle.setTextCursor(cursor);
    }
    // The middle of the character at a document position, in viewport pixels.
    QPoint PontoDe(int posicao) {
        // The caret's rectangle stands at the character's left edge; three pixels to the right
        // reach into the character itself.
        QTextCursor cursor(controle.document());
        cursor.setPosition(posicao);
        return controle.cursorRect(cursor).center() + QPoint(3, 0);
    }

    TVexRichEdit controle;
};

}  // namespace

TEST_F(RichEditTest, TabInsertsBlanksUpToTheNextIndentStop) {
    controle.setIndentSpace(5);
    // The blanks are 5 minus the column modulo 5: column 7 needs 3 to reach 10. A column already
    // on a stop gets a whole step, so 10 gives 5 and not 0.
    struct Caso {
        int coluna;
        int brancos;
    } casos[] = {{7, 3}, {10, 5}, {0, 5}, {4, 1}};
    for (const Caso& caso : casos) {
        Digitar(QString(caso.coluna, 'x'));
        QTest::keyClick(&controle, Qt::Key_Tab);
        EXPECT_EQ(controle.Lines().Get(0), QString(caso.coluna, 'x') + QString(caso.brancos, ' '))
            << caso.coluna;
    }
    controle.setIndentSpace(0);
    Digitar("x");
    QTest::keyClick(&controle, Qt::Key_Tab);
    EXPECT_EQ(controle.Lines().Get(0), "x\t") << "step 0: the Tab itself";
}

TEST_F(RichEditTest, EnterCopiesTheIndentOfTheNearestLineAboveThatIsNotBlank) {
    controle.AutoIndent = true;
    // The fourth case checks that a mix of blanks and tabs is copied as it stands, not turned into
    // one or the other.
    struct Caso {
        const char* texto;
        const char* recuo;
    } casos[] = {
        {"\t\tuno", "\t\t"},
        {"   uno\n  \n", "   "},  // the blank line in between does not count
        {"uno", ""},
        {" \t x", " \t "},
    };
    for (const Caso& caso : casos) {
        Digitar(caso.texto);
        QTest::keyClick(&controle, Qt::Key_Return);
        // The new line is found through the caret because its number varies: it is 1 after a
        // single line but 3 in the second case, whose text already ends in an empty third line.
        EXPECT_EQ(controle.Lines().Get(controle.LinhaDoCursor()), QString(caso.recuo))
            << caso.texto;
        EXPECT_EQ(controle.ColunaDoCursor(), int(strlen(caso.recuo))) << caso.texto;
    }
    controle.AutoIndent = false;
    Digitar("\tuno");
    QTest::keyClick(&controle, Qt::Key_Return);
    EXPECT_EQ(controle.Lines().Get(1), "");
}

TEST_F(RichEditTest, BackspaceAmongBlanksGoesBackToTheIndentStop) {
    controle.setIndentSpace(5);
    controle.BackSpaceUnIndent = true;
    // From column 7 one key removes two blanks, down to the stop at 5. The next key starts on a
    // stop and removes a whole step, down to 0, leaving only the "x".
    Digitar("linha\n       x");
    PorCursor(1, 7);
    QTest::keyClick(&controle, Qt::Key_Backspace);
    EXPECT_EQ(controle.ColunaDoCursor(), 5);
    QTest::keyClick(&controle, Qt::Key_Backspace);
    EXPECT_EQ(controle.ColunaDoCursor(), 0);
    EXPECT_EQ(controle.Lines().Get(1), "x");

    // Blanks after other text are treated alike. The "a" is at column 2 and the blanks fill 3 to
    // 6, so going back to 5 removes only blanks.
    Digitar("linha\n  a    x");
    PorCursor(1, 7);
    QTest::keyClick(&controle, Qt::Key_Backspace);
    EXPECT_EQ(controle.ColunaDoCursor(), 5) << "6 mod 5 = 1 blank more";
    controle.BackSpaceUnIndent = false;
    Digitar("linha\n       x");
    PorCursor(1, 7);
    QTest::keyClick(&controle, Qt::Key_Backspace);
    EXPECT_EQ(controle.ColunaDoCursor(), 6);
}

TEST_F(RichEditTest, CtrlWithArrowsAndPagesScrollsWithoutMovingTheCaret) {
    QStringList linhas;
    for (int i = 0; i < 100; ++i) linhas << QString::number(i);
    Digitar(linhas.join('\n'));
    PorCursor(0, 0);
    QScrollBar* barra = controle.verticalScrollBar();
    barra->setValue(0);
    QTest::keyClick(&controle, Qt::Key_Down, Qt::ControlModifier);
    // The first step tells how far one line scrolls, and that serves as the unit for the page:
    // after a page more, the bar must stand beyond one line less than the view shows.
    const int linha = barra->value();
    EXPECT_GT(linha, 0);
    QTest::keyClick(&controle, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_GT(barra->value(), linha * (controle.LinhasVisiveis() - 1));
    // One line and two pages up are more than was scrolled down, so this also checks that the view
    // stops at the top.
    QTest::keyClick(&controle, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&controle, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(&controle, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(barra->value(), 0);
    EXPECT_EQ(controle.textCursor().position(), 0);
    // Now the same at the other end, with the caret on the last line so that a key that moved it
    // would show.
    barra->setValue(barra->maximum());
    PorCursor(99, 1);
    QTest::keyClick(&controle, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(barra->value(), barra->maximum()) << "nothing past the last line";
    EXPECT_EQ(controle.LinhaDoCursor(), 99);
    EXPECT_EQ(controle.ColunaDoCursor(), 1);
}

TEST_F(RichEditTest, ALinkClickIsReportedOnlyWhenPressAndReleaseHitTheSameLink) {
    Digitar("ver http://uno.example/a y www.dos.example, fin");
    QList<std::pair<QString, int>> clicados;
    controle.OnURLClick = [&](const QString& texto, int botao) { clicados.append({texto, botao}); };
    QWidget* area = controle.viewport();
    // Position 6 lies in the first address, which runs from 4 to 23, and 30 in the second, from 27
    // to 41. Position 1 is in the plain word "ver".
    const QPoint uno = PontoDe(6), dos = PontoDe(30), fora = PontoDe(1);

    QTest::mouseClick(area, Qt::LeftButton, {}, uno);
    QTest::mouseClick(area, Qt::RightButton, {}, dos);
    // Three mismatched pairs follow: from one link to another, from a link to plain text and from
    // plain text to a link. None may report, so the list keeps only the two whole clicks, with 0
    // for the left button and 1 for the right.
    QTest::mousePress(area, Qt::LeftButton, {}, uno);
    QTest::mouseRelease(area, Qt::LeftButton, {}, dos);  // another link
    QTest::mousePress(area, Qt::LeftButton, {}, uno);
    QTest::mouseRelease(area, Qt::LeftButton, {}, fora);
    QTest::mousePress(area, Qt::LeftButton, {}, fora);
    QTest::mouseRelease(area, Qt::LeftButton, {}, uno);
    ASSERT_EQ(clicados.size(), 2);
    EXPECT_EQ(clicados[0], std::make_pair(QString("http://uno.example/a"), 0));
    EXPECT_EQ(clicados[1], std::make_pair(QString("www.dos.example"), 1)) << "no comma";

    controle.setAutoURLDetect(false);
    QTest::mouseClick(area, Qt::LeftButton, {}, uno);
    EXPECT_EQ(clicados.size(), 2);
}

TEST_F(RichEditTest, DetectedLinksAreShownButNeverStored) {
    Digitar("ver http://uno.example fin");
    // Clears the mark that putting the text in may have left, so that a set flag further down
    // could only come from showing the link.
    controle.document()->setModified(false);
    const QTextBlock bloco = controle.document()->begin();
    // The layout's formats are for display only and are no part of the document's text formats.
    // The address starts at 4 and is 7 + 11 = 18 characters long, and neither the RTF nor the HTML
    // may carry its underline.
    const QList<QTextLayout::FormatRange> realces = bloco.layout()->formats();
    ASSERT_EQ(realces.size(), 1);
    EXPECT_EQ(realces[0].start, 4);
    EXPECT_EQ(realces[0].length, 18);
    EXPECT_TRUE(realces[0].format.fontUnderline());
    EXPECT_FALSE(controle.document()->isModified());
    EXPECT_FALSE(EscreverRtf(*controle.document()).contains("\\ul"));
    EXPECT_FALSE(controle.document()->toHtml().contains("underline"));
}

TEST(AbrirEnderecoClicado, OpensOnlyWebMailAndFtpAddresses) {
    testing_fakes::FakeLauncher lancador;
    struct Caso {
        const char* endereco;
        const char* aberto;  // what the desktop is asked to open; null: refused
    } casos[] = {
        {"http://a.example/x", "http://a.example/x"},
        {"HTTPS://a.example", "https://a.example"},
        {"mailto:a@b.example", "mailto:a@b.example"},
        {"ftp://a.example/f", "ftp://a.example/f"},
        {" www.a.example ", "http://www.a.example"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"http://a b", nullptr},
        {"", nullptr},
    };
    for (const Caso& caso : casos) {
        // Emptied for each case, so a refused address is seen to open nothing and not to leave an
        // earlier entry behind.
        lancador.opened.clear();
        EXPECT_EQ(AbrirEnderecoClicado(caso.endereco), caso.aberto != nullptr) << caso.endereco;
        EXPECT_EQ(lancador.opened, caso.aberto ? QStringList{caso.aberto} : QStringList())
            << caso.endereco;
    }
}

TEST_F(RichEditTest, ReplaceAllEndsAndRefusesAnEmptySearchText) {
    controle.setBuscaPermitida(true);
    // Searching is allowed and the dialog shown before Busca() is dereferenced, because without
    // that permission it gives null.
    controle.ShowReplaceDialog();
    TBuscaNoRichEdit& busca = *controle.Busca();
    QStringList naoAchados;
    controle.OnTextNotFound = [&](const QString& texto) { naoAchados << texto; };
    Digitar("a b a");
    PorCursor(0, 0);
    // The new text contains the searched one. Looking again inside what was just put in would
    // never end, so the search has to go on after it, which gives exactly 2.
    EXPECT_EQ(busca.SubstituirTudo("a", "aa", {}), 2);
    EXPECT_EQ(controle.toPlainText(), "aa b aa");
    PorCursor(0, 0);
    // An empty search text changes nothing and is not reported as not found: only "zz" reaches the
    // callback.
    EXPECT_EQ(busca.SubstituirTudo("", "x", {}), 0);
    EXPECT_EQ(controle.toPlainText(), "aa b aa");
    EXPECT_EQ(busca.SubstituirTudo("zz", "x", {}), 0);
    EXPECT_EQ(naoAchados, QStringList{"zz"});
    controle.undo();
    EXPECT_EQ(controle.toPlainText(), "a b a") << "one undo step for all of it";
}

TEST_F(RichEditTest, FindDialogSearchesAndFindNextRepeats) {
    EXPECT_FALSE(controle.FindNext()) << "before any search";
    controle.ShowFindDialog("uno");
    EXPECT_EQ(controle.Busca(), nullptr) << "no dialog unless searching is allowed";
    controle.setBuscaPermitida(true);
    // The matches start at 0, 8 and 17. The last is the beginning of "unos", which counts until
    // whole words are asked for.
    Digitar("Uno dos uno tres unos");
    PorCursor(0, 0);
    int fechados = 0;
    controle.OnCloseFindDialog = [&] { ++fechados; };
    controle.ShowFindDialog("uno");
    TfrmBuscaRichEdit* dialogo = controle.Busca()->DialogoDeBusca();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(dialogo->isVisible());
    QTest::mouseClick(dialogo->bbtProcurar, Qt::LeftButton);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(fechados, 1);
    EXPECT_EQ(controle.SelStart(), 0) << "case ignored";
    EXPECT_EQ(controle.SelLength(), 3);
    EXPECT_TRUE(controle.FindNext());
    EXPECT_EQ(controle.SelStart(), 8);
    EXPECT_TRUE(controle.FindNext());
    EXPECT_EQ(controle.SelStart(), 17);
    EXPECT_FALSE(controle.FindNext());

    // Opened without a text, the dialog keeps "uno". The search goes up from the match at 17 and
    // finds the whole word at 8.
    controle.ShowFindDialog();
    dialogo->chkPalavraInteira->setChecked(true);
    dialogo->rbtAcima->setChecked(true);
    QTest::mouseClick(dialogo->bbtProcurar, Qt::LeftButton);
    EXPECT_EQ(controle.SelStart(), 8) << "up, whole words";

    controle.ShowReplaceDialog();
    TfrmBuscaRichEdit* substituicao = controle.Busca()->DialogoDeSubstituicao();
    EXPECT_EQ(substituicao->edtProcurar->text(), "uno") << "takes the find dialog's text";
    substituicao->edtSubstituir->setText("UNO");
    // The caret stands inside the first "Uno", so the next match downwards is the one at 8 and the
    // first word stays as it was.
    PorCursor(0, 1);
    QTest::mouseClick(substituicao->bbtSubstituir, Qt::LeftButton);
    EXPECT_EQ(controle.toPlainText(), "Uno dos UNO tres unos");
    EXPECT_EQ(controle.SelText(), "UNO") << "what was put in stays selected";
}

TEST_F(RichEditTest, MaximumLengthLimitsTypingAndPasting) {
    controle.setMaxLength(5);
    Digitar("abc");
    // Only two places are free after "abc", so "d" and "e" go in and the rest is dropped.
    QTest::keyClicks(&controle, "defg");
    EXPECT_EQ(controle.toPlainText(), "abcde");
    controle.selectAll();
    QTest::keyClicks(&controle, "x");
    EXPECT_EQ(controle.toPlainText(), "x") << "typing over a selection frees its room";
    // With "x" in place four characters fit, so the inserted text is cut to "1234" and not refused
    // as a whole.
    controle.SetSelText("123456789");
    EXPECT_EQ(controle.toPlainText(), "x1234");
    // A limit of 0 means no limit. The text put in before is still selected, so "56789" replaces
    // "1234" and the result is six characters long, over the old limit.
    controle.setMaxLength(0);
    controle.SetSelText("56789");
    EXPECT_EQ(controle.toPlainText(), "x56789");
}

TEST_F(RichEditTest, PrintsThroughThePrinterSeam) {
    // The fake has to exist before Print is called, as it takes the printer's place and keeps the
    // output. Two hundred lines are enough to need more than one page.
    testing_fakes::FakePrinter impressora;
    QStringList linhas;
    for (int i = 0; i < 200; ++i) linhas << QStringLiteral("linea %1").arg(i);
    Digitar(linhas.join('\n'));
    ASSERT_TRUE(controle.Print("Titulo"));
    EXPECT_TRUE(impressora.printed().startsWith("%PDF"));
    EXPECT_GT(impressora.pages(), 1);
    EXPECT_EQ(impressora.printer().docName(), "Titulo");
}

TEST_F(RichEditTest, ModesOfTheControl) {
    // With nothing selected, the style applies to what is typed next, so the word is bold until
    // the switch to plain text.
    controle.SelAttributes().setStyle(fsBold);
    QTest::keyClicks(&controle, "negrita");
    controle.SetPlainText(true);
    EXPECT_EQ(controle.toPlainText(), "negrita");
    EXPECT_EQ(controle.SelAttributes().Style(), 0) << "plain text keeps no formatting";
    controle.setWordWrap(false);
    EXPECT_EQ(controle.lineWrapMode(), QTextEdit::NoWrap);
    // Justifying turns word wrap back on, which is why it is switched off just before.
    JustificarParagrafos(controle);
    EXPECT_TRUE(controle.WordWrap());
    EXPECT_EQ(controle.Paragraph().Alignment(), TAlignment::Justify);
    controle.setUndoLimit(0);
    QTest::keyClicks(&controle, "x");
    EXPECT_FALSE(controle.document()->isUndoAvailable());
    // Read-only stops typing but not the program: Clear still empties the control, and leaves it
    // unmodified.
    controle.setReadOnly(true);
    QTest::keyClicks(&controle, "y");
    EXPECT_FALSE(controle.toPlainText().contains('y'));
    controle.Clear();
    EXPECT_TRUE(controle.toPlainText().isEmpty());
    EXPECT_FALSE(controle.document()->isModified());
}

TEST_F(RichEditTest, AListMarkOfTheWritersOwnShowsBesideItsItem) {
    // FOP's dash list below the first screen, a paragraph before and after.
    QByteArray rtf =
        "{\\rtf1\\ansi\\uc1{\\*\\listtable{\\list\\listtemplateid1\\listsimple"
        "{\\listlevel\\levelstartat1{\\leveltext\\'01\\u8211?;}{\\levelnumbers;}"
        "\\fi-283\\li567}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1"
        "\\listoverridecount0\\ls1}}\\fs24 ";
    // These paragraphs have the same left indent as the items, so their text starts at the same
    // place and the strip to its left can be compared. They take the numbers 0 to 14, which makes
    // "uno" 15 and "dos" 16.
    for (int i = 0; i < 15; ++i) rtf += "\\pard\\li567 antes\\par ";
    rtf += "\\pard\\ls1\\fi-283\\li567 uno\\par\\pard\\ls1\\fi-283\\li567 dos\\par";
    for (int i = 0; i < 15; ++i) rtf += "\\pard\\li567 despues\\par ";
    ASSERT_TRUE(LerRtf(rtf + "}", *controle.document()));
    const QTextBlock uno = controle.document()->findBlockByNumber(15);
    ASSERT_EQ(uno.text(), "uno");
    // The list in the middle of the view, both items whole.
    controle.setTextCursor(QTextCursor(controle.document()->findBlockByNumber(19)));
    controle.ensureCursorVisible();
    ASSERT_GT(controle.verticalScrollBar()->value(), 0) << "the item is below the first screen";
    const QImage imagem = controle.viewport()->grab().toImage();
    // A point in the view's corner, away from the text, gives the background colour to compare
    // with.
    const QColor fundo = imagem.pixelColor(1, 1);

    // Left of the item's text, on its line: the mark, a flat stroke at
    // mid-height, where a plain paragraph has nothing.
    for (const int numero : {15, 16, 14}) {
        // A cursor at the start of the paragraph gives the caret's place before its first letter,
        // so everything to the left of it on that line is the mark's room.
        QTextCursor cursor(controle.document()->findBlockByNumber(numero));
        const QRect caret = controle.cursorRect(cursor);
        const QRect antesDoTexto(0, caret.top(), caret.left() - 1, caret.height());
        SCOPED_TRACE(numero);
        if (numero == 14) {
            EXPECT_TRUE(testing_images::AreaIs(imagem, antesDoTexto, fundo));
            continue;
        }
        EXPECT_FALSE(testing_images::AreaIs(imagem, antesDoTexto, fundo)) << "no mark";
        const int terco = caret.height() / 3;
        EXPECT_TRUE(
            testing_images::AreaIs(imagem, antesDoTexto.adjusted(0, 0, 0, -2 * terco), fundo));
        EXPECT_TRUE(
            testing_images::AreaIs(imagem, antesDoTexto.adjusted(0, 2 * terco, 0, 0), fundo));
    }
}
