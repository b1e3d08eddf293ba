#include "core/presentation/mComposicao.h"

#include "core/kinds/mObjshape.h"
#include "core/kinds/mObjslide.h"
#include "core/mObjio.h"
#include "core/presentation/mPlaymain.h"
#include "support/fImg_fx.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/core/presentation/janeladeteste.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QString>

using namespace projeto_de_teste;
using testing_images::ImagesMatch;
using testing_images::PixelIs;

namespace {

QString ProjetoDeExemplo() {
    return testing_fakes::caminhoDoRepositorio(QStringLiteral("resources/sample/demo.vxp"));
}

// The pages of the sample as the presentation window composed them.
QString Referencia(int pagina) {
    return testing_fakes::caminhoDoRepositorio(
        QStringLiteral("tests/core/presentation/dados/demo_pagina%1.png").arg(pagina + 1));
}

const QString TodosOsTipos = QStringLiteral(
    "texto,memo,rtf,edit,shape,image,video,link,flash,label,pan,list,browser,button,gif,viewer");

class Composicao : public JanelaDeTeste {};

// The pages the window composes and the pages the composition draws alone
// are the pictures the window always made.
TEST_F(Composicao, TheSamplePagesComeOutAsTheyAlwaysHave) {
    ASSERT_TRUE(CarregarProjeto(ProjetoDeExemplo()));
    Abrir();
    // The page of functions and commands shows what its scripts compute.
    const int paginasSemScripts[] = {0, 1, 3};
    for (int i = 0; i < int(std::size(paginasSemScripts)); ++i) {
        const int pagina = paginasSemScripts[i];
        SCOPED_TRACE(pagina);
        const QImage referencia(Referencia(i));
        QImage sozinha(640, 480, QImage::Format_RGB32);
        sozinha.fill(Qt::white);
        ComporPagina(sozinha, pagina, TModoDeComposicao::Apresentacao);
        EXPECT_TRUE(ImagesMatch(sozinha, referencia));
        Modelo.Vista.PaginaAtual = pagina;
        janela->MontarPaginaAtual(TodosOsTipos);
        EXPECT_TRUE(ImagesMatch(Modelo.Vista.ImagemDaPagina, referencia));
    }
}

// The design view draws what a presentation leaves out: hidden objects and
// the places of windowed ones, in drawing order.
TEST_F(Composicao, TheDesignViewShowsHiddenAndWindowedObjects) {
    namespace S = CampoShape;
    const TObjeto verde = {"shape0001",
                           {{S::Esquerda, "2"},
                            {S::Topo, "2"},
                            {S::Largura, "20"},
                            {S::Altura, "20"},
                            {S::CorDoContorno, "00FF00"},
                            {S::CorDoShape, "00FF00"},
                            {S::Visivel, "0"}}};
    const TObjeto memo = {"memo0001",
                          {{CampoJanelado::Esquerda, "30"},
                           {CampoJanelado::Topo, "10"},
                           {CampoJanelado::Largura, "30"},
                           {CampoJanelado::Altura, "30"}}};
    DefinirPaginas({{Slide(), verde, memo}});
    struct Caso {
        TModoDeComposicao modo;
        QColor forma;  // in the middle of the hidden shape
        bool caixa;    // the memo's hatched frame
    };
    for (const Caso& caso : {Caso{TModoDeComposicao::Apresentacao, Qt::white, false},
                             Caso{TModoDeComposicao::Edicao, QColor(0, 255, 0), true}}) {
        SCOPED_TRACE(int(caso.modo));
        QImage imagem(64, 48, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        ComporPagina(imagem, 0, caso.modo);
        EXPECT_TRUE(PixelIs(imagem, 12, 12, caso.forma));
        EXPECT_TRUE(PixelIs(imagem, 45, 39, caso.caixa ? Qt::black : Qt::white));
    }
}

}  // namespace
