/*
 * Drives the page loop turn by turn and checks when a page is left, what it starts and how a run
 * ends. A test defines pages, opens the window and calls Tique; between turns it moves the fake
 * clock, ends a sound, presses a key or sets a request for the next turn to act on. Changing page
 * takes two turns: one leaves the page and marks its neighbour as pending, the next prepares and
 * shows it. Timer1 is looked at where the question is when the loop would wake by itself. The last
 * tests check the page's properties and timer alone, then whole runs.
 */
#include "core/presentation/mPlaymain.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjvocab.h"
#include "core/presentation/mComposicao.h"
#include "core/presentation/mNavegacao.h"
#include "core/presentation/mObjserv.h"
#include "core/script/mPlaycmd.h"
#include "platform/ansi.h"
#include "support/fImg_fx.h"
#include "tests/common/eventwait.h"
#include "tests/common/fakes.h"
#include "tests/common/homefake.h"
#include "tests/common/imagecompare.h"
#include "tests/common/mediafake.h"
#include "tests/core/presentation/janeladeteste.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

using namespace projeto_de_teste;
using testing_fakes::FakeMediaPlayer;
using testing_images::ImagesMatch;
using testing_images::PixelIs;

namespace {

namespace Campo {
// Positions in a slide's record, counted from 0. They must agree with the order in which
// LerPropriedadesDaPagina reads the record, which a test below checks with a full line.
enum : int {
    CorInicial = 0,
    CorFinal = 1,
    Transicao = 11,
    Velocidade = 12,
    Duracao = 13,
    Sinal = 17,
    Canal1 = 18,
    Modo1 = 19,
    Canal2 = 20,
    Modo2 = 21,
    AoEntrar = 24,
    AoSair = 25,
};
}

constexpr int Turbo = 5;

class LacoDaPagina : public JanelaDeTeste {
protected:
    // Takes turns whether or not Timer1 is due. Tests can therefore take idle turns to show that
    // nothing happens in them.
    void Tique(int vezes = 1) {
        for (int i = 0; i < vezes; ++i) janela->Apresentar();
    }
    // mdpSom1 to mdpSom3 are the window's first three devices.
    FakeMediaPlayer& Canal(int n) { return *midia.made.at(n - 1); }
    bool Terminou() const { return !Apresentacao.EmExecucao; }
};

TEST_F(LacoDaPagina, APageWithoutDurationWaits) {
    // A duration of 0 sets no limit: after a whole day of the fake clock, five turns still find
    // nothing to do.
    DefinirPaginas({{Slide({{Campo::Duracao, "0"}})}, {Slide()}});
    Abrir();
    Tique();
    relogio.advance(24 * 3600 * 1000);
    Tique(5);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    EXPECT_FALSE(Apresentacao.PrepararPaginaPendente);
    EXPECT_FALSE(Terminou());
}

TEST_F(LacoDaPagina, ADurationAdvancesOnceWhenItHasPassed) {
    DefinirPaginas({{Slide({{Campo::Duracao, "3000"}})}, {Slide()}, {Slide()}});
    Abrir();
    // The first turn prepares the page and starts its time, so the 2999 and the 1 that follow add
    // up to exactly 3000 from here.
    Tique();
    relogio.advance(2999);
    Tique();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    relogio.advance(1);
    Tique();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    // The turn that leaves a page does not yet show the next one; it changes the number and leaves
    // the preparing pending.
    EXPECT_TRUE(Apresentacao.PrepararPaginaPendente);
    // Page 1 is prepared here. It has no duration of its own, and the 3000 of the page before must
    // not carry over, however far the clock goes.
    Tique();
    relogio.advance(100000);
    Tique(3);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    EXPECT_FALSE(Apresentacao.PrepararPaginaPendente);
}

TEST_F(LacoDaPagina, TheLastPageLeavesTheProjectAndTheWindowCloses) {
    DefinirPaginas({{Slide({{Campo::Duracao, "3000"}})}});
    Abrir();
    Tique();
    relogio.advance(3000);
    // With no page after it, the same expiry that would turn a page ends the run. The timer must
    // stop too, or it would call for turns in a finished run.
    Tique();
    EXPECT_TRUE(Terminou());
    EXPECT_FALSE(janela->Timer1->isActive());
}

// Nothing is due on a page that waits for a key, even with its sound
// playing: no tick is taken until something asks for one.
TEST_F(LacoDaPagina, APageThatWaitsLeavesTheLoopAtRest) {
    DefinirPaginas({{Slide({{Campo::Canal1, "/m/a.mp3"}})}, {Slide()}});
    Abrir();
    Tique();
    ASSERT_EQ(Canal(1).mode(), platform::MediaPlayer::Mode::Playing);
    EXPECT_FALSE(janela->Timer1->isActive());
}

TEST_F(LacoDaPagina, APageWithADurationIsTickedWhenItsTimeIsUp) {
    DefinirPaginas({{Slide({{Campo::Duracao, "3000"}})}, {Slide()}});
    Abrir();
    Tique();
    ASSERT_TRUE(janela->Timer1->isActive());
    // The interval is the time left, not a fixed beat. After 1200 of the 3000 a turn sets it to
    // 1800, so extra turns do not lengthen the page.
    EXPECT_EQ(janela->Timer1->interval(), 3000);
    relogio.advance(1200);
    Tique();
    EXPECT_EQ(janela->Timer1->interval(), 1800);
}

TEST_F(LacoDaPagina, WhatGivesTheLoopWorkAsksForATickAtOnce) {
    constexpr int Video = 4;  // the window's fourth device
    // Each entry is one kind of event and is tried on a fresh window at rest. The page has no
    // video object, so the video entry opens and plays the device itself before ending it.
    const std::pair<const char*, std::function<void()>> fontes[] = {
        {"key", [this] { QTest::keyClick(janela.get(), Qt::Key_PageDown); }},
        {"end of a channel", [this] { Canal(1).finish(); }},
        {"end of the video",
         [this] {
             ASSERT_TRUE(Canal(Video).open("/m/v.avi"));
             Canal(Video).play();
             Canal(Video).finish();
         }},
        {"a page asked for", [] { IrParaProximaPagina(); }},
        {"the page shown again", [] { SolicitarPreparacaoDaPagina(); }},
        {"the end of the run", [this] { janela->EncerrarApresentacao(); }},
    };
    for (const auto& [nome, fonte] : fontes) {
        SCOPED_TRACE(nome);
        DefinirPaginas({{Slide({{Campo::Canal1, "/m/a.mp3"}})}, {Slide()}});
        Abrir();
        Tique();
        // The loop must be at rest before the event, or an active timer afterwards would prove
        // nothing.
        ASSERT_FALSE(janela->Timer1->isActive());
        fonte();
        EXPECT_TRUE(janela->Timer1->isActive());
        // An interval of 0 makes the timer fire as soon as the event loop has control again.
        EXPECT_EQ(janela->Timer1->interval(), 0);
        janela.reset();
        // The factory's list would keep the devices of the window just destroyed. Without clearing
        // it, Canal(1) would go on naming the old window's first device.
        midia.made.clear();
    }
}

// Work that comes while a tick runs waits for the next tick, taken at once.
TEST_F(LacoDaPagina, WorkThatComesDuringATickGetsTheNextOne) {
    DefinirPaginas({{Slide({{Campo::Canal1, "/m/a.mp3"}})}, {Slide()}});
    Abrir();
    bool terminou = false;
    bomba.onPump = [&] {
        // Pumps are let pass until the page is prepared and its sound can end. The flag is raised
        // before finish(), so the event happens once even if that call pumps again.
        if (terminou || Apresentacao.PrepararPaginaPendente) return;
        terminou = true;
        Canal(1).finish();
        // Inside a turn the request is remembered without starting the timer; it shows as an
        // interval of 0 once Tique has returned.
        EXPECT_FALSE(janela->Timer1->isActive());
    };
    Tique();
    ASSERT_TRUE(terminou);
    EXPECT_TRUE(janela->Timer1->isActive());
    EXPECT_EQ(janela->Timer1->interval(), 0);
}

// The window on the event loop: it takes no tick while nothing happens
// (every tick on a shown page pumps messages once), and moves on when its
// signal channel ends.
TEST_F(LacoDaPagina, OnTheEventLoopTheWindowRestsUntilItsSignal) {
    using testing_fakes::waitInEventLoop;
    DefinirPaginas({{Slide({{Campo::Sinal, "1"}, {Campo::Canal1, "/m/a.mp3"}})}, {Slide()}});
    Abrir();
    // Builds the condition to wait for. The page number alone is not enough, since it changes one
    // turn before the page is prepared.
    const auto mostrada = [](int pagina) {
        return [pagina] {
            return Modelo.Vista.PaginaAtual == pagina && !Apresentacao.PrepararPaginaPendente;
        };
    };
    ASSERT_TRUE(waitInEventLoop(mostrada(0), 5000));
    const int bombas = bomba.count;
    // The condition is never met, so this lets real events run for the full 200 ms. An unchanged
    // pump count then means that no turn was taken.
    waitInEventLoop([] { return false; }, 200);
    EXPECT_EQ(bomba.count, bombas);
    Canal(1).finish();
    EXPECT_TRUE(waitInEventLoop(mostrada(1), 5000));
}

TEST_F(LacoDaPagina, TheSignalChannelAdvancesTheOthersDoNot) {
    // The signal is channel 2. The end of channel 1 must neither turn the page nor start that
    // sound again, as its mode is 0.
    DefinirPaginas({{Slide({{Campo::Sinal, "2"},
                            {Campo::Canal1, "/m/um.wav"},
                            {Campo::Modo1, "0"},
                            {Campo::Canal2, "/m/dois.mp3"},
                            {Campo::Modo2, "0"}})},
                    {Slide()}});
    Abrir();
    Tique();
    ASSERT_TRUE(Canal(1).isOpen());
    ASSERT_TRUE(Canal(2).isOpen());
    Canal(1).finish();
    Tique(3);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    EXPECT_EQ(Canal(1).plays, 1);
    Canal(2).finish();
    Tique();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    // The turn that leaves the page closes the signal channel and clears its repeat flag, index 1
    // for channel 2, so the sound does not restart on the next page.
    EXPECT_FALSE(Canal(2).isOpen());
    EXPECT_FALSE(Apresentacao.RepetirSomCanal[1]);
}

TEST_F(LacoDaPagina, AChannelThatIsNotTheSignalRestartsByItsMode) {
    struct Caso {
        const char* modo;
        int tocadas;
    };
    // Mode 0 plays once and stays at its end. Modes 1 and 2 start again after each end: the first
    // play and two restarts make 3.
    for (const Caso caso : {Caso{"0", 1}, Caso{"1", 2}, Caso{"2", 2}}) {
        SCOPED_TRACE(caso.modo);
        DefinirPaginas({{Slide({{Campo::Canal1, "/m/musica.mid"}, {Campo::Modo1, caso.modo}})}});
        Abrir();
        Tique();
        FakeMediaPlayer& canal = Canal(1);
        canal.finish();
        Tique();
        EXPECT_EQ(canal.plays, caso.tocadas);
        EXPECT_EQ(canal.atEnd(), caso.tocadas == 1);
        canal.finish();
        Tique();
        EXPECT_EQ(canal.plays, caso.tocadas == 1 ? 1 : 3);
        janela.reset();
        midia.made.clear();
    }
}

TEST_F(LacoDaPagina, AnEmptyChannelGoesOnUnlessItsModeStopsIt) {
    struct Caso {
        const char* modo;
        bool tocando;
    };
    // The second page names no file for the channel. Under modes 0 and 1 the sound of the page
    // before plays on, while mode 2 stops it. The file is opened once in all three cases, so
    // playing on is not a fresh start.
    for (const Caso caso : {Caso{"0", true}, Caso{"1", true}, Caso{"2", false}}) {
        SCOPED_TRACE(caso.modo);
        DefinirPaginas({{Slide({{Campo::Duracao, "10"}, {Campo::Canal1, "/m/a.mp3"}})},
                        {Slide({{Campo::Canal1, ""}, {Campo::Modo1, caso.modo}})}});
        Abrir();
        Tique();
        relogio.advance(10);
        Tique(2);
        ASSERT_EQ(Modelo.Vista.PaginaAtual, 1);
        EXPECT_EQ(Canal(1).mode() == platform::MediaPlayer::Mode::Playing, caso.tocando);
        EXPECT_EQ(Canal(1).opened.size(), 1);
        janela.reset();
        midia.made.clear();
    }
}

// The sound of page 1 ends once there and once more on page 2 if it is
// still playing; page 2 leaves the channel empty, and its mode says nothing
// of a sound it did not start.
TEST_F(LacoDaPagina, AChannelThePageLeavesAloneRepeatsAsThePageBeforeSaid) {
    // With "1" then "0" the sound starts, restarts at its end on the first page and once more on
    // the second, which makes 3. With "0" then "1" it ends on the first page and stays at 1,
    // whatever the second page's mode says.
    struct Caso {
        const char* modoDaPrimeira;
        const char* modoDaSegunda;
        int tocadas;
    };
    for (const Caso caso :
         {Caso{"0", "1", 1}, Caso{"0", "0", 1}, Caso{"1", "0", 3}, Caso{"1", "1", 3}}) {
        SCOPED_TRACE(std::string(caso.modoDaPrimeira) + " then " + caso.modoDaSegunda);
        DefinirPaginas({{Slide({{Campo::Duracao, "10"},
                                {Campo::Canal1, "/m/um.wav"},
                                {Campo::Modo1, caso.modoDaPrimeira}})},
                        {Slide({{Campo::Canal1, ""}, {Campo::Modo1, caso.modoDaSegunda}})}});
        Abrir();
        Tique();
        FakeMediaPlayer& canal = Canal(1);
        canal.finish();
        Tique();
        relogio.advance(10);
        // Two turns: one finds the duration over and leaves, the other prepares the second page.
        Tique(2);
        ASSERT_EQ(Modelo.Vista.PaginaAtual, 1);
        canal.finish();
        Tique(2);
        EXPECT_EQ(canal.plays, caso.tocadas);
        EXPECT_EQ(canal.opened.size(), 1);
        janela.reset();
        midia.made.clear();
    }
}

TEST_F(LacoDaPagina, TheTransitionFieldChoosesTheEngineRun) {
    struct Caso {
        const char* campo;
        bool executa;
        int efeito;
        bool reversa;
    };
    // Field 4 is routine 1, as 4 - 3 = 1. Field 175 gives 175 - 3 = 172, one past the 171 forward
    // routines, and so runs routine 1 in reverse.
    const Caso casos[] = {
        {"0", false, 0, false},
        {"3", true, 0, false},   // instant
        {"4", true, 1, false},   // the first routine
        {"175", true, 1, true},  // the first routine in reverse
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        DefinirPaginas({{Slide({{Campo::CorInicial, "00FF00"},
                                {Campo::CorFinal, "00FF00"},
                                {Campo::Transicao, caso.campo},
                                {Campo::Velocidade, QString::number(Turbo)}})}});
        Abrir();
        TEstadoDasTransicoes& motor = EstadoDasTransicoes();
        constexpr int Nenhum = 77;  // no routine has this number
        // Written before the turn, so finding it unchanged means that the engine was not called.
        // Zero could not serve, since the instant change has that number.
        motor.EfeitoDeTransicao = Nenhum;
        const int bombasAntes = bomba.count;
        Tique();
        if (caso.executa) {
            EXPECT_EQ(motor.EfeitoDeTransicao, caso.efeito);
            EXPECT_EQ(motor.TransicaoReversa, caso.reversa);
            // The engine pumps messages while it works, so a run adds to the single pump of the
            // turn.
            EXPECT_GT(bomba.count - bombasAntes, 1);
        } else {
            EXPECT_EQ(motor.EfeitoDeTransicao, Nenhum);
            EXPECT_EQ(bomba.count - bombasAntes, 1);  // only the tick's own pump
        }
        // Whichever way the page came in, the window must end up with exactly the composed page.
        EXPECT_TRUE(ImagesMatch(janela->Img1->Controle.Imagem, Modelo.Vista.ImagemDaPagina));
        EXPECT_TRUE(PixelIs(janela->Img1->Controle.Imagem, 10, 10, QColor(0, 255, 0)));
        janela.reset();
    }
}

TEST_F(LacoDaPagina, EscDuringTheTransitionEndsWithoutPuttingThePageUp) {
    DefinirPaginas({{Slide({{Campo::CorInicial, "00FF00"},
                            {Campo::CorFinal, "00FF00"},
                            {Campo::Transicao, "4"},
                            {Campo::Velocidade, "0"}})}});
    Abrir();
    // The key comes only while the engine is at work, so the run can end only from inside the
    // transition. The value is the pending key that a turn would otherwise look at.
    bomba.onPump = [] {
        if (EstadoDasTransicoes().TransicaoEmAndamento)
            Modelo.Documento.PropriedadesDoProjeto.TeclaPendente = 27;
    };
    Tique();
    EXPECT_TRUE(Terminou());
    // The transition stopped part of the way, and the loop must not finish the job by copying the
    // whole page to the window.
    EXPECT_FALSE(ImagesMatch(janela->Img1->Controle.Imagem, Modelo.Vista.ImagemDaPagina));
}

TEST_F(LacoDaPagina, ClosingTheWindowDuringTheTransitionEndsTheRunQuietly) {
    RegrasDoPrograma = {};
    DefinirPaginas({{Slide({{Campo::Transicao, "4"}, {Campo::Velocidade, "0"}})}});
    Abrir();
    bomba.onPump = [this] {
        // The window is closed from within its own turn, with Apresentar still on the call stack.
        // The turn has to return through a window already closed.
        if (EstadoDasTransicoes().TransicaoEmAndamento) janela->close();
    };
    Tique();
    EXPECT_TRUE(Terminou());
    // The engine holds the incoming picture for as long as it works, and must let it go even when
    // cut short.
    EXPECT_FALSE(EstadoDasTransicoes().ImagemNovaDaTransicao.has_value());
    EXPECT_FALSE(janela->Timer1->isActive());
}

TEST_F(LacoDaPagina, TurnsWithATransitionComposeInTheSparePictureTheSamePage) {
    const auto pagina = [](const char* cor, const char* transicao) {
        return TPagina{Slide({{Campo::CorInicial, cor},
                              {Campo::CorFinal, cor},
                              {Campo::Transicao, transicao},
                              {Campo::Velocidade, QString::number(Turbo)}})};
    };
    // The first page has no transition, but two later ones do, so the spare picture is already
    // made in the first turn.
    DefinirPaginas({pagina("00FF00", "0"), pagina("FF0000", "121"), pagina("0000FF", "121")});
    Abrir();
    Tique();
    // Made before the first turn, for the page's size.
    const QImage& reserva = janela->ImagensDeTrabalho.Seguinte();
    ASSERT_EQ(reserva.size(), Modelo.Vista.ImagemDaPagina.size());
    for (const int destino : {1, 2}) {
        SCOPED_TRACE(destino);
        // constBits reads the address without detaching the image; bits() could make a private
        // copy and spoil the comparison.
        const uchar* const pixelsDaReserva = reserva.constBits();
        const uchar* const pixelsNaTela = Modelo.Vista.ImagemDaPagina.constBits();
        // A direction of 1 asks for the next page. It takes two turns to leave this page and show
        // the other.
        janela->Laco.DirecaoSolicitada = 1;
        Tique(2);
        ASSERT_EQ(Modelo.Vista.PaginaAtual, destino);
        // The two pictures trade places instead of being copied: the page now lies in the buffer
        // that was spare, and the buffer that was on show becomes the spare of the next change.
        EXPECT_EQ(Modelo.Vista.ImagemDaPagina.constBits(), pixelsDaReserva);
        EXPECT_EQ(reserva.constBits(), pixelsNaTela);
        // The expected page is composed from scratch on white, so remains of the older page in the
        // reused buffer would show as a difference.
        QImage esperada(Modelo.Vista.ImagemDaPagina.size(), QImage::Format_RGB32);
        esperada.fill(Qt::white);
        ComporPagina(esperada, destino, TModoDeComposicao::Apresentacao);
        EXPECT_TRUE(ImagesMatch(janela->Img1->Controle.Imagem, esperada));
    }
}

TEST_F(LacoDaPagina, AProjectWithoutTransitionsMakesNoWorkPictures) {
    DefinirPaginas({{Slide()}, {Slide()}});
    Abrir();
    Tique();
    janela->Laco.DirecaoSolicitada = 1;
    Tique(2);
    ASSERT_EQ(Modelo.Vista.PaginaAtual, 1);
    // No page asks for a transition, so neither the spare picture nor the engine's is allocated,
    // even after a page change.
    EXPECT_TRUE(janela->ImagensDeTrabalho.Seguinte().isNull());
    EXPECT_TRUE(EstadoDasTransicoes().ImagemDeExibicaoDaTransicao->isNull());
}

TEST_F(LacoDaPagina, EnterAndExitActionsRunThroughTheInterpreter) {
    QTemporaryDir pasta;
    // Writes a one-line script and returns its path. The file object ends with the lambda, which
    // closes and flushes it before the loop reads the script.
    const auto script = [&](const char* nome, const char* linha) {
        QFile arquivo(pasta.filePath(nome));
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(linha);
        return arquivo.fileName();
    };
    DefinirPaginas({{Slide({{Campo::Duracao, "5"},
                            {Campo::AoEntrar, script("entrar.vxs", "entradas = 1\r\n")},
                            {Campo::AoSair, script("sair.vxs", "saidas = 1\r\n")}})},
                    {Slide()}});
    Abrir();
    Tique();
    EXPECT_EQ(ObterValorDaVariavel("entradas"), "1");
    EXPECT_EQ(ObterValorDaVariavel("saidas"), "");
    relogio.advance(5);
    // One turn is enough for both: the exit action runs in the turn that finds the time over, not
    // when the next page is prepared.
    Tique();
    EXPECT_EQ(ObterValorDaVariavel("saidas"), "1");
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
}

TEST_F(LacoDaPagina, ADirectionLeavesThePageToItsNeighbourOnce) {
    QTemporaryDir pasta;
    QFile contar(pasta.filePath("contar.vxs"));
    ASSERT_TRUE(contar.open(QIODevice::WriteOnly));
    // The exit script adds 1 and the enter script sets 0, so the variable counts the exits since
    // the last page was entered.
    contar.write("saidas = saidas + 1\r\n");
    // This file object stays in scope, so it is closed by hand; otherwise the text could still be
    // in its buffer when the script is run.
    contar.close();
    QFile zerar(pasta.filePath("zerar.vxs"));
    ASSERT_TRUE(zerar.open(QIODevice::WriteOnly));
    zerar.write("saidas = 0\r\n");
    zerar.close();
    const TObjeto pagina =
        Slide({{Campo::AoEntrar, zerar.fileName()}, {Campo::AoSair, contar.fileName()}});
    DefinirPaginas({{pagina}, {pagina}, {pagina}});
    Abrir();
    Tique();
    janela->Laco.DirecaoSolicitada = 1;
    Tique(2);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    // A direction of 255 asks for the page before.
    janela->Laco.DirecaoSolicitada = 255;
    Tique(2);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    // Nothing lies before the first page: the exit action runs once and the
    // page stays.
    janela->Laco.DirecaoSolicitada = 255;
    // The request is used up by the first of these turns. A second exit would give 2 and entering
    // the page again would give 0, so the 1 below rules out both.
    Tique(5);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    EXPECT_EQ(ObterValorDaVariavel("saidas"), "1");
    EXPECT_FALSE(Apresentacao.PrepararPaginaPendente);
}

TEST_F(LacoDaPagina, EscEndsWhereTheProjectAllowsIt) {
    struct Caso {
        bool player;
        bool permitirEsc;
        bool termina;
    };
    // As the player, Esc ends the run only if the project permits it. In the editor it ends the
    // run even where the project forbids it.
    for (const Caso caso :
         {Caso{true, true, true}, Caso{true, false, false}, Caso{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << caso.player << caso.permitirEsc);
        RegrasDoPrograma = RegrasDoPlayerOuDoEditor(caso.player);
        Modelo.Documento.PropriedadesDoProjeto.PermitirEsc = caso.permitirEsc;
        DefinirPaginas({{Slide()}});
        Abrir();
        Tique();
        QTest::keyClick(janela.get(), Qt::Key_Escape);
        // The key press only stores the key; it is the next turn that decides what to do with it.
        EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente, 27);
        Tique();
        EXPECT_EQ(Terminou(), caso.termina);
        if (!caso.termina) {
            // A refused Esc is used up, so it does not stay pending for later turns.
            EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente, 0);
        }
        janela.reset();
    }
}

