// The page controls as the presentation window makes and shows them.
#include "core/kinds/mObjfila.h"
#include "core/kinds/mObjvideo.h"
#include "core/presentation/mNavegacao.h"
#include "core/presentation/mPlaymain.h"
#include "platform/ansi.h"
#include "platform/flash.h"
#include "platform/keys.h"
#include "support/VexPanImage.h"
#include "support/VexRichEdit.h"
#include "support/fArquivoDeControle.h"
#include "tests/common/imagecompare.h"
#include "tests/common/specialfiles.h"
#include "tests/common/webenginefake.h"
#include "tests/core/presentation/janeladeteste.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace projeto_de_teste;
using testing_fakes::FakeMediaPlayer;

namespace {

class ControlesDaJanela : public JanelaDeTeste {
protected:
    void Preparar() {
        Abrir();
        janela->Apresentar();
    }
    // The window's devices: the three sound channels, then the video's.
    FakeMediaPlayer& Video() { return *midia.made.at(3); }
    QWidget* Controle(const QString& nome) { return janela->findChild<QWidget*>(nome); }
    QTemporaryDir pasta;
};

TEST_F(ControlesDaJanela, ControlsAreMadeHiddenAndShownByTheirVisibleFieldAfterTheTransition) {
    DefinirPaginas({{Slide(),
                     {"memo0001", {{15, "0"}}},
                     {"memo0002", {{15, "1"}}},
                     {"edit0001", {{14, "1"}}},
                     {"list0001", {{0, "a;b;c"}, {13, "1"}}},
                     {"gif0001", {{9, "0"}}}},
                    {Slide()}},
                   400, 300);
    Preparar();
    EXPECT_EQ(janela->Controles.Memo.Visibilidades, "01");
    const std::pair<const char*, bool> esperados[] = {
        {"memo0001", false}, {"memo0002", true}, {"edit0001", true},
        {"list0001", true},  {"gif0001", false},
    };
    for (const auto& [nome, visivel] : esperados) {
        QWidget* controle = Controle(nome);
        ASSERT_NE(controle, nullptr) << nome;
        EXPECT_EQ(controle->isVisibleTo(janela.get()), visivel) << nome;
    }
    // The next page frees them.
    IrParaProximaPagina();
    janela->Apresentar();
    EXPECT_EQ(Controle("memo0002"), nullptr);
    EXPECT_TRUE(janela->Controles.Memo.Visibilidades.isEmpty());
}

TEST_F(ControlesDaJanela, ATransparentDocumentIsDrawnOverThePagePicture) {
    const QString arquivo = pasta.filePath("doc.rtf");
    ASSERT_TRUE(ansi::writeTextFile(arquivo, {"{\\rtf1 Hola}"}));
    for (const auto& [transparente, esperada] :
         {std::pair{QString("1"), QColor(Qt::red)}, {QString("0"), QColor(Qt::white)}}) {
        DefinirPaginas({{Slide({{0, "FF0000"}, {1, "FF0000"}}),
                         {"rtf0001",
                          {{0, arquivo},
                           {1, "10"},
                           {2, "10"},
                           {3, "200"},
                           {4, "100"},
                           {5, "FFFFFF"},
                           {6, transparente},
                           {7, "0"}}}}},
                       400, 300);
        Preparar();
        janela->resize(400, 300);
        const QImage imagem = janela->grab().toImage();
        EXPECT_TRUE(testing_images::PixelIs(imagem, 150, 90, esperada, 8))
            << transparente.toStdString();
        janela.reset();
    }
}

// A stranger's project may name any path as a control's file: the page
// shows, with the control empty, whatever the path is.
TEST_F(ControlesDaJanela, AFileThatNeverEndsOrIsTooLargeLeavesItsControlEmpty) {
    const testing_fakes::SpecialFiles arquivos(ArquivoDeControleMaximoBytes);
    struct Caso {
        const char* oque;
        QString caminho;
        QString texto;  // of the memo and the document
    };
    QList<Caso> casos;
    for (const auto& [oque, caminho] : arquivos.refused()) casos.append({oque, caminho, ""});
    casos.append({"a text file", arquivos.plain(), "uno\ndos"});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.oque);
        DefinirPaginas({{Slide(),
                         {"memo0001", {{0, caso.caminho}, {15, "1"}}},
                         {"rtf0001", {{0, caso.caminho}, {11, "1"}}}}},
                       400, 300);
        Preparar();
        auto* memo = qobject_cast<QPlainTextEdit*>(Controle("memo0001"));
        auto* rtf = dynamic_cast<TVexRichEdit*>(Controle("rtf0001"));
        ASSERT_TRUE(memo && rtf);
        EXPECT_TRUE(memo->isVisibleTo(janela.get()));
        EXPECT_EQ(memo->toPlainText(), caso.texto);
        EXPECT_EQ(rtf->toPlainText().trimmed(), caso.texto);
        janela.reset();
    }
}

