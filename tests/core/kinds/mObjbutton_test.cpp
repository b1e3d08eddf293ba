#include "core/kinds/mObjbutton.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjcampos.h"
#include "core/presentation/mPlaymain.h"
#include "core/script/mPlaycmd.h"
#include "tests/common/imagecompare.h"
#include "tests/core/presentation/janeladeteste.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace projeto_de_teste;
using testing_images::AreaIs;
using testing_images::PixelIs;

namespace {

namespace C = CampoButton;
constexpr int AcaoDoClique = 20;

class Botao : public JanelaDeTeste {
protected:
    void SetUp() override {
        JanelaDeTeste::SetUp();
        figura = pasta.filePath(QStringLiteral("verde.png"));
        ASSERT_TRUE(testing_images::filled(4, 4, QColor(0, 200, 0)).save(figura));
        clique = pasta.filePath(QStringLiteral("clique.vxs"));
        QFile arquivo(clique);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("cliques = cliques + 1\r\n");
    }
    // A 20 x 10 green button at (10, 10) on a white 64 x 48 page.
    TObjeto Objeto(const QString& arquivo, const QString& texto = {}) {
        return {QStringLiteral("button1"),
                {{C::Arquivo, arquivo},
                 {C::Esquerda, "10"},
                 {C::Topo, "10"},
                 {C::Largura, "20"},
                 {C::Altura, "10"},
                 {C::Transparente, "0"},
                 {C::Texto, texto},
                 {AcaoDoClique, clique},
                 {C::Visivel, "1"}}};
    }
    QStringList Campos(const TObjeto& objeto) {
        return CamposDoObjeto(objeto).split(QLatin1Char('|'));
    }
    QImage Tela() const { return janela->Img1->Controle.Imagem; }
    QTemporaryDir pasta;
    QString figura, clique;
};

TEST_F(Botao, ThePictureFillsTheRectangleAndAMissingOneShowsNothing) {
    DefinirPaginas({{Slide()}});
    QImage tela = testing_images::filled(64, 48, Qt::white);
    DesenharObjetoButton(Campos(Objeto(figura)), tela);
    EXPECT_TRUE(AreaIs(tela, QRect(10, 10, 20, 10), QColor(0, 200, 0)));
    EXPECT_TRUE(PixelIs(tela, 30, 10, Qt::white));
    DesenharObjetoButton(Campos(Objeto(figura)), tela, {.Pressionado = true});
    EXPECT_TRUE(AreaIs(tela, QRect(10, 10, 20, 10), QColor(255, 55, 255)));

    QImage vazia = testing_images::filled(64, 48, Qt::white);
    DesenharObjetoButton(Campos(Objeto(pasta.filePath("falta.png"), "Ir")), vazia);
    EXPECT_TRUE(AreaIs(vazia, {}, Qt::white));
}

TEST_F(Botao, TheCaptionIsCentredAndShowsTheVariableOfTheMoment) {
    DefinirPaginas({{Slide()}});
    Abrir();  // connects the variables
    const QString legenda = QStringLiteral(":[nome]");
    TObjeto objeto = Objeto(figura, legenda);
    objeto.Campos.append({C::Largura, "4"});
    objeto.Campos.append({C::CorDaFonte, "FF0000"});
    QImage tela = testing_images::filled(64, 48, Qt::white);
    ExecutarAtribuicao(QStringLiteral("nome"), QStringLiteral("Adelante"));
    DesenharObjetoButton(Campos(objeto), tela);
    // Wider than the button: the caption starts left of it.
    bool rojoAIzquierda = false;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 10; ++x)
            rojoAIzquierda |= qRed(tela.pixel(x, y)) > 200 && qGreen(tela.pixel(x, y)) < 100;
    EXPECT_TRUE(rojoAIzquierda);
}

TEST_F(Botao, IsPressedWhileHeldAndClicksOnReleaseInsideOnly) {
    DefinirPaginas({{Slide(), Objeto(figura)}});
    Abrir();
    janela->Apresentar();
    ExecutarAtribuicao(QStringLiteral("cliques"), QStringLiteral("0"));
    ASSERT_TRUE(PixelIs(Tela(), 15, 15, QColor(0, 200, 0)));
    QTest::mousePress(janela->Img1, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_TRUE(PixelIs(Tela(), 15, 15, QColor(255, 55, 255)));
    QTest::mouseRelease(janela->Img1, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(PixelIs(Tela(), 15, 15, QColor(0, 200, 0)));
    EXPECT_EQ(ObterValorDaVariavel("cliques"), "0");
    QTest::mousePress(janela->Img1, Qt::LeftButton, {}, QPoint(15, 15));
    QTest::mouseRelease(janela->Img1, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(ObterValorDaVariavel("cliques"), "1");
}

}  // namespace