// A script that loops without end gives the page loop no turn: Esc and
// closing the window reach it through the messages pumped on every pass.
TEST_F(LacoDaPagina, EscOrClosingEndsAnEnterActionThatLoopsForever) {
    QTemporaryDir pasta;
    const QString acao = pasta.filePath("laco.vxs");
    // The condition never turns false, so the last line could be reached only if the loop were
    // broken and the script went on. It must be given up as a whole.
    ASSERT_TRUE(ansi::writeText(acao, "While (1 == 1)\r\nEndWhile\r\ndepois = 1\r\n"));
    const std::pair<const char*, std::function<void(TfrmPlayMain&)>> saidas[] = {
        {"Esc", [](TfrmPlayMain& j) { QTest::keyClick(&j, Qt::Key_Escape); }},
        {"close", [](TfrmPlayMain& j) { j.close(); }},
    };
    for (const auto& [nome, sair] : saidas) {
        DefinirPaginas({{Slide({{Campo::AoEntrar, acao}})}});
        Abrir();
        // Counting starts after the window has opened, so the fiftieth pump falls inside the turn
        // that runs the script.
        bomba.count = 0;
        // The name comes from a structured binding, which C++17 does not let a lambda capture
        // directly; the initialiser makes a reference that can be captured.
        bomba.onPump = [&, &sair = sair] {
            if (bomba.count == 50) sair(*janela);
        };
        Tique();
        EXPECT_TRUE(Terminou()) << nome;
        EXPECT_EQ(ObterValorDaVariavel("depois"), "") << nome;
        // The pump's function uses the window and this pass of the loop, so it is removed before
        // either goes.
        bomba.onPump = nullptr;
        janela.reset();
    }
}