// The same holds for a list whose items come from a file.
TEST_F(ControlesDaJanela, AListsFileLargerThanAControlTakesGivesNoItems) {
    const testing_fakes::SpecialFiles arquivos(ArquivoDeControleMaximoBytes);
    const std::pair<QString, int> casos[] = {{arquivos.sparse(), 0}, {arquivos.plain(), 2}};
    for (const auto& [caminho, itens] : casos) {
        DefinirPaginas({{Slide(), {"list0001", {{0, caminho}, {13, "1"}}}}}, 400, 300);
        Preparar();
        auto* lista = qobject_cast<QListWidget*>(Controle("list0001"));
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->count(), itens) << caminho.toStdString();
        janela.reset();
    }
}

TEST_F(ControlesDaJanela, TypedTextIsKeptWhenThePageIsLeftAndComesBack) {
    DefinirPaginas({{Slide(), {"edit0001", {{12, "1"}}}}, {Slide()}}, 400, 300);
    Preparar();
    auto* edit = qobject_cast<QLineEdit*>(Controle("edit0001"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "hola");
    EXPECT_EQ(edit->text(), "HOLA");
    IrParaProximaPagina();
    janela->Apresentar();
    IrParaPaginaAnterior();
    janela->Apresentar();
    edit = qobject_cast<QLineEdit*>(Controle("edit0001"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "HOLA");
}

// The window previews every key: a page key typed into a control turns the
// page, and the control still gets what it needs for itself.
TEST_F(ControlesDaJanela, PageKeysReachTheWindowFromEveryControl) {
    const QString documento = pasta.filePath("doc.rtf");
    ASSERT_TRUE(ansi::writeTextFile(documento, {"{\\rtf1 Hola}"}));
    const std::pair<const char*, Qt::Key> casos[] = {
        {"memo0001", Qt::Key_PageDown}, {"list0001", Qt::Key_PageDown},
        {"rtf0001", Qt::Key_PageDown},  {"edit0001", Qt::Key_PageDown},
        {"memo0001", Qt::Key_PageUp},
    };
    for (const auto& [nome, tecla] : casos) {
        SCOPED_TRACE(nome);
        DefinirPaginas({{Slide(),
                         {"memo0001", {{15, "1"}}},
                         {"edit0001", {{14, "1"}}},
                         {"list0001", {{0, "a;b;c"}, {13, "1"}}},
                         {"rtf0001", {{0, documento}, {3, "100"}, {4, "50"}, {7, "1"}}}},
                        {Slide()}},
                       400, 300);
        Preparar();
        QWidget* controle = Controle(nome);
        ASSERT_NE(controle, nullptr);
        QTest::keyClick(controle, tecla);
        EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.UltimaTecla,
                  keys::vkFromQtKey(tecla, Qt::NoModifier));
        if (tecla == Qt::Key_PageDown) {
            janela->Apresentar();
            janela->Apresentar();
            EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
        }
        janela.reset();
    }
}

TEST_F(ControlesDaJanela, ControlsStillGetTheKeysTheyNeed) {
    DefinirPaginas({{Slide(), {"edit0001", {{14, "1"}}}, {"list0001", {{0, "a;b;c"}, {13, "1"}}}}},
                   400, 300);
    Preparar();
    auto* edit = qobject_cast<QLineEdit*>(Controle("edit0001"));
    auto* lista = qobject_cast<QListWidget*>(Controle("list0001"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(lista, nullptr);
    QTest::keyClicks(edit, "ola");
    EXPECT_EQ(edit->text().toLower(), "ola");
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente, 'A');
    lista->setCurrentRow(0);
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente,
              keys::vkFromQtKey(Qt::Key_Down, Qt::NoModifier));
}

// The web view hands the keys its page passed over to its parent once more;
// the key was previewed when the user pressed it, so the second one must not
// run a key-bound action again.
TEST_F(ControlesDaJanela, AKeySentOnceMoreByAControlIsNotPreviewedTwice) {
    DefinirPaginas({{Slide(), {"edit0001", {{14, "1"}}}}}, 400, 300);
    Preparar();
    QWidget* edit = Controle("edit0001");
    ASSERT_NE(edit, nullptr);
    QKeyEvent devolvida(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, "w");
    QCoreApplication::sendEvent(janela.get(), &devolvida);
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente, 0);
    QTest::keyClick(edit, Qt::Key_W);
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente, 'W');
}

