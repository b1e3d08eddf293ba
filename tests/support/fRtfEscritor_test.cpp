/*
 * Checks the RTF writer mostly by round trips: a document is built with a cursor or read from RTF,
 * written, read back and compared with the original. Since the reader takes part in both halves,
 * some tests also look for exact control words in the output, and one has LibreOffice convert the
 * written files. Documents of other programs are compared as simplified lines of text, held in
 * files beside the RTF. Formats are compared by what they show, because the same look can be
 * stored in different properties.
 */
#include "support/fRtfEscritor.h"

#include "support/fRtfFormato.h"
#include "support/fRtfLeitor.h"
#include "tests/common/fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <functional>

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// One attribute to try. The name doubles as the text of its run, so a failure message shows which
// attribute was lost.
struct TAtributo {
    const char* nome;
    std::function<void(QTextCharFormat&)> aplicar;
};

// Each function changes a run that is already Arial 12, so the entries for font and size replace
// that base and the others add to it.
const TAtributo AtributosDeCaractere[] = {
    {"font", [](QTextCharFormat& f) { f.setFontFamilies({"Courier New"}); }},
    {"size", [](QTextCharFormat& f) { f.setFontPointSize(17); }},
    {"bold", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }},
    {"italic", [](QTextCharFormat& f) { f.setFontItalic(true); }},
    {"underline",
     [](QTextCharFormat& f) { f.setUnderlineStyle(QTextCharFormat::SingleUnderline); }},
    {"dotted", [](QTextCharFormat& f) { f.setUnderlineStyle(QTextCharFormat::DotLine); }},
    {"wave", [](QTextCharFormat& f) { f.setUnderlineStyle(QTextCharFormat::WaveUnderline); }},
    {"strike", [](QTextCharFormat& f) { f.setFontStrikeOut(true); }},
    {"colour", [](QTextCharFormat& f) { f.setForeground(QColor(10, 200, 30)); }},
    {"highlight", [](QTextCharFormat& f) { f.setBackground(QColor(255, 255, 0)); }},
    {"super",
     [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }},
    {"sub", [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }},
    {"charset", [](QTextCharFormat& f) { f.setProperty(PropConjuntoDeCaracteres, 204); }},
    {"caps", [](QTextCharFormat& f) { f.setFontCapitalization(QFont::AllUppercase); }},
    {"link",
     [](QTextCharFormat& f) {
         f.setAnchor(true);
         // The address holds a backslash, braces and a letter outside ASCII. Unescaped, \b would
         // read as the control word for bold and the braces would open and close a group.
         f.setAnchorHref(Q("https://example.org/p\xc3\xa1gina?a=\\b&c={d}"));
     }},
    {"place",
     [](QTextCharFormat& f) {
         f.setAnchor(true);
         // A target that starts with # is a place inside the document instead of an outside
         // address.
         f.setAnchorHref("#marca");
     }},
};

// What the control shows of a character format, to compare formats read
// back with the ones written.
struct TVisivel {
    QString familia;
    double tamanho;
    bool negrito, italico, tachado;
    int sublinhado, vertical, conjunto, capitulares;
    // An invalid colour means that none is set, which keeps automatic text apart from text made
    // black on purpose.
    QColor cor, fundo;
    QString enlace;
    bool operator==(const TVisivel&) const = default;
};

TVisivel Visivel(const QTextCharFormat& f, const QFont& padrao) {
    // Fills the properties the run leaves out from the default font, so a run that names Arial 12
    // equals one that inherits it.
    const QFont fonte = f.font().resolve(padrao);
    // The colours are guarded by hasProperty because an unset brush still reports black.
    return {fonte.family(),
            fonte.pointSizeF(),
            fonte.bold(),
            fonte.italic(),
            fonte.strikeOut(),
            int(f.underlineStyle()),
            int(f.verticalAlignment()),
            f.intProperty(PropConjuntoDeCaracteres),
            int(f.fontCapitalization()),
            f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(),
            f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor(),
            f.isAnchor() ? f.anchorHref() : QString()};
}

// Writes the document and reads the result into a new one. The default font is copied before
// reading, as the comparisons resolve unset properties against it.
std::unique_ptr<QTextDocument> DeNovo(const QTextDocument& original) {
    auto lido = std::make_unique<QTextDocument>();
    lido->setDefaultFont(original.defaultFont());
    EXPECT_TRUE(LerRtf(EscreverRtf(original), *lido));
    return lido;
}

