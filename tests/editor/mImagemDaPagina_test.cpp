/*
 * Exports a blank page to a file chosen through a prepared answer and reads it back.
 */
#include "editor/mImagemDaPagina.h"

#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace editor;

namespace {

class ImagemDaPagina : public EditorDeTeste {};

TEST_F(ImagemDaPagina, TheExportedPageIsAJpegOfThePagesSize) {
    AbrirPaginaBranca("exportar.vxp", {});
    const QString arquivo = Pasta("salida") + "pagina.jpg";
    EscolherArquivo(arquivo);
    ASSERT_TRUE(ExportarPaginaAtual());
    QImage lida;
    ASSERT_TRUE(lida.load(arquivo, "JPG"));
    EXPECT_EQ(lida.size(), QSize(400, 300));
    // The page has no objects, so its centre is white, with lightness 255; a black image would
    // fail here.
    EXPECT_EQ(QColor(lida.pixel(200, 150)).lightness(), 255);
    // Cancelled, nothing is written.
    Responder(QDialog::Rejected);
    EXPECT_FALSE(ExportarPaginaAtual());
}

}  // namespace
