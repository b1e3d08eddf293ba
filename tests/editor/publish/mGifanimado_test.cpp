/*
 * Exports small sets of test pages to an animated GIF in a temporary folder and checks the file
 * with two independent readers. Informar asks gifsicle for the screen size, the delays and the
 * loop, and Quadros decodes the pictures with Qt, so timing and pixels are compared apart. The
 * tests share a fixture whose page source can be given colours, a drawing function or pages that
 * fail before each export. They cover timing, drawing under the wait cursor, colour reduction, and
 * errors that leave an older file as it was.
 */
#include "editor/publish/mGifanimado.h"

#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/editor/publish/paginasdeteste.h"
#include "tests/editor/publish/validadores.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace editor;

// What gifsicle makes of a GIF: its frames' delays and whether it loops.
struct InfoDoGif {
    QSize tela;
    QStringList demoras;  // per frame, "" when it has no delay
    QString repeticao;    // the "loop ..." line, "" when there is none
};

// Gives nothing when Executar returns no result; a nonzero exit code is reported as a test failure
// but the output is still parsed.
std::optional<InfoDoGif> Informar(const QString& arquivo) {
    const auto saida = validadores::Executar(QStringLiteral("gifsicle"), {"--info", arquivo});
    if (!saida) return std::nullopt;
    EXPECT_EQ(saida->codigo, 0) << saida->erros.toStdString();
    InfoDoGif info;
    static const QRegularExpression tela(QStringLiteral("logical screen (\\d+)x(\\d+)"));
    static const QRegularExpression demora(QStringLiteral("delay ([0-9.]+s)"));
    for (const QString& linha : QString::fromUtf8(saida->saida).split(u'\n')) {
        const QString texto = linha.trimmed();
        if (const auto m = tela.match(texto); m.hasMatch())
            info.tela = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        if (texto.startsWith(QStringLiteral("loop"))) info.repeticao = texto;
        // An image line opens a frame with an empty delay, and a later delay line fills in the
        // last one opened. A frame with no delay line therefore stays "", and a delay found before
        // any image is ignored.
        if (texto.startsWith(QStringLiteral("+ image"))) info.demoras << QString();
        if (const auto m = demora.match(texto); m.hasMatch() && !info.demoras.isEmpty())
            info.demoras.last() = m.captured(1);
    }
    return info;
}

QList<QImage> Quadros(const QString& arquivo) {
    QImageReader leitor(arquivo, "gif");
    QList<QImage> quadros;
    // The read fails after the last frame, which ends the loop. RGB32 gives the frames one pixel
    // format to compare, whatever the decoder delivers.
    for (QImage quadro; leitor.read(&quadro);)
        quadros << quadro.convertToFormat(QImage::Format_RGB32);
    return quadros;
}

class GifAnimado : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    testing_fakes::FakePump pump;
    PaginasDeTeste paginas;
    // Built from pasta, so it must stay declared after it: members are initialised in order of
    // declaration.
    QString arquivo = pasta.filePath(QStringLiteral("proyecto.gif"));
};

TEST_F(GifAnimado, OneFrameAPageWithTheDurationInHundredthsAndTheLoopUpFront) {
    struct Caso {
        int duracaoMs;
        bool repetir;
        QStringList demoras;
        QString repeticao;
    };
    // Hundredths are cut, not rounded, with a floor of one: 55 ms gives 0.05s and 5 ms gives 0.01s
    // rather than no delay.
    const Caso casos[] = {
        // Repeating, the first page also opens the file, shown for no time.
        {55, true, {"", "0.05s", "0.05s", "0.05s"}, "loop forever"},
        {5, false, {"0.01s", "0.01s", "0.01s"}, ""},
        {1000, true, {"", "1.00s", "1.00s", "1.00s"}, "loop forever"},
        {30000, false, {"30.00s", "30.00s", "30.00s"}, ""},
    };
    paginas.cores = {Qt::red, QColor(10, 200, 30), QColor(90, 60, 200)};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.duracaoMs);
        ASSERT_TRUE(CriarGifAnimado(paginas.fonte(), caso.duracaoMs, caso.repetir, arquivo).ok());
        const std::optional<InfoDoGif> info = Informar(arquivo);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->tela, paginas.tamanho);
        EXPECT_EQ(info->demoras, caso.demoras);
        EXPECT_EQ(info->repeticao, caso.repeticao);

        const QList<QImage> quadros = Quadros(arquivo);
        ASSERT_EQ(quadros.size(), caso.demoras.size());
        // A repeating file has one extra frame at the front, so its page i is at frame i + 1.
        const int primeira = caso.repetir ? 1 : 0;
        if (caso.repetir) {
            EXPECT_TRUE(testing_images::AreaIs(quadros[0], {}, paginas.cores[0]));
        }
        for (int i = 0; i < paginas.cores.size(); ++i)
            EXPECT_TRUE(testing_images::AreaIs(quadros[primeira + i], {}, paginas.cores[i]))
                << "page " << i;
    }
}

