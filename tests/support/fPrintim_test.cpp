/*
 * Tests printing a picture against a fake printer that writes to a file and counts pages. It goes
 * from the pure size calculation, through a direct print, to the dialog that picks a printer and a
 * number of copies. A host drives the dialog while it is open, and error boxes are read from the
 * fake host's record.
 */
#include "support/fPrintim.h"

#include "tests/common/fakes.h"
#include "tests/common/hover.h"
#include "tests/common/printerfake.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

// The side that reaches the page edge first sets the scale. A picture of 100x200 at full width
// would need a height of 2000, over 1400, so the height rules and the width becomes 700. For 3x7
// the width is 3000 / 7 = 428.57, rounded to 429. A zero side gives the invalid QSize().
TEST(ImpressaoDeImagem, ThePictureFillsTheWidthOrTheHeightWithoutDistortion) {
    const struct {
        QSize imagem;
        QSize area;
        QSize impressa;
    } casos[] = {
        {{200, 100}, {1000, 1400}, {1000, 500}},   // twice as wide as high on a portrait page
        {{100, 200}, {1000, 1400}, {700, 1400}},   // relatively higher: the full height
        {{100, 140}, {1000, 1400}, {1000, 1400}},  // the page's own proportions
        {{3, 7}, {1000, 1000}, {429, 1000}},       // rounded
        {{0, 10}, {1000, 1000}, {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CalcularTamanhoDeImpressao(caso.imagem, caso.area), caso.impressa)
            << caso.imagem.width() << "x" << caso.imagem.height();
}

TEST(ImpressaoDeImagem, APictureIsOneJobOnThePrinterAndAFailureIsReported) {
    testing_fakes::FakePrinter impressora;
    testing_fakes::FakeModalHost caixas;
    QImage imagem(200, 100, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    EXPECT_TRUE(ImprimirImagem("Proyecto de Vextrona", "Error", "Sin impresora", imagem));
    EXPECT_EQ(impressora.pages(), 1);
    EXPECT_EQ(impressora.printer().docName(), "Proyecto de Vextrona");
    EXPECT_TRUE(caixas.asked.isEmpty());

    caixas.answers = {{1, {}}};
    // A null image counts as a failure: one box is shown and the result is false.
    EXPECT_FALSE(ImprimirImagem("t", "Error", "Sin impresora", QImage()));
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].title, "Error");
    EXPECT_EQ(caixas.asked[0].text, "Sin impresora");
}

QImage Figura() {
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    return imagem;
}

TEST(ImpressaoDeImagem, TheDialogPrintsOneJobPerCopyOnThePrinterChosen) {
    testing_fakes::FakePrinter impressora;
    impressora.names = {"Oficina", "PDF"};
    for (const bool aceitar : {true, false}) {
        testing_fakes::DrivingModalHost<TfrmPrintImg> dialogo([&](TfrmPrintImg& form) {
            EXPECT_EQ(form.windowTitle(), "Imprimir Página 2");
            EXPECT_EQ(form.lblNumCopias->text(), "001");
            // Index 1 is "PDF", so the name checked later proves that the choice was used and not
            // the first entry.
            form.cmbImpressora->setCurrentIndex(1);
            form.trkNumCopias->setValue(3);
            EXPECT_EQ(form.lblNumCopias->text(), "003");
            QTest::mouseClick(aceitar ? form.bbtOk : form.bbtCancel, Qt::LeftButton);
        });
        const int copias =
            ImprimirImagemComDialogo("Imprimir Página 2", "Proyecto de Vextrona", "Error",
                                     "Sin impresora", "&Aceptar", "&Cancelar", Figura());
        // Cancelling returns 0 copies although the slider already stood at 3.
        EXPECT_EQ(copias, aceitar ? 3 : 0);
        EXPECT_EQ(impressora.pages(), aceitar ? 1 : 0);  // each job writes the file anew
        EXPECT_EQ(impressora.selected, aceitar ? "PDF" : "");
        // The fake printer outlives the pass, so its selection and file are cleared; otherwise the
        // cancelled pass would find what the accepted one left.
        impressora.selected.clear();
        QFile::remove(impressora.path());
    }
}

TEST(ImpressaoDeImagem, WithoutAPrinterTheErrorIsShownInsteadOfTheDialog) {
    testing_fakes::FakePrinter impressora;
    // An empty list of names stands for a machine without printers.
    impressora.names.clear();
    testing_fakes::FakeModalHost caixas;
    caixas.answers = {{1, {}}};
    EXPECT_EQ(ImprimirImagemComDialogo("Imprimir", "t", "Error", "Sin impresora", "&Aceptar",
                                       "&Cancelar", Figura()),
              0);
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].text, "Sin impresora");
}

}  // namespace

namespace {

// The print dialog shares the other forms' look: a shadow under each button
// and captions that light up under the pointer.
TEST(ImpressaoDeImagem, TheDialogHasTheSharedButtonLook) {
    testing_fakes::FakePrinter impressora;
    impressora.names = {"Oficina"};
    TfrmPrintImg form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QImage imagem(form.size(), QImage::Format_RGB32);
    form.render(&imagem);
    const QRect ok = form.bbtOk->geometry();
    // The shadow is 3 wide, so right() + 2 samples its middle column.
    EXPECT_EQ(imagem.pixelColor(ok.right() + 2, ok.center().y()), QColor(Qt::black));

    testing_fakes::expectOkAndCancelLightUnderThePointer(form.bbtOk, form.bbtCancel);
}

}  // namespace
