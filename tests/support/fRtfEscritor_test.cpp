#include "support/fRtfEscritor.h"

#include "support/fRtfFormato.h"
#include "support/fRtfLeitor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <functional>

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

struct TAtributo {
    const char* nome;
    std::function<void(QTextCharFormat&)> aplicar;
};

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
};

// What the control shows of a character format, to compare formats read
// back with the ones written.
struct TVisivel {
    QString familia;
    double tamanho;
    bool negrito, italico, tachado;
    int sublinhado, vertical, conjunto;
    QColor cor, fundo;
    bool operator==(const TVisivel&) const = default;
};

TVisivel Visivel(const QTextCharFormat& f, const QFont& padrao) {
    const QFont fonte = f.font().resolve(padrao);
    return {fonte.family(),
            fonte.pointSizeF(),
            fonte.bold(),
            fonte.italic(),
            fonte.strikeOut(),
            int(f.underlineStyle()),
            int(f.verticalAlignment()),
            f.intProperty(PropConjuntoDeCaracteres),
            f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(),
            f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor()};
}

std::unique_ptr<QTextDocument> DeNovo(const QTextDocument& original) {
    auto lido = std::make_unique<QTextDocument>();
    lido->setDefaultFont(original.defaultFont());
    EXPECT_TRUE(LerRtf(EscreverRtf(original), *lido));
    return lido;
}

QTextCharFormat FormatoEm(QTextDocument& documento, int posicao) {
    QTextCursor cursor(&documento);
    cursor.setPosition(posicao + 1);
    return cursor.charFormat();
}

}  // namespace

TEST(FRtfEscritor, EveryCharacterAttributeSurvivesASaveAndAReload) {
    QTextDocument original;
    original.setDefaultFont(QFont("Arial", 12));
    QTextCursor cursor(&original);
    cursor.insertText("plain ", QTextCharFormat());  // automatic colour, default font
    for (const TAtributo& atributo : AtributosDeCaractere) {
        QTextCharFormat formato;
        formato.setFontFamilies({"Arial"});
        formato.setFontPointSize(12);
        atributo.aplicar(formato);
        cursor.insertText(QString::fromLatin1(atributo.nome) + ' ', formato);
    }
    const auto lido = DeNovo(original);
    ASSERT_EQ(lido->toRawText(), original.toRawText());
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
        formato.setTextIndent(-4);
        formato.setTopMargin(2);
        formato.setBottomMargin(6);
        formato.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        formato.setTabPositions({QTextOption::Tab(48, QTextOption::LeftTab),
                                 QTextOption::Tab(96, QTextOption::RightTab),
                                 QTextOption::Tab(120, QTextOption::CenterTab)});
        cursor.setBlockFormat(formato);
        cursor.insertText("parrafo");
        cursor.insertBlock();
    }
    QTextBlockFormat item;
    item.setLeftMargin(24);
    item.setProperty(PropRecuoDoMarcador, 12.0);
    cursor.setBlockFormat(item);
    QTextListFormat vinhetas;
    vinhetas.setStyle(QTextListFormat::ListDisc);
    vinhetas.setIndent(0);
    cursor.insertText("vineta");
    cursor.createList(vinhetas);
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
    figura.setPixelColor(2, 1, QColor(255, 0, 0));
    original.addResource(QTextDocument::ImageResource, QUrl("figura"), figura);
    QTextImageFormat imagem;
    imagem.setName("figura");
    imagem.setWidth(30);
    imagem.setHeight(20);
    cursor.insertImage(imagem);
    QTextImageFormat marcador;
    marcador.setName("marcador");
    marcador.setProperty(PropImagemOriginal, QByteArray("{\\pict\\wmetafile8\\picw1\\pich1 01}"));
    cursor.insertImage(marcador);
    ASSERT_EQ(numerada->count(), 2);

    const auto lido = DeNovo(original);
    ASSERT_EQ(lido->blockCount(), original.blockCount());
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
        ASSERT_EQ(b.textList() != nullptr, a.textList() != nullptr);
        if (!a.textList()) continue;
        EXPECT_EQ(b.textList()->format().style(), a.textList()->format().style());
        EXPECT_EQ(b.textList()->itemText(b), a.textList()->itemText(a));
    }
    QTextCursor ultimo(lido.get());
    ultimo.movePosition(QTextCursor::End);
    const QTextImageFormat lidoMarcador = ultimo.charFormat().toImageFormat();
    EXPECT_EQ(lidoMarcador.property(PropImagemOriginal), marcador.property(PropImagemOriginal));
    ultimo.movePosition(QTextCursor::Left);
    const QTextImageFormat lidaFigura = ultimo.charFormat().toImageFormat();
    EXPECT_DOUBLE_EQ(lidaFigura.width(), 30);
    EXPECT_DOUBLE_EQ(lidaFigura.height(), 20);
    const QImage relida =
        lido->resource(QTextDocument::ImageResource, QUrl(lidaFigura.name())).value<QImage>();
    ASSERT_EQ(relida.size(), figura.size());
    EXPECT_EQ(relida.pixelColor(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(relida.pixelColor(0, 0), QColor(0, 0, 255));
}

TEST(FRtfEscritor, WritesAsciiThatKeepsEveryCharacter) {
    QTextDocument original;
    const QString texto = Q("ñ é € “x” Ж 日本 😀 {a}\\b\tc\u2028d\u00a0e");
    QTextCursor(&original).insertText(texto);
    const QByteArray rtf = EscreverRtf(original);
    for (const char c : rtf) ASSERT_TRUE(uchar(c) < 0x80) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\'f1")) << "CP1252 where it holds the character";
    QTextDocument lido;
    ASSERT_TRUE(LerRtf(rtf, lido));
    EXPECT_EQ(lido.toRawText(), texto);
}

TEST(FRtfEscritor, AMetafileOutsideAGroupOfItsOwnSavesAsAPlaceholder) {
    QTextDocument original;
    ASSERT_TRUE(LerRtf("{\\rtf1\\ansi antes \\pict\\wmetafile8\\picw100\\pich50 0100}", original));
    EXPECT_EQ(DeNovo(original)->toRawText(), original.toRawText());
}

TEST(FRtfEscritor, WritesOnlyTheSelection) {
    QTextDocument original;
    QTextCursor(&original).insertText("uno\ndos tres");
    QTextCursor selecao(&original);
    selecao.setPosition(2);
    selecao.setPosition(7, QTextCursor::KeepAnchor);
    QTextDocument lido;
    ASSERT_TRUE(LerRtf(EscreverSelecaoRtf(selecao), lido));
    EXPECT_EQ(lido.toPlainText(), "o\ndos");
}
