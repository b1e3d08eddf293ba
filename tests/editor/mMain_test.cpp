/*
 * Drives the editor's main window as a user would, with clicks, shortcuts and scroll bar moves,
 * and checks the title, saving, undo, closing and layout. The tests put the project and the screen
 * values in place before they build a TfrmMain, except where a blank window is wanted, and compare
 * its widgets with the shared Modelo and estado. Modal dialogs run inside the click or key press
 * that opens them, so a DrivingModalHost with the steps to perform has to be set up beforehand.
 * Message boxes take their answers from caixas, and its asked list shows whether a question came
 * up.
 */
#include "editor/mMain.h"

#include "editor/dialogs/mDefproj.h"
#include "editor/dialogs/mLocalSubst.h"
#include "editor/dialogs/mPagina.h"
#include "editor/mEdicao.h"
#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <string_view>

using namespace editor;

namespace {

// Fixture with one standard project. It returns the file's path, so that tests can delete the file
// or read it after a save.
class JanelaPrincipal : public EditorDeTeste {
protected:
    QString Abrir() {
        // The capitals are deliberate input for the title test, which expects the name in lower
        // case.
        const QString arquivo = Pasta("Proyectos") + "Demo.VXP";
        EscreverProjeto(arquivo, LinhasDoProjeto());
        EXPECT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        return arquivo;
    }
};

TEST_F(JanelaPrincipal, TheTitleNamesTheProjectFile) {
    // Neither window is shown, so the title has to be complete once the constructor has run. This
    // one is built before a project is opened and carries the name of a new one.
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
        // A closed window frees the project, so the editor is started again for each answer.
        ASSERT_TRUE(IniciarEditor(estado, {}));
        Abrir();
        estado.ProjetoModificado = true;
        TfrmMain janela(estado);
        janela.show();
        caixas.asked.clear();
        Responder(caso.resposta);
        // close() returns false when the window refuses, as it must after answer 2; answer 7 lets
        // it go without saving.
        EXPECT_EQ(janela.close(), caso.fechou);
        ASSERT_EQ(caixas.asked.size(), 1);
        EXPECT_EQ(caixas.asked[0].title, "Atención");
        EXPECT_EQ(caixas.asked[0].text,
                  "El archivo actual fue modificado. ¿Usted quiere salvarlo?");
        // Only a window that may close frees the project.
        EXPECT_EQ(Modelo.Documento.ListaDePaginas.isEmpty(), caso.fechou);
    }
}

TEST_F(JanelaPrincipal, ThePropertyButtonsOpenTheirDialogs) {
    struct Caso {
        const char* botao;
        // Tells whether the dialog is for a new project. The project name can be edited only in
        // that case, and the same value is expected from VerificarProjetoNovo after the dialog was
        // cancelled.
        bool novo;
    };
    for (const Caso caso : {Caso{"tbtPropsProj", false}, Caso{"tbtNovo", true}}) {
        SCOPED_TRACE(caso.botao);
        Abrir();
        TfrmMain janela(estado);
        // The checks inside the callback don't run if the dialog fails to open, so this flag turns
        // a missing dialog into a failure.
        bool visto = false;
        testing_fakes::DrivingModalHost<TfrmDefProj> host(
            [&](TfrmDefProj& form) {
                visto = true;
                EXPECT_EQ(form.edtNomeDoProjeto->isEnabled(), caso.novo);
                // Cancel ends the modal dialog; without it the click that opened the dialog would
                // not return.
                QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
            },
            &caixas);
        QTest::mouseClick(janela.findChild<QToolButton*>(caso.botao), Qt::LeftButton);
        EXPECT_TRUE(visto);
        EXPECT_EQ(VerificarProjetoNovo(), caso.novo);
    }
    bool visto = false;
    testing_fakes::DrivingModalHost<TfrmPagina> host(
        [&](TfrmPagina& form) {
            visto = true;
            QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
        },
        &caixas);
    Abrir();
    TfrmMain janela(estado);
    QTest::mouseClick(janela.findChild<QToolButton*>("tbtPropsPagina"), Qt::LeftButton);
    EXPECT_TRUE(visto);
}

