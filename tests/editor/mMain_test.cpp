#include "editor/mMain.h"

#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace editor;

namespace {

class JanelaPrincipal : public EditorDeTeste {
protected:
    QString Abrir() {
        const QString arquivo = Pasta("Proyectos") + "Demo.VXP";
        EscreverProjeto(arquivo, LinhasDoProjeto());
        EXPECT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        return arquivo;
    }
};

TEST_F(JanelaPrincipal, TheTitleNamesTheProjectFile) {
    TfrmMain blank(estado);
    EXPECT_EQ(blank.windowTitle(), "Vextrona - nuevo_proyecto.vxp");
    Abrir();
    TfrmMain janela(estado);
    EXPECT_EQ(janela.windowTitle(), "Vextrona - demo.vxp");
}

TEST_F(JanelaPrincipal, ClosingAsksToSaveAModifiedProject) {
    struct Caso {
        int resposta;
        bool fechou;
    };
    for (const Caso caso : {Caso{2, false}, Caso{7, true}}) {
        SCOPED_TRACE(caso.resposta);
        ASSERT_TRUE(IniciarEditor(estado, {}));
        Abrir();
        estado.ProjetoModificado = true;
        TfrmMain janela(estado);
        janela.show();
        caixas.asked.clear();
        Responder(caso.resposta);
        EXPECT_EQ(janela.close(), caso.fechou);
        ASSERT_EQ(caixas.asked.size(), 1);
        EXPECT_EQ(caixas.asked[0].title, "Atención");
        EXPECT_EQ(caixas.asked[0].text,
                  "El archivo actual fue modificado. ¿Usted quiere salvarlo?");
        // Only a window that may close frees the project.
        EXPECT_EQ(Modelo.ListaDePaginas.isEmpty(), caso.fechou);
    }
}

TEST_F(JanelaPrincipal, CtrlSSavesTheProject) {
    const QString arquivo = Abrir();
    estado.ProjetoModificado = true;
    QFile::remove(arquivo);
    TfrmMain janela(estado);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(&janela, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo(arquivo).isFile());
    EXPECT_FALSE(estado.ProjetoModificado);
}

}  // namespace
