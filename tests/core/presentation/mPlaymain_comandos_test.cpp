/*
 * Runs script commands against an open presentation window and checks what they leave behind: the
 * current page, the flags of Apresentacao, the object table, the picture shown and the calls kept
 * by fake devices. A typical test defines pages, opens the window, takes one turn of the page loop
 * and hands script lines to the interpreter. A line such as depois = 1 after a command tells
 * whether the script went on, since a variable never set reads as empty text. Model, presentation
 * state and interpreter are globals, so cases that share a test drop their window before the next
 * is built.
 */
#include "core/presentation/mPlaymain.h"

#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjshape.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mPlaymain.h"
#include "core/presentation/mPlaypesq.h"
#include "core/script/mPlaycmd.h"
#include "platform/keys.h"
#include "support/fMsgdlg.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/common/mediafake.h"
#include "tests/common/pointerfake.h"
#include "tests/common/printerfake.h"
#include "tests/common/webenginefake.h"
#include "tests/core/presentation/janeladeteste.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace projeto_de_teste;
using testing_fakes::FakeMediaPlayer;
using testing_images::PixelIs;

namespace {

class ComandosDaJanela : public JanelaDeTeste {
protected:
    // The page shown, its enter action run.
    void Apresentar(const QList<TPagina>& paginas, int largura = 200, int altura = 150) {
        // The pages must be in the model before the window opens on them. The single turn is taken
        // by hand, because the window's own timer would need a running event loop.
        DefinirPaginas(paginas, largura, altura);
        Abrir();
        janela->Apresentar();
    }
    void Executar(const QStringList& linhas) { ExecutarScript(linhas); }
    // Channels count from 1 as in the script commands, while the fake factory's list counts from
    // 0: Canal(2) is made[1]. It relies on the window making its three sound devices before the
    // video's.
    FakeMediaPlayer& Canal(int n) { return *midia.made.at(n - 1); }
    FakeMediaPlayer& Video() { return *midia.made.at(3); }
    // Reads the object table, not the widget on screen, and looks on the current page. An object
    // that is not there gives a default record, so a wrong name fails a comparison instead of
    // dereferencing an empty optional.
    QString Campo(const QString& nome, int campo) {
        return LerObjeto(Modelo.Vista.PaginaAtual, nome).value_or(TCamposDoObjeto()).Campo(campo);
    }
    QString Variavel(const char* nome) { return ObterValorDaVariavel(nome); }
};

// A visible square of one colour from (10, 10) to (49, 49).
TObjeto Quadrado(const QString& cor) {
    // Fill and outline take the same colour, so no pixel of the square differs. The tests probe
    // (30, 30) as a point inside it and (100, 100) as one the square never reaches.
    return {"shape0001",
            {{CampoShape::Esquerda, "10"},
             {CampoShape::Topo, "10"},
             {CampoShape::Largura, "40"},
             {CampoShape::Altura, "40"},
             {CampoShape::CorDoShape, cor},
             {CampoShape::CorDoContorno, cor},
             {CampoShape::Visivel, "1"}}};
}

TEST_F(ComandosDaJanela, SoundChannelsPlayPauseAndStopWithinTheirRange) {
    Apresentar({{Slide()}});
    // The arguments are file, mode and channel. Mode 2 raises the repeat flag of channel 1 and
    // mode 1 leaves that of channel 2 down; the flags sit one index lower, at 0 and 1. The third
    // line names channel 4, which is outside 1 to 3.
    Executar({"SoundPlay(\"musica.wav\", 2, 1)", "SoundPlay(\"efeito.wav\", 1, 2)",
              "SoundPlay(\"nada.wav\", 2, 4)"});
    EXPECT_TRUE(Canal(1).path().endsWith("musica.wav"));
    EXPECT_EQ(Canal(1).mode(), FakeMediaPlayer::Mode::Playing);
    EXPECT_TRUE(Apresentacao.RepetirSomCanal[0]);
    EXPECT_FALSE(Apresentacao.RepetirSomCanal[1]);
    // Channel 4 must not be folded onto a real channel, so all three are searched for the file.
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(Canal(n).opened.contains(QStringLiteral("nada.wav"))) << n;
    Executar({"SoundPause(1)"});
    EXPECT_EQ(Canal(1).mode(), FakeMediaPlayer::Mode::Paused);
    // A second SoundPause resumes the sound, so the command works as a toggle. Channels 0 and 9 do
    // not exist, and stopping them must leave channel 1 playing.
    Executar({"SoundPause(1)", "SoundStop(2)", "SoundStop(0)", "SoundStop(9)"});
    EXPECT_EQ(Canal(1).mode(), FakeMediaPlayer::Mode::Playing);
    EXPECT_FALSE(Canal(2).isOpen());
}

TEST_F(ComandosDaJanela, VideoCommandsDriveThePagesVideo) {
    Apresentar({{Slide(), {"video0001", {{0, "filme.avi"}, {7, "1"}}}}});
    // Showing the page has already opened the file, which is why the video commands take no file
    // name.
    ASSERT_TRUE(Video().isOpen());
    Executar({"VideoPlay()"});
    EXPECT_EQ(Video().mode(), FakeMediaPlayer::Mode::Playing);
    // The size of the jump is not fixed here, so any position past the start will do. The pause
    // has to keep that position, while the stop below goes back to 0.
    Executar({"VideoNext()", "VideoPause()"});
    EXPECT_GT(Video().positionMs(), 0);
    EXPECT_EQ(Video().mode(), FakeMediaPlayer::Mode::Paused);
    Executar({"VideoStop()"});
    EXPECT_EQ(Video().positionMs(), 0);
    EXPECT_EQ(Video().mode(), FakeMediaPlayer::Mode::Stopped);
}

TEST_F(ComandosDaJanela, PageAndLeavingCommandsEndTheScript) {
    // Each case starts on page 2 of 2. GotoNextPage and GotoPage(99) have nowhere to go, so page
    // and flags stay as they were, yet the script ends. Stop() keeps the page but asks for it to
    // be prepared again. The two exits raise both leaving flags and ask for no page.
    struct Caso {
        const char* comando;
        int paginaDepois;  // from 1
        bool saida;        // a script asked to leave
        bool fim;          // the presentation ends
        bool exibe;        // the page loop is to prepare the page
    } casos[] = {
        {"GotoNextPage()", 2, false, false, false},  // already on the last page
        {"GotoPage(99)", 2, false, false, false},
        {"GotoFirstPage()", 1, false, false, true},
        {"Stop()", 2, false, false, true},
        {"Exit()", 2, true, true, false},
        {"ExitAndTerminate()", 2, true, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comando);
        Apresentar({{Slide()}, {Slide()}});
        // The page is set directly, without a turn of the loop, and the request flag is lowered by
        // hand. A raised flag afterwards can then come from nothing but the command.
        Modelo.Vista.PaginaAtual = 1;
        Apresentacao.NavegacaoSolicitada = false;
        Executar({caso.comando, "depois = 1"});
        EXPECT_EQ(Variavel("depois"), "");
        // The model counts pages from 0 and the table from 1.
        EXPECT_EQ(Modelo.Vista.PaginaAtual + 1, caso.paginaDepois);
        EXPECT_EQ(Apresentacao.SaidaSolicitada, caso.saida);
        EXPECT_EQ(Apresentacao.FimDaApresentacao, caso.fim);
        EXPECT_EQ(Apresentacao.NavegacaoSolicitada, caso.exibe);
        // The old window has to go before the next case opens another, as both would work on the
        // same global presentation.
        janela.reset();
    }
}

TEST_F(ComandosDaJanela, CommandsWithoutParenthesesDoNothing) {
    Apresentar({{Slide()}, {Slide()}});
    // Taken as calls, GotoNextPage would move to the second page and Exit would end the run. A
    // bare name is neither, so the script reaches its last line with the page still at 0.
    Executar({"GotoNextPage", "Exit", "ReturnToPage", "depois = 1"});
    EXPECT_EQ(Variavel("depois"), "1");
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    EXPECT_FALSE(Apresentacao.FimDaApresentacao);
}

TEST_F(ComandosDaJanela, StopAndRefreshPageShowThePageAgain) {
    Apresentar({{Slide()}});
    // Both flags are lowered first, so that finding them raised proves the command did it.
    Apresentacao.NavegacaoSolicitada = Apresentacao.PrepararPaginaPendente = false;
    // Unlike Stop(), RefreshPage() lets the script go on. It raises the two flags and leaves the
    // preparing to a later turn of the loop, which this test does not take.
    Executar({"RefreshPage()", "depois = 1"});
    EXPECT_EQ(Variavel("depois"), "1");
    EXPECT_TRUE(Apresentacao.NavegacaoSolicitada);
    EXPECT_TRUE(Apresentacao.PrepararPaginaPendente);
}

TEST_F(ComandosDaJanela, RefreshRedrawsThePageAndKeepsItsControls) {
    Apresentar({{Slide(),
                 Quadrado("FF0000"),
                 {"memo0001", {{1, "100"}, {2, "10"}, {3, "50"}, {4, "50"}}}}});
    // Counts the memo widgets under the window. A redraw that built the controls again without
    // removing the old ones would raise the number.
    const auto memos = [&] { return janela->findChildren<QPlainTextEdit*>().size(); };
    const qsizetype antes = memos();
    // Without at least one memo the comparison at the end would hold for 0 and prove nothing.
    ASSERT_GT(antes, 0);
    EXPECT_TRUE(PixelIs(janela->Img1->Controle.Imagem, 30, 30, qRgb(255, 0, 0)));
    // The record is changed in a copy, so GravarObjeto has to store it before Refresh() can find
    // the new colours in the object table.
    TCamposDoObjeto shape = *LerObjeto(0, "shape0001");
    shape.Definir(CampoShape::CorDoShape, "0000FF");
    shape.Definir(CampoShape::CorDoContorno, "0000FF");
    ASSERT_TRUE(GravarObjeto(0, "shape0001", shape));
    Executar({"Refresh()"});
    EXPECT_TRUE(PixelIs(janela->Img1->Controle.Imagem, 30, 30, qRgb(0, 0, 255)));
    EXPECT_EQ(memos(), antes);
}

// A control shown or hidden by a script shows so once the page is redrawn,
// and keeps what the viewer typed into it.
TEST_F(ComandosDaJanela, RefreshShowsAndHidesTheControlsAsAScriptLeftTheirObjects) {
    // The visible flag has a different position in each kind: field 15 of the memo, 14 of the edit
    // and 13 of the list. They start as 1, 0 and 1, which gives the "101" expected below.
    Apresentar({{Slide(),
                 {"memo0001", {{3, "50"}, {4, "50"}, {15, "1"}}},
                 {"edit0001", {{1, "100"}, {3, "50"}, {4, "20"}, {14, "0"}}},
                 {"list0001", {{0, "a;b"}, {1, "100"}, {2, "60"}, {13, "1"}}}}});
    // Builds one digit per control in the order memo, edit, list. isVisibleTo tells whether a
    // control would show if the window did, so the answer does not depend on the window being on
    // screen.
    const auto visiveis = [&] {
        QString vistos;
        for (const char* nome : {"memo0001", "edit0001", "list0001"})
            vistos += janela->findChild<QWidget*>(nome)->isVisibleTo(janela.get()) ? '1' : '0';
        return vistos.toStdString();
    };
    ASSERT_EQ(visiveis(), "101");
    // The text goes into the widget alone, not into the object's record, so a control filled again
    // from its record would lose it.
    janela->findChild<QPlainTextEdit*>("memo0001")->setPlainText("escrito");
    Executar(
        {"ObjHide(\"memo0001\", 0)", "ObjShow(\"edit0001\", 0)", "ObjInvert(\"list0001\", 0)"});
    EXPECT_EQ(visiveis(), "101");  // until the page is drawn again
    Executar({"Refresh()"});
    EXPECT_EQ(visiveis(), "010");
    // From "010", inverting the memo and the list gives "111". The memo was hidden and shown again
    // in between and must still hold the typed text.
    Executar({"ObjInvert(\"memo0001\", 1)", "ObjInvert(\"list0001\", 1)", "Refresh()"});
    EXPECT_EQ(visiveis(), "111");
    EXPECT_EQ(janela->findChild<QPlainTextEdit*>("memo0001")->toPlainText(), "escrito");
}

TEST_F(ComandosDaJanela, ObjRedrawDrawsOnePaintedObjectOnTheShownPicture) {
    Apresentar({{Slide(), Quadrado("00FF00")}});
    // A reference to the window's own picture, so that what the command paints later is seen
    // through it.
    QImage& tela = janela->Img1->Controle.Imagem;
    // Black wipes out the page drawn earlier: green at (30, 30) must then come from the command,
    // and black at (100, 100) shows that the rest of the page was not redrawn. shape0009 does not
    // exist and has to be passed over.
    tela.fill(Qt::black);
    Executar({"ObjRedraw(\"shape0001\")", "ObjRedraw(\"shape0009\")"});
    EXPECT_TRUE(PixelIs(tela, 30, 30, qRgb(0, 255, 0)));
    EXPECT_TRUE(PixelIs(tela, 100, 100, qRgb(0, 0, 0)));
}

// An image redrawn alone lets the page show through its mask, not what lies
// over the page on the window's picture (a hint balloon, typed text).
TEST_F(ComandosDaJanela, ObjRedrawOfAMaskedImageBlendsThePageBitmap) {
    QTemporaryDir pasta;
    QImage figura(8, 8, QImage::Format_RGB32);
    figura.fill(Qt::green);
    QImage mascara(8, 8, QImage::Format_RGB32);
    // White weighs towards the page, so the green figure all but vanishes. Green in the result
    // would mean that the mask was ignored.
    mascara.fill(Qt::white);
    ASSERT_TRUE(figura.save(pasta.filePath("foto.bmp")));
    ASSERT_TRUE(mascara.save(pasta.filePath("mascara.bmp")));
    Apresentar({{Slide({{CampoSlide::CorInicial, "FF0000"}, {CampoSlide::CorFinal, "FF0000"}}),
                 {"image0001",
                  {{CampoImage::Arquivo, pasta.filePath("foto.bmp")},
                   {CampoImage::Esquerda, "10"},
                   {CampoImage::Topo, "10"},
                   {CampoImage::Largura, "40"},
                   {CampoImage::Altura, "40"},
                   {CampoImage::MascaraAlfa, pasta.filePath("mascara.bmp")},
                   {CampoImage::Visivel, "1"}}}}});
    QImage& tela = janela->Img1->Controle.Imagem;
    // A white mask weighs the page 255 / 256, and the page bitmap already
    // holds the image once.
    ASSERT_TRUE(PixelIs(tela, 30, 30, qRgb(255, 0, 0), 4));
    // Blue plays the part of what lies over the page. Blending with the window's picture would
    // leave (30, 30) blue instead of red. A blend lets about 1/256 of the green through, near 1 in
    // a channel, so even two of them stay within the tolerance of 4.
    tela.fill(Qt::blue);
    Executar({"ObjRedraw(\"image0001\")"});
    EXPECT_TRUE(PixelIs(tela, 30, 30, qRgb(255, 0, 0), 4));
    EXPECT_TRUE(PixelIs(tela, 100, 100, qRgb(0, 0, 255)));
}

TEST_F(ComandosDaJanela, ObjAnimateMovesAlongTheLineAndEndsAtItsEnd) {
    // The last argument of each line is the pause in milliseconds, here 5, so 21 redraws sleep
    // 105. Where start and end are the same point nothing is redrawn or slept, but the object is
    // still placed there and made visible.
    struct Caso {
        const char* linha;
        int passos;  // redraws with a pause after each
        QString esquerda, topo;
    } casos[] = {
        {"ObjAnimate(\"shape0001\", 100, 100, 105, 300, 10, 5)", 21, "100", "300"},
        {"ObjAnimate(\"shape0001\", 100, 100, 100, 130, 10, 5)", 11, "100", "130"},
        {"ObjAnimate(\"shape0001\", 10, 10, 50, 30, 20, 5)", 3, "50", "30"},
        {"ObjAnimate(\"shape0001\", 7, 8, 7, 8, 10, 5)", 0, "7", "8"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        // The shape starts hidden, so the visible flag read at the end was set by the animation.
        Apresentar({{Slide(), {"shape0001", {{CampoShape::Visivel, "0"}}}}});
        // The fake clock adds up all sleeps, so what was slept while the window opened must not
        // count.
        relogio.totalSlept = 0;
        Executar({caso.linha});
        EXPECT_EQ(relogio.totalSlept, 5 * caso.passos);
        EXPECT_EQ(Campo("shape0001", CampoShape::Esquerda), caso.esquerda);
        EXPECT_EQ(Campo("shape0001", CampoShape::Topo), caso.topo);
        EXPECT_EQ(Campo("shape0001", CampoShape::Visivel), "1");
        janela.reset();
    }
}

TEST_F(ComandosDaJanela, EscStopsAnAnimationAtItsEndPoint) {
    Apresentar({{Slide(), {"shape0001", {}}}});
    relogio.totalSlept = 0;
    // The fake pump plays the viewer: Esc is already down when the animation first looks at its
    // messages. It therefore stops before its first pause, though the way is 500 long.
    bomba.onPump = [] { Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = keys::Escape; };
    Executar({"ObjAnimate(\"shape0001\", 0, 0, 0, 500, 5, 10)"});
    bomba.onPump = nullptr;
    EXPECT_EQ(relogio.totalSlept, 0);
    // Stopping skips the rest of the way but not its end: the object lands on 500. The key is used
    // up as well, so it cannot act on whatever comes next.
    EXPECT_EQ(Campo("shape0001", CampoShape::Topo), "500");
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.UltimaTecla, 0);
}

TEST_F(ComandosDaJanela, AnAnimationStepOfZeroEndsTheAction) {
    Apresentar({{Slide(), {"shape0001", {}}}});
    // With a step of zero the object would never arrive. The command throws, the exception leaves
    // the interpreter and the next line is not run.
    EXPECT_ANY_THROW(Executar({"ObjAnimate(\"shape0001\", 0, 0, 50, 50, 0, 1)", "depois = 1"}));
    EXPECT_EQ(Variavel("depois"), "");
}

TEST_F(ComandosDaJanela, TypewriterTypesThenShowsTheObject) {
    Apresentar(
        {{Slide(), {"texto0001", {{CampoTexto::Texto, "abc"}, {CampoTexto::Visivel, "0"}}}}});
    relogio.totalSlept = 0;
    Executar({"ObjTypeWriter(\"texto0001\", 7)"});
    // Three letters with a pause of 7 after each make 21. The object starts hidden, and the
    // command itself turns its visible flag on.
    EXPECT_EQ(relogio.totalSlept, 3 * 7);
    EXPECT_EQ(Campo("texto0001", CampoTexto::Visivel), "1");
}

TEST_F(ComandosDaJanela, KeyPauseAndVariableCommands) {
    Apresentar({{Slide()}});
    Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = 65;
    relogio.totalSlept = 0;
    // antes is set before ClearVars() and depois after it, so the list must hold depois alone. The
    // element v[1] lives in a separate list, which the same command has to empty.
    Executar({"a = 1", "v[1] = 2", "Pause(250)", "ClearKey()", "antes = a", "ClearVars()",
              "depois = 3"});
    EXPECT_EQ(relogio.totalSlept, 250);
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.UltimaTecla, 0);
    EXPECT_EQ(Interpretador.ListaDeVariaveis, QStringList({"depois=3"}));
    EXPECT_TRUE(Interpretador.ListaDeVetores.isEmpty());
}