TEST_F(GifAnimado, ThePagesAreDrawnOnceEachUnderTheHourglassWithMessagesBetween) {
    paginas.cores = {Qt::red, Qt::green, Qt::blue};
    QList<Qt::CursorShape> cursores;
    paginas.desenho = [&](int i) {
        // Runs while the export draws a page, so it records the cursor in force at that moment;
        // with no override it notes an arrow, which would fail the comparison below.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursores << (cursor ? cursor->shape() : Qt::ArrowCursor);
        return testing_images::filled(20, 10, paginas.cores[i]);
    };
    ASSERT_TRUE(CriarGifAnimado(paginas.fonte(), 100, true, arquivo).ok());
    EXPECT_EQ(paginas.desenhadas, 3);
    EXPECT_EQ(cursores, QList<Qt::CursorShape>(3, Qt::WaitCursor));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_GE(pump.count, 3);
}

TEST_F(GifAnimado, APictureOfManyColoursKeepsItsShadesThroughDithering) {
    // A smooth field of thousands of colours, more than a GIF frame can hold.
    const QImage campo = testing_images::imageFrom(
        96, 64, [](int x, int y) { return qRgb(x * 255 / 95, y * 255 / 63, (x + y) * 255 / 158); });
    paginas.cores = {Qt::black};
    paginas.desenho = [&](int) { return campo; };
    ASSERT_TRUE(CriarGifAnimado(paginas.fonte(), 100, false, arquivo).ok());
    const QList<QImage> quadros = Quadros(arquivo);
    ASSERT_EQ(quadros.size(), 1);
    // Each 8 x 8 block averages out close to the original, though single
    // pixels differ.
    constexpr int Bloco = 8;
    // Counts pixels that changed, to prove that the colours really were reduced; an exact copy
    // would pass the block averages too.
    int pixelsDiferentes = 0;
    for (int by = 0; by < campo.height(); by += Bloco)
        for (int bx = 0; bx < campo.width(); bx += Bloco) {
            // The picture is 96 x 64, exactly 12 by 8 blocks, so no block runs over the edge. Each
            // sum covers 64 pixels and is divided by 64 before the comparison, with 4 levels of
            // tolerance.
            std::array<int, 3> original{}, gravado{};
            for (int y = by; y < by + Bloco; ++y)
                for (int x = bx; x < bx + Bloco; ++x) {
                    const QRgb a = campo.pixel(x, y), b = quadros[0].pixel(x, y);
                    original[0] += qRed(a), original[1] += qGreen(a), original[2] += qBlue(a);
                    gravado[0] += qRed(b), gravado[1] += qGreen(b), gravado[2] += qBlue(b);
                    pixelsDiferentes += a != b;
                }
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(gravado[c] / (Bloco * Bloco), original[c] / (Bloco * Bloco), 4)
                    << "block " << bx << "," << by << " channel " << c;
        }
    EXPECT_GT(pixelsDiferentes, 0);
}

TEST_F(GifAnimado, AFailureEndsTheExportWithItsMessageAndKeepsAnOlderFile) {
    paginas.cores = {Qt::red, Qt::green, Qt::blue};
    ASSERT_TRUE(CriarGifAnimado(paginas.fonte(), 100, true, arquivo).ok());
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    const QByteArray conteudo = anterior.readAll();
    anterior.close();

    // Page indexes start at 0, while the message counts from 1: index 1 is "página 2". The first
    // page is drawn before the failure, yet the older file must keep its bytes.
    paginas.falham = {1};
    EXPECT_EQ(CriarGifAnimado(paginas.fonte(), 100, true, arquivo).Erro,
              "No se pudo dibujar la página 2.");
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), conteudo);

    // With the pages drawing again, the absent folder is the one cause of failure left, so the
    // message must be the one about writing.
    paginas.falham.clear();
    const QString semPasta = pasta.filePath(QStringLiteral("nada/proyecto.gif"));
    EXPECT_EQ(CriarGifAnimado(paginas.fonte(), 100, true, semPasta).Erro,
              "No se pudo grabar el archivo " + semPasta + ".");
    EXPECT_FALSE(QFile::exists(semPasta));
}

}  // namespace
