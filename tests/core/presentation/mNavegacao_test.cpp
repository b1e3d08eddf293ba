#include "core/presentation/mNavegacao.h"

#include "core/mObjio.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mPlaymain.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "tests/common/fakes.h"
#include "tests/core/presentation/janeladeteste.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

using namespace projeto_de_teste;

namespace {

constexpr int CampoNavegacao = 14;

class Navegacao : public JanelaDeTeste {
protected:
    void Tique(int vezes = 1) {
        for (int i = 0; i < vezes; ++i) janela->Apresentar();
    }
    // Pages a project file may hold, since some tests save and load them.
    void Paginas(int quantas, TCampos campos = {}) {
        DefinirPaginas(QList<TPagina>(quantas, TPagina{Slide(campos)}), 80, 70);
    }
    // Writes the model's project as a file and keeps it as the one shown.
    QString GravarProjeto(const QString& nome) {
        const QString arquivo = pasta.filePath(nome);
        EXPECT_TRUE(SalvarProjeto(arquivo, paths::withTrailingSeparator(pasta.path())));
        Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto = arquivo;
        return arquivo;
    }
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers com = Qt::NoModifier) {
        QTest::keyClick(janela.get(), tecla, com);
        Tique();
    }
    QTemporaryDir pasta;
    testing_fakes::FakeModalHost caixas;
};

TEST_F(Navegacao, TheNavigationFieldChoosesThePageKeys) {
    struct Caso {
        const char* campo;
        bool voltar, avancar;
    };
    for (const Caso caso : {Caso{"0", false, false}, Caso{"1", true, false}, Caso{"2", false, true},
                            Caso{"3", true, true}}) {
        SCOPED_TRACE(caso.campo);
        Paginas(3, {{CampoNavegacao, caso.campo}});
        Modelo.Vista.PaginaAtual = 1;
        Abrir();
        Tique();
        Tecla(Qt::Key_PageUp);
        Tique();
        EXPECT_EQ(Modelo.Vista.PaginaAtual, caso.voltar ? 0 : 1);
        Modelo.Vista.PaginaAtual = 1;
        Tecla(Qt::Key_PageDown);
        Tique();
        EXPECT_EQ(Modelo.Vista.PaginaAtual, caso.avancar ? 2 : 1);
        janela.reset();
        RedefinirApresentacao();
    }
}

TEST_F(Navegacao, PageUpWhileAnnotatingDoesNothing) {
    Paginas(3, {{CampoNavegacao, "3"}});
    Modelo.Vista.PaginaAtual = 1;
    Abrir();
    Tique();
    Tecla(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_TRUE(janela->Laco.ModoAnotacao);
    Tecla(Qt::Key_PageUp);
    Tique();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
}

TEST_F(Navegacao, ThePenStartsBlack) {
    Paginas(1);
    Abrir();
    Tique();
    Tecla(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_TRUE(janela->Laco.ModoAnotacao);
    EXPECT_EQ(janela->Laco.CorDoAnotador, qRgb(0, 0, 0));
}

TEST_F(Navegacao, CtrlF5AsksForAPageAndCtrlF6ReturnsOnce) {
    Paginas(10);
    Modelo.Vista.PaginaAtual = 2;
    Abrir();
    Tique();
    caixas.answers = {{1, QStringLiteral("7")}};
    Tecla(Qt::Key_F5, Qt::ControlModifier);
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].text, QStringLiteral("¿Qué página usted quiere ir ( 1 - 10 ) ?"));
    EXPECT_EQ(caixas.asked[0].initialText, QStringLiteral("3"));
    Tique();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 6);
    Tecla(Qt::Key_F6, Qt::ControlModifier);
    Tique();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 2);
    Modelo.Vista.PaginaAtual = 4;
    Tecla(Qt::Key_F6, Qt::ControlModifier);
    Tique();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 4);
}

TEST_F(Navegacao, CtrlFunctionKeysNeedExactlyCtrl) {
    Paginas(10);
    Abrir();
    Tique();
    caixas.answers = {{1, QStringLiteral("7")}};
    Tecla(Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    Tecla(Qt::Key_F3, Qt::ControlModifier | Qt::AltModifier);
    Tecla(Qt::Key_F5);
    EXPECT_TRUE(caixas.asked.isEmpty());
    EXPECT_FALSE(janela->Laco.ModoAnotacao);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
}

TEST_F(Navegacao, APageOutsideTheListDoesNothing) {
    Paginas(3);
    Modelo.Vista.PaginaAtual = 1;
    for (const int numero : {0, -1, 4, 99}) {
        IrParaPagina(numero, true);
        EXPECT_EQ(Modelo.Vista.PaginaAtual, 1) << numero;
    }
    EXPECT_TRUE(Apresentacao.PilhaDeRetorno.isEmpty());
    EXPECT_FALSE(Apresentacao.PrepararPaginaPendente);
}

TEST_F(Navegacao, AJumpWithReturnComesBackToThePageLeft) {
    Paginas(10);
    Modelo.Vista.PaginaAtual = 8;
    IrParaPagina(3, true);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 2);
    EXPECT_EQ(Apresentacao.PilhaDeRetorno, QStringList{QStringLiteral("000|00008")});
    RetornarParaPaginaMarcada();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 8);
    RetornarParaPaginaMarcada();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 8);
}