TEST_F(ControlesDaJanela, AVideoIsOpenedOnlyWhenVisibleAndShownOnlyWhenOpen) {
    struct Caso {
        QString visivel;
        QString arquivo;
        bool aberto;
    };
    const QString arquivo = pasta.filePath("filme.mp4");
    const Caso casos[] = {
        {"1", arquivo, true},
        {"0", arquivo, false},  // never opened
        {"1", "", false},       // nothing to open: the page goes on
    };
    for (const Caso& caso : casos) {
        DefinirPaginas({{Slide(),
                         {"video0001",
                          {{0, caso.arquivo},
                           {1, "20"},
                           {2, "30"},
                           {3, "160"},
                           {4, "120"},
                           {5, "1"},
                           {7, caso.visivel}}}}},
                       400, 300);
        Preparar();
        EXPECT_EQ(Video().opened.isEmpty(), caso.visivel == "0");
        EXPECT_EQ(janela->panAVI->isVisibleTo(janela.get()), caso.aberto);
        EXPECT_EQ(Video().mode() == platform::MediaPlayer::Mode::Playing, caso.aberto);
        if (caso.aberto) {
            EXPECT_EQ(janela->panAVI->geometry(), QRect(20, 30, 160, 120));
            EXPECT_EQ(Video().display, janela->panAVI);
        }
        janela.reset();
        midia.made.clear();
    }
}

TEST_F(ControlesDaJanela, AVideoWithoutAutoplayWaitsOnItsFirstFrame) {
    DefinirPaginas({{Slide(), {"video0001", {{0, pasta.filePath("f.mp4")}, {5, "0"}, {7, "1"}}}}},
                   400, 300);
    Preparar();
    EXPECT_TRUE(janela->panAVI->isVisibleTo(janela.get()));
    EXPECT_EQ(Video().mode(), platform::MediaPlayer::Mode::Stopped);
    EXPECT_EQ(Video().stops, 1);  // the real device shows the frame it stops on
    EXPECT_EQ(Video().positionMs(), 0);
    EXPECT_EQ(Video().plays, 0);
}

TEST_F(ControlesDaJanela, TheVideoRepeatsOrAdvancesThePageAtItsEnd) {
    for (const bool sinal : {false, true}) {
        DefinirPaginas({{Slide({{17, sinal ? "4" : "0"}}),
                         {"video0001", {{0, pasta.filePath("f.mp4")}, {5, "1"}, {6, "1"}}}},
                        {Slide()}},
                       400, 300);
        Preparar();
        Video().finish();
        janela->Apresentar();
        janela->Apresentar();
        EXPECT_EQ(Modelo.Vista.PaginaAtual, sinal ? 1 : 0);
        if (!sinal) {
            EXPECT_EQ(Video().plays, 2);
        }
        janela.reset();
        midia.made.clear();
    }
}