QTextCharFormat FormatoEm(QTextDocument& documento, int posicao) {
    QTextCursor cursor(&documento);
    // charFormat() describes the character before the cursor, so the cursor goes one past the
    // position asked for: character 0 is read from 1.
    cursor.setPosition(posicao + 1);
    return cursor.charFormat();
}

// ---- Documents of other writers ----------------------------------------------

// RTF that LibreOffice, pandoc, Pygments and AbiWord wrote (dados/rtf/README.md
// says how), each beside the text it holds: LibreOffice's own reading of it
// as text, and the notes that reading leaves out; the frames, headers and
// notes of the "marco" and "frase" documents, which that reading leaves out
// too, are written by hand from their source.
const char* const DocumentosDeOutros[] = {
    "libreoffice", "pandoc", "pygments", "marco-libreoffice", "marco-abiword", "frase-libreoffice"};

QString NoCorpus(const QString& arquivo) {
    return testing_fakes::caminhoDoRepositorio(QStringLiteral("tests/support/dados/rtf/") +
                                               arquivo);
}

QByteArray Conteudo(const QString& arquivo) {
    QFile entrada(arquivo);
    EXPECT_TRUE(entrada.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    return entrada.readAll();
}

// Text as a reader shows it, to compare one reader's with another's: a line
// a paragraph, a list item's number before its text, any run of blanks as
// one blank, and no empty lines.
QStringList Linhas(const QString& texto) {
    QStringList linhas;
    // Drops a byte order mark, which would otherwise stick to the first line. simplified() also
    // removes the "\r" of Windows line ends, so "1.\tuno  dos\r" becomes "1. uno dos".
    for (const QString& linha : QString(texto).remove(QChar(0xFEFF)).split(u'\n')) {
        const QString simples = linha.simplified();
        if (!simples.isEmpty()) linhas << simples;
    }
    return linhas;
}

QStringList LinhasDoDocumento(const QTextDocument& documento) {
    QString texto;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        // The number of a list item is not part of the block's text, so it is asked of the list
        // and put in front.
        if (b.textList()) texto += b.textList()->itemText(b) + u' ';
        texto += b.text() + u'\n';
    }
    return Linhas(texto);
}

QStringList LinhasDoArquivo(const QString& arquivo) {
    return Linhas(QString::fromUtf8(Conteudo(arquivo)));
}

// The lines of a document of the corpus, its notes after its text.
QStringList LinhasEsperadas(const char* nome) {
    QStringList linhas = LinhasDoArquivo(NoCorpus(QString(nome) + ".txt"));
    const QString notas = NoCorpus(QString(nome) + ".notas.txt");
    // The file of notes is optional; without it the document's text is the whole expectation.
    if (QFile::exists(notas)) linhas += LinhasDoArquivo(notas);
    return linhas;
}

}  // namespace

TEST(FRtfEscritor, EveryCharacterAttributeSurvivesASaveAndAReload) {
    QTextDocument original;
    original.setDefaultFont(QFont("Arial", 12));
    QTextCursor cursor(&original);
    // A run with an empty format checks that the round trip does not invent a colour or font.
    cursor.insertText("plain ", QTextCharFormat());  // automatic colour, default font
    for (const TAtributo& atributo : AtributosDeCaractere) {
        QTextCharFormat formato;
        formato.setFontFamilies({"Arial"});
        formato.setFontPointSize(12);
        atributo.aplicar(formato);
        cursor.insertText(QString::fromLatin1(atributo.nome) + ' ', formato);
    }
    const auto lido = DeNovo(original);
    // The loop compares formats position by position, which makes sense only while both texts are
    // identical.
    ASSERT_EQ(lido->toRawText(), original.toRawText());
    // characterCount() includes the closing paragraph separator, hence the - 1.
    for (int i = 0; i < original.characterCount() - 1; ++i) {
        EXPECT_EQ(Visivel(FormatoEm(*lido, i), lido->defaultFont()),
                  Visivel(FormatoEm(original, i), original.defaultFont()))
            << "at " << original.toRawText().left(i + 1).toStdString();
    }
}

