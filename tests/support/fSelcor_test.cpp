/*
 * Drives the colour picker through synthesized mouse and key events and checks what it shows and
 * what it answers. Some tests hold the form directly: the palette is filled first, then the form
 * is prepared with its captions and start colour, then shown and exposed before input is sent.
 * Others go through ExibirSeletorDeCor, where a modal host takes the user's place and the choice
 * comes back as colour text. Colours travel as platform integers inside the form and as six RRGGBB
 * digits outside it, so most comparisons pass through ConverterCorEmTexto or a panel's text.
 */
#include "support/fSelcor.h"

#include "support/VexColorPanel.h"
#include "support/fStrlib.h"
#include "tests/common/fakes.h"
#include "tests/common/hover.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using testing_fakes::FakeModalHost;
using testing_images::AreaIs;
using testing_images::PixelIs;
using testing_images::platformColour;

namespace {

// Expected colours in index order, fourteen to a row. Index i sits at column i % 14, row i / 14,
// so FF8040 at index 9 is in the top row and FFFFFF at index 14 opens the bottom one. The clicks
// further down count on this order, and the digits are upper case because they are compared as
// plain text.
const char* const Paleta[28] = {
    "000000", "808080", "800000", "808000", "008000", "008080", "000080",
    "800080", "804000", "FF8040", "FF0080", "0080FF", "80AAC0", "E0E0AA",
    "FFFFFF", "C0C0C0", "FF0000", "FFFF00", "00FF00", "00FFFF", "0000FF",
    "FF00FF", "FFB4B4", "FFFFB7", "B3FFB3", "B7FFFF", "9BCDFF", "FFC1FF",
};

QColor DoTexto(const QString& rrggbb) { return QColor(QLatin1Char('#') + rrggbb); }

// The middle of palette cell (column, row) on the 380 x 40 image.
QPoint CentroDaCelula(int coluna, int linha) { return {coluna * 27 + 13, linha * 20 + 9}; }

// PaletaDeCores is a global table, so it is filled before each test and emptied afterwards; no
// test inherits colours from the one before.
class SeletorDeCorTest : public ::testing::Test {
protected:
    void SetUp() override { InicializarPaletaDeCores(); }
    void TearDown() override { PaletaDeCores = {}; }

    // Prepared and shown as the call does.
    void Abrir(uint32_t inicial) {
        form.Preparar("Color", "&Aceptar", "&Cancelar", inicial);
        form.show();
        // Input is sent once the window is exposed. ASSERT_TRUE returns from its enclosing
        // function without a value, so Abrir has to stay void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Declared ahead of the form, so the 1024 x 768 screen exists before the form is constructed
    // and is destroyed after it. The centring check uses the same two numbers.
    testing_fakes::FakeScreen tela{{1024, 768}};
    TfrmSelCor form;
};

}  // namespace

TEST_F(SeletorDeCorTest, ThePaletteDrawsTwoRowsOfFourteenOutlinedCells) {
    Abrir(0);
    const QImage paleta = form.imgCores->pixmap().toImage();
    ASSERT_EQ(paleta.size(), QSize(380, 40));
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int i = 0; i < 28; ++i) {
        // Each cell takes 27 x 20 pixels: a 26 x 19 outlined box plus one column and one row of
        // gap. For index 15, c and r are both 1, so the outline starts at (27, 20), the fill at
        // (28, 21), and the gap column is x = 53.
        const int c = i % 14, r = i / 14;
        SCOPED_TRACE(Paleta[i]);
        EXPECT_EQ(ConverterCorEmTexto(PaletaDeCores[i]), Paleta[i]);
        // The fill inside the outline, the black outline, and the button
        // face between this cell and the next.
        EXPECT_TRUE(AreaIs(paleta, QRect(c * 27 + 1, r * 20 + 1, 24, 17), DoTexto(Paleta[i])));
        EXPECT_TRUE(AreaIs(paleta, QRect(c * 27, r * 20, 26, 1), Qt::black));
        EXPECT_TRUE(AreaIs(paleta, QRect(c * 27 + 25, r * 20, 1, 19), Qt::black));
        EXPECT_TRUE(AreaIs(paleta, QRect(c * 27 + 26, r * 20, 1, 20), face));
        EXPECT_TRUE(AreaIs(paleta, QRect(c * 27, r * 20 + 19, 27, 1), face));
    }
    // Fourteen columns of 27 pixels end at 378, which leaves the last two of the 380 without a
    // cell.
    EXPECT_TRUE(AreaIs(paleta, QRect(378, 0, 2, 40), face));
}

