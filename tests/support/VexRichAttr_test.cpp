/*
 * Drives a rich edit control through its text attributes, paragraph attributes and line list, then
 * checks the result both through the same objects and in the Qt document beneath. Attributes act
 * on the current selection, so a test selects first and writes afterwards. The loading and saving
 * tests go through files in a temporary folder or through memory buffers, and check how the file's
 * extension, its content and the stream mode decide between RTF and plain text.
 */
#include "support/VexRichAttr.h"

#include "support/VexRichEdit.h"
#include "support/fRtfFormato.h"
#include "support/fRtfLeitor.h"
#include "tests/common/specialfiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextList>

namespace {

// The test framework builds this anew for each test, so each one starts with an empty control and
// a temporary folder of its own, which is removed with the fixture.
class RichAttrTest : public ::testing::Test {
protected:
    // The length counts from the start, so the start is set first. In "uno dos tres", a start of 4
    // and a length of 3 select "dos".
    void Selecionar(int inicio, int tamanho) {
        controle.SetSelStart(inicio);
        controle.SetSelLength(tamanho);
    }
    // Opening for writing truncates, so a name can be used again with other content, as the
    // loading table does with a.rtf and a.vxs. The file is closed when the function returns, which
    // puts the content on disk before the caller loads it.
    QString Arquivo(const char* nome, const QByteArray& conteudo) {
        QFile arquivo(pasta.filePath(nome));
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
        return arquivo.fileName();
    }
    // A file that can't be opened reads as empty, so the caller's comparison fails instead of the
    // test stopping here.
    QByteArray Conteudo(const QString& caminho) {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    TVexRichEdit controle;
    QTemporaryDir pasta;
};

}  // namespace

TEST_F(RichAttrTest, TextAttributesOfTheSelectionAndTheWord) {
    controle.Lines().SetText("uno dos tres");
    Selecionar(4, 3);
    TVexTextAttributes& selecao = controle.SelAttributes();
    selecao.setSize(12);
    EXPECT_EQ(selecao.Size(), 12);
    selecao.setStyle(fsBold | fsUnderline);
    EXPECT_EQ(selecao.Style(), fsBold | fsUnderline);
    // Forty characters go in and 32 come back: a longer font name is cut, not refused.
    selecao.setName(QString(40, 'N'));
    EXPECT_EQ(selecao.Name(), QString(32, 'N'));
    selecao.setColor(QColor(200, 0, 0));
    EXPECT_EQ(selecao.Color(), QColor(200, 0, 0));
    selecao.setCharset(204);
    EXPECT_EQ(selecao.Charset(), 204);
    selecao.setPitch(TFontPitch::Fixed);
    EXPECT_EQ(selecao.Pitch(), TFontPitch::Fixed);

    // Writing the window-text colour is automatic colour: no colour stored.
    selecao.setColor(controle.palette().color(QPalette::Text));
    QTextCursor dos(controle.document());
    // A cursor's charFormat describes the character before it, so position 5 reads the "d" at
    // index 4. Below, 12 reads the last letter of "tres" and 7 the last letter of "dos".
    dos.setPosition(5);
    EXPECT_FALSE(dos.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(selecao.Color(), controle.palette().color(QPalette::Text));

    Selecionar(9, 0);  // inside "tres"
    controle.WordAttributes().setStyle(fsItalic);
    QTextCursor tres(controle.document());
    tres.setPosition(12);
    EXPECT_TRUE(tres.charFormat().fontItalic());
    tres.setPosition(7);
    EXPECT_FALSE(tres.charFormat().fontItalic()) << "only the word";

    TVexTextAttributes& padrao = controle.DefAttributes();
    padrao.Assign(QFont("Courier New", 14));
    EXPECT_EQ(padrao.Name(), "Courier New");
    EXPECT_EQ(padrao.Size(), 14);
    // Changing the default attributes must not reach text that has its own: "dos" still reports
    // the size 12 and the bold set at the start.
    Selecionar(4, 3);
    QFont copia;
    selecao.AssignTo(copia);
    EXPECT_EQ(copia.pointSize(), 12);
    EXPECT_TRUE(copia.bold());
}

TEST_F(RichAttrTest, ParagraphIndentsAndTheBulletRule) {
    controle.Lines().SetText("uno\ndos");
    // Position 5 lies one character into the second paragraph, since the break after "uno" takes
    // position 3, so the selection touches both paragraphs.
    Selecionar(0, 5);
    TVexParaAttributes& paragrafo = controle.Paragraph();
    paragrafo.setFirstIndent(6);
    paragrafo.setLeftIndent(4);
    paragrafo.setRightIndent(3);
    EXPECT_EQ(paragrafo.FirstIndent(), 6);
    EXPECT_EQ(paragrafo.LeftIndent(), 4);
    EXPECT_EQ(paragrafo.RightIndent(), 3);
    // The left indent is relative to the first line, while Qt stores it the other way round. With
    // 6 and 4, the block margin is 6 + 4 = 10 and the text indent is -4, which puts the first line
    // back at 6.
    const QTextBlockFormat formato = controle.document()->begin().blockFormat();
    EXPECT_DOUBLE_EQ(formato.leftMargin(), PixelsDePontos(10));
    EXPECT_DOUBLE_EQ(formato.textIndent(), PixelsDePontos(-4));

    paragrafo.setNumbering(1);
    EXPECT_EQ(paragrafo.Numbering(), 1);
    EXPECT_EQ(paragrafo.LeftIndent(), 10) << "4 points is raised to 10";
    EXPECT_EQ(paragrafo.FirstIndent(), 6);
    const QTextBlock dos = controle.document()->begin().next();
    ASSERT_NE(dos.textList(), nullptr) << "every selected paragraph";
    EXPECT_EQ(dos.textList(), controle.document()->begin().textList());
    // Taking the bullet away sets the left indent to 0; it does not bring back the 4 points it had
    // before the bullet.
    paragrafo.setNumbering(0);
    EXPECT_EQ(paragrafo.Numbering(), 0);
    EXPECT_EQ(paragrafo.LeftIndent(), 0);
    EXPECT_EQ(controle.document()->begin().next().textList(), nullptr);

    // Tab indexes start at 0, so writing index 2 in a paragraph without tabs brings the count to
    // 3.
    paragrafo.setTab(2, 36);
    EXPECT_EQ(paragrafo.TabCount(), 3);
    EXPECT_EQ(paragrafo.Tab(2), 36);
    paragrafo.setTabCount(1);
    EXPECT_EQ(paragrafo.TabCount(), 1);
    paragrafo.setAlignment(TAlignment::Center);
    EXPECT_EQ(paragrafo.Alignment(), TAlignment::Center);
}

TEST_F(RichAttrTest, LinesAreParagraphs) {
    TRichEditStrings& linhas = controle.Lines();
    EXPECT_EQ(linhas.Count(), 0);
    linhas.Add("uno");
    linhas.Add("tres");
    linhas.Insert(1, "dos");
    EXPECT_EQ(linhas.Count(), 3) << "not the empty line after the final line break";
    EXPECT_EQ(linhas.Text(), "uno\r\ndos\r\ntres\r\n");
    linhas.Put(1, "DOS");
    linhas.Delete(0);
    EXPECT_EQ(linhas.Get(0), "DOS");
    EXPECT_EQ(linhas.Count(), 2);
    // A CR LF pair, a lone CR and a lone LF each end one line, which gives a, b, c and d.
    linhas.SetText("a\r\nb\rc\nd");
    EXPECT_EQ(linhas.Count(), 4);
    EXPECT_EQ(linhas.Get(3), "d") << "the last line, without a line break";
    // An index past the end appends: with four lines, 99 puts the new one at index 4.
    linhas.Insert(99, "e");
    EXPECT_EQ(linhas.Get(4), "e");
    int mudancas = 0;
    // Both strings are added inside one update, so the change is reported once and not once per
    // line. The count comes to 4 + 1 + 2 = 7.
    controle.OnChange = [&] { ++mudancas; };
    linhas.BeginUpdate();
    linhas.AddStrings({"f", "g"});
    EXPECT_FALSE(controle.updatesEnabled());
    linhas.EndUpdate();
    EXPECT_TRUE(controle.updatesEnabled());
    EXPECT_EQ(mudancas, 1);
    EXPECT_EQ(linhas.Count(), 7);
}

TEST_F(RichAttrTest, LoadingAndSavingFollowTheFilesExtension) {
    const QByteArray rtf = "{\\rtf1\\ansi {\\b negrita} normal\\par}";
    // The .txt case keeps RTF source as literal text, and the first .rtf case is read as RTF even
    // with PlainText on. For .vxs the content decides, and an .rtf file without an RTF header is
    // taken as plain text.
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        bool simples;  // the control's PlainText
        const char* texto;
        bool negrito;
    } casos[] = {
        {"a.txt", rtf, false, "{\\rtf1\\ansi {\\b negrita} normal\\par}", false},
        {"a.rtf", rtf, true, "negrita normal", true},
        {"a.vxs", rtf, false, "negrita normal", true},
        {"a.vxs", "linea \xe9\r\notra", false, "linea é\notra", false},
        {"a.rtf", "no es rtf", false, "no es rtf", false},
    };
    // One control serves all the cases, so each load also has to clear what the one before left:
    // the fourth case expects no bold right after a bold one.
    for (const Caso& caso : casos) {
        controle.SetPlainText(caso.simples);
        ASSERT_TRUE(controle.Lines().LoadFromFile(Arquivo(caso.nome, caso.conteudo))) << caso.nome;
        EXPECT_EQ(controle.toPlainText(), QString::fromUtf8(caso.texto)) << caso.nome;
        QTextCursor primeiro(controle.document());
        primeiro.setPosition(1);
        EXPECT_EQ(primeiro.charFormat().fontWeight() == QFont::Bold, caso.negrito) << caso.nome;
        EXPECT_TRUE(controle.WordWrap());
        EXPECT_EQ(controle.textCursor().position(), 0);
    }
    controle.SetPlainText(false);
    EXPECT_FALSE(controle.Lines().LoadFromFile(pasta.filePath("nada.rtf")));

    // The accented letter is written as the single byte F3 and the break as CR LF. The last line
    // had no break, so none is added after it.
    controle.Lines().SetText("uno\ndós");
    const QString txt = pasta.filePath("b.txt");
    const QString rich = pasta.filePath("b.rtf");
    ASSERT_TRUE(controle.Lines().SaveToFile(txt));
    ASSERT_TRUE(controle.Lines().SaveToFile(rich));
    EXPECT_EQ(Conteudo(txt), "uno\r\nd\xf3s");
    EXPECT_TRUE(Conteudo(rich).startsWith("{\\rtf1"));
    EXPECT_FALSE(controle.Lines().SaveToFile(pasta.filePath("no/existe/c.rtf")));
}

// A project may name any path as its document: a FIFO, a device or a file
// larger than a control takes leaves the control as it was.
TEST_F(RichAttrTest, LoadingRefusesWhatIsNoRegularFileOrIsTooLarge) {
    const testing_fakes::SpecialFiles arquivos(DocumentoMaximoRtf);
    for (const auto& [oque, caminho] : arquivos.refused()) {
        // The text is set again for each path, so a load that emptied the control before failing
        // would show for that very path.
        controle.Lines().SetText("antes");
        EXPECT_FALSE(controle.Lines().LoadFromFile(caminho)) << oque;
        EXPECT_EQ(controle.toPlainText(), "antes") << oque;
    }
    ASSERT_TRUE(controle.Lines().LoadFromFile(arquivos.plain()));
    EXPECT_EQ(controle.toPlainText(), "uno\ndos\n");
}

TEST_F(RichAttrTest, StreamOptions) {
    TRichEditStrings& linhas = controle.Lines();
    linhas.SetText("antes despues");
    // Position 6 is just after "antes ". The space that ends the RTF control word is not text but
    // the one after "medio" is, so "medio " lands between the two words.
    controle.SetSelStart(6);
    linhas.StreamMode = smSelection;
    QBuffer entrada;
    entrada.setData("{\\rtf1 medio }");
    entrada.open(QIODevice::ReadOnly);
    ASSERT_TRUE(linhas.LoadFromStream(entrada));
    EXPECT_EQ(controle.toPlainText(), "antes medio despues");

    // Assigning the mode drops smSelection, so the whole text is saved and not only a selection.
    linhas.StreamMode = smUnicode;
    linhas.FormatOverride = TStreamFormat::PlainText;
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    ASSERT_TRUE(linhas.SaveToStream(saida));
    // The length 10 is given because the literal holds zero bytes. Adding the data's own tail
    // limits this check to the first five characters, low byte first and without a byte order
    // mark; the next one decodes everything.
    EXPECT_EQ(saida.data(), QByteArray("a\0n\0t\0e\0s\0", 10) + saida.data().mid(10));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(saida.data().constData()),
                                 saida.data().size() / 2),
              "antes medio despues");

    // The picture is dropped and the text on either side of it joins up. Without smSelection the
    // load replaces the earlier text.
    linhas.StreamMode = smNoObjects;
    linhas.FormatOverride = TStreamFormat::RichText;
    QBuffer figura;
    figura.setData("{\\rtf1 a{\\pict\\pngblip 89504e47}b}");
    figura.open(QIODevice::ReadOnly);
    ASSERT_TRUE(linhas.LoadFromStream(figura));
    EXPECT_EQ(controle.toPlainText(), "ab");
}
