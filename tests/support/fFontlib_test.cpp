#include "support/fFontlib.h"

#include "tests/common/fontesdeteste.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>

TEST(MedirTexto, WidestLineByLinesEndingAtCr) {
    QFont fonte("MS Sans Serif");
    fonte.setPixelSize(11);  // 8 points
    fonte.setBold(true);
    const QFontMetrics m(fonte);
    struct Caso {
        QString texto;
        int largura, linhas;
    } casos[] = {
        {"", 0, 1},
        {"abc\rdefghij", m.horizontalAdvance("defghij"), 2},
        {"defghij\r\nabc", m.horizontalAdvance("defghij"), 2},
        {"abc\ndef", m.horizontalAdvance("abcdef"), 1},
        {"um\rdois\rtres\r", m.horizontalAdvance("dois"), 4},
    };
    for (const Caso& c : casos) {
        int largura = -1, altura = -1;
        MedirTexto(c.texto, "MS Sans Serif", 8, 1, largura, altura);
        EXPECT_EQ(largura, c.largura) << c.texto.toStdString();
        EXPECT_EQ(altura, c.linhas * m.height()) << c.texto.toStdString();
    }
}

TEST(MedirTexto, StyleCodesPickTheirFonts) {
    int normal, h, negrito, italico, sublinhado;
    const QString t = "Texto de prova";
    MedirTexto(t, "Arial", 12, 0, normal, h);
    MedirTexto(t, "Arial", 12, 1, negrito, h);
    MedirTexto(t, "Arial", 12, 2, italico, h);
    MedirTexto(t, "Arial", 12, 3, sublinhado, h);
    EXPECT_GT(negrito, normal);
    EXPECT_EQ(sublinhado, normal);
    QFont f("Arial");
    f.setPixelSize(16);  // 12 points
    EXPECT_EQ(normal, QFontMetrics(f).horizontalAdvance(t));
    f.setItalic(true);
    EXPECT_EQ(italico, QFontMetrics(f).horizontalAdvance(t));
}

// Fonts and measures are kept per description; what they give must stay
// what a font made afresh gives, the first time and every time after,
// also once more descriptions were used than are kept.
TEST(MedirTexto, KeptFontsMeasureAsAFreshFont) {
    struct Caso {
        const char* familia;
        int tamanho, estilo, pixels;
        bool negrito, italico, sublinhado;
        QString texto;
    } casos[] = {
        {"Arial", 32, 1, 43, true, false, false, "Página 1"},
        {"Times New Roman", 12, 4, 16, true, true, false, "linha\rlinha mais longa"},
        {"Tahoma", 8, 0, 11, false, false, false, "Dica"},
        {"Courier New", 10, 6, 13, true, true, true, "abc\r\nde"},
        {"Arial", 32, 9, 43, false, false, false, "fora da tabela"},
    };
    const auto conferir = [](const Caso& c) {
        QFont fresca(c.familia);
        fresca.setPixelSize(c.pixels);
        fresca.setBold(c.negrito);
        fresca.setItalic(c.italico);
        fresca.setUnderline(c.sublinhado);
        const QFontMetrics m(fresca);
        QString semLf = c.texto;
        semLf.remove(u'\n');
        int esperada = 0;
        for (const QString& linha : semLf.split(u'\r'))
            esperada = std::max(esperada, m.horizontalAdvance(linha));
        int largura = -1, altura = -1;
        MedirTexto(c.texto, c.familia, c.tamanho, c.estilo, largura, altura);
        EXPECT_EQ(largura, esperada) << c.familia << " " << c.tamanho;
        EXPECT_EQ(altura, int(semLf.split(u'\r').size()) * m.height()) << c.familia;
        EXPECT_EQ(CriarFonte(c.familia, c.tamanho, c.estilo), fresca) << c.familia;
    };
    for (int vez = 0; vez < 2; ++vez)
        for (const Caso& c : casos) conferir(c);
    int largura, altura;
    for (int tamanho = 1; tamanho <= 200; ++tamanho)
        MedirTexto("outra", "DejaVu Sans", tamanho, 0, largura, altura);
    for (const Caso& c : casos) conferir(c);
}