TEST_F(SeletorDeCorTest, TheTrackBarsComposeTheNewColourAndCaptionTheirValues) {
    Abrir(platformColour(0x12, 0x34, 0x56));
    EXPECT_EQ(form.clpNovaCor->Text(), "123456");
    EXPECT_EQ(form.clpCorAtual->Text(), "123456");
    // The channel captions are decimal while the colour panels show hexadecimal: 0x12 reads as 18.
    EXPECT_EQ(form.clpRed->Text(), "18");

    form.trkRed->setFocus();
    QTest::keyClick(form.trkRed, Qt::Key_Home);
    form.trkBlue->setFocus();
    QTest::keyClick(form.trkBlue, Qt::Key_End);
    QTest::keyClick(form.trkBlue, Qt::Key_PageUp);  // already at the top
    form.trkGreen->setFocus();
    // Green starts at 0x34, which is 52; one page up gives 57, or 0x39, the middle pair of the
    // composed text below.
    QTest::keyClick(form.trkGreen, Qt::Key_PageUp);  // page size 5

    EXPECT_EQ(form.clpRed->Text(), "0");
    EXPECT_EQ(form.clpGreen->Text(), "57");
    EXPECT_EQ(form.clpBlue->Text(), "255");
    EXPECT_EQ(form.clpNovaCor->Text(), "0039FF");
    EXPECT_EQ(form.clpNovaCor->PanelColor(), platformColour(0x00, 0x39, 0xFF));
    EXPECT_EQ(form.clpCorAtual->Text(), "123456");  // the start stays shown
    EXPECT_EQ(form.clpCorAtual->PanelColor(), platformColour(0x12, 0x34, 0x56));
}

TEST_F(SeletorDeCorTest, AClickLoadsAPaletteColourAndADoubleClickConfirmsIt) {
    Abrir(0);
    // Column 9 of row 0 is index 9, FF8040, hit at point (256, 9). The three sliders must take its
    // pairs apart in red, green, blue order.
    QTest::mouseClick(form.imgCores, Qt::LeftButton, {}, CentroDaCelula(9, 0));
    EXPECT_EQ(form.trkRed->value(), 0xFF);
    EXPECT_EQ(form.trkGreen->value(), 0x80);
    EXPECT_EQ(form.trkBlue->value(), 0x40);
    EXPECT_EQ(form.clpNovaCor->Text(), "FF8040");
    EXPECT_TRUE(form.isVisible());

    // The strip right of the last column picks nothing.
    QTest::mouseClick(form.imgCores, Qt::LeftButton, {}, QPoint(379, 5));
    EXPECT_EQ(form.clpNovaCor->Text(), "FF8040");

    // Column 0 of row 1 is index 14, white. Unlike the single click above, which left the form
    // open, this one must both load the colour and close with Accepted.
    QTest::mouseDClick(form.imgCores, Qt::LeftButton, {}, CentroDaCelula(0, 1));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(ConverterCorEmTexto(form.NovaCor()), "FFFFFF");

    // Showing again clears the double-click flag: one click only loads.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.imgCores, Qt::LeftButton, {}, CentroDaCelula(6, 1));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.clpNovaCor->Text(), "0000FF");
}