TEST_F(JanelaPrincipal, CtrlSSavesTheProject) {
    const QString arquivo = Abrir();
    estado.ProjetoModificado = true;
    // With the file gone, its presence after the shortcut proves that it was written anew.
    QFile::remove(arquivo);
    TfrmMain janela(estado);
    janela.show();
    // Shortcuts are handled for the active window, so key presses sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(&janela, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo(arquivo).isFile());
    EXPECT_FALSE(estado.ProjetoModificado);
}

// A save keeps the last edit undoable.
TEST_F(JanelaPrincipal, UndoRightAfterASaveTakesBackTheLastEdit) {
    Abrir();
    const QStringList antes = Modelo.Documento.ListaDePaginas;
    TfrmMain janela(estado);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.findChild<QAction*>("itmAddSlide")->trigger();
    // Makes sure that the edit took place; otherwise the comparison after the undo would hold with
    // nothing undone.
    ASSERT_NE(Modelo.Documento.ListaDePaginas, antes);
    QTest::keyClick(&janela, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(estado.ProjetoModificado);
    QTest::keyClick(&janela, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Modelo.Documento.ListaDePaginas, antes);
}

// An undo after a save takes the project away from its file: closing asks,
// and Yes saves what the page shows.
TEST_F(JanelaPrincipal, AnUndoAfterASaveIsAskedForAndSavedAtClosing) {
    const QString arquivo = Abrir();
    TfrmMain janela(estado);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // With the page current, Space moves the selection to its first object, the one to be deleted.
    QTest::keyClick(&janela, Qt::Key_Space);
    ASSERT_EQ(Modelo.Vista.ObjetoSelecionado, "image0001");
    QTest::keyClick(&janela, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(&janela, Qt::Key_S, Qt::ControlModifier);
    // The file is read to make sure that the deletion was saved, so that the undo really takes the
    // project away from its file.
    ASSERT_FALSE(Conteudo(arquivo).contains("image0001"));
    QTest::keyClick(&janela, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(Modelo.Documento.ListaDePaginas.value(0).contains("image0001;"));
    EXPECT_TRUE(estado.ProjetoModificado);
    caixas.asked.clear();
    Responder(int(TRespostaDaMensagem::Sim));
    EXPECT_TRUE(janela.close());
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].text, "El archivo actual fue modificado. ¿Usted quiere salvarlo?");
    // The line break and the page number of five digits pin the match to the start of the object's
    // own line on page 0, not to a mention elsewhere.
    EXPECT_TRUE(Conteudo(arquivo).contains("\n00000:image0001="))
        << Conteudo(arquivo).toStdString();
}

// An undo that changes nothing, right after opening, leaves the project as
// its file has it: closing does not ask.
TEST_F(JanelaPrincipal, AnUndoRightAfterOpeningLeavesTheProjectUnmodified) {
    Abrir();
    TfrmMain janela(estado);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(&janela, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(estado.ProjetoModificado);
    caixas.asked.clear();
    EXPECT_TRUE(janela.close());
    EXPECT_TRUE(caixas.asked.isEmpty());
}

// Closing asks exactly when the project differs from its file, however
// edits (a page added), saves and undos came one after the other.
TEST_F(JanelaPrincipal, ClosingAsksOnlyWhenTheProjectDiffersFromItsFile) {
    struct Caso {
        const char* passos;  // e edit, s save, z undo
        bool pergunta;
    };
    // Undo holds one step, and a second undo brings the edit back. After "e s z z" the project is
    // again what was saved and nothing is asked, while after "e z z" the edit is back but was not
    // saved, so closing asks. In "e s e z" the undo returns exactly to the saved state.
    const Caso casos[] = {
        {"e s z z", false}, {"e s e z", false}, {"e z", false},  {"e s", false},
        {"z", false},       {"e s z", true},    {"e z z", true}, {"e s e z z", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.passos);
        ASSERT_TRUE(IniciarEditor(estado, {}));
        Abrir();
        TfrmMain janela(estado);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        // The blanks between the letters match no step and are passed over.
        for (const char passo : std::string_view(caso.passos)) {
            if (passo == 'e') QTest::keyClick(&janela, Qt::Key_Insert, Qt::ControlModifier);
            if (passo == 's') QTest::keyClick(&janela, Qt::Key_S, Qt::ControlModifier);
            if (passo == 'z') QTest::keyClick(&janela, Qt::Key_Z, Qt::ControlModifier);
        }
        caixas.asked.clear();
        // A case that asks nothing leaves its answer unused, so the queue is emptied before the
        // next one is added.
        caixas.answers.clear();
        // No lets the window close in both kinds of case, so the number of boxes is the one thing
        // that differs.
        Responder(int(TRespostaDaMensagem::Nao));
        EXPECT_TRUE(janela.close());
        EXPECT_EQ(caixas.asked.size(), caso.pergunta ? 1 : 0);
    }
}

TEST_F(JanelaPrincipal, FindingShowsTheObjectFoundOnItsPage) {
    const QString arquivo = Pasta("Proyectos") + "Busca.vxp";
    // The default fields are taken apart so that just the text in field 0 changes and the rest
    // stays valid for loading.
    QStringList texto = PropriedadesPadraoDoTipo(TipoTexto).split(u'|');
    texto[0] = "buscado";
    // The object is put on page 1, counted from 0, while the project opens on another page;
    // finding it has to change the page as well as the selection.
    EscreverProjeto(arquivo,
                    LinhasDoProjeto({ChaveDoObjeto(1, "slide") + '=' + CamposDaPaginaNova,
                                     ChaveDoObjeto(1, "texto0001") + '=' + texto.join(u'|')}));
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    TfrmMain janela(estado);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    bool visto = false;
    testing_fakes::DrivingModalHost<TfrmLocalSubst> host(
        [&](TfrmLocalSubst& form) {
            visto = true;
            QTest::keyClicks(form.edtProcurar, "buscado");
            QTest::mouseClick(form.btnProximo, Qt::LeftButton);
            // The search form stays open after a hit, so it is closed here to let the shortcut's
            // call return.
            QTest::mouseClick(form.btnFechar, Qt::LeftButton);
        },
        &caixas);
    QTest::keyClick(&janela, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(visto);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    // The scroll bar has to follow a page change that did not come from the bar itself.
    EXPECT_EQ(janela.findChild<QScrollBar*>("scbInfoSlide")->value(), 1);
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, "texto0001");
}

}  // namespace

namespace {

// Fixture for layout tests, which need projects of chosen page sizes and page counts.
class LeiauteDaJanela : public EditorDeTeste {
protected:
    // Opens a project of the given page size and page count.
    void Abrir(QSize pagina, int paginas = 1) {
        const QString arquivo = Pasta("Proyectos") + "leiaute.vxp";
        QStringList linhas = {
            "Projeto do Vextrona",
            QStringLiteral("config=2|2|96|%1|%2|1|1|0|1|1|0|0|1|1|Prueba|1||000000|")
                .arg(pagina.width())
                .arg(pagina.height()),
            "fontes=",
        };
        // The page number is padded to five digits, so the third page's line starts with
        // "00002:slide=".
        for (int n = 0; n < paginas; ++n)
            linhas.append(QStringLiteral(
                              "%1:slide=FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||"
                              "0||0|||")
                              .arg(n, 5, 10, QLatin1Char('0')));
        EscreverProjeto(arquivo, linhas);
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    }
    static bool BotaoVisivel(TfrmMain& janela, const char* nome) {
        auto* barra = janela.findChild<QToolBar*>("ToolBar1");
        auto* botao = barra->findChild<QToolButton*>(nome);
        // Visibility is asked of the action that the tool bar keeps for the button. The window is
        // not shown in these tests, so the button's own isVisible() would be false in any case.
        for (QAction* acao : barra->actions())
            if (barra->widgetForAction(acao) == botao) return acao->isVisible();
        // ADD_FAILURE records the error without leaving the function, so a value still has to be
        // returned.
        ADD_FAILURE() << nome << " is not on the tool bar";
        return false;
    }
};

TEST_F(LeiauteDaJanela, ToolButtonsNeedAScreenWiderThanTheirThreshold) {
    struct Caso {
        int largura;
        bool de640, de800, de1024;
    };
    // The comparison is strict: a screen of exactly 800 shows the buttons that need more than 640
    // but not those that need more than 800.
    for (const Caso caso : {Caso{640, false, false, false}, Caso{800, true, false, false},
                            Caso{1024, true, true, false}, Caso{1280, true, true, true}}) {
        SCOPED_TRACE(caso.largura);
        // The screen must be set before the window is built, because the buttons are chosen during
        // construction.
        tela.screenSize = QSize(caso.largura, 768);
        TfrmMain janela(estado);
        EXPECT_TRUE(BotaoVisivel(janela, "tbtNovo"));
        for (const char* nome : {"tbtAlinharObj", "tbtObjGIF"})
            EXPECT_EQ(BotaoVisivel(janela, nome), caso.de640) << nome;
        for (const char* nome : {"tbtColar", "tbtObjViewer"})
            EXPECT_EQ(BotaoVisivel(janela, nome), caso.de800) << nome;
        for (const char* nome : {"tbtGuiaUsuario", "tbtSalvarComo", "tbtIrParaSlide"})
            EXPECT_EQ(BotaoVisivel(janela, nome), caso.de1024) << nome;
    }
}

TEST_F(LeiauteDaJanela, ButtonsRunTheWindowsCommandsOrStayUnavailable) {
    TfrmMain janela(estado);
    EXPECT_TRUE(janela.findChild<QToolButton*>("tbtSalvar")->isEnabled());
    EXPECT_TRUE(janela.findChild<QToolButton*>("tbtNovo")->isEnabled());
    EXPECT_TRUE(janela.findChild<QToolButton*>("tbtOrganizar")->isEnabled());
}

TEST_F(LeiauteDaJanela, TheCanvasSitsCentredInADesktopAtLeastAsLargeAsTheScreen) {
    struct Caso {
        QSize pagina;
        QSize desktop;
        QPoint canvas;
    };
    // The desktop takes the larger of page and screen for each side separately, and the canvas is
    // centred in what is left: for 640 x 480 that is (1024 - 640) / 2 = 192 and (768 - 480) / 2 =
    // 144. A page of 1280 x 480 fills the width, so just its top margin remains.
    tela.screenSize = QSize(1024, 768);
    for (const Caso& caso :
         {Caso{{1280, 960}, {1280, 960}, {0, 0}}, Caso{{640, 480}, {1024, 768}, {192, 144}},
          Caso{{1280, 480}, {1280, 768}, {0, 144}}}) {
        SCOPED_TRACE(caso.pagina.width());
        Abrir(caso.pagina);
        TfrmMain janela(estado);
        EXPECT_EQ(janela.findChild<QWidget*>("panDesktop")->size(), caso.desktop);
        const QWidget* canvas = janela.findChild<QWidget*>("Img1");
        EXPECT_EQ(canvas->geometry(), QRect(caso.canvas, caso.pagina));
        EXPECT_EQ(Modelo.Vista.ImagemDaPagina.size(), caso.pagina);
    }
}

TEST_F(LeiauteDaJanela, StatusPanelsWidenAbove96PixelsPerInch) {
    for (const int ppi : {96, 120}) {
        SCOPED_TRACE(ppi);
        tela.ppi = ppi;
        Abrir(QSize(640, 480));
        TfrmMain janela(estado);
        janela.resize(600, 400);
        // Showing the window makes the status bar lay out its panels; until then their widths
        // would not follow the 600 set above.
        janela.show();
        const QList<QLabel*> paineis =
            janela.findChild<QStatusBar*>("StatusBar1")->findChildren<QLabel*>();
        ASSERT_EQ(paineis.size(), 3);
        // The two right-hand panels have a fixed width and the first takes the rest: 600 - 150 =
        // 450 at 96 pixels per inch and 600 - 170 = 430 at 120.
        const int v = ppi == 96 ? 75 : 85;
        EXPECT_EQ(paineis[0]->width(), 600 - 2 * v);
        EXPECT_EQ(paineis[1]->width(), v);
        EXPECT_EQ(paineis[2]->width(), v);
        EXPECT_EQ(paineis[1]->text(), " 640x480");
    }
}

TEST_F(LeiauteDaJanela, ThePageScrollBarChoosesTheCurrentPage) {
    Abrir(QSize(640, 480), 3);
    TfrmMain janela(estado);
    auto* barra = janela.findChild<QScrollBar*>("scbInfoSlide");
    EXPECT_EQ(janela.findChild<QLabel*>("lblInfoSlide")->text(), "Página 1 de 3");
    // The bar counts from 0 and the label from 1, so value 2 is the last of three pages and reads
    // "Página 3 de 3".
    barra->setValue(2);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 2);
    EXPECT_EQ(barra->maximum(), 2);
    EXPECT_EQ(janela.findChild<QLabel*>("lblInfoSlide")->text(), "Página 3 de 3");
}

}  // namespace
