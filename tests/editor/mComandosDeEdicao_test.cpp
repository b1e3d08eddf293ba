#include "editor/mComandosDeEdicao.h"

#include "tests/common/imagecompare.h"
#include "tests/editor/janeladeteste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace editor;

namespace {

class ComandosDeEdicao : public JanelaDeTeste {
protected:
    void Clicar(const char* botao) {
        auto* tbt = janela->findChild<QToolButton*>(botao);
        ASSERT_NE(tbt, nullptr) << botao;
        ASSERT_TRUE(tbt->defaultAction()->isEnabled()) << botao;
        tbt->click();
    }
    QString InfoDaPagina() const { return janela->findChild<QLabel*>("lblInfoSlide")->text(); }
    const QImage& Canvas() const { return janela->findChild<TCanvasDaPagina*>("Img1")->Pagina(); }
};

TEST_F(ComandosDeEdicao, EachCommandIsAnAvailableItemOfTheMenus) {
    AbrirJanela();
    for (const TComandoDeEdicao& comando : editor::ComandosDeEdicao()) {
        SCOPED_TRACE(comando.Nome);
        const QString botao = "tbt" + QString(comando.Nome).mid(3);
        // A tool button of its own runs the two commands without an item.
        if (QString(comando.Nome).startsWith("tbt")) {
            ASSERT_NE(janela->findChild<QToolButton*>(botao), nullptr);
        } else {
            auto* acao = janela->findChild<QAction*>(comando.Nome);
            ASSERT_NE(acao, nullptr);
            EXPECT_TRUE(acao->isEnabled());
        }
        if (auto* tbt = janela->findChild<QToolButton*>(botao)) {
            EXPECT_TRUE(tbt->defaultAction()->isEnabled());
        }
    }
}

TEST_F(ComandosDeEdicao, AnInsertedObjectIsDrawnCurrentAndUndoneWithCtrlZ) {
    const QString arquivo = Pasta("Proyectos") + "comandos.vxp";
    EscreverProjeto(arquivo, LinhasDoProjeto());
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    AbrirJanela();
    const QImage antes = Canvas();
    Clicar("tbtObjShape");
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, "shape0001");
    EXPECT_EQ(estado.ListaDeObjetosSelecionados, QStringList{"shape0001"});
    EXPECT_FALSE(testing_images::ImagesMatch(Canvas(), antes));
    EXPECT_TRUE(estado.ProjetoModificado);

    QTest::keyClick(janela.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Modelo.Documento.ListaDePaginas[0].contains("shape0001"));
    EXPECT_TRUE(testing_images::ImagesMatch(Canvas(), antes));

    Clicar("tbtAddSlide");
    EXPECT_EQ(InfoDaPagina(), "Página 2 de 2");
    QTest::keyClick(janela.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(InfoDaPagina(), "Página 1 de 1");
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
}

TEST_F(ComandosDeEdicao, ANewProjectMustBeSavedBeforeAnObjectGoesIn) {
    AbrirJanela();
    Responder(int(TRespostaDaMensagem::Nao));
    Clicar("tbtObjLabel");
    EXPECT_EQ(Titulos(), QStringList{"Atención"});
    EXPECT_EQ(Modelo.Documento.ListaDePaginas[0], "slide;");

    const QString arquivo = Pasta("Proyectos") + "nuevo.vxp";
    Responder(int(TRespostaDaMensagem::Sim));
    EscolherArquivo(arquivo);
    Clicar("tbtObjLabel");
    EXPECT_TRUE(QFileInfo(arquivo).isFile());
    EXPECT_EQ(Modelo.Documento.ListaDePaginas[0], "slide;label0001;");
    EXPECT_EQ(janela->windowTitle(), "Vextrona - nuevo.vxp");
}

TEST_F(ComandosDeEdicao, PastingIntoANewProjectSavesItAndTheTitleNamesIt) {
    AbrirJanela();
    QImage figura(8, 8, QImage::Format_RGB32);
    figura.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(figura);
    const QString arquivo = Pasta("Proyectos") + "pegado.vxp";
    Responder(int(TRespostaDaMensagem::Sim));
    EscolherArquivo(arquivo);
    janela->findChild<QAction*>("itmColar")->trigger();
    EXPECT_TRUE(QFileInfo(arquivo).isFile());
    EXPECT_EQ(janela->windowTitle(), "Vextrona - pegado.vxp");
}

}  // namespace