TEST(FRtfEscritor, ParagraphsListsAndPicturesSurviveASaveAndAReload) {
    QTextDocument original;
    QTextCursor cursor(&original);
    const Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                          Qt::AlignJustify};
    for (const Qt::Alignment alinhamento : alinhamentos) {
        QTextBlockFormat formato;
        formato.setAlignment(alinhamento);
        formato.setLeftMargin(20);
        formato.setRightMargin(8);
        // A negative indent hangs the first line to the left of the others, so the sign has to
        // survive too.
        formato.setTextIndent(-4);
        formato.setTopMargin(2);
        formato.setBottomMargin(6);
        formato.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        formato.setTabPositions({QTextOption::Tab(48, QTextOption::LeftTab),
                                 QTextOption::Tab(96, QTextOption::RightTab),
                                 QTextOption::Tab(120, QTextOption::CenterTab)});
        cursor.setBlockFormat(formato);
        cursor.insertText("parrafo");
        // The last pass leaves an empty fifth paragraph, which the bullet item below fills after
        // replacing its format.
        cursor.insertBlock();
    }
    QTextBlockFormat item;
    item.setLeftMargin(24);
    item.setProperty(PropRecuoDoMarcador, 12.0);
    cursor.setBlockFormat(item);
    QTextListFormat vinhetas;
    vinhetas.setStyle(QTextListFormat::ListDisc);
    // Qt adds the list's own indent to the block's margin. Zero leaves the margin as the only
    // source of the position.
    vinhetas.setIndent(0);
    cursor.insertText("vineta");
    cursor.createList(vinhetas);
    // A fresh block format takes the new paragraph out of the list. insertBlock() without one, as
    // after "uno", keeps the next item in it.
    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat numeros;
    numeros.setStyle(QTextListFormat::ListUpperRoman);
    numeros.setIndent(0);
    numeros.setNumberPrefix("(");
    numeros.setNumberSuffix(")");
    cursor.insertText("uno");
    QTextList* numerada = cursor.createList(numeros);
    cursor.insertBlock();
    cursor.insertText("dos");
    cursor.insertBlock(QTextBlockFormat());
    QImage figura(3, 2, QImage::Format_RGB32);
    figura.fill(QColor(0, 0, 255));
    // One odd pixel in a corner reveals a flipped or mirrored picture, which a single colour would
    // hide.
    figura.setPixelColor(2, 1, QColor(255, 0, 0));
    original.addResource(QTextDocument::ImageResource, QUrl("figura"), figura);
    QTextImageFormat imagem;
    imagem.setName("figura");
    // The shown size is ten times the pixel size, so the two must be saved separately.
    imagem.setWidth(30);
    imagem.setHeight(20);
    cursor.insertImage(imagem);
    QTextImageFormat marcador;
    marcador.setName("marcador");
    // This image has no pixels in the document, only the RTF it came from, and that must return
    // byte for byte.
    marcador.setProperty(PropImagemOriginal, QByteArray("{\\pict\\wmetafile8\\picw1\\pich1 01}"));
    cursor.insertImage(marcador);
    ASSERT_EQ(numerada->count(), 2);

    const auto lido = DeNovo(original);
    ASSERT_EQ(lido->blockCount(), original.blockCount());
    // Both documents are walked in step. The block counts were asserted equal, so b does not run
    // out before a.
    for (QTextBlock a = original.begin(), b = lido->begin(); a.isValid();
         a = a.next(), b = b.next()) {
        const QTextBlockFormat fa = a.blockFormat(), fb = b.blockFormat();
        SCOPED_TRACE(a.blockNumber());
        EXPECT_EQ(b.text(), a.text());
        EXPECT_EQ(fb.alignment() & Qt::AlignHorizontal_Mask,
                  fa.alignment() & Qt::AlignHorizontal_Mask);
        EXPECT_DOUBLE_EQ(fb.leftMargin(), fa.leftMargin());
        EXPECT_DOUBLE_EQ(fb.rightMargin(), fa.rightMargin());
        EXPECT_DOUBLE_EQ(fb.textIndent(), fa.textIndent());
        EXPECT_DOUBLE_EQ(fb.topMargin(), fa.topMargin());
        EXPECT_DOUBLE_EQ(fb.bottomMargin(), fa.bottomMargin());
        EXPECT_EQ(fb.lineHeightType(), fa.lineHeightType());
        EXPECT_DOUBLE_EQ(fb.lineHeight(), fa.lineHeight());
        EXPECT_EQ(fb.tabPositions(), fa.tabPositions());
        EXPECT_DOUBLE_EQ(fb.doubleProperty(PropRecuoDoMarcador),
                         fa.doubleProperty(PropRecuoDoMarcador));
        // Asserted because the lines below use both lists without a null check.
        ASSERT_EQ(b.textList() != nullptr, a.textList() != nullptr);
        if (!a.textList()) continue;
        EXPECT_EQ(b.textList()->format().style(), a.textList()->format().style());
        // itemText covers number, prefix and suffix in one go: the second item reads "(II)".
        EXPECT_EQ(b.textList()->itemText(b), a.textList()->itemText(a));
    }
    QTextCursor ultimo(lido.get());
    // The two images are the last characters, so the format at the end is the placeholder's, and
    // one step left gives the figure's.
    ultimo.movePosition(QTextCursor::End);
    const QTextImageFormat lidoMarcador = ultimo.charFormat().toImageFormat();
    EXPECT_EQ(lidoMarcador.property(PropImagemOriginal), marcador.property(PropImagemOriginal));
    ultimo.movePosition(QTextCursor::Left);
    const QTextImageFormat lidaFigura = ultimo.charFormat().toImageFormat();
    EXPECT_DOUBLE_EQ(lidaFigura.width(), 30);
    EXPECT_DOUBLE_EQ(lidaFigura.height(), 20);
    // The picture is fetched by the name found in the format read back, as the reader need not
    // keep the name "figura".
    const QImage relida =
        lido->resource(QTextDocument::ImageResource, QUrl(lidaFigura.name())).value<QImage>();
    ASSERT_EQ(relida.size(), figura.size());
    EXPECT_EQ(relida.pixelColor(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(relida.pixelColor(0, 0), QColor(0, 0, 255));
}

TEST(FRtfEscritor, WritesAsciiThatKeepsEveryCharacter) {
    QTextDocument original;
    // Mixes letters inside and outside CP1252, a surrogate pair, the characters RTF reserves, a
    // tab, a line separator and a no-break space, since these need different escapes.
    const QString texto = Q("ñ é € “x” Ж 日本 😀 {a}\\b\tc\u2028d\u00a0e");
    QTextCursor(&original).insertText(texto);
    const QByteArray rtf = EscreverRtf(original);
    // Without the cast, a byte from 0x80 up would be negative where char is signed and pass the
    // test.
    for (const char c : rtf) ASSERT_TRUE(uchar(c) < 0x80) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\'f1")) << "CP1252 where it holds the character";
    QTextDocument lido;
    ASSERT_TRUE(LerRtf(rtf, lido));
    EXPECT_EQ(lido.toRawText(), texto);
}

TEST(FRtfEscritor, AMetafileOutsideAGroupOfItsOwnSavesAsAPlaceholder) {
    QTextDocument original;
    // Here \pict stands directly in the document's group, after ordinary text, instead of opening
    // its own.
    ASSERT_TRUE(LerRtf("{\\rtf1\\ansi antes \\pict\\wmetafile8\\picw100\\pich50 0100}", original));
    // Raw text shows an image as U+FFFC, so a placeholder lost or doubled by the save would show
    // in the comparison.
    EXPECT_EQ(DeNovo(original)->toRawText(), original.toRawText());
}

TEST(FRtfEscritor, WritesOnlyTheSelection) {
    QTextDocument original;
    QTextCursor(&original).insertText("uno\ndos tres");
    QTextCursor selecao(&original);
    // The paragraph break counts as one position: 2 is the last letter of "uno", 3 the break, and
    // 7 the blank after "dos".
    selecao.setPosition(2);
    selecao.setPosition(7, QTextCursor::KeepAnchor);
    QTextDocument lido;
    ASSERT_TRUE(LerRtf(EscreverSelecaoRtf(selecao), lido));
    EXPECT_EQ(lido.toPlainText(), "o\ndos");
}

TEST(FRtfEscritor, DocumentsOfOtherWritersReadAsLibreOfficeReadsThemBeforeAndAfterASave) {
    for (const char* nome : DocumentosDeOutros) {
        SCOPED_TRACE(nome);
        const QStringList esperadas = LinhasEsperadas(nome);
        // An empty expectation would let a reader that yields nothing pass.
        ASSERT_FALSE(esperadas.isEmpty());
        QTextDocument original;
        ASSERT_TRUE(LerRtf(Conteudo(NoCorpus(QString(nome) + ".rtf")), original));
        EXPECT_EQ(LinhasDoDocumento(original), esperadas);
        EXPECT_EQ(LinhasDoDocumento(*DeNovo(original)), esperadas);
    }
}

TEST(FRtfEscritor, LinksAndCapitalsOfOtherWritersDocumentsSurviveASave) {
    // The place of a phrase in a document, with the link and capitals expected on each of its
    // characters. Capitals are a format, so the phrase is searched for as it was typed.
    struct Caso {
        const char* documento;
        const char* trecho;
        const char* enlace;  // empty: no link
        QFont::Capitalization capitulares;
    } casos[] = {
        {"marco-libreoffice", "el enlace del sitio", "https://example.org/enlace",
         QFont::MixedCase},
        {"marco-libreoffice", "mayúsculas todas", "", QFont::AllUppercase},
        // AbiWord writes no capitals: the words stay as they were typed.
        {"marco-abiword", "el enlace del sitio", "https://example.org/enlace", QFont::MixedCase},
        {"pandoc", "un enlace", "https://example.org/página", QFont::MixedCase},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.documento) + ": " + caso.trecho);
        QTextDocument original;
        ASSERT_TRUE(LerRtf(Conteudo(NoCorpus(QString(caso.documento) + ".rtf")), original));
        const auto guardado = DeNovo(original);
        for (QTextDocument* documento : {&original, guardado.get()}) {
            const QTextCursor achado = documento->find(Q(caso.trecho));
            ASSERT_FALSE(achado.isNull());
            for (int i = achado.selectionStart(); i < achado.selectionEnd(); ++i) {
                const QTextCharFormat formato = FormatoEm(*documento, i);
                // A null QString equals an empty one, so text that is no anchor matches the empty
                // entry of the table.
                EXPECT_EQ(formato.isAnchor() ? formato.anchorHref() : QString(), Q(caso.enlace));
                EXPECT_EQ(formato.fontCapitalization(), caso.capitulares);
            }
            // selectionEnd() is the first position after the phrase. A link that spread over the
            // following text would show there.
            const QTextCharFormat depois = FormatoEm(*documento, achado.selectionEnd());
            EXPECT_FALSE(depois.isAnchor());
        }
    }
}