// Without an address the web control stays empty and the engine unloaded.
TEST_F(ControlesDaJanela, TheLastBrowserOfAPagePlacesTheWebPanelWithItsBars) {
    for (const QString& visivel : {QString("1"), QString("0")}) {
        DefinirPaginas({{Slide(),
                         {"browser0001", {{1, "5"}, {2, "5"}, {8, "1"}, {9, "1"}}},
                         {"browser0002",
                          {{1, "40"},
                           {2, "50"},
                           {3, "200"},
                           {4, "150"},
                           {5, "00FF00"},
                           {8, "0"},
                           {9, "1"},
                           {11, visivel}}}}},
                       400, 300);
        Preparar();
        TPainelDoBrowser& painel = *janela->panWB;
        EXPECT_EQ(painel.geometry(), QRect(40, 50, 200, 150));
        EXPECT_FALSE(painel.tbrWB->isVisibleTo(&painel));
        EXPECT_TRUE(painel.stbWB->isVisibleTo(&painel));
        EXPECT_EQ(painel.stbWB->palette().color(QPalette::Window), QColor(0, 255, 0));
        EXPECT_EQ(painel.isVisibleTo(janela.get()), visivel == "1");
        janela.reset();
    }
}

// The loaded document gets a double border for "Contorno" 1 only, and every
// zoom index from 4 on zooms to 2.
TEST_F(ControlesDaJanela, TheBrowsersBorderAndZoomReachTheLoadedDocument) {
    testing_fakes::FakeWebEngineFactory motor;
    struct Caso {
        const char* contorno;
        const char* zoom;
        const char* borda;
        const char* fator;
    };
    const Caso casos[] = {
        {"1", "0", "double", "0.25"},
        {"0", "4", "none", "2"},
        {"2", "5", "none", "2"},
        {"1", "9", "double", "2"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.contorno) + "/" + caso.zoom);
        DefinirPaginas(
            {{Slide(),
              {"browser0001",
               {{0, "about:blank"}, {6, caso.contorno}, {7, caso.zoom}, {10, "1"}, {11, "1"}}}}},
            400, 300);
        Preparar();
        ASSERT_FALSE(motor.made.isEmpty());
        testing_fakes::FakeWebEngineView& vista = *motor.made.last();
        vista.scripts.clear();
        vista.finishLoading();
        const QString scripts = vista.scripts.join(u'\n');
        EXPECT_TRUE(scripts.contains(QString("\"border-style\",\"%1\"").arg(caso.borda)))
            << scripts.toStdString();
        EXPECT_TRUE(scripts.contains(QString("\"zoom\",\"%1\"").arg(caso.fator)))
            << scripts.toStdString();
        janela.reset();
    }
}

TEST_F(ControlesDaJanela, TheBrowsersOwnPrintButtonTellsAFailure) {
    testing_fakes::FakeWebEngineFactory motor;
    testing_fakes::FakeModalHost caixas;
    DefinirPaginas({{Slide(), {"browser0001", {{0, "about:blank"}, {8, "1"}, {11, "1"}}}}}, 400,
                   300);
    Preparar();
    ASSERT_FALSE(motor.made.isEmpty());
    motor.made.last()->printable = false;
    QAction* imprimir = nullptr;
    for (QAction* acao : janela->panWB->tbrWB->actions())
        if (acao->text() == "Imprimir") imprimir = acao;
    ASSERT_NE(imprimir, nullptr);
    imprimir->trigger();
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].title, "Error");
    EXPECT_EQ(caixas.asked[0].text, QString::fromUtf8("El funcionamiento no acabó con el éxito."));
}