TEST_F(Navegacao, ThePageCommandsOfScriptsRunTheRoutines) {
    Paginas(10);
    Modelo.Vista.PaginaAtual = 8;
    Abrir();
    Tique();
    const auto acao = [&](const char* nome, const char* linhas) {
        const QString arquivo = pasta.filePath(nome);
        EXPECT_TRUE(ansi::writeText(arquivo, linhas));
        janela->ExecutarAcao(arquivo);
        Tique();
    };
    acao("saltar.vxs", "JumpToPage(3)\r\nGotoPage(5)\r\n");
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 2);
    acao("volver.vxs", "ReturnToPage()\r\n");
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 8);
    acao("ultima.vxs", "GotoLastPage()\r\n");
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 9);
}

TEST_F(Navegacao, ReturnEntriesMadeInsideAJumpedToProjectGoWithIt) {
    Paginas(2);
    const QString segundo = GravarProjeto(QStringLiteral("segundo.vxp"));
    Paginas(10);
    GravarProjeto(QStringLiteral("primeiro.vxp"));
    Modelo.Vista.PaginaAtual = 8;
    IrParaPagina(3, true);
    ASSERT_EQ(SaltarParaProjeto(segundo), TTrocaDeProjeto::Trocado);
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 2);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    IrParaPagina(2, true);
    IrParaPagina(1, true);
    EXPECT_EQ(Apresentacao.PilhaDeRetorno.size(), 3);
    ASSERT_EQ(SairDoProjetoNaPilha(false), TTrocaDeProjeto::Trocado);
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 10);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 2);
    EXPECT_EQ(Apresentacao.PilhaDeRetorno, QStringList{QStringLiteral("000|00008")});
    RetornarParaPaginaMarcada();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 8);
    EXPECT_EQ(SairDoProjetoNaPilha(false), TTrocaDeProjeto::Encerrada);
    EXPECT_TRUE(Apresentacao.FimDaApresentacao);
}

TEST_F(Navegacao, AProjectJumpingToItselfStopsAtTheStackLimit) {
    Paginas(2);
    const QString proprio = GravarProjeto(QStringLiteral("laco.vxp"));
    for (int i = 0; i < ProfundidadeMaximaDaPilha; ++i)
        ASSERT_EQ(SaltarParaProjeto(proprio), TTrocaDeProjeto::Trocado);
    EXPECT_EQ(SaltarParaProjeto(proprio), TTrocaDeProjeto::Nenhuma);
    EXPECT_EQ(Apresentacao.PilhaDeProjetos.size(), ProfundidadeMaximaDaPilha);
    EXPECT_EQ(caixas.asked.size(), 1);
}

TEST_F(Navegacao, AProjectPathIsResolvedAndMustNameAFile) {
    Paginas(2);
    GravarProjeto(QStringLiteral("Otro.vxp"));
    Paginas(5);
    GravarProjeto(QStringLiteral("actual.vxp"));
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("carpeta")));
    for (const QString& recusado :
         {pasta.filePath(QStringLiteral("carpeta")), QStringLiteral("/dev/null"),
          pasta.filePath(QStringLiteral("falta.vxp")), QString()}) {
        EXPECT_EQ(SaltarParaProjeto(recusado), TTrocaDeProjeto::Nenhuma) << recusado.toStdString();
        EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 5);
    }
    EXPECT_EQ(caixas.asked.size(), 4);
    EXPECT_TRUE(Apresentacao.PilhaDeProjetos.isEmpty());
    const QString outro = pasta.path() + QStringLiteral("\\OTRO.VXP");
    EXPECT_EQ(SaltarParaProjeto(outro), TTrocaDeProjeto::Trocado);
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 2);
}

TEST_F(Navegacao, TheScreensaverEndsOnlyOnALargerMove) {
    Paginas(1);
    Modelo.Documento.PropriedadesDoProjeto.ModoProtetorDeTela = true;
    Abrir();
    Tique();
    janela->Img1MouseMove(QPoint(20, 20));
    janela->Img1MouseMove(QPoint(30, 22));
    EXPECT_FALSE(Apresentacao.FimDaApresentacao);
    janela->Img1MouseMove(QPoint(25, 25));
    EXPECT_TRUE(Apresentacao.FimDaApresentacao);
}

// The video panel lies over the page picture, which then sees no move;
// the rule is the same wherever in the window the pointer goes.
TEST_F(Navegacao, TheScreensaverEndsOnAMoveOverTheVideoPanel) {
    Paginas(1);
    Modelo.Documento.PropriedadesDoProjeto.ModoProtetorDeTela = true;
    Abrir();
    Tique();
    janela->panAVI->setGeometry(10, 10, 60, 50);
    janela->panAVI->show();
    const auto mover = [&](QPoint sobreOPainel) {
        QMouseEvent movimento(QEvent::MouseMove, sobreOPainel,
                              janela->panAVI->mapToGlobal(sobreOPainel), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(janela->panAVI, &movimento);
    };
    janela->Img1MouseMove(QPoint(20, 20));
    mover(QPoint(20, 12));  // (30, 22) on the page: 10 across, 2 down
    mover(QPoint(5, 12));   // (15, 22): 5 back, 2 down
    EXPECT_FALSE(Apresentacao.FimDaApresentacao);
    mover(QPoint(15, 15));  // (25, 25): 5 across, 5 down
    EXPECT_TRUE(Apresentacao.FimDaApresentacao);
}

}  // namespace