TEST(FRtfEscritor, LibreOfficeReadsWhatWeWroteOfOtherWritersDocumentsAsTheOriginals) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The files are added to this list and converted in a single run, so the program starts only
    // once.
    QStringList argumentos = {
        // A profile of its own: another LibreOffice running does not take the conversion.
        "-env:UserInstallation=" + QUrl::fromLocalFile(pasta.filePath("perfil")).toString(),
        "--headless",
        "--convert-to",
        "txt:Text",
        "--outdir",
        pasta.filePath("txt")};
    for (const char* nome : DocumentosDeOutros) {
        QTextDocument original;
        ASSERT_TRUE(LerRtf(Conteudo(NoCorpus(QString(nome) + ".rtf")), original));
        const QString escrito = pasta.filePath(QString(nome) + ".rtf");
        // The file is flushed and closed when it goes out of scope, at the end of each pass and so
        // before the conversion starts.
        QFile saida(escrito);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly) && saida.write(EscreverRtf(original)) > 0);
        argumentos << escrito;
    }
    QProcess libreOffice;
    libreOffice.start(soffice, argumentos);
    // Allows five minutes in place of the default 30 seconds, as one run starts the program and
    // converts the whole set.
    ASSERT_TRUE(libreOffice.waitForFinished(300000)) << libreOffice.errorString().toStdString();
    ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
    for (const char* nome : DocumentosDeOutros) {
        SCOPED_TRACE(nome);
        // The expected lines include the notes, which LibreOffice leaves out of its text. They
        // match only if the saved file holds them as ordinary text.
        EXPECT_EQ(LinhasDoArquivo(pasta.filePath(QString("txt/") + nome + ".txt")),
                  LinhasEsperadas(nome));
    }
}