// On a full screen the page lies centred in the window: the point a script
// names is on the page, as its objects' places are.
TEST_F(ComandosDaJanela, MouseSetPosTakesThePointOnThePage) {
    testing_fakes::FakePointer ponteiro;
    Modelo.Documento.PropriedadesDoProjeto.EstiloDaJanela = 4;
    Apresentar({{Slide()}}, 64, 48);
    janela->show();
    // The place of the page in the window and its mapping to the screen can be relied on once the
    // window has been exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    // The margins give the window's size: 2 * 368 + 64 = 800 across and 2 * 276 + 48 = 600 down. A
    // point counted from the window's corner would miss by (368, 276).
    ASSERT_EQ(janela->Img1->geometry().topLeft(), QPoint(368, 276));
    Executar({"MouseSetPos(5, 7, 1000)"});
    EXPECT_EQ(ponteiro.at, janela->Img1->mapToGlobal(QPoint(5, 7)));
}

TEST_F(ComandosDaJanela, BrowserGotoKeepsTheAddressOfThePagesBrowser) {
    // The fake factory has to be in place before the page opens, since the page makes its browser
    // then.
    testing_fakes::FakeWebEngineFactory web;
    Apresentar({{Slide(), {"browser0001", {{0, "about:blank"}, {11, "1"}}}}, {Slide()}});
    // Going to an address also writes it into field 0 of the page's browser object. Back and
    // refresh are recorded as moves and leave that field alone.
    Executar({"BrowserGoto(\"http://example.org/a.html\")", "BrowserBack()", "BrowserRefresh()"});
    EXPECT_EQ(Campo("browser0001", 0), "http://example.org/a.html");
    ASSERT_FALSE(web.made.isEmpty());
    EXPECT_EQ(web.made.last()->loaded.last(), QUrl("http://example.org/a.html"));
    EXPECT_EQ(web.made.last()->moves, QStringList({"back", "reload"}));
    // A page without a browser object: the hidden browser goes there and no
    // line changes.
    Modelo.Vista.PaginaAtual = 1;
    // A copy of the whole object table, so that a write to any object, on this page or another,
    // would be noticed.
    const QStringList linhas = Modelo.Documento.ListaDePropriedades;
    Executar({"BrowserGoto(\"http://example.org/b.html\")"});
    EXPECT_EQ(web.made.last()->loaded.last(), QUrl("http://example.org/b.html"));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, linhas);
}