TEST_F(SeletorDeCorTest, OkAnswersTheNewColourAndCancelOrEscTheStart) {
    struct Caso {
        const char* nome;
        std::function<void(TfrmSelCor&)> fechar;
        int resultado;
    } casos[] = {
        {"ok", [](TfrmSelCor& f) { QTest::mouseClick(f.bbtOk, Qt::LeftButton); }, 1},
        {"enter", [](TfrmSelCor& f) { QTest::keyClick(f.trkBlue, Qt::Key_Return); }, 1},
        {"cancel", [](TfrmSelCor& f) { QTest::mouseClick(f.bbtCancel, Qt::LeftButton); }, 2},
        {"esc", [](TfrmSelCor& f) { QTest::keyClick(f.trkBlue, Qt::Key_Escape); }, 2},
    };
    // Every case gets its own form, so neither a result nor a slider position carries over from
    // the previous way of closing.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TfrmSelCor f;
        f.Preparar("Color", "&Aceptar", "&Cancelar", 0);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        // The enter and esc cases send their key to this slider too. It has no use for either key,
        // so the event reaches the dialog, which accepts or rejects.
        f.trkBlue->setFocus();
        QTest::keyClick(f.trkBlue, Qt::Key_End);
        c.fechar(f);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), c.resultado);
        // NovaCor holds the moved colour even after a cancel, and CorAtual still holds the start.
        // A caller must therefore look at result() before choosing between them.
        EXPECT_EQ(ConverterCorEmTexto(f.NovaCor()), "0000FF");
        EXPECT_EQ(ConverterCorEmTexto(f.CorAtual()), "000000");
    }
}

namespace {

// Runs the picker for real, checks the captions it was given and lets the
// test drive it.
class HostQueConduz final : public testing_fakes::DrivingModalHost<TfrmSelCor> {
public:
    // The caption checks run inside the driving callback, while the form is still open, and before
    // conduzir, which may close it. The three texts must match those the test passes to
    // ExibirSeletorDeCor.
    explicit HostQueConduz(std::function<void(TfrmSelCor&)> conduzir)
        : DrivingModalHost([conduzir = std::move(conduzir)](TfrmSelCor& form) {
              EXPECT_EQ(form.windowTitle(), "Elija un color");
              EXPECT_EQ(form.bbtOk->text(), "&Listo");
              EXPECT_EQ(form.bbtCancel->text(), "&Salir");
              conduzir(form);
          }) {}
};

}  // namespace

TEST_F(SeletorDeCorTest, ExibirSeletorDeCorAnswersTheColourTextOfTheChoice) {
    // Takes a pointer to a data member, since the form does not exist yet when the table is built;
    // the button is looked up in whichever form the host hands over.
    const auto moverAzulEFechar = [](QPushButton* TfrmSelCor::*botao) {
        return [botao](TfrmSelCor& f) {
            f.trkBlue->setValue(255);
            QTest::mouseClick(f.*botao, Qt::LeftButton);
        };
    };
    struct Caso {
        std::function<void(TfrmSelCor&)> conduzir;
        const char* esperado;
    } casos[] = {
        {moverAzulEFechar(&TfrmSelCor::bbtOk), "0000FF"},
        {moverAzulEFechar(&TfrmSelCor::bbtCancel), "000000"},
        {[](TfrmSelCor& f) {
             // This is the centre of column 0, row 1, so the double click answers white without
             // any button.
             QTest::mouseDClick(f.imgCores, Qt::LeftButton, {}, {13, 29});
         },
         "FFFFFF"},
        {[](TfrmSelCor& f) { f.close(); }, "000000"},
    };
    for (const Caso& c : casos) {
        HostQueConduz host(c.conduzir);
        // The starting text matches no expected answer, so a call that left the output untouched
        // would fail.
        QString resultado = "antes";
        ExibirSeletorDeCor("Elija un color", "&Listo", "&Salir", 0, resultado);
        EXPECT_EQ(resultado, c.esperado);
    }
}