// Character set 0 is ANSI, where "é" is byte E9 and can be written \'e9. With set 1 the code page
// depends on the reader, so the letter is written by its number, 233, with ? for readers that lack
// Unicode. A font that names no set is treated as ANSI.
TEST(FRtfEscritor, AFontWithoutACharacterSetIsWrittenAnsiAndOthersKeepTheirLettersAsUnicode) {
    struct Caso {
        const char* fonte;
        const char* tabela;  // how the writer's font table names it
        const char* texto;   // how "é" is written
    } casos[] = {
        {"{\\f0 Helvetica;}", "\\fcharset0 Helvetica;", "\\'e9"},
        {"{\\f0\\fcharset1 Helvetica;}", "\\fcharset1 Helvetica;", "\\u233?"},
        {"{\\f0\\fcharset0 Arial;}", "\\fcharset0 Arial;", "\\'e9"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fonte);
        QTextDocument original;
        ASSERT_TRUE(
            LerRtf(QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl") + caso.fonte + "}\\f0 Caf\\u233?}",
                   original));
        const QByteArray rtf = EscreverRtf(original);
        EXPECT_TRUE(rtf.contains(caso.tabela)) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains(QByteArray("Caf") + caso.texto)) << rtf.toStdString();
        EXPECT_EQ(DeNovo(original)->toRawText(), Q("Café"));
    }
}