TEST_F(ComandosDaJanela, PrintPageAtOnceOrThroughItsDialog) {
    testing_fakes::FakePrinter impressora;
    testing_fakes::FakeModalHost caixas;
    Apresentar({{Slide()}, {Slide()}});
    // An argument of 1 prints without asking, so no dialog may have been run.
    Executar({"PrintPage(1)"});
    EXPECT_TRUE(caixas.asked.isEmpty());
    EXPECT_EQ(impressora.pages(), 1);
    EXPECT_EQ(impressora.printer().docName(), "Proyecto de Vextrona");
    // The printed file is removed so that the next checks see what later commands print and
    // nothing older.
    QFile::remove(impressora.path());
    // Answers are queued before the command runs, because the dialog is asked for inside it. A
    // rejected dialog must leave no printed output.
    caixas.answers = {{QDialog::Rejected, {}}};
    Executar({"PrintPage(0)"});
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].title, "Imprimir Página 1");
    EXPECT_TRUE(impressora.printed().isEmpty());
    caixas.answers = {{QDialog::Accepted, {}}};
    Executar({"PrintPage(2)"});
    EXPECT_EQ(impressora.pages(), 1);
}

// Answers the find dialog by driving it and every message box with its
// default button.
class ModalDaPesquisa final : public platform::ModalHost {
public:
    // Installs itself as the host for modal dialogs. The destructor sets the host to null instead
    // of putting back an earlier one, so two of these must not be alive together.
    explicit ModalDaPesquisa(std::function<void(TfrmPlayPesq&)> conduzir)
        : conduzir_(std::move(conduzir)) {
        platform::setModalHost(this);
    }
    ~ModalDaPesquisa() override { platform::setModalHost(nullptr); }
    platform::ModalOutcome run(QDialog& dialogo, const platform::ModalPrompt& pergunta) override {
        auto* pesquisa = dynamic_cast<TfrmPlayPesq*>(&dialogo);
        // A dialog of another type is a message: its text is kept for the test and its default
        // answer returned without showing it.
        if (!pesquisa) {
            mensagens.append(pergunta.text);
            return {pergunta.defaultResult, {}, false};
        }
        // The dialog is shown but never run modally. The driver clicks a button on it, and that
        // click leaves the result returned below.
        pesquisa->show();
        conduzir_(*pesquisa);
        return {pesquisa->result(), {}, true};
    }
    QStringList mensagens;

private:
    std::function<void(TfrmPlayPesq&)> conduzir_;
};

