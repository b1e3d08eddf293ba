/*
 * Feeds small hand-written RTF texts to LerRtf and InserirRtf and compares the QTextDocument they
 * fill with what a reader should see. Most tests are tables: a row pairs RTF with its expected
 * text, Ler() loads it into a fresh document, and the text is compared either raw or as a list of
 * paragraphs. FormatoEm() and Imagens() reach the character formats and pictures that plain text
 * does not show. Since documents are not shared between rows, a row can be added or moved without
 * touching its neighbours, save where a test picks a row by its index. The last tests cover
 * damaged input, data that is not RTF, and insertion into a document that already has text.
 */
#include "support/fRtfLeitor.h"

#include "support/fRtfFormato.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace {

// The expected texts hold UTF-8 bytes, some as escapes such as \xe2\x80\xa9, so they must pass
// through fromUtf8 before they can be compared with a QString.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// What a rich-edit control writes: a font and a colour table, accented
// letters as \'hh, automatic colour (\cf0) beside red, a bulleted list in
// the \pn form, a PNG picture (2 x 2: red, black / black, white) and a
// metafile picture that can only be shown as a placeholder.
const char TipicoDeRichEdit[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 5.50.99.2014;}\\viewkind4\\uc1\\pard\\f0\\fs20 Caf\\'e9 "
    "\\cf1\\b rojo\\cf0\\b0  autom\\'e1tico\\par\r\n"
    "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"
    "\\fi-200\\li200 uno\\par\r\n"
    "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}dos\\par\r\n"
    "\\pard{\\pict\\pngblip\\picw2\\pich2\\picwgoal300\\pichgoal450\r\n"
    "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001149444154789c63"
    "f8cf000420e23f1000001eef05fb486e3fde0000000049454e44ae426082}"
    "{\\pict\\wmetafile8\\picw1000\\pich500\\picwgoal600\\pichgoal300 0100090000}\\par\r\n"
    "}\r\n";

// Uses EXPECT and not ASSERT because gtest's ASSERT macros return without a value and so only
// compile in functions returning void. A failed load is therefore reported and the test goes on
// with whatever the document holds. The document is handed over by unique_ptr since a
// QTextDocument, being a QObject, cannot be copied.
std::unique_ptr<QTextDocument> Ler(const QByteArray& rtf) {
    auto documento = std::make_unique<QTextDocument>();
    EXPECT_TRUE(LerRtf(rtf, *documento));
    return documento;
}

// Positions count from 0 over the whole document, with one for each paragraph break.
// QTextCursor::charFormat gives the format of the character before the cursor, hence the + 1: for
// the character at 5 the cursor stands at 6. The const_cast is there because a cursor takes a
// non-const document; here it only reads.
QTextCharFormat FormatoEm(const QTextDocument& documento, int posicao) {
    QTextCursor cursor(const_cast<QTextDocument*>(&documento));
    cursor.setPosition(posicao + 1);
    return cursor.charFormat();
}

// Empty blocks are listed too, as empty strings, so a stray paragraph break changes the size of
// the list and fails the test.
QStringList Paragrafos(const QTextDocument& documento) {
    QStringList textos;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) textos << b.text();
    return textos;
}

// Walks the fragments of each block, a fragment being a run of characters of one format. Pictures
// come out in document order, which is what lets a test address them as imagens[0] and imagens[1].
QList<QTextImageFormat> Imagens(const QTextDocument& documento) {
    QList<QTextImageFormat> imagens;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                imagens << it.fragment().charFormat().toImageFormat();
    return imagens;
}

}  // namespace