TEST(FRtfEscritor, ListsSideBySideStayApart) {
    QTextDocument original;
    QTextCursor cursor(&original);
    QTextListFormat numeros;
    numeros.setStyle(QTextListFormat::ListDecimal);
    numeros.setNumberSuffix(".");
    const QStringList itens = {"uno", "dos", "tres", "cuatro"};
    for (qsizetype i = 0; i < itens.size(); ++i) {
        if (i > 0) cursor.insertBlock();  // the new item stays in the list
        cursor.insertText(itens[i]);
        // The second list begins right where the first ends, numbered alike.
        if (i % 2 == 0) cursor.createList(numeros);
    }
    // Confirms that the setup really made two lists before the round trip is judged.
    ASSERT_NE(original.findBlockByNumber(2).textList(), original.findBlockByNumber(1).textList());
    const auto lido = DeNovo(original);
    QStringList numerados;
    for (QTextBlock b = lido->begin(); b.isValid(); b = b.next())
        numerados << (b.textList() ? b.textList()->itemText(b) : QString()) + b.text();
    // Lists merged on the way would number the last two items 3 and 4.
    EXPECT_EQ(numerados, (QStringList{"1.uno", "2.dos", "1.tres", "2.cuatro"}));
}

TEST(FRtfEscritor, AListLevelWithoutNumberIsReadAndWrittenUnnumbered) {
    // How LibreOffice writes a heading: a list level that numbers nothing.
    QTextDocument original;
    // Number format 255 means no number. The \listtext group holds only a tab, and the paragraph
    // still names a list through \ls1.
    ASSERT_TRUE(LerRtf(
        "{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc255\\leveljc0"
        "\\levelstartat1\\levelfollow2{\\leveltext \\'00;}{\\levelnumbers;}\\fi0\\li0}\\listid1}}"
        "{\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
        "\\pard\\s1{\\listtext\\pard\\plain \\tab}\\ls1 \\li0\\fi0 T\\'edtulo\\par"
        "\\pard cuerpo\\par}",
        original));
    // The exact match shows that the tab inside \listtext was not taken for text.
    ASSERT_EQ(original.toRawText(), Q("Título\u2029cuerpo"));
    EXPECT_EQ(original.begin().textList(), nullptr);
    const QByteArray rtf = EscreverRtf(original);
    // The paragraph must not be saved as a list item in either notation, the newer \ls or the
    // older \pn.
    EXPECT_FALSE(rtf.contains("\\ls")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains("\\pn")) << rtf.toStdString();
}