// A face installed after a font was made is the one the next font of that
// description is drawn with, and what the next measure uses.
TEST(CriarFonte, FacesInstalledLaterAreTaken) {
    if (!QFileInfo::exists("/usr/share/wine/fonts/tahoma.ttf")) GTEST_SKIP() << "no Tahoma";
    InstalarSubstitutosDeFontes();
    QFontDatabase::removeAllApplicationFonts();
    const QString amostra = QStringLiteral("Texto de prova");
    int antes = 0, depois = 0, altura = 0;
    MedirTexto(amostra, "Tahoma", 30, 0, antes, altura);
    ASSERT_NE(QFontInfo(CriarFonte("Tahoma", 30, 0)).family(), "Tahoma");
    RegistrarFacesDeTahoma();
    const QFont fonte = CriarFonte("Tahoma", 30, 0);
    EXPECT_EQ(QFontInfo(fonte).family(), "Tahoma");
    MedirTexto(amostra, "Tahoma", 30, 0, depois, altura);
    EXPECT_EQ(depois, QFontMetrics(fonte).horizontalAdvance(amostra));
    EXPECT_NE(depois, antes);
}

namespace {

struct Tela {
    QImage imagem{200, 200, QImage::Format_RGB32};
    Tela() { imagem.fill(Qt::white); }
};

}  // namespace

TEST(DesenharTextoGirado, TurnsCounterClockwiseAboutTheTopLeft) {
    struct Caso {
        int angulo;
        QRect tinta, branco1, branco2;
    } casos[] = {
        {0, {100, 100, 100, 30}, {0, 0, 200, 98}, {0, 0, 98, 200}},
        {90, {100, 0, 30, 100}, {0, 103, 200, 97}, {0, 0, 98, 200}},
        {180, {0, 70, 100, 30}, {0, 103, 200, 97}, {103, 0, 97, 200}},
        {270, {70, 100, 30, 100}, {0, 0, 200, 98}, {103, 0, 97, 200}},
    };
    for (const Caso& c : casos) {
        Tela tela;
        QPainter canvas(&tela.imagem);
        QFont fonte("DejaVu Sans");
        fonte.setPixelSize(20);
        canvas.setFont(fonte);
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::green);
        DesenharTextoGirado(canvas, "HHHH", 100, 100, c.angulo, 0, Qt::red);
        EXPECT_EQ(canvas.pen().color(), QColor(Qt::black));
        EXPECT_EQ(canvas.brush().color(), QColor(Qt::green));
        EXPECT_EQ(canvas.font(), fonte);
        EXPECT_TRUE(canvas.transform().isIdentity());
        canvas.end();
        EXPECT_FALSE(testing_images::AreaIs(tela.imagem, c.tinta, Qt::white)) << c.angulo;
        EXPECT_TRUE(testing_images::AreaIs(tela.imagem, c.branco1, Qt::white)) << c.angulo;
        EXPECT_TRUE(testing_images::AreaIs(tela.imagem, c.branco2, Qt::white)) << c.angulo;
    }
}

TEST(DesenharTextoGirado, OutlineEdgesLettersFilledInTheTextColour) {
    Tela tela;
    QPainter canvas(&tela.imagem);
    QFont fonte("DejaVu Sans");
    fonte.setPixelSize(60);
    canvas.setFont(fonte);
    canvas.setPen(Qt::blue);
    const QString bloco = QString(QChar(0x2588));  // a full block: one solid shape
    DesenharTextoGirado(canvas, bloco, 40, 40, 0, 4, Qt::red);
    canvas.end();

    QPainterPath forma;
    forma.addText(QPointF(40, 40 + QFontMetricsF(fonte, &tela.imagem).ascent()), fonte, bloco);
    const QRect contorno = forma.boundingRect().toAlignedRect();
    const QPoint meio = contorno.center();
    EXPECT_TRUE(testing_images::PixelIs(tela.imagem, meio.x(), meio.y(), Qt::blue));
    EXPECT_TRUE(testing_images::PixelIs(tela.imagem, contorno.left(), meio.y(), Qt::red));
    EXPECT_TRUE(testing_images::PixelIs(tela.imagem, contorno.left() - 5, meio.y(), Qt::white));
}

