#include "core/presentation/mImagensDeTrabalho.h"

#include "core/mObjdef.h"
#include "core/mObjprop.h"
#include "support/fImg_fx.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

using namespace projeto_de_teste;
using testing_images::PixelIs;

namespace {

constexpr int CampoTransicao = 11;
constexpr const char* Mesclar = "121";

class ImagensDeTrabalho : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        InicializarTransicoes();
    }
    void TearDown() override {
        FinalizarTransicoes();
        LiberarObjetosGlobais();
    }
    static void DefinirProjeto(const char* transicaoDaSegunda) {
        DefinirPaginas({{Slide()}, {Slide({{CampoTransicao, transicaoDaSegunda}})}});
    }
    static QSize Quadro() { return EstadoDasTransicoes().ImagemDeExibicaoDaTransicao->size(); }
    static QSize QuadroSeguinte() { return EstadoDasTransicoes().QuadroSeguinteDaTransicao.size(); }

    testing_fakes::FakeScreen tela{QSize(800, 600)};
    TImagensDeTrabalho imagens;
};

TEST_F(ImagensDeTrabalho, EachPageSizeGetsWhitePicturesOfItsOwn) {
    DefinirProjeto(Mesclar);
    for (const QSize tamanho : {QSize(64, 48), QSize(80, 60)}) {
        SCOPED_TRACE(tamanho.width());
        imagens.Reservar(tamanho, tamanho + QSize(2, 2));
        EXPECT_EQ(imagens.Seguinte().size(), tamanho);
        EXPECT_TRUE(PixelIs(imagens.Seguinte(), tamanho.width() - 1, tamanho.height() - 1,
                            QColor(Qt::white)));
        EXPECT_EQ(Quadro(), tamanho + QSize(2, 2));
        EXPECT_EQ(QuadroSeguinte(), tamanho + QSize(2, 2));
    }
}

TEST_F(ImagensDeTrabalho, AProjectWithoutTransitionsHasNone) {
    DefinirProjeto("0");
    imagens.Reservar(QSize(64, 48), QSize(64, 48));
    EXPECT_TRUE(imagens.Seguinte().isNull());
    EXPECT_TRUE(Quadro().isEmpty());
    EXPECT_TRUE(QuadroSeguinte().isEmpty());
}

TEST_F(ImagensDeTrabalho, ASizeServedKeepsItsPicturesUntilAnotherProjectComes) {
    DefinirProjeto(Mesclar);
    imagens.Reservar(QSize(64, 48), QSize(64, 48));
    const uchar* const pixels = imagens.Seguinte().constBits();
    imagens.Reservar(QSize(64, 48), QSize(64, 48));
    EXPECT_EQ(imagens.Seguinte().constBits(), pixels);
    DefinirProjeto("0");
    imagens.Reservar(QSize(64, 48), QSize(64, 48));
    EXPECT_EQ(imagens.Seguinte().constBits(), pixels);
    imagens.Esquecer();
    imagens.Reservar(QSize(64, 48), QSize(64, 48));
    EXPECT_TRUE(imagens.Seguinte().isNull());
}

TEST_F(ImagensDeTrabalho, TheNextPageGoesIntoTheSpareAndThePageOnShowKeepsItsPixels) {
    DefinirProjeto(Mesclar);
    imagens.Reservar(QSize(64, 48), QSize(64, 48));
    const uchar* const reserva = imagens.Seguinte().constBits();
    QImage pagina(64, 48, QImage::Format_RGB32);
    pagina.fill(Qt::red);
    const QImage naTela = pagina;
    imagens.ComporNaSeguinte(pagina);
    EXPECT_EQ(pagina.constBits(), reserva);
    EXPECT_EQ(imagens.Seguinte().constBits(), naTela.constBits());
    pagina.fill(Qt::blue);
    EXPECT_TRUE(PixelIs(naTela, 0, 0, QColor(Qt::red)));

    // A bitmap of another size keeps its own pixels.
    QImage maior(80, 60, QImage::Format_RGB32);
    const uchar* const proprios = maior.constBits();
    imagens.ComporNaSeguinte(maior);
    EXPECT_EQ(maior.constBits(), proprios);
}

}  // namespace