TEST(FRtfEscritor, AReaderThatCannotNumberShowsEachItemsBulletOrNumber) {
    QTextDocument original;
    QTextCursor cursor(&original);
    for (const QTextListFormat::Style estilo :
         {QTextListFormat::ListDisc, QTextListFormat::ListDecimal}) {
        // The blank block format ends the bullet list, so the second item gets a list of its own
        // and is numbered 1.
        if (cursor.position() > 0) cursor.insertBlock(QTextBlockFormat());
        QTextListFormat formato;
        formato.setStyle(estilo);
        cursor.insertText("item");
        cursor.createList(formato);
    }
    const QByteArray rtf = EscreverRtf(original);
    EXPECT_TRUE(rtf.contains("{\\listtext \\'95\\tab}")) << rtf.toStdString();
    // The format sets no suffix; the full stop is Qt's default.
    EXPECT_TRUE(rtf.contains("{\\listtext 1.\\tab}")) << rtf.toStdString();
}

TEST(FRtfEscritor, EachBulletListKeepsItsMarkThroughASave) {
    using L = QTextListFormat;
    // A mark in CP1252 is written as a byte, the bullet as 95 and the en dash as 96; the others go
    // by their Unicode number, such as 8594 for the arrow. Marks outside Qt's three bullet shapes
    // have an undefined style and keep their character in PropMarcaDaLista.
    struct Caso {
        L::Style estilo;
        const char* marca;         // of the writer's own
        const char* textoDaLista;  // what a reader that cannot number shows
    } casos[] = {
        {L::ListDisc, "", "\\'95"},
        {L::ListCircle, "", "\\u9702?"},
        {L::ListSquare, "", "\\u9642?"},
        {L::ListStyleUndefined, "\xe2\x80\x93", "\\'96"},
        {L::ListStyleUndefined, "\xe2\x86\x92", "\\u8594?"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.textoDaLista);
        QTextDocument original;
        QTextCursor cursor(&original);
        QTextListFormat formato;
        formato.setStyle(caso.estilo);
        // Set only when there is a mark. An absent property reads as an empty string, so the check
        // after the reload serves both kinds.
        if (*caso.marca) formato.setProperty(PropMarcaDaLista, Q(caso.marca));
        cursor.insertText("uno");
        cursor.createList(formato);
        cursor.insertBlock();
        cursor.insertText("dos");
        const QByteArray rtf = EscreverRtf(original);
        EXPECT_TRUE(rtf.contains(QByteArray("{\\listtext ") + caso.textoDaLista + "\\tab}"))
            << rtf.toStdString();
        const auto lido = DeNovo(original);
        ASSERT_EQ(lido->toRawText(), original.toRawText());
        for (QTextBlock b = lido->begin(); b.isValid(); b = b.next()) {
            ASSERT_NE(b.textList(), nullptr) << b.text().toStdString();
            EXPECT_EQ(b.textList()->format().style(), caso.estilo);
            EXPECT_EQ(b.textList()->format().stringProperty(PropMarcaDaLista), Q(caso.marca));
        }
        // Two paragraphs with equal bullets could still be two lists, so the items are checked to
        // share one.
        EXPECT_EQ(lido->begin().textList(), lido->lastBlock().textList());
    }
}

TEST(FRtfEscritor, AFopBulletListIsSavedAsABulletListWithItsMark) {
    // FOP writes a literal mark with no number format.
    QTextDocument original;
    ASSERT_TRUE(LerRtf(
        "{\\rtf1\\ansi\\uc1{\\*\\listtable{\\list\\listtemplateid1\\listsimple{\\listlevel"
        "\\levelstartat1{\\leveltext\\'01\\u8211?;}{\\levelnumbers;}\\fi-283\\li283}\\listid1}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
        "\\pard\\ls1\\fi-283\\li283 uno\\par\\pard\\ls1\\fi-283\\li283 dos\\par}",
        original));
    const QByteArray rtf = EscreverRtf(original);
    // 23 is the number format for bullets; 0 would turn the items into decimal numbers.
    EXPECT_TRUE(rtf.contains("\\levelnfc23")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains("\\levelnfc0")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\leveltext \\'01\\u8211?;}")) << rtf.toStdString();
    const auto lido = DeNovo(original);
    ASSERT_NE(lido->begin().textList(), nullptr);
    EXPECT_EQ(lido->begin().textList()->format().stringProperty(PropMarcaDaLista), Q("\u2013"));
}
