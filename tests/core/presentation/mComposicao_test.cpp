#include "core/mObjio.h"
#include "core/presentation/mPlaymain.h"
#include "support/fImg_fx.h"
#include "tests/common/imagecompare.h"
#include "tests/core/presentation/janeladeteste.h"

#include <gtest/gtest.h>

#include <QString>

using testing_images::ImagesMatch;

namespace {

QString ArquivoDoProjeto(const char* caminho) {
    return QStringLiteral(VEX_PASTA_DO_PROJETO) + QLatin1String(caminho);
}

QString ProjetoDeExemplo() { return ArquivoDoProjeto("resources/sample/demo.vxp"); }

// The pages of the sample as the presentation window composed them.
QString Referencia(int pagina) {
    return ArquivoDoProjeto("tests/core/presentation/dados/demo_pagina%1.png").arg(pagina + 1);
}

const QString TodosOsTipos = QStringLiteral(
    "texto,memo,rtf,edit,shape,image,video,link,flash,label,pan,list,browser,button,gif,viewer");

class Composicao : public JanelaDeTeste {};

TEST_F(Composicao, TheSamplePagesComeOutAsTheyAlwaysHave) {
    ASSERT_TRUE(CarregarProjeto(ProjetoDeExemplo()));
    Abrir();
    for (int pagina = 0; pagina < 3; ++pagina) {
        SCOPED_TRACE(pagina);
        Modelo.Vista.PaginaAtual = pagina;
        janela->MontarPaginaAtual(TodosOsTipos);
        EXPECT_TRUE(ImagesMatch(Modelo.Vista.ImagemDaPagina, QImage(Referencia(pagina))));
    }
}

}  // namespace