// Four paragraphs are expected: the coloured line, the two list items, and the one holding both
// pictures. The \par that closes the last of them must not open a fifth.
TEST(FRtfLeitor, ReadsTypicalRichEditOutput) {
    const auto documento = Ler(TipicoDeRichEdit);
    const QStringList paragrafos = Paragrafos(*documento);
    // An ASSERT, since the lines below index into the list and would read past its end if
    // paragraphs were missing.
    ASSERT_EQ(paragrafos.size(), 4);
    EXPECT_EQ(paragrafos[0], Q("Café rojo automático"));
    EXPECT_EQ(paragrafos[1], "uno");
    EXPECT_EQ(paragrafos[2], "dos");

    // The positions used here are offsets in "Café rojo automático": 0 is the C, 5 the r of
    // "rojo", and 11 the u of "automático", past the space at 9. Changing the first line of the
    // sample moves them.
    const QTextCharFormat cafe = FormatoEm(*documento, 0);
    EXPECT_EQ(cafe.fontFamilies().toStringList(), QStringList{"Arial"});
    // \fs counts half points, so \fs20 is 10 points.
    EXPECT_DOUBLE_EQ(cafe.fontPointSize(), 10.0);
    // Automatic colour has to leave the brush unset, not set it to black, so that the text takes
    // whatever colour the view draws with.
    EXPECT_FALSE(cafe.hasProperty(QTextFormat::ForegroundBrush)) << "automatic colour";
    const QTextCharFormat rojo = FormatoEm(*documento, 5);
    EXPECT_EQ(rojo.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(rojo.fontWeight(), QFont::Bold);
    // Both \cf0 and \b0 come before this character, so colour and weight must be back to what they
    // were without any group having ended.
    const QTextCharFormat automatico = FormatoEm(*documento, 11);
    EXPECT_FALSE(automatico.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_NE(automatico.fontWeight(), QFont::Bold);

    // Block 0 is the coloured line, so the items are blocks 1 and 2.
    const QTextBlock uno = documento->findBlockByNumber(1);
    const QTextBlock dos = uno.next();
    ASSERT_NE(uno.textList(), nullptr);
    EXPECT_EQ(uno.textList(), dos.textList()) << "one list, not one per item";
    EXPECT_EQ(uno.textList()->format().style(), QTextListFormat::ListDisc);
    // \li200 gives the left margin and \fi-200 the hanging indent of the marker. The latter is
    // kept in a property of its own, as a positive distance.
    EXPECT_DOUBLE_EQ(uno.blockFormat().leftMargin(), PixelsDeTwips(200));
    EXPECT_DOUBLE_EQ(uno.blockFormat().doubleProperty(PropRecuoDoMarcador), PixelsDeTwips(200));
    EXPECT_EQ(documento->lastBlock().textList(), nullptr) << "\\pard ends the list";

    const QList<QTextImageFormat> imagens = Imagens(*documento);
    // Guards the indexing below; the metafile counts as a picture too, although only a placeholder
    // stands for it.
    ASSERT_EQ(imagens.size(), 2);
    EXPECT_DOUBLE_EQ(imagens[0].width(), 20.0);  // 300 twips
    // \pichgoal450 at 15 twips to a pixel: 450 / 15 = 30. The goal size decides and not the 2 x 2
    // pixels of the PNG itself.
    EXPECT_DOUBLE_EQ(imagens[0].height(), 30.0);
    // The format holds only a name; the pixels are a resource of the document under that name, so
    // both must agree for the picture to be drawn.
    const QImage png =
        documento->resource(QTextDocument::ImageResource, QUrl(imagens[0].name())).value<QImage>();
    // Checked before the pixels are read, because a picture that failed to decode would have no
    // pixel at (1, 1).
    ASSERT_EQ(png.size(), QSize(2, 2));
    EXPECT_EQ(png.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(png.pixelColor(1, 1), QColor(255, 255, 255));

    const QImage marcador =
        documento->resource(QTextDocument::ImageResource, QUrl(imagens[1].name())).value<QImage>();
    // The placeholder takes the goal size, 600 / 15 = 40 by 300 / 15 = 20, and not \picw1000 and
    // \pich500. The grey is looked for at (20, 10), its middle.
    EXPECT_EQ(marcador.size(), QSize(40, 20));
    EXPECT_EQ(marcador.pixelColor(20, 10), QColor(192, 192, 192));
    // The picture's own RTF group travels with the placeholder, from its opening brace on, so the
    // data that could not be shown are still in the document.
    EXPECT_TRUE(imagens[1].property(PropImagemOriginal).toByteArray().startsWith("{\\pict"));
}

// A \'hh byte means nothing without a code page: the font's \fcharset decides first, then
// \ansicpg, then the default of \ansi. So \'c0\'e1 under charset 204 is "Аб", while \'e9 outside
// that group is "é". With charset 128 the bytes \'82\'a0 make one letter, so the first has to wait
// for the second.
TEST(FRtfLeitor, DecodesCharactersThroughTheFontsCodePage) {
    struct Caso {
        const char* rtf;
        const char* texto;
    } casos[] = {
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
         "\\'e9 {\\f1\\'c0\\'e1}}",
         "é Аб"},
        {"{\\rtf1\\ansi\\ansicpg1250 \\'9a}", "š"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Gothic;}}\\f0 \\'82\\'a0}", "あ"},
        {"{\\rtf1\\ansi \\'80\\'85}", "€…"},  // CP1252, not Latin-1
        {"{\\rtf1\\ansi\\uc1\\u8364?\\u-3913?}", "€\xef\x82\xb7"},
        {"{\\rtf1\\ansi\\uc2\\u8364\\'80\\'80x}", "€x"},
        {"{\\rtf1\\ansi\\uc0\\u8364 x}", "€x"},
        {"{\\rtf1\\ansi{\\uc3\\u8364 ab}cd}", "€cd"},  // a group end stops skipping
        {"{\\rtf1 a\\tab b\\line c\\~d\\-e\\_f\\{\\}\\\\}",
         "a\tb\xe2\x80\xa8"
         "c\xc2\xa0"
         "d\xc2\xad"
         "e\xe2\x80\x91"
         "f{}\\"},
        {"{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}", "—–•‘’“”"},
        {"{\\rtf1\\ansi a\\u0 xb\\'00c\\'01d\x02"
         "e}",
         "abcde"},  // no control characters
    };
    for (const Caso& caso : casos) {
        const auto documento = Ler(caso.rtf);
        // toRawText keeps U+2029 between paragraphs, U+2028 for \line and the no-break space as
        // they are. toPlainText would turn them into newlines and plain spaces, and the rows could
        // not tell them apart.
        EXPECT_EQ(documento->toRawText(), Q(caso.texto)) << caso.rtf;
    }
}

// Covers what is left out (style sheets, document information, hidden text, starred destinations
// the reader does not know) beside what stands in for it: a field's result, an object's result.
// Table cells are joined by a tab and rows by a paragraph break, with no tab after the last cell:
// "A\tB", then "C\tD".
TEST(FRtfLeitor, ShowsOnlyTheDocumentsOwnText) {
    struct Caso {
        const char* rtf;
        const char* texto;
    } casos[] = {
        {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\*\\unknown x}a}", "a"},
        {"{\\rtf1 a{\\v oculto}b}", "ab"},
        {"{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt enlace}}}", "enlace"},
        {"{\\rtf1{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}"
         "{\\result resultado}}}",
         "resultado"},
        {"{\\rtf1\\trowd\\cellx100\\cellx200\\intbl A\\cell B\\cell\\row\\intbl C\\cell "
         "D\\cell\\row}",
         "A\tB\xe2\x80\xa9"
         "C\tD"},
        {"{\\rtf1{\\pntext 1.}{\\*\\atnid A}{\\*\\atnauthor Ana}cuerpo}", "cuerpo"},
        {"{\\rtf1 a\\par\\par}", "a\xe2\x80\xa9"},  // only the last \par is the end
    };
    for (const Caso& caso : casos) {
        const auto documento = Ler(caso.rtf);
        EXPECT_EQ(documento->toRawText(), Q(caso.texto)) << caso.rtf;
    }
}