TEST_F(ComandosDaJanela, FindBoxSearchesFromTheStartOrAfterTheCurrentPage) {
    // The last search is global and outlives a window, so one left by another test would fill the
    // dialog.
    UltimaPesquisa = {};
    // The word is on pages 1 and 3, counted from 0, and with a capital on page 1: the search must
    // ignore case and look in labels as well as texts.
    Apresentar({{Slide(), {"texto0001", {{0, "uno"}}}},
                {Slide(), {"label0001", {{0, "el Tesoro"}}}},
                {Slide()},
                {Slide(), {"texto0001", {{0, "otro tesoro"}}}}});
    // The driver holds this by reference, so changing it later makes the same driver choose the
    // other origin.
    QString origem = "principio";
    ModalDaPesquisa caixas([&](TfrmPlayPesq& f) {
        EXPECT_EQ(f.windowTitle(), "Encontrar Texto");
        // The spaces around the word must be trimmed, since the search remembered below is the
        // bare word.
        f.edtPesq->setText("  tesoro ");
        (origem == "principio" ? f.rdbPrincipio : f.rdbPonto)->setChecked(true);
        QTest::mouseClick(f.bbtOk, Qt::LeftButton);
    });
    // Searching from the start finds page 1. Unlike the page commands, a find that moves to
    // another page lets the script go on.
    Executar({"FindBox()", "depois = 1"});
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    EXPECT_EQ(Variavel("depois"), "1");
    EXPECT_TRUE(Apresentacao.NavegacaoSolicitada);
    EXPECT_EQ(UltimaPesquisa.UltimoTextoProcurado, "tesoro");
    origem = "ponto";
    // The search starts after page 1 and finds page 3. Repeated from there it has no page left, so
    // it reports that nothing was found and the page stays.
    Executar({"FindBox()"});
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 3);
    EXPECT_EQ(UltimaPesquisa.UltimaOrigemDaProcura, 1);
    Executar({"FindBox()"});
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 3);
    EXPECT_EQ(caixas.mensagens, QStringList({"Ninguna ocurrencia fue hallada en este proyecto."}));
}