// A page key that turns the page is the presentation's alone: the web page
// does not scroll as well. Where the page may not go that way, and for the
// other keys, the document gets them.
TEST_F(ControlesDaJanela, AKeyThatTurnsThePageNeverReachesTheWebPage) {
    testing_fakes::FakeWebEngineFactory motor;
    constexpr int CampoNavegacao = 14;
    const TPagina comBrowser{Slide({{CampoNavegacao, "2"}}),
                             {"browser0001", {{0, "about:blank"}, {11, "1"}}}};
    DefinirPaginas({comBrowser, comBrowser, {Slide()}}, 400, 300);
    Preparar();
    ASSERT_FALSE(motor.made.isEmpty());
    testing_fakes::FakeWebEngineView* documento = motor.made.last();
    QTest::keyClick(documento, Qt::Key_PageUp);
    QTest::keyClick(documento, Qt::Key_Down);
    QTest::keyClick(documento, Qt::Key_PageDown);
    janela->Apresentar();
    janela->Apresentar();
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    EXPECT_EQ(documento->keys, (QList<int>{Qt::Key_PageUp, Qt::Key_Down}));
}

TEST(OperacoesDeMidia, PauseResumesAndTheRewindsGoBackToTheStart) {
    testing_fakes::FakeMediaPlayer midia;
    ExecutarOperacaoDeMidia(nullptr, midia, MidiaAbrirETocar, "/tmp/x.mp4");
    EXPECT_EQ(midia.mode(), platform::MediaPlayer::Mode::Playing);
    ExecutarOperacaoDeMidia(nullptr, midia, MidiaPausar, {});
    EXPECT_EQ(midia.mode(), platform::MediaPlayer::Mode::Paused);
    ExecutarOperacaoDeMidia(nullptr, midia, MidiaPausar, {});
    EXPECT_EQ(midia.mode(), platform::MediaPlayer::Mode::Playing);
    ExecutarOperacaoDeMidia(nullptr, midia, MidiaAvancar, {});
    ExecutarOperacaoDeMidia(nullptr, midia, 12, {});
    EXPECT_EQ(midia.positionMs(), 160);
    ExecutarOperacaoDeMidia(nullptr, midia, MidiaRecuar, {});
    EXPECT_EQ(midia.positionMs(), 80);
    ExecutarOperacaoDeMidia(nullptr, midia, MidiaVoltarEParar, {});
    EXPECT_EQ(midia.positionMs(), 0);
    EXPECT_EQ(midia.mode(), platform::MediaPlayer::Mode::Stopped);
    ExecutarOperacaoDeMidia(nullptr, midia, MidiaFechar, {});
    EXPECT_FALSE(midia.isOpen());
}

TEST_F(ControlesDaJanela, QueuedControlsAreMadeAfterTheTransitionAndMissingFilesMakeNone) {
    QImage figura(80, 60, QImage::Format_RGB32);
    figura.fill(Qt::red);
    const QString arquivo = pasta.filePath("figura.png");
    ASSERT_TRUE(figura.save(arquivo));
    DefinirPaginas({{Slide(),
                     {"pan0001", {{0, arquivo}, {3, "40"}, {4, "30"}, {8, "1"}}},
                     {"pan0002", {{0, pasta.filePath("falta.png")}, {8, "1"}}},
                     {"viewer0001", {{0, pasta.filePath("falta.pdf")}, {5, "1"}}}}},
                   400, 300);
    Preparar();
    EXPECT_TRUE(janela->Filas.Pan.size() == 2 && janela->Filas.Viewer.size() == 1);
    ASSERT_NE(Controle("pan0001"), nullptr);
    EXPECT_TRUE(Controle("pan0001")->isVisibleTo(janela.get()));
    EXPECT_EQ(Controle("pan0002"), nullptr);
    EXPECT_EQ(Controle("viewer0001"), nullptr);
}