// A first page that jumps into its own project fills the project stack.
// The limit is named once, and since every project left would only jump
// back in, Esc then leaves them all.
TEST_F(LacoDaPagina, AProjectJumpingIntoItselfIsNamedOnceAndEscEndsIt) {
    testing_fakes::FakeModalHost caixas;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("laco.vxp");
    const QString acao = pasta.filePath("entrar.vxs");
    ASSERT_TRUE(ansi::writeText(acao, "GotoProject(\"" + arquivo + "\", 1)\r\n"));
    // A page size a project file may have.
    DefinirPaginas({{Slide({{Campo::AoEntrar, acao}})}}, 120, 80);
    // The project is saved with the jump in its first page, so each time it loads from this file
    // it jumps again.
    ASSERT_TRUE(SalvarProjeto(arquivo, pasta.path()));
    Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto = arquivo;
    Abrir();
    // A jump may take more than one turn. The bound of four turns for each level makes a failure
    // end the test instead of hanging it.
    for (int i = 0; i < 4 * ProfundidadeMaximaDaPilha && !Apresentacao.PilhaEsgotada; ++i) Tique();
    ASSERT_TRUE(Apresentacao.PilhaEsgotada);
    // Further turns on the full stack must not bring the message up again.
    Tique(10);
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].text, "Demasiadas presentaciones abiertas una dentro de otra.");
    // Leaving the projects one by one would need far more than three presses, as each would jump
    // back in. The bound makes sure Esc ends them together.
    for (int esc = 0; esc < 3 && !Terminou(); ++esc) {
        QTest::keyClick(janela.get(), Qt::Key_Escape);
        Tique(3);
    }
    EXPECT_TRUE(Terminou());
    EXPECT_EQ(caixas.asked.size(), 1);
}