TEST_F(SeletorDeCorTest, UnansweredTheStartColourComesBackAndScriptedAnswersAreTaken) {
    FakeModalHost host;
    // Two scripted answers serve three calls. The first accepts a lower-case text, which comes
    // back in upper case; the second carries FFFFFF but cancels with 2, so the start colour wins;
    // the third finds no answer left and also yields the start.
    host.answers = {{1, "80aac0"}, {2, "FFFFFF"}};
    const uint32_t inicial = platformColour(0xFF, 0xFF, 0xB7);
    QString resultado;
    ExibirSeletorDeCor("Color", "&Aceptar", "&Cancelar", inicial, resultado);
    EXPECT_EQ(resultado, "80AAC0");
    ExibirSeletorDeCor("Color", "&Aceptar", "&Cancelar", inicial, resultado);
    EXPECT_EQ(resultado, "FFFFB7");
    ExibirSeletorDeCor("Color", "&Aceptar", "&Cancelar", inicial, resultado);
    EXPECT_EQ(resultado, "FFFFB7");

    ASSERT_EQ(host.asked.size(), 3);
    EXPECT_EQ(host.asked[0].title, "Color");
    EXPECT_EQ(host.asked[0].defaultResult, 1);
    // The caption was passed as "&Aceptar"; the host is told it without the mnemonic mark.
    EXPECT_EQ(host.asked[0].defaultCaption, "Aceptar");
    EXPECT_TRUE(host.asked[0].isInput);
    EXPECT_EQ(host.asked[0].initialText, "FFFFB7");
}

TEST_F(SeletorDeCorTest, TheFormKeepsItsDesignLayoutAndTheSharedButtonLook) {
    Abrir(0);
    struct Controle {
        const char* nome;
        QRect area;
    } controles[] = {
        {"bevCoresBasicas", {10, 10, 401, 61}}, {"imgCores", {20, 20, 380, 40}},
        {"bevCoresMix", {10, 80, 401, 136}},    {"clpRed", {21, 94, 35, 30}},
        {"clpGreen", {21, 134, 35, 30}},        {"clpBlue", {21, 174, 35, 30}},
        {"trkRed", {62, 94, 229, 27}},          {"trkGreen", {62, 134, 229, 27}},
        {"trkBlue", {62, 174, 229, 27}},        {"clpNovaCor", {304, 95, 96, 46}},
        {"clpCorAtual", {304, 155, 96, 46}},    {"bbtOk", {221, 228, 90, 28}},
        {"bbtCancel", {321, 228, 90, 28}},
    };
    for (const Controle& c : controles) {
        // Widgets are found by object name, so renaming one breaks this lookup even if the member
        // keeps its name.
        const QWidget* w = form.findChild<QWidget*>(c.nome);
        ASSERT_TRUE(w) << c.nome;
        EXPECT_EQ(w->geometry(), c.area) << c.nome;
    }
    EXPECT_EQ(form.pos(), QPoint((1024 - form.width()) / 2, (768 - form.height()) / 2));
    for (TVexColorPanel* p : {form.clpRed, form.clpGreen, form.clpBlue, form.clpNovaCor})
        EXPECT_EQ(p->LabelColor(), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(form.clpGreen->PanelColor(), platformColour(0, 255, 0));

    QImage imagem(form.size(), QImage::Format_RGB32);
    form.render(&imagem);
    // The OK button spans x 221 to 310 and y 228 to 255. The three pixels from 311 lie in the
    // ten-pixel gap before Cancel at 321, so the black belongs to what is drawn around the button,
    // not to the button.
    EXPECT_TRUE(AreaIs(imagem, QRect(311, 240, 3, 1), Qt::black));  // right of OK
    EXPECT_TRUE(PixelIs(imagem, 240, 257, Qt::black));              // below OK

    testing_fakes::expectOkAndCancelLightUnderThePointer(form.bbtOk, form.bbtCancel, form.imgCores);
}
