// An exported movie played by the Flash control over the real web engine:
// what an author who publishes a movie sees in a player of the format.

#include "editor/publish/mSwflib.h"
#include "platform/flash.h"
#include "tests/common/eventwait.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr int WaitMs = 30000;

TEST(FilmeExportado, PlaysInTheFlashControlShowingItsFirstPage) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QSize tamanho(160, 120);
    editor::TFilmeSWF filme;
    filme.Paginas.Quantidade = 2;
    // Page 0 is red and page 1 blue, so a movie showing the wrong page cannot pass the colour
    // checks below.
    filme.Paginas.Desenhar = [&](int pagina, QImage& imagem) {
        imagem = QImage(tamanho, QImage::Format_RGB32);
        imagem.fill(pagina == 0 ? QColor(200, 30, 30) : QColor(30, 30, 200));
        return true;
    };
    filme.Transicoes = {QStringLiteral("0"), QStringLiteral("0")};
    filme.Duracoes = {QStringLiteral("60000"), QStringLiteral("60000")};
    filme.Arquivo = pasta.filePath(QStringLiteral("filme.swf"));
    filme.Area = QRect(QPoint(0, 0), tamanho);
    const editor::ResultadoDaExportacao resultado = editor::CriarFilmeSWF(filme);
    ASSERT_TRUE(resultado.ok()) << resultado.Erro.toStdString();

    // Declared after pasta, so the control is destroyed before the folder holding its movie is
    // removed.
    platform::FlashControl flash(QStringLiteral(VEX_RUFFLE_FOLDER));
    flash.resize(tamanho);
    flash.setScaleMode(2);
    ASSERT_TRUE(flash.setMovie(filme.Arquivo));
    flash.show();
    flash.play();
    // Grabs the control anew on each call, so repeated checks see what it shows at that moment.
    const auto quadro = [&] {
        return flash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Polls the centre pixel, (80, 60) of 160 by 120, because the picture may take a while to
    // appear after play.
    const bool mostrouAPrimeiraPagina = testing_fakes::waitInEventLoop(
        [&] { return testing_images::PixelIs(quadro(), 80, 60, QColor(200, 30, 30), 12); }, WaitMs);
    ASSERT_TRUE(mostrouAPrimeiraPagina);
    // Leaves out a 20 pixel border on each side: 20 + 120 = 140 of 160 across, 20 + 80 = 100 of
    // 120 down.
    EXPECT_TRUE(testing_images::AreaIs(quadro(), QRect(20, 20, 120, 80), QColor(200, 30, 30), 12));
}

}  // namespace