// Typing takes Esc for itself: it stops at once, and the action that
// started it goes on, as does the presentation.
TEST_F(LacoDaPagina, EscDuringTypingStopsOnlyTheTyping) {
    QTemporaryDir pasta;
    const QString acao = pasta.filePath("digitar.vxs");
    ASSERT_TRUE(ansi::writeText(acao, "ObjTypeWriter(\"texto0001\", 10)\r\ndepois = 1\r\n"));
    DefinirPaginas({{Slide({{Campo::AoEntrar, acao}}),
                     {"texto0001", {{CampoTexto::Texto, "abcdefgh"}, {CampoTexto::Visivel, "0"}}}}},
                   200, 150);
    Abrir();
    relogio.totalSlept = 0;
    bool apertado = false;
    bomba.onPump = [&] {
        // At a pause of 10 for each letter, 20 slept means that two letters are out. The flag
        // keeps the key from being pressed again at later pumps.
        if (apertado || relogio.totalSlept < 20) return;
        apertado = true;
        QTest::keyClick(janela.get(), Qt::Key_Escape);
    };
    Tique();
    bomba.onPump = nullptr;
    ASSERT_TRUE(apertado);
    // All eight letters would have slept 80. Stopping at 20 shows that no further pause was taken
    // after the key.
    EXPECT_EQ(relogio.totalSlept, 20);
    EXPECT_EQ(ObterValorDaVariavel("depois"), "1");
    // Typing must have used the key up. Were it still pending, this turn would end the
    // presentation.
    Tique();
    EXPECT_FALSE(Terminou());
}