// A MACROBUTTON field without a result shows its instruction minus the first two words, the
// field's name in either case and the macro's: "MACROBUTTON  None Escriba aquí" leaves "Escriba
// aquí". A result, where there is one, wins over that text. Other instructions, such as PAGE, show
// nothing by themselves.
TEST(FRtfLeitor, KeepsWhatFieldsAndFootnoteMarksShow) {
    struct Caso {
        const char* rtf;
        const char* texto;
    } casos[] = {
        // A template's placeholder, as LibreOffice writes it: no result.
        {"{\\rtf1 Nombre: {\\field{\\*\\fldinst MACROBUTTON  None Escriba aqu\\u237\\'ed}} fin.}",
         "Nombre: Escriba aquí fin."},
        {"{\\rtf1 a{\\field{\\*\\fldinst{ macrobutton M {\\b uno} dos }}}b}", "auno dosb"},
        {"{\\rtf1{\\field{\\*\\fldinst MACROBUTTON M nunca}{\\fldrslt resultado}}}", "resultado"},
        {"{\\rtf1 a{\\field{\\*\\fldinst PAGE}}b}", "ab"},
        {"{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt {\\field{\\*\\fldinst "
         "MACROBUTTON M dentro}}}} fuera}",
         "dentro fuera"},
        // Footnotes as pandoc and LibreOffice write them: the mark stays in
        // the text, and each note follows the text with its own number.
        {"{\\rtf1 Una nota{\\super\\chftn}{\\*\\footnote\\chftn\\~\\plain\\pard nota} y "
         "otra{\\super\\chftn}{\\*\\footnote\\chftn otra}.}",
         "Una nota1 y otra2.\xe2\x80\xa9"
         "1\xc2\xa0nota\xe2\x80\xa9"
         "2otra"},
        {"{\\rtf1 Una nota{{\\super \\loch \\chftn{\\*\\footnote \\chftn\\pard\\plain nota}}}"
         " al pie.}",
         "Una nota1 al pie.\xe2\x80\xa9"
         "1nota"},
    };
    for (const Caso& caso : casos) {
        const auto documento = Ler(caso.rtf);
        EXPECT_EQ(documento->toRawText(), Q(caso.texto)) << caso.rtf;
    }
    // Row 5 is the first footnote row, so a row added above it has to move this index. In "Una
    // nota1 y otra2." position 8 is the figure 1, which must keep the \super of the group around
    // \chftn.
    const auto nota = Ler(casos[5].rtf);
    EXPECT_EQ(FormatoEm(*nota, 8).verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

// Text that RTF stores in the middle of the body is moved to where it reads well: headers before
// the body, notes and footers after it. In "a{\footnote b{\footnote c}d}e" the body is joined
// again as "ae", the note follows as "bd", and the note inside the note is left out.
TEST(FRtfLeitor, KeepsTheTextOfFramesHeadersFootersFootnotesAndComments) {
    // Several rows check that no empty paragraph slips in: an empty \header or \footer adds
    // nothing, a body ending in \par gets only one break before its note, and a \par that opens or
    // ends a text box makes no blank line. A note still open when the input ends is written all
    // the same.
    struct Caso {
        const char* rtf;
        const char* texto;
    } casos[] = {
        // A frame as LibreOffice writes it: a shape in a field's result.
        {"{\\rtf1 Antes.\\par{\\field{\\*\\fldinst SHAPE }{\\fldrslt{\\shp{\\*\\shpinst"
         "\\shpleft567{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt \\pard Dentro del marco.\\par "
         "Segunda.\\par}}}}}Junto.}",
         "Antes.\xe2\x80\xa9"
         "Dentro del marco.\xe2\x80\xa9"
         "Segunda.\xe2\x80\xa9"
         "Junto."},
        // As AbiWord writes it, with properties of its own.
        {"{\\rtf1 Junto.{\\shp{\\*\\shpinst\\shpz0{\\sp{\\sn fillType}{\\sv 0}}"
         "{\\abiframeprops frame-type:textbox}{\\shptxt\\par\\pard Dentro.}}}\\par Fin.}",
         "Junto.\xe2\x80\xa9"
         "Dentro.\xe2\x80\xa9"
         "Fin."},
        // The result of a shape repeats its text box for readers of no shapes.
        {"{\\rtf1{\\shp{\\*\\shpinst{\\shptxt Caja}}{\\shprslt Caja}} fin}",
         "Caja\xe2\x80\xa9 fin"},
        {"{\\rtf1{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv x}}}{\\shprslt resultado}}}", "resultado"},
        {"{\\rtf1 cuerpo{\\footnote nota}}", "cuerpo\xe2\x80\xa9nota"},
        // Headers stand where writers put them, before the text; footers follow it.
        {"{\\rtf1\\sectd{\\header cabecera\\par}{\\footer pie\\par}cuerpo}",
         "cabecera\xe2\x80\xa9"
         "cuerpo\xe2\x80\xa9"
         "pie"},
        {"{\\rtf1{\\header\\pard{\\s21 cabecera}}{\\footer}\\sectd cuerpo{\\footer pie}}",
         "cabecera\xe2\x80\xa9"
         "cuerpo\xe2\x80\xa9"
         "pie"},
        {"{\\rtf1{\\headerl}{\\headerr}cuerpo}", "cuerpo"},
        {"{\\rtf1 texto{\\*\\atnid A}{\\*\\atnauthor Ana}\\chatn{\\*\\annotation"
         "{\\*\\atndate 1}comentario}.}",
         "texto.\xe2\x80\xa9"
         "comentario"},
        {"{\\rtf1 cuerpo\\par{\\footnote nota}}", "cuerpo\xe2\x80\xa9nota"},
        {"{\\rtf1 a{\\footnote b{\\footnote c}d}e}",
         "ae\xe2\x80\xa9"
         "bd"},
        {"{\\rtf1 a{\\footnote b\\par c}{\\footnote d}}",
         "a\xe2\x80\xa9"
         "b\xe2\x80\xa9"
         "c\xe2\x80\xa9"
         "d"},
        {"{\\rtf1 a{\\footnote b",
         "a\xe2\x80\xa9"
         "b"},  // cut short
        {"{\\rtf1 a{\\field{\\*\\fldinst X}{\\fldrslt b{\\footnote c}}}d}",
         "abd\xe2\x80\xa9"
         "c"},
        // A field met outside every group is never closed; the notes stand.
        {"{\\rtf1 a}{\\footnote b}{\\footnote c}\\field{\\*\\fldinst X}",
         "a\xe2\x80\xa9"
         "b\xe2\x80\xa9"
         "c"},
    };
    for (const Caso& caso : casos) {
        const auto documento = Ler(caso.rtf);
        EXPECT_EQ(documento->toRawText(), Q(caso.texto)) << caso.rtf;
    }
}

namespace {

// The paragraphs of each small document, written by hand.
struct TCasoDeParagrafos {
    // A QByteArray and not a C string, so that a row can be put together from literals and
    // Marco().
    QByteArray rtf;
    QStringList paragrafos;
};

// Compared as one text, a pilcrow between paragraphs, so that a failure reads.
void EsperarParagrafos(std::initializer_list<TCasoDeParagrafos> casos) {
    // An empty paragraph still shows in the joined text: "Uno.", "", "Dos." becomes "Uno.¶¶Dos.",
    // which differs from "Uno.¶Dos.". The tests therefore catch blank lines added as well as lost
    // ones.
    for (const TCasoDeParagrafos& caso : casos)
        EXPECT_EQ(Paragrafos(*Ler(caso.rtf)).join(u'\u00b6').toStdString(),
                  caso.paragrafos.join(u'\u00b6').toStdString())
            << caso.rtf.toStdString();
}

// How LibreOffice writes a frame anchored to a character: a shape in a
// SHAPE field's result, its text box ending its one paragraph.
QByteArray Marco(const char* texto) {
    // The explicit QByteArray makes the + join texts; two literals alone could not be added. The
    // head leaves six groups open and the tail closes them: the run of text, then after \par the
    // text box, the shape's instructions, the shape, the result and the field. texto is pasted in
    // as RTF, so its own braces must balance.
    return QByteArray(
               "{\\field{\\*\\fldinst SHAPE }{\\fldrslt{\\shp{\\*\\shpinst\\shpleft3685"
               "{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt \\pard\\plain \\loch\\ltrpar{\\loch ") +
           texto + "}\\par}}}}}";
}

}  // namespace

// A frame met after its paragraph has begun must wait until that paragraph ends, or the sentence
// would be cut in two. Frames that wait keep their order, so "uno", A, "dos", B, "tres" gives "uno
// dos tres", "A", "B".
TEST(FRtfLeitor, AFrameInsideASentenceFollowsItsParagraph) {
    // The same rule holds one level down: with c framed inside b's frame the result is "ae", "bd",
    // "c", as c waits for the paragraph of the frame it is in. In a table the wait lasts for the
    // whole row, since the row is one paragraph here. In a footnote the frame follows the note's
    // paragraph, not the body's.
    EsperarParagrafos({
        {"{\\rtf1\\pard Una frase con un marco aqu\\u237\\'ed" + Marco("marco dentro") +
             " y sigue la frase.\\par Otra.\\par}",
         {"Una frase con un marco aquí y sigue la frase.", "marco dentro", "Otra."}},
        // In a table cell: the row stays one row, the frame follows it.
        {"{\\rtf1\\trowd\\cellx4819\\cellx9638\\pard\\intbl{\\loch celda uno}{\\loch " +
             Marco("marco celda") +
             " fin}\\cell\\pard\\intbl celda dos\\cell\\row\\pard Final.\\par}",
         {"celda uno fin\tcelda dos", "marco celda", "Final."}},
        {"{\\rtf1 uno" + Marco("A") + " dos" + Marco("B") + " tres\\par}",
         {"uno dos tres", "A", "B"}},
        // Anchored before any text of its paragraph: in its place, apart.
        {"{\\rtf1 Antes.\\par" + Marco("marco") + "Junto.\\par}", {"Antes.", "marco", "Junto."}},
        // AbiWord's text box opens with an empty line, which adds none.
        {"{\\rtf1 Junto{\\shp{\\*\\shpinst{\\shptxt\\par\\pard Dentro.}}} al marco.\\par Fin.}",
         {"Junto al marco.", "Dentro.", "Fin."}},
        {"{\\rtf1 a{\\shp{\\*\\shpinst{\\shptxt b{\\shp{\\*\\shpinst{\\shptxt c}}}d}}}e}",
         {"ae", "bd", "c"}},
        {"{\\rtf1 a{\\super\\chftn}{\\*\\footnote\\chftn nota{\\shp{\\*\\shpinst{\\shptxt m}}} "
         "sigue}b}",
         {"a1b", "1nota sigue", "m"}},
        {"{\\rtf1 a{\\shp{\\*\\shpinst{\\shptxt b", {"a", "b"}},  // cut short
    });
}

// The kind of a note is known only from \ftnalt inside it, which comes after its mark in the text
// has been read. So the mark "i" in "ai b1" depends on what follows it. The two kinds count apart
// and are written apart, the footnotes first and then the endnotes, whatever their order in the
// text.
TEST(FRtfLeitor, FootnotesAndEndnotesNumberApartEachWithItsOwnMark) {
    // \ftnstart and \aftnstart set the first number, and the format word how it is written: 27 in
    // letters is "aa", so "a" plus its mark reads "aaa"; 14 in capital Roman is "XIV"; 2 in the
    // row of signs is the dagger; 3 in capital letters is "C". The note must open with the same
    // mark that the text shows.
    EsperarParagrafos({
        // As LibreOffice writes them: the mark, then its note.
        {"{\\rtf1\\ftnnar\\aftnnrlc\\pard Una nota al pie{{\\super \\loch \\chftn{\\*\\footnote "
         "\\chftn\\pard\\plain{\\loch \\tab Al pie.}}}} y una final{{\\super \\loch \\chftn"
         "{\\*\\footnote\\ftnalt \\chftn\\pard\\plain{\\loch \\tab Final.}}}}.\\par Otra"
         "{{\\super \\chftn{\\*\\footnote \\chftn Segunda.}}}.\\par}",
         {"Una nota al pie1 y una finali.", "Otra2.", "1\tAl pie.", "2Segunda.", "i\tFinal."}},
        // No format given: footnotes count in figures, endnotes in lower-case
        // Roman, so that no two notes share a mark.
        {"{\\rtf1 a{\\super\\chftn}{\\footnote\\ftnalt\\chftn A} b{\\super\\chftn}"
         "{\\footnote\\chftn B}}",
         {"ai b1", "1B", "iA"}},
        {"{\\rtf1\\pard Uno{\\super\\chftn{\\*\\footnote\\ftnalt\\pard\\plain\\chftn  A.}}, dos"
         "{\\super\\chftn{\\*\\footnote\\ftnalt\\pard\\plain\\chftn  B.}}.\\par}",
         {"Unoi, dosii.", "i A.", "ii B."}},
        {"{\\rtf1\\ftnnalc\\ftnstart27 a\\chftn{\\footnote\\chftn A}}", {"aaa", "aaA"}},
        {"{\\rtf1\\sectd\\sftnnruc\\ftnstart14 a\\chftn{\\footnote\\chftn A}}", {"aXIV", "XIVA"}},
        {"{\\rtf1\\ftnnchi\\ftnstart2 a\\chftn{\\footnote\\chftn A}}",
         {"a\xe2\x80\xa0",
          "\xe2\x80\xa0"
          "A"}},
        {"{\\rtf1\\aftnnauc\\aftnstart3 a\\chftn{\\footnote \\ftnalt\\chftn A}}", {"aC", "CA"}},
        {"{\\rtf1 a{\\super\\chftn} b}", {"a1 b"}},  // a mark of no note
    });
}

// The document has no pages, so a section shows one header and one footer, those its first page
// would have. With \titlepg these are \headerf and \footerf; otherwise the common ones or, with
// facing pages, the right-hand ones, page one being a right-hand page.
TEST(FRtfLeitor, ShowsTheFirstPagesHeaderAndFooterAndNoPageNumbers) {
    // The choice cannot be made when a header is met, because \titlepg may come after \header, as
    // in the row with "Todas" and "Primera". With \titlepg and no \footerf the page has no footer,
    // and "pie" must not step in for it. In the last row \sectd clears the flag, so the second
    // section shows "B" and not "P2".
    EsperarParagrafos({
        // LibreOffice's footer of only a page number adds nothing.
        {"{\\rtf1\\sectd{\\header\\pard\\plain{\\loch Cabecera}\\par}{\\footer\\pard\\plain{"
         "{\\field{\\*\\fldinst  PAGE }{\\fldrslt 1}}}\\par}\\pard Cuerpo.\\par}",
         {"Cabecera", "Cuerpo."}},
        {"{\\rtf1{\\footer P\\'e1gina {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}} de "
         "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 9}}.\\par}Cuerpo.}",
         {"Cuerpo."}},
        {"{\\rtf1 P\\'e1gina {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}.}", {"Página 3."}},
        // As Word writes a section with a title page and facing pages.
        {"{\\rtf1\\sectd\\titlepg{\\headerl Izquierda\\par}{\\headerr Derecha\\par}{\\headerf "
         "Primera\\par}{\\footerl pie izquierdo\\par}{\\footerr pie derecho\\par}{\\footerf pie "
         "primero\\par}\\pard Cuerpo.\\par}",
         {"Primera", "Cuerpo.", "pie primero"}},
        {"{\\rtf1\\facingp\\sectd{\\headerl Izquierda\\par}{\\headerr Derecha\\par}{\\footerl "
         "pie izquierdo\\par}{\\footerr pie derecho\\par}\\pard Cuerpo.\\par}",
         {"Derecha", "Cuerpo.", "pie derecho"}},
        {"{\\rtf1\\facingp{\\headerl Izquierda\\par}{\\header Todas\\par}Cuerpo.}",
         {"Todas", "Cuerpo."}},
        // As LibreOffice writes a first page of its own: the title page
        // flag after the header of every page; that page has no footer.
        {"{\\rtf1\\sectd{\\header Todas\\par}{\\footer pie\\par}\\titlepg\\titlepg{\\headerf "
         "Primera\\par}\\pard Cuerpo.\\par}",
         {"Primera", "Cuerpo."}},
        // Each section shows its own; \sectd ends the title page of the one before.
        {"{\\rtf1\\sectd\\titlepg{\\headerf P1\\par}{\\header A\\par}uno\\sect\\sectd{\\header "
         "B\\par}{\\headerf P2\\par}dos}",
         {"P1", "uno", "B", "dos"}},
    });
}

// A page number makes no sense without pages, and a label left alone, such as "Página de", would
// read worse than nothing. So the whole paragraph goes, including the words read before the number
// was met.
TEST(FRtfLeitor, AHeaderOrFooterParagraphThatNumbersPagesShowsNothing) {
    // The number may come as a PAGE or NUMPAGES field, with a result or without, or as \chpgn. The
    // loss stops at the paragraph's edges: of three header paragraphs only the middle one, with
    // \chpgn, goes. The rule is for headers and footers only, so in the body "Página de 4." stays.
    EsperarParagrafos({
        // LibreOffice's "Página N de M".
        {"{\\rtf1\\ansi\\sectd{\\footer\\pard\\plain \\s22\\qc{\\loch P\\'e1gina }{\\field{\\*"
         "\\fldinst \\loch PAGE }{\\fldrslt{\\loch 1}}}{\\loch  de }{\\field{\\*\\fldinst \\loch "
         "NUMPAGES }{\\fldrslt{\\loch 2}}}\\par}\\pard\\plain Cuerpo.\\par}",
         {"Cuerpo."}},
        // FOP: a label, then a field of no result.
        {"{\\rtf1\\ansi{\\header\\pard\\qr p. {\\field{\\*\\fldinst {PAGE}}{\\fldrslt}}\\par}"
         "\\pard Cuerpo.\\par}",
         {"Cuerpo."}},
        // iText: the page's title before its number, a paragraph of no end.
        {"{\\rtf1\\ansi{\\footer\\pard\\plain\\f0\\fs20 DESCRIPCI\\u211?N, p. {\\field{\\*\\fldinst"
         " PAGE}{\\fldrslt {\\f0\\fs20 1}}}}\\pard\\plain Cuerpo.\\par}",
         {"Cuerpo."}},
        // A Perl writer: the page number as a control word.
        {"{\\rtf1\\ansi{\\footer \\pard\\qc\\plain p. \\chpgn\\par}\\pard Cuerpo.\\par}",
         {"Cuerpo."}},
        // Only the paragraph that numbers pages goes; the others stand.
        {"{\\rtf1{\\header Informe anual\\par P\\'e1gina \\chpgn\\par Borrador\\par}"
         "Cuerpo.\\par{\\footer P\\'e1gina {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 4}}\\par "
         "Pie.\\par}}",
         {"Informe anual", "Borrador", "Cuerpo.", "Pie."}},
        // In the text a page number shows nothing, and its paragraph stands.
        {"{\\rtf1 P\\'e1gina \\chpgn de {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 4}}.\\par "
         "Fin.\\par}",
         {"Página de 4.", "Fin."}},
    });
}

TEST(FRtfLeitor, AHeaderParagraphTakenOutLeavesTheListBeforeItAsItWas) {
    // The header is read where the text goes on, right after a list item,
    // an empty one too.
    for (const char* primeiro : {"uno", ""}) {
        // Names the pass of the loop in any failure below, as the assertions are the same for
        // both.
        SCOPED_TRACE(primeiro);
        // The header's paragraph stands between the two items while it is read, and taking it out
        // joins blocks again. An empty item is the delicate case, since it has no text of its own
        // and could end up with the format of the paragraph removed. The space after \li200 only
        // ends the control word.
        const auto documento =
            Ler(QByteArray("{\\rtf1{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-200\\li200 ") + primeiro +
                "\\par{\\header P\\'e1gina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
                "dos\\par}");
        ASSERT_EQ(Paragrafos(*documento), (QStringList{primeiro, "dos"}));
        const QTextBlock uno = documento->begin();
        ASSERT_NE(uno.textList(), nullptr);
        // Both items must still be in the same list, or the second would start a list of its own.
        EXPECT_EQ(uno.textList(), uno.next().textList());
        EXPECT_DOUBLE_EQ(uno.blockFormat().leftMargin(), PixelsDeTwips(200));
    }
}

// \sect ends a paragraph only if one is open. After "Uno.\par" it finds nothing to end, nor does a
// second \sect, while after "Uno." alone it is the break itself. A second \par is different: it
// ends an empty paragraph, and that one is kept.
TEST(FRtfLeitor, ASectionBreakEndsItsParagraphAndAddsNoEmptyOne) {
    EsperarParagrafos({
        // Word and LibreOffice: the section's last paragraph ends, then the section.
        {"{\\rtf1\\sectd\\pard Uno.\\par\\sect\\sectd\\sbknone\\pard Dos.\\par}", {"Uno.", "Dos."}},
        {"{\\rtf1\\sectd\\pard Uno.\\sect\\sectd\\pard Dos.\\par}", {"Uno.", "Dos."}},
        {"{\\rtf1 Uno.\\par\\sect\\sect\\sectd Dos.}", {"Uno.", "Dos."}},
        // An empty paragraph of the author's own stays.
        {"{\\rtf1 Uno.\\par\\par\\sect Dos.}", {"Uno.", "", "Dos."}},
    });
}

TEST(FRtfLeitor, KeepsTheTargetsOfLinksAndShowsCapitalsAsCapitals) {
    // The target may be quoted or bare, and switches are told from it: the text after \o is a tip
    // and is left out, while \l names a place in the same document and becomes "#marca". The four
    // backslashes in the literals are two in the RTF, which is one escaped backslash in the
    // instruction.
    struct Caso {
        const char* rtf;
        const char* destino;  // of "enlace", the text of the field's result
    } casos[] = {
        {"{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK \"https://example.org/x\" }"
         "{\\fldrslt {\\plain\\ul enlace}}} b}",
         "https://example.org/x"},
        // AbiWord: the instruction in a group of its own, a starred result.
        {"{\\rtf1 a{\\field{\\*\\fldinst {\\f0 HYPERLINK \"https://e.org/p\\u225?\"}}"
         "{\\*\\fldrslt{\\f0 enlace}}} b}",
         "https://e.org/p\xc3\xa1"},
        {"{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK https://e.org \\\\o \"Consejo\"}"
         "{\\fldrslt enlace}} b}",
         "https://e.org"},
        {"{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK \\\\l \"marca\"}{\\fldrslt enlace}} b}",
         "#marca"},
        {"{\\rtf1 a{\\field{\\*\\fldinst PAGE}{\\fldrslt enlace}} b}", ""},
    };
    for (const Caso& caso : casos) {
        const auto documento = Ler(caso.rtf);
        // Fixes the positions used below: in "aenlace b" the link begins at 1 and the b after it
        // is at 8.
        ASSERT_EQ(documento->toRawText(), "aenlace b") << caso.rtf;
        const QTextCharFormat enlace = FormatoEm(*documento, 1);
        EXPECT_EQ(enlace.isAnchor() ? enlace.anchorHref() : QString(), Q(caso.destino)) << caso.rtf;
        // The link has to end with its field; were the format to leak, the text after it would
        // become part of the link.
        EXPECT_FALSE(FormatoEm(*documento, 8).isAnchor()) << caso.rtf;
    }
    // The letters stay as typed and only the format says capitals, so the raw text is still
    // "abcde". The group ends \caps before d, and \caps0 takes it back before e.
    const auto capitulares = Ler("{\\rtf1 a{\\caps bc}d{\\caps\\caps0 e}}");
    ASSERT_EQ(capitulares->toRawText(), "abcde");
    const QFont::Capitalization esperadas[] = {QFont::MixedCase, QFont::AllUppercase,
                                               QFont::AllUppercase, QFont::MixedCase,
                                               QFont::MixedCase};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(FormatoEm(*capitulares, i).fontCapitalization(), esperadas[i]) << i;
}

// A paragraph reaches its list in steps: \ls1 picks the override, that names \listid7, and \ilvl
// picks the level, 0 if not given. The text in \listtext is a ready-made number for readers
// without lists, and must not show up beside the one Qt draws.
TEST(FRtfLeitor, ReadsWordProcessorListTables) {
    const auto documento =
        Ler("{\\rtf1{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1"
            "{\\leveltext\\'03(\\'00);}{\\levelnumbers\\'02;}\\fi-360\\li720}"
            "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}}\\listid7}}"
            "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
            "\\pard\\ls1\\fi-360\\li720{\\listtext 1.\\tab}uno\\par"
            "\\pard\\ls1\\ilvl1 sub\\par"
            "\\pard\\ls1\\fi-360\\li720{\\listtext 2.\\tab}dos\\par}");
    ASSERT_EQ(Paragrafos(*documento), (QStringList{"uno", "sub", "dos"}));
    const QTextBlock uno = documento->begin();
    const QTextBlock sub = uno.next();
    const QTextBlock dos = sub.next();
    ASSERT_NE(uno.textList(), nullptr);
    // Both items name level 0 of the same list, so they share one QTextList although \pard and a
    // paragraph of another level stand between them.
    EXPECT_EQ(uno.textList(), dos.textList()) << "numbering goes on past the sub-level";
    EXPECT_EQ(uno.textList()->format().style(), QTextListFormat::ListDecimal);
    // \leveltext starts with its length: \'03 covers "(", the placeholder \'00 and ")", without
    // the closing semicolon. \levelnumbers\'02 says that the second of the three is the number, so
    // what stands before it is the prefix and what follows is the suffix.
    EXPECT_EQ(uno.textList()->format().numberPrefix(), "(");
    EXPECT_EQ(uno.textList()->format().numberSuffix(), ")");
    EXPECT_EQ(uno.textList()->itemText(dos), "(2)");
    ASSERT_NE(sub.textList(), nullptr);
    EXPECT_EQ(sub.textList()->format().style(), QTextListFormat::ListDisc);
}

namespace {

// A list of one level, and two items of it, as FOP writes its lists: the
// level as given, its indents, then the override the items name.
QByteArray ListaDeUmNivel(const char* nivel) {
    // nivel is put right behind \listlevel, so it must begin with a backslash or a brace; a letter
    // would become part of the control word. The indents come after it, still inside the level.
    return QByteArray(
               "{\\rtf1\\ansi\\uc1{\\fonttbl{\\f0 Helvetica;}}{\\*\\listtable{\\list"
               "\\listtemplateid1\\listsimple{\\listlevel") +
           nivel +
           "\\fi-283\\li283\\jclisttab\\tx283}\\listid1}}{\\*\\listoverridetable{\\listoverride"
           "\\listid1\\listoverridecount0\\ls1}}\\pard\\ls1\\fi-283\\li283\\fs20 uno\\par"
           "\\pard\\ls1\\fi-283\\li283\\fs20 dos\\par}";
}

}  // namespace

TEST(FRtfLeitor, AListLevelOfNoNumberShowsItsOwnMark) {
    using L = QTextListFormat;
    struct Caso {
        const char* nivel;
        L::Style estilo;
        const char* marca;    // the mark of the writer's own that no style draws
        const char* segundo;  // the second item's number
    } casos[] = {
        // FOP: a literal mark and no number format, or the number format 0.
        {"\\levelstartat1{\\leveltext\\'01\\u8226?;}{\\levelnumbers;}", L::ListDisc, "", ""},
        {"\\levelnfc0\\levelstartat1{\\leveltext\\'01\\u8226?;}{\\levelnumbers;}", L::ListDisc, "",
         ""},
        {"\\levelnfc0{\\leveltext\\'01\\u8211?;}{\\levelnumbers;}", L::ListStyleUndefined,
         "\xe2\x80\x93", ""},
        {"{\\leveltext\\'01-;}{\\levelnumbers;}", L::ListStyleUndefined, "-", ""},
        // LibreOffice's bullets.
        {"\\levelnfc23\\leveljc0{\\leveltext \\'01\\u9702 ?;}{\\levelnumbers;}", L::ListCircle, "",
         ""},
        {"\\levelnfc23\\leveljc0{\\leveltext \\'01\\u9642 ?;}{\\levelnumbers;}", L::ListSquare, "",
         ""},
        {"\\levelnfc23\\leveljc0{\\leveltext \\'01\\u8211 ?;}{\\levelnumbers;}",
         L::ListStyleUndefined, "\xe2\x80\x93", ""},
        // Word's: Symbol's bullet, Courier New's o, Wingdings' square.
        {"\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}", L::ListDisc, "", ""},
        {"\\levelnfc23{\\leveltext\\'01o;}{\\levelnumbers;}", L::ListCircle, "", ""},
        {"\\levelnfc23{\\leveltext\\'01\\u-3929 ?;}{\\levelnumbers;}", L::ListSquare, "", ""},
        // A level with a number numbers.
        {"\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}", L::ListDecimal, "", "2."},
        {"{\\leveltext\\'03\\u8226?\\'00);}{\\levelnumbers\\'02;}", L::ListDecimal, "",
         "\xe2\x80\xa2"
         "2)"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nivel);
        const auto documento = Ler(ListaDeUmNivel(caso.nivel));
        ASSERT_EQ(Paragrafos(*documento), (QStringList{"uno", "dos"}));
        const QTextBlock uno = documento->begin();
        const QTextBlock dos = uno.next();
        ASSERT_NE(uno.textList(), nullptr);
        EXPECT_EQ(dos.textList(), uno.textList());
        const QTextListFormat formato = uno.textList()->format();
        EXPECT_EQ(formato.style(), caso.estilo);
        EXPECT_EQ(formato.stringProperty(PropMarcaDaLista), Q(caso.marca));
        // Qt draws a bullet or a number in the block's own format.
        EXPECT_DOUBLE_EQ(uno.charFormat().fontPointSize(), 10);
        // Qt's list styles are negative numbers: disc is -1, circle -2, square -3, decimal -4, and
        // letters and Roman figures lie below. So "<= ListDecimal" picks the numbered styles, and
        // the undefined style, 0, is left out with the bullets.
        if (caso.estilo <= L::ListDecimal) {
            EXPECT_EQ(uno.textList()->itemText(dos), Q(caso.segundo));
        }
    }
}

// Distances are in twips, 15 to a pixel: \li300 is 20, \fi-75 is -5, \sb60 is 4 and \tx720 is 48.
TEST(FRtfLeitor, ReadsParagraphFormatting) {
    const auto documento =
        Ler("{\\rtf1\\pard\\qc\\li300\\ri150\\fi-75\\sb60\\sa120\\sl360\\slmult1"
            "\\tx720\\tqr\\tx1440 a\\par\\pard\\qj\\sl-300\\slmult0 b\\par}");
    const QTextBlockFormat a = documento->begin().blockFormat();
    // The mask takes off the vertical flags, which a block's alignment may carry as well.
    EXPECT_EQ(a.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(a.leftMargin(), 20);
    EXPECT_DOUBLE_EQ(a.rightMargin(), 10);
    EXPECT_DOUBLE_EQ(a.textIndent(), -5);
    EXPECT_DOUBLE_EQ(a.topMargin(), 4);
    EXPECT_DOUBLE_EQ(a.bottomMargin(), 8);
    EXPECT_EQ(a.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // With \slmult1 the value counts 240ths of a line: 360 / 240 = 1.5, or 150 per cent.
    EXPECT_DOUBLE_EQ(a.lineHeight(), 150);
    ASSERT_EQ(a.tabPositions().size(), 2);
    EXPECT_DOUBLE_EQ(a.tabPositions()[0].position, 48);
    // \tqr applies to the tab stop that comes next, \tx1440, and not to \tx720 before it.
    EXPECT_EQ(a.tabPositions()[1].type, QTextOption::RightTab);
    const QTextBlockFormat b = documento->lastBlock().blockFormat();
    EXPECT_EQ(b.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(b.lineHeightType(), QTextBlockFormat::FixedHeight);
    // A negative \sl with \slmult0 is an exact height, and its sign is only the flag for that: 300
    // / 15 = 20.
    EXPECT_DOUBLE_EQ(b.lineHeight(), 20);
    EXPECT_DOUBLE_EQ(b.leftMargin(), 0) << "\\pard resets";
}

// Damage is no reason to refuse a document: LerRtf still returns true and keeps what it could
// read. Only the start of the text is compared, as what follows the damage is not fixed by this
// test.
TEST(FRtfLeitor, DamagedDocumentsLoadWhatCanBeRead) {
    // The braces balance, so " despues" is back in the outermost group. A reader that recursed
    // once per group could run out of stack here, and one that lost count of the depth would miss
    // the end.
    const QByteArray profundo = "{\\rtf1 antes" + QByteArray(100000, '{') + "dentro" +
                                QByteArray(100000, '}') + " despues}";
    struct Caso {
        const char* nome;
        // A QByteArray because two of the rows are built at run time from long runs of one
        // character.
        QByteArray rtf;
        const char* comeco;  // what must have been read
    } casos[] = {
        {"closing braces too many", "{\\rtf1 uno}}}}\\b dos}", "uno"},
        {"closing braces missing", "{\\rtf1 uno{\\b dos{\\i tres", "unodostres"},
        {"100,000 nested groups", profundo, "antes"},
        {"huge \\bin", "{\\rtf1 uno\\bin99999999999999 xyz}", "uno"},
        {"negative \\bin", "{\\rtf1 uno\\bin-5 dos}", "uno"},
        {"\\bin in a picture", "{\\rtf1 uno{\\pict\\pngblip\\bin2147483647 \x89PNG}}", "uno"},
        {"broken picture", "{\\rtf1 uno{\\pict\\pngblip 89504e47zz}dos}", "unodos"},
        {"broken DIB", "{\\rtf1 uno{\\pict\\dibitmap0 28000000ffffffff}dos}", "unodos"},
        {"cut \\'", "{\\rtf1 uno\\'e", "uno"},
        {"cut control word", "{\\rtf1 uno\\", "uno"},
        {"huge parameters", "{\\rtf1\\fs999999999999\\u99999999999 uno\\li-99999999999 x}", ""},
        {"parameters past the limits",
         "{\\rtf1{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-2222222220\\sl-9999999999\\slmult1 uno\\par"
         "\\pard\\sl99999999999\\slmult1 dos\\par}",
         "uno"},
        {"font without table", "{\\rtf1\\f99 uno\\cf42\\highlight7 dos}", "unodos"},
        {"list of nothing", "{\\rtf1\\ls99\\ilvl999 uno\\par}", "uno"},
        {"level text outside", "{\\rtf1{\\leveltext\\'05ab;}uno}", "uno"},
        {"list table inside a level's text",
         "{\\rtf1 uno\\listtable\\list\\listlevel\\leveltext{\\listtable{\\list}}n}", "uno"},
        {"list table inside a level",
         "{\\rtf1 uno\\listtable\\list\\listlevel{\\listtable{\\list}}\\levelnfc3}", "uno"},
        {"long control word", QByteArray("{\\rtf1 uno\\") + QByteArray(5000, 'a') + " dos}", "uno"},
    };
    for (const Caso& caso : casos) {
        // Loaded here and not through Ler(), so that a failure can carry the name of the row;
        // printing the RTF would put 200,000 braces in the report.
        QTextDocument documento;
        EXPECT_TRUE(LerRtf(caso.rtf, documento)) << caso.nome;
        EXPECT_TRUE(documento.toRawText().startsWith(Q(caso.comeco)))
            << caso.nome << ": " << documento.toRawText().left(40).toStdString();
    }
    QTextDocument documento;
    LerRtf(profundo, documento);
    // The start alone would also match if reading had stopped at the first deep group, so the end
    // is checked apart.
    EXPECT_TRUE(documento.toRawText().endsWith(" despues")) << "reading goes on after the depth";
}

// A refusal must leave the document as it was, hence the text set beforehand. The signature has to
// come first: ordinary text before "{\rtf1" makes the data no RTF, while line breaks and blanks
// before it are accepted.
TEST(FRtfLeitor, OtherDataAreNoRtf) {
    QTextDocument documento;
    documento.setPlainText("antes");
    EXPECT_FALSE(LerRtf("texto {\\rtf1 no}", documento));
    EXPECT_FALSE(LerRtf("", documento));
    EXPECT_EQ(documento.toPlainText(), "antes");
    EXPECT_TRUE(PareceRtf("\r\n  {\\rtf1}"));
}

// Insertion goes between existing text, at position 1 of "ab", and RTF without a \par must join
// that paragraph and not split it. With SemImagens the picture leaves no trace: an inserted one
// would put the object character U+FFFC between X and Y in the raw text.
TEST(FRtfLeitor, InsertsAtTheCursorAndCanLeavePicturesOut) {
    QTextDocument documento;
    documento.setPlainText("ab");
    QTextCursor cursor(&documento);
    cursor.setPosition(1);
    EXPECT_TRUE(InserirRtf("{\\rtf1 X{\\pict\\pngblip 89504e47}Y}", cursor,
                           OpcoesDeLeituraRtf::SemImagens));
    EXPECT_EQ(documento.toRawText(), "aXYb");
}