// Flash controls come from their queue after the transition, from the
// last entry to the first; only a visible movie starts the engine.
TEST_F(ControlesDaJanela, FlashMoviesAreMadeFromTheirQueueAfterTheTransition) {
    testing_fakes::FakeWebEngineFactory motor;
    platform::setFlashPlayerFolder(pasta.filePath("ruffle/"));
    const QString filme = pasta.filePath("filme.swf");
    QFile arquivo(filme);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("FWS");
    arquivo.close();
    DefinirPaginas(
        {{Slide(),
          {"flash0001", {{0, filme}, {1, "10"}, {2, "20"}, {3, "100"}, {4, "80"}, {12, "1"}}},
          {"flash0002", {{0, pasta.filePath("falta.swf")}, {12, "1"}}},
          {"flash0003", {{0, filme}, {12, "0"}}}}},
        400, 300);
    Preparar();
    EXPECT_EQ(janela->Filas.Flash.size(), 3);
    QStringList nomes;
    for (const QPointer<QWidget>& controle : janela->Controles.Flash.Controles)
        nomes.append(controle->objectName());
    EXPECT_EQ(nomes, QStringList({"flash0003", "flash0001"}));
    EXPECT_EQ(Controle("flash0001")->geometry(), QRect(10, 20, 100, 80));
    EXPECT_TRUE(Controle("flash0001")->isVisibleTo(janela.get()));
    EXPECT_FALSE(Controle("flash0003")->isVisibleTo(janela.get()));
    EXPECT_EQ(motor.made.size(), 1);
    janela.reset();
    platform::setFlashPlayerFolder(QString());
}

TEST(FilaDeObjetos, AnEntrySplitsBackIntoItsFieldsAndName) {
    const QStringList campos = {"@projectdir@/a.swf", "10", "", "0", "x y"};
    const QString entrada = EntradaDaFila(campos, "flash0001");
    EXPECT_EQ(entrada, "@projectdir@/a.swf|10||0|x y|flash0001|");
    const TEntradaDaFila lida = LerEntradaDaFila(entrada);
    EXPECT_EQ(lida.Campos, campos);
    EXPECT_EQ(lida.Nome, "flash0001");
    EXPECT_EQ(lida.Inteiro(1), 10);
}

TEST(PainelDeImagem, APictureDragsOnlyWithinItsLimits) {
    QTemporaryDir pasta;
    struct Caso {
        QSize figura;
        QPoint arrasto;   // far past every limit
        QPoint esperado;  // where the picture stops
        bool cursorDeMover;
    };
    const Caso casos[] = {
        {{800, 600}, {-1000, -1000}, {-400, -300}, true},
        {{800, 600}, {1000, 1000}, {0, 0}, true},
        {{300, 600}, {-1000, -1000}, {0, -300}, true},  // vertically only
        {{200, 100}, {-1000, -1000}, {0, 0}, false},    // smaller: stays
    };
    for (const Caso& caso : casos) {
        QImage figura(caso.figura, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        const QString arquivo = pasta.filePath(
            QString("f%1x%2.png").arg(caso.figura.width()).arg(caso.figura.height()));
        ASSERT_TRUE(figura.save(arquivo));
        TVexPanImage painel;
        painel.resize(400, 300);
        painel.CarregarImagem(arquivo);
        QLabel* interna = painel.ImagemInterna();
        ASSERT_NE(interna, nullptr);
        EXPECT_EQ(interna->cursor().shape(),
                  caso.cursorDeMover ? Qt::SizeAllCursor : Qt::ArrowCursor);
        QTest::mousePress(interna, Qt::LeftButton, {}, QPoint(100, 100));
        QMouseEvent movimento(QEvent::MouseMove, QPointF(100, 100) + QPointF(caso.arrasto),
                              interna->mapToGlobal(QPointF(100, 100) + QPointF(caso.arrasto)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(interna, &movimento);
        QTest::mouseRelease(interna, Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_EQ(interna->pos(), caso.esperado) << caso.figura.width();
        // The same file again keeps the position.
        painel.CarregarImagem(arquivo + "  ");
        EXPECT_EQ(interna->pos(), caso.esperado);
    }
}

}  // namespace