TEST_F(LacoDaPagina, ThePlayerClosesOnlyWhenEscIsAllowedOrAScriptAskedToLeave) {
    Modelo.Documento.PropriedadesDoProjeto.PermitirEsc = false;
    DefinirPaginas({{Slide()}});
    Abrir();
    Tique();
    // A request to end does not by itself open the way out. The close is refused, and the refusal
    // also takes the request back so that the run goes on.
    Apresentacao.FimDaApresentacao = true;
    EXPECT_FALSE(janela->close());
    EXPECT_FALSE(Terminou());
    EXPECT_FALSE(Apresentacao.FimDaApresentacao);
    // This is the flag that the script's Exit() raises, and it lets the window close although Esc
    // is still not permitted.
    Apresentacao.SaidaSolicitada = true;
    EXPECT_TRUE(janela->close());
    EXPECT_TRUE(Terminou());
}

// Whatever a run changes (a script moving objects, a project jump changing
// the settings and the page size) is undone however the window goes.
TEST_F(LacoDaPagina, TheProjectIsGivenBackOnEveryWayOut) {
    enum class Saida { Esc, UltimaPagina, JanelaDestruida, NuncaExibida };
    for (const Saida saida :
         {Saida::Esc, Saida::UltimaPagina, Saida::JanelaDestruida, Saida::NuncaExibida}) {
        SCOPED_TRACE(int(saida));
        DefinirPaginas({{Slide({{Campo::Duracao, "100"}}), {"texto0001", {}}}});
        Modelo.Documento.PropriedadesDoProjeto.TituloDaJanela = "Demo";
        // Copies taken before the window exists, to compare with what the run gives back.
        const QStringList paginas = Modelo.Documento.ListaDePaginas;
        const QStringList propriedades = Modelo.Documento.ListaDePropriedades;
        if (saida == Saida::NuncaExibida) {
            // This window is made but never opened or given a turn. Its destruction must still
            // give back the title and the page width.
            janela = std::make_unique<TfrmPlayMain>();
        } else {
            Abrir();
            Tique();
        }
        // The changes go straight into the model, as a script or a jump would make them: an
        // object's fields, a page's list of objects, a setting and the page size.
        TTabelaDeObjetos& tabela = Modelo.Documento.ListaDePropriedades;
        tabela.replace(1, QString(tabela[1]).replace("|10|10|", "|90|90|"));
        Modelo.Documento.ListaDePaginas[0] += "label0001;";
        Modelo.Documento.PropriedadesDoProjeto.TituloDaJanela = "Otro";
        Modelo.Vista.LarguraDaPagina = 999;
        switch (saida) {
            case Saida::Esc:
                Modelo.Documento.PropriedadesDoProjeto.TeclaPendente = 27;
                // In this case and the next the run ends inside the turn while the window object
                // is still alive, so the project must be given back without waiting for its
                // destructor.
                Tique();
                break;
            case Saida::UltimaPagina:
                relogio.advance(100);
                Tique();
                break;
            case Saida::JanelaDestruida:
            case Saida::NuncaExibida:
                janela.reset();
                break;
        }
        EXPECT_TRUE(Terminou());
        if (saida != Saida::NuncaExibida) {
            EXPECT_EQ(Modelo.Documento.ListaDePaginas, paginas);
            EXPECT_EQ(Modelo.Documento.ListaDePropriedades, propriedades);
        }
        EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TituloDaJanela, "Demo");
        // 64 is the width the pages were defined with, as no size was passed above.
        EXPECT_EQ(Modelo.Vista.LarguraDaPagina, 64);
        // The global pointer must be empty as soon as the run is over, even where the window
        // object still exists.
        EXPECT_EQ(Apresentacao.JanelaDeApresentacao, nullptr);
        janela.reset();
    }
}

