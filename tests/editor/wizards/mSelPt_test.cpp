#include "editor/wizards/mSelPt.h"

#include "tests/common/fakes.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <functional>

using namespace editor;

namespace {

TEST(SeletorDePonto, TheFrameIsTheObjectsSizeOr32) {
    const QSize pagina(800, 600);
    EXPECT_EQ(TamanhoDoFrame({10, 700}, pagina), QSize(32, 32));
    EXPECT_EQ(TamanhoDoFrame({100, 50}, pagina), QSize(100, 50));
    EXPECT_EQ(TamanhoDoFrame({801, 31}, pagina), QSize(32, 32));
    EXPECT_EQ(TamanhoDoFrame({800, 600}, pagina), QSize(800, 600));
}

TEST(SeletorDePonto, ThePageIsCentredOnALargerScreenAndFromTheCornerOnASmallerOne) {
    struct Caso {
        QSize tela, pagina, form;
        QPoint deslocamento;
    };
    const Caso casos[] = {
        {{1024, 768}, {800, 600}, {1024, 768}, {112, 84}},
        {{640, 480}, {800, 600}, {800, 600}, {0, 0}},
        {{1024, 500}, {801, 600}, {1024, 600}, {111, 0}},
    };
    for (const Caso& c : casos) {
        const TLayoutDoSeletor layout = CalcularLayoutDoSeletor(c.tela, c.pagina);
        EXPECT_EQ(layout.Form, c.form);
        EXPECT_EQ(layout.Deslocamento, c.deslocamento);
    }
}

class Selecao : public ::testing::Test {
protected:
    QImage Pagina() const {
        QImage pagina(800, 600, QImage::Format_RGB32);
        pagina.fill(Qt::white);
        return pagina;
    }
    bool Selecionar(int numero, const std::function<void(TfrmSelPt&)>& dirigir) {
        testing_fakes::DrivingModalHost<TfrmSelPt> host(dirigir);
        return SelecionarPonto(numero, 800, 600, 100, 50, "Definir punto inicial", Pagina());
    }
    testing_fakes::FakeScreen tela{QSize(1024, 768)};
};

TEST_F(Selecao, AClickTakesThePointInPageCoordinates) {
    struct Caso {
        int numero;
        QPoint clique, ponto;
    };
    const Caso casos[] = {
        {1, {112, 84}, {0, 0}},
        {2, {50, 40}, {-62, -44}},
        {1, {912, 684}, {800, 600}},
    };
    for (const Caso& c : casos) {
        EXPECT_TRUE(Selecionar(c.numero, [&](TfrmSelPt& form) {
            QTest::mouseMove(&form, c.clique);
            QTest::mouseClick(&form, Qt::LeftButton, {}, c.clique);
        }));
        EXPECT_EQ(PontoSelecionado(c.numero), c.ponto);
    }
    EXPECT_EQ(PontoSelecionado(2), QPoint(-62, -44));  // each pick keeps its own point
}

TEST_F(Selecao, EnterTakesThePointShownAndEscapeKeepsTheStoredOnes) {
    const QPoint antes = PontoSelecionado(2);
    EXPECT_FALSE(Selecionar(2, [](TfrmSelPt& form) { QTest::keyClick(&form, Qt::Key_Escape); }));
    EXPECT_EQ(PontoSelecionado(2), antes);
    EXPECT_TRUE(Selecionar(1, [](TfrmSelPt& form) {
        QTest::mouseMove(&form, {300, 200});
        QTest::keyClick(&form, Qt::Key_Return);
    }));
    EXPECT_EQ(PontoSelecionado(1), QPoint(300 - 112, 200 - 84));
}

TEST_F(Selecao, TheFormCoversTheScreenWithThePageAtItsOffset) {
    Selecionar(1, [](TfrmSelPt& form) {
        EXPECT_EQ(form.size(), QSize(1024, 768));
        const QImage imagem = form.grab().toImage();
        // The scene is 16-bit: the grey comes back within a step of 8.
        const QColor fundo = imagem.pixelColor(10, 400);
        EXPECT_LT(std::abs(fundo.red() - 0x80), 8);
        EXPECT_LT(std::abs(fundo.green() - 0x80), 8);
        EXPECT_EQ(imagem.pixelColor(120, 400), QColor(Qt::white));
        EXPECT_NE(imagem.pixelColor(111, 400), QColor(Qt::white));
        form.reject();
    });
}

}  // namespace