TEST(InstalarSubstitutosDeFontes, TheSystemsFacesAreDrawnThroughMetricCompatibleOnes) {
    InstalarSubstitutosDeFontes();
    struct Caso {
        const char* face;
        const char* desenhadaCom;
    };
    const Caso casos[] = {
        {"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"}, {"Verdana", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
    };
    for (const Caso& caso : casos) {
        const QFont fonte = CriarFonte(caso.face, 10, 0);
        EXPECT_EQ(fonte.family(), caso.face);  // the project keeps the name
        EXPECT_EQ(QFontInfo(fonte).family(), caso.desenhadaCom) << caso.face;
    }
}

namespace {

// Tahoma's advance widths, in units of 2048 to the em, of the letters of
// the sample text.
double LarguraEmTahoma(const QString& texto, double pixelsPorEm) {
    static const std::map<QChar, int> Avancos = {
        {u' ', 639},  {u'T', 1196}, {u'a', 1075}, {u'b', 1133}, {u'c', 944},  {u'd', 1133},
        {u'e', 1077}, {u'f', 651},  {u'g', 1133}, {u'h', 1143}, {u'i', 469},  {u'j', 578},
        {u'k', 1020}, {u'l', 469},  {u'm', 1720}, {u'n', 1143}, {u'o', 1112}, {u'p', 1133},
        {u'q', 1133}, {u'r', 737},  {u's', 913},  {u't', 684},  {u'u', 1143}, {u'v', 1020},
        {u'w', 1520}, {u'x', 1014}, {u'y', 1020}, {u'z', 909},
    };
    double unidades = 0;
    for (const QChar c : texto) unidades += Avancos.at(c);
    return unidades * pixelsPorEm / 2048;
}

}  // namespace

// Texts laid out in Tahoma keep to their boxes: the face that draws it runs
// as wide as Tahoma within 3 %, whether the system holds a face of Tahoma's
// own metrics or only others.
TEST(InstalarSubstitutosDeFontes, TahomaIsDrawnAsWideAsTahoma) {
    const QString amostra = QStringLiteral("The quick brown fox jumps over the lazy dog");
    const double esperada = LarguraEmTahoma(amostra, 100);
    for (const bool comFacesProprias : {true, false}) {
        SCOPED_TRACE(comFacesProprias ? "with the system's faces" : "without faces of its own");
        InstalarSubstitutosDeFontes();
        if (comFacesProprias)
            RegistrarFacesDeTahoma();
        else
            QFontDatabase::removeAllApplicationFonts();
        const QFont fonte = CriarFonte(QStringLiteral("Tahoma"), 75, 0);  // 100 pixels
        ASSERT_EQ(fonte.pixelSize(), 100);
        const double largura = QFontMetricsF(fonte).horizontalAdvance(amostra);
        // Debian's fonts-wine holds one, which the build's machines have.
        if (comFacesProprias && QFileInfo::exists("/usr/share/wine/fonts/tahoma.ttf")) {
            EXPECT_EQ(QFontInfo(fonte).family(), "Tahoma");
        }
        EXPECT_NEAR(largura / esperada, 1.0, 0.03)
            << QFontInfo(fonte).family().toStdString() << " " << largura << " " << esperada;
    }
}

namespace {

// The ink of a text drawn in black on white: each pixel's darkness, summed.
// A bold face drawn as thinly as its regular one leaves as much ink, however
// much wider it runs.
double TintaDoTexto(const QFont& fonte, const QString& texto) {
    const QFontMetrics medida(fonte);
    QImage imagem(medida.horizontalAdvance(texto) + 2 * medida.height(), 2 * medida.height(),
                  QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter canvas(&imagem);
    canvas.setFont(fonte);
    canvas.setPen(Qt::black);
    canvas.drawText(medida.height(), medida.height() / 2 + medida.ascent(), texto);
    canvas.end();
    double tinta = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) tinta += 255 - qGray(imagem.pixel(x, y));
    return tinta / 255;
}

}  // namespace

// Every face the font lists offer, Tahoma with the system's faces among
// them, draws style 1 with strokes clearly heavier than style 0, from the
// smallest size of the lists to the largest.
TEST(CriarFonte, BoldLeavesClearlyMoreInkThanRegularInEveryFaceOffered) {
    InstalarSubstitutosDeFontes();
    RegistrarFacesDeTahoma();
    const QString amostra = QStringLiteral("Negrita H");
    for (const QString& familia : FamiliasDeFontes()) {
        // The tests' own long-named face draws solid boxes, which have no
        // strokes to thicken; no machine outside the tests offers it.
        if (familia == QLatin1String(testing_fakes::FamiliaDeNomeLongo)) continue;
        for (const int tamanho : {8, 10, 24, 48, 72}) {
            const double normal = TintaDoTexto(CriarFonte(familia, tamanho, 0), amostra);
            const double negrito = TintaDoTexto(CriarFonte(familia, tamanho, 1), amostra);
            EXPECT_GT(negrito, normal * 1.2)
                << familia.toStdString() << " " << tamanho << " pt: drawn with "
                << QFontInfo(CriarFonte(familia, tamanho, 1)).family().toStdString();
        }
    }
}

// Texts laid out in Tahoma keep their places: bold or not, a line takes the
// width and height it took when bold was drawn with the thin strokes of
// Wine's bold face (widths measured then, in pixels).
TEST(MedirTexto, TahomaKeepsTheWidthsOfItsOwnFaces) {
    if (!QFileInfo::exists("/usr/share/wine/fonts/tahoma.ttf")) GTEST_SKIP() << "no Tahoma";
    InstalarSubstitutosDeFontes();
    RegistrarFacesDeTahoma();
    struct Caso {
        const char* texto;
        int tamanho, normal, negrito, altura;
    } casos[] = {
        {"Título 1: ¡Año nuevo!", 8, 103, 115, 11},
        {"Título 1: ¡Año nuevo!", 10, 121, 136, 13},
        {"Título 1: ¡Año nuevo!", 24, 299, 335, 32},
        {"Título 1: ¡Año nuevo!", 72, 898, 1004, 94},
        {"The quick brown fox jumps over the lazy dog", 8, 219, 247, 11},
        {"The quick brown fox jumps over the lazy dog", 10, 258, 292, 13},
        {"The quick brown fox jumps over the lazy dog", 24, 637, 720, 32},
        {"The quick brown fox jumps over the lazy dog", 72, 1911, 2160, 94},
    };
    for (const Caso& c : casos) {
        int normal = 0, negrito = 0, alturaNormal = 0, alturaNegrito = 0;
        MedirTexto(QString::fromUtf8(c.texto), "Tahoma", c.tamanho, 0, normal, alturaNormal);
        MedirTexto(QString::fromUtf8(c.texto), "Tahoma", c.tamanho, 1, negrito, alturaNegrito);
        EXPECT_EQ(normal, c.normal) << c.texto << " " << c.tamanho;
        EXPECT_EQ(negrito, c.negrito) << c.texto << " " << c.tamanho;
        EXPECT_EQ(alturaNormal, c.altura) << c.texto << " " << c.tamanho;
        EXPECT_EQ(alturaNegrito, c.altura) << c.texto << " " << c.tamanho;
    }
}

// The tests' machine holds the build's fonts and a long-named face: the
// list offers those, Qt's names of the generic faces and the faces drawn
// through installed ones.
TEST(FamiliasDeFontes, TheInstalledFamiliesAndTheSubstitutedFacesInAlphabeticalOrder) {
    InstalarSubstitutosDeFontes();
    RegistrarFacesDeTahoma();
    const QStringList esperadas = {"Arial",
                                   "Courier New",
                                   "DejaVu Sans",
                                   "DejaVu Sans Mono",
                                   "DejaVu Serif",
                                   "Liberation Mono",
                                   "Liberation Sans",
                                   "Liberation Serif",
                                   "Monospace",
                                   "MS Sans Serif",
                                   "Sans Serif",
                                   "Serif",
                                   "Tahoma",
                                   "Times New Roman",
                                   testing_fakes::FamiliaDeNomeLongo,
                                   "Verdana"};
    EXPECT_EQ(FamiliasDeFontes().join(" | ").toStdString(), esperadas.join(" | ").toStdString());
}

TEST(FamiliasDeFontes, FamilyNamesOnlyEachOnceWithTheSystemsFaces) {
    const QStringList familias = FamiliasDeFontes();
    for (const QString& familia : familias)
        EXPECT_FALSE(familia.contains(u'[')) << familia.toStdString();
    QStringList semRepetidas = familias;
    EXPECT_EQ(semRepetidas.removeDuplicates(), 0);
    for (const char* face : {"Tahoma", "Arial", "MS Sans Serif", "DejaVu Sans"})
        EXPECT_TRUE(familias.contains(face)) << face;
    QStringList ordenadas = familias;
    std::sort(ordenadas.begin(), ordenadas.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(familias, ordenadas);
}