TEST(PropriedadesDaPagina, FieldsElevenToTwentyFiveAsTheLoopReadsThem) {
    struct Caso {
        const char* navegacao;
        bool voltar, avancar;
    };
    // The navigation field adds up two permissions, 1 for back and 2 for forward, so 3 allows
    // both.
    for (const Caso caso : {Caso{"0", false, false}, Caso{"1", true, false}, Caso{"2", false, true},
                            Caso{"3", true, true}}) {
        // The record is put where the reader expects the current object's fields. The %1 falls on
        // position 14, just after the duration of 2500.
        Modelo.Vista.CamposDoObjetoAtual =
            QString(
                "FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|175|4|2500|%1|12|5|3|"
                "@projectdir@/a.wav|1|b.wav|2|c.mid|0|in.vxs|out.vxs|")
                .arg(caso.navegacao)
                .split('|');
        const TPropriedadesDaPagina pagina = LerPropriedadesDaPagina(CamposDoObjetoAtual());
        EXPECT_EQ(pagina.TransicaoDaPagina, 175);
        EXPECT_EQ(pagina.VelocidadeDaPagina, 4);
        EXPECT_EQ(pagina.DuracaoDaPagina, 2500);
        EXPECT_EQ(pagina.PermiteVoltar, caso.voltar);
        EXPECT_EQ(pagina.PermiteAvancar, caso.avancar);
        // Cursor fields are not used as they stand; both pass through the same conversion that the
        // code under test has to apply.
        EXPECT_EQ(pagina.CursorPrincipal, NumeroDoCursor(12));
        EXPECT_EQ(pagina.CursorHiperenlace, NumeroDoCursor(5));
        EXPECT_EQ(pagina.SinalDeAvanco, 3);
        EXPECT_FALSE(pagina.ArquivosDosCanais[0].contains("@projectdir@"));
        EXPECT_EQ(pagina.ArquivosDosCanais[1], "b.wav");
        // Files and modes alternate from position 18 on, so the modes are at 19, 21 and 23.
        EXPECT_EQ(pagina.ModosDosCanais, (std::array<int, 3>{1, 2, 0}));
        EXPECT_EQ(pagina.AcaoAoEntrar, "in.vxs");
        EXPECT_EQ(pagina.AcaoAoSair, "out.vxs");
    }
}