// The player's prompt is longer than the editor's: the dialog grows with it.
TEST_F(ComandosDaJanela, TheFindPromptIsNotCut) {
    TfrmPlayPesq form;
    // Measured on the dialog alone, without a presentation. The label must be as wide as its text
    // asks for and still lie inside the frame.
    const QRect rotulo = form.lblPesq->geometry();
    EXPECT_GE(rotulo.width(), form.lblPesq->sizeHint().width());
    EXPECT_TRUE(form.bevMain->geometry().contains(rotulo));
    // The growth goes into the frame: the margin at its right stays 9 pixels, Cancel keeps to the
    // frame's right edge and the height does not change.
    EXPECT_EQ(form.width() - form.bevMain->geometry().right(), 366 - 357);
    EXPECT_EQ(form.bbtCancel->geometry().right(), form.bevMain->geometry().right());
    EXPECT_EQ(form.height(), 180);
}

TEST_F(ComandosDaJanela, FindBoxCancelledEndsTheScriptAndKeepsTheLastSearch) {
    // The stored text and origin, 1 for the current page, must come back in the dialog; the driver
    // below checks both before it touches anything.
    UltimaPesquisa = {"antes", 1};
    Apresentar({{Slide(), {"texto0001", {{0, "antes"}}}}, {Slide()}});
    Modelo.Vista.PaginaAtual = 1;
    ModalDaPesquisa caixas([](TfrmPlayPesq& f) {
        EXPECT_EQ(f.edtPesq->text(), "antes");
        EXPECT_TRUE(f.rdbPonto->isChecked());
        EXPECT_EQ(f.lblPesq->text(),
                  "Teclee el &texto lo que usted quiere encontrar en esta presentación");
        f.edtPesq->setText("otra");
        QTest::mouseClick(f.bbtCancel, Qt::LeftButton);
    });
    // Cancelling ends the script, where a successful find lets it go on. The text typed before
    // Cancel is dropped and the earlier search stays.
    Executar({"FindBox()", "depois = 1"});
    EXPECT_EQ(Variavel("depois"), "");
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    EXPECT_EQ(UltimaPesquisa.UltimoTextoProcurado, "antes");
}

}  // namespace