TEST(PropriedadesDaPagina, TransitionIndexesBecomeEffectNumbers) {
    // From 3 on the effect is the field less 3: 174 gives 171 and 345 gives 342. Fields 1 and 2 do
    // not follow this and give -1 and -2.
    const std::pair<int, int> casos[] = {{1, -1},    {2, -2},    {3, 0},    {4, 1},
                                         {174, 171}, {175, 172}, {345, 342}};
    for (const auto& [campo, efeito] : casos) EXPECT_EQ(EfeitoDaTransicao(campo), efeito) << campo;
}

TEST(TemporizadorDaPagina, ZeroNeverFiresAndAnIntervalFiresWhenItHasPassed) {
    // The fake clock comes first, so that the timers started below take their time from it.
    testing_fakes::FakeClock relogio;
    TTemporizadorDaPagina zero, tresSegundos;
    zero.Ligar(0);
    tresSegundos.Ligar(3000);
    relogio.advance(2999);
    EXPECT_FALSE(tresSegundos.Venceu());
    EXPECT_EQ(tresSegundos.RestanteMs(), 1);
    relogio.advance(1);
    EXPECT_TRUE(tresSegundos.Venceu());
    EXPECT_EQ(tresSegundos.RestanteMs(), 0);
    relogio.advance(1'000'000);
    // The time left stops at 0 however late it is. The value -1 is kept for a timer with nothing
    // to wait for, whether started with 0 or switched off.
    EXPECT_EQ(tresSegundos.RestanteMs(), 0);
    // A timer started with 0 counts as switched on but never comes due, which is how a page
    // without a duration waits.
    EXPECT_TRUE(zero.Ligado());
    EXPECT_FALSE(zero.Venceu());
    EXPECT_EQ(zero.RestanteMs(), -1);
    tresSegundos.Desligar();
    EXPECT_FALSE(tresSegundos.Venceu());
    EXPECT_EQ(tresSegundos.RestanteMs(), -1);
}

// The real window, timer and event loop: the run ends by itself after the
// last page's duration and gives the project back.
TEST(ExecutarApresentacao, RunsModallyUntilThePresentationEnds) {
    testing_fakes::TemporaryHome casa;
    testing_fakes::FakeMediaFactory midia;
    ASSERT_TRUE(CriarObjetosGlobais());
    InicializarNovoProjeto();
    RedefinirApresentacao();
    // There is no fake clock here, so the two durations of 30 ms really pass.
    DefinirPaginas({{Slide({{Campo::Duracao, "30"}})}, {Slide({{Campo::Duracao, "30"}})}});
    const QStringList propriedades = Modelo.Documento.ListaDePropriedades;
    // Returns only when the run is over. The current page is still the last one shown, while the
    // object table is back as it was.
    ExecutarApresentacao();
    EXPECT_FALSE(Apresentacao.EmExecucao);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, propriedades);
    LiberarObjetosGlobais();
}

}  // namespace

namespace {

// Pixels of a colour near `cor` in an area of the picture.
int PixelsNear(const QImage& imagem, QRect area, QColor cor, int tolerancia) {
    // The bounds are inclusive because QRect's right and bottom are the last column and row inside
    // it. The area must lie within the picture. A pixel counts when its red, green and blue are
    // each within the tolerance.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = imagem.pixelColor(x, y);
            if (std::abs(p.red() - cor.red()) <= tolerancia &&
                std::abs(p.green() - cor.green()) <= tolerancia &&
                std::abs(p.blue() - cor.blue()) <= tolerancia)
                ++n;
        }
    return n;
}

// The sample project of the repository as the player shows its first page.
// With VEX_SAMPLE_FRAME set to a file name the page is also saved there.
TEST(ProjetoDeExemplo, TheFirstPageComesInWithItsBackgroundTextsAndLabel) {
    testing_fakes::TemporaryHome casa;
    testing_fakes::FakeClock relogio;
    testing_fakes::FakePump bomba;
    testing_fakes::FakeScreen tela{QSize(1024, 768)};
    testing_fakes::FakeMediaFactory midia;
    ASSERT_TRUE(CriarObjetosGlobais());
    InicializarNovoProjeto();
    RedefinirApresentacao();
    // The rules are global and later tests in the same process would meet the player's, so the old
    // ones are put back at the end.
    const TRegrasDoPrograma regrasAnteriores = RegrasDoPrograma;
    RegrasDoPrograma = RegrasDoPlayer();
    const QString pasta = testing_fakes::caminhoDoRepositorio(QStringLiteral("resources/sample/"));
    const QString arquivo = pasta + QStringLiteral("demo.vxp");
    ASSERT_TRUE(CarregarProjeto(arquivo));
    // The paths are set by hand after loading. The sample's sounds and pictures have to be found
    // from its own folder, not from the folder the test runs in.
    Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto = arquivo;
    Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto =
        Modelo.Documento.PropriedadesDoProjeto.PastaBase = pasta;
    ASSERT_TRUE(CriarPastaDeDados(pasta));

    {
        // The inner block ends the window's life before the rules are restored and the global
        // objects released, since the window works on them.
        TfrmPlayMain janela;
        PrepararJanelaDeApresentacao(janela, false);
        EXPECT_EQ(janela.windowTitle(), " Demo de Quillor");
        // Called directly in place of a show event, and followed by one turn, so the page is
        // complete without an event loop.
        janela.FormShow();
        janela.Apresentar();
        const QImage pagina = janela.Img1->Controle.Imagem;
        if (qEnvironmentVariableIsSet("VEX_SAMPLE_FRAME"))
            pagina.save(qEnvironmentVariable("VEX_SAMPLE_FRAME"));
        ASSERT_EQ(pagina.size(), QSize(640, 480));
        EXPECT_TRUE(ImagesMatch(pagina, Modelo.Vista.ImagemDaPagina));
        // A vertical gradient from 003366 at the top to 66CCFF at the bottom.
        EXPECT_TRUE(PixelIs(pagina, 620, 2, QColor(0x00, 0x33, 0x66), 8));
        EXPECT_TRUE(PixelIs(pagina, 620, 477, QColor(0x66, 0xCC, 0xFF), 8));
        // Text is checked by counting pixels of its colour in an area, with a low limit, because
        // the exact shape of letters depends on the fonts of the machine.
        EXPECT_GT(PixelsNear(pagina, QRect(40, 50, 260, 70), Qt::white, 10), 500);  // "Quillor"
        EXPECT_GT(PixelsNear(pagina, QRect(40, 150, 400, 60), QColor(0xFF, 0xFF, 0xCC), 10), 200);
        EXPECT_GT(PixelsNear(pagina, QRect(400, 300, 240, 130), QColor(0xFF, 0xE0, 0x00), 10), 100);
        // The three sound channels and the video.
        ASSERT_EQ(midia.made.size(), 4);
        EXPECT_TRUE(midia.made[0]->path().endsWith("musica.mp3"));
        EXPECT_EQ(midia.made[0]->mode(), platform::MediaPlayer::Mode::Playing);
        EXPECT_TRUE(Apresentacao.RepetirSomCanal[0]);
    }
    RegrasDoPrograma = regrasAnteriores;
    RedefinirApresentacao();
    LiberarObjetosGlobais();
}

}  // namespace
