/*
 * Checks how a set of chosen navigation buttons becomes objects on a page, with their pictures,
 * positions, hints and script files. Some tests go through the dialog with Exibir, others hand a
 * TBotoesDefsEstrut straight to InserirBotoesPersonalizados; both paths return the name of the
 * last button inserted. The results are read back from the page by object name and from the script
 * files that the button's fields point to. Buttons are inserted from the highest table index down,
 * so button0001 belongs to the last chosen entry.
 */
#include "editor/dialogs/mBotoes.h"

#include "core/kinds/mObjbutton.h"
#include "tests/editor/editordeteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmBotoes>;
namespace B = CampoButton;
// Positions of stored button fields that the tests read by number. The first holds the hint text
// itself; the other two hold the path of a script file, or nothing when there is no action.
constexpr int CampoDaDica = 15;
constexpr int CampoDoClique = 20;
constexpr int CampoDaEntrada = 21;

// The order agrees with the indexes of Botoes and sbtBotoes used below: 0 is exit, 3 is pageprev,
// 13 is videostop.
const char* const Figuras[] = {"exit",      "pagefirst", "pagelast",   "pageprev",  "pagenext",
                               "return",    "find",      "print",      "nosound",   "explore",
                               "videoprev", "videoplay", "videopause", "videostop", "videonext"};

// A 400 x 300 page and the clip-art's button pictures of 30 x 29 in both
// styles.
class BotoesPersonalizados : public EditorDeTeste {
protected:
    void SetUp() override {
        EditorDeTeste::SetUp();
        PastasDoPrograma.PastaDeClipart = Pasta("clipart");
        AbrirPaginaBranca("navegar.vxp", {});
        for (const char* prefixo : {"bt_p1_", "bz_p1_"})
            for (const char* figura : Figuras) {
                QImage imagem(30, 29, QImage::Format_RGB32);
                imagem.fill(Qt::yellow);
                // A failed save ends SetUp here, before the sound file is written.
                ASSERT_TRUE(imagem.save(Pasta("clipart/btn") + prefixo + figura + ".bmp"));
            }
        som = Pasta("sons") + "mi sonido.wav";
        EscreverArquivo(som, "RIFF-entrar");
    }
    // Runs the dialog once under a host that lives only for this call. The result is the last
    // inserted button's name, or an empty string after Cancel.
    QString Exibir(const std::function<void(TfrmBotoes&)>& dirigir) {
        Conduzir host(dirigir, &caixas);
        return ExibirBotoesPersonalizados(estado);
    }
    // An object that is not on the page gives default fields instead of a failure, so a test that
    // expects an empty field should also establish that the button exists.
    static TCamposDoObjeto Campos(const QString& nome) {
        return LerObjeto(0, nome).value_or(TCamposDoObjeto());
    }
    // An unreadable file is reported with its path, but the test goes on with whatever lines were
    // obtained.
    static QStringList Linhas(const QString& arquivo) {
        QStringList linhas;
        EXPECT_TRUE(ansi::readTextFile(arquivo, linhas)) << arquivo.toStdString();
        return linhas;
    }
    // Pads the number with zeros to four digits, so 3 gives "button0003".
    static QString Botao(int n) { return QStringLiteral("button%1").arg(n, 4, 10, QChar(u'0')); }
    static void ExpectIguais(const TBotoesDefsEstrut& a, const TBotoesDefsEstrut& b) {
        EXPECT_EQ(a.Botoes, b.Botoes);
        EXPECT_EQ(a.Estilo, b.Estilo);
        EXPECT_EQ(a.Posicao, b.Posicao);
        EXPECT_EQ(a.ArquivoDeSom, b.ArquivoDeSom);
        EXPECT_EQ(a.InserirDicas, b.InserirDicas);
    }
    QString som;
};

TEST_F(BotoesPersonalizados, ThreeButtonsOnTheFooterGetTheirPicturesPlacesAndActions) {
    // The answer to the file prompt has to be ready beforehand, since the click on sbtProcurarSom
    // happens while the dialog is running.
    EscolherArquivo(som);
    const QString ultimo = Exibir([](TfrmBotoes& form) {
        EXPECT_EQ(form.windowTitle(), "Botones Personalizados");
        EXPECT_EQ(form.cmbPosicao->currentIndex(), 1);  // the footer by default
        EXPECT_FALSE(form.sbtBotoes[0]->icon().isNull());
        for (const int b : {0, 3, 4}) QTest::mouseClick(form.sbtBotoes[b], Qt::LeftButton);
        QTest::mouseClick(form.sbtProcurarSom, Qt::LeftButton);
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    EXPECT_EQ(ultimo, Botao(3));
    EXPECT_TRUE(estado.ProjetoModificado);
    struct Esperado {
        const char* figura;
        int esquerda;
        const char* dica;
        QStringList clique;
    };
    // Laid out from the right end of the footer, reading in table order.
    const Esperado esperados[] = {
        {"bt_p1_pagenext.bmp", 360, "Página siguiente", {"GotoNextPage()"}},
        {"bt_p1_pageprev.bmp", 320, "Página anterior", {"GotoPreviousPage()"}},
        {"bt_p1_exit.bmp", 280, "Salir", {"Exit()"}},
    };
    const QString dados = Projeto().PastaDeDados;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TCamposDoObjeto campos = Campos(Botao(i + 1));
        // The stored path lies in the project's data folder, not in the clip-art folder the
        // picture came from.
        EXPECT_EQ(campos.Campo(B::Arquivo), dados + esperados[i].figura);
        // The first button ends 10 short of the right edge, 400 - 30 - 10 = 360, and each next one
        // moves left by its width plus a gap of 10, giving 320 and 280.
        EXPECT_EQ(campos.Inteiro(B::Esquerda), esperados[i].esquerda);
        EXPECT_EQ(campos.Inteiro(B::Topo), 300 - 29 - 10);
        EXPECT_EQ(campos.Inteiro(B::Largura), 30);
        EXPECT_EQ(campos.Inteiro(B::Altura), 29);
        EXPECT_EQ(campos.Campo(CampoDaDica), QString::fromUtf8(esperados[i].dica));
        EXPECT_EQ(Linhas(campos.Campo(CampoDoClique)), esperados[i].clique);
        EXPECT_EQ(Linhas(campos.Campo(CampoDaEntrada)),
                  QStringList({"SoundPlay(datadir() & \"mi sonido.wav\", 1, 2)"}));
    }
    EXPECT_FALSE(VerificarObjetoNaPagina(0, Botao(4)));
    EXPECT_EQ(Conteudo(dados + "mi sonido.wav"), "RIFF-entrar");

    // The choices are kept for the next time, the sound as copied.
    EXPECT_TRUE(estado.BotoesDefs.Botoes[0] && estado.BotoesDefs.Botoes[3] &&
                estado.BotoesDefs.Botoes[4]);
    EXPECT_EQ(std::count(estado.BotoesDefs.Botoes.begin(), estado.BotoesDefs.Botoes.end(), true),
              3);
    EXPECT_EQ(estado.BotoesDefs.ArquivoDeSom, dados + "mi sonido.wav");

    // One undo step takes all three away.
    DesfazerAlteracao(estado);
    // The first inserted button is the telling one: an undo that took back only the last insertion
    // would leave it in place.
    EXPECT_FALSE(VerificarObjetoNaPagina(0, Botao(1)));
}

TEST_F(BotoesPersonalizados, StyleAndEdgePlaceTheRowAndPickThePictures) {
    struct Caso {
        int estilo, posicao;
        QPoint primeiro, segundo;
        const char* figura;
    };
    // Edge 0 is a row along the top, filled from the right. Edges 2 and 3 are columns at the left
    // and right, filled upwards from the bottom: 300 - 29 - 10 = 261, then 261 - 29 - 10 = 222.
    // Style 0 takes the bt_p1_ pictures and style 1 the bz_p1_ ones.
    const Caso casos[] = {
        {0, 0, {360, 10}, {320, 10}, "bt_p1_videonext.bmp"},
        {1, 2, {10, 261}, {10, 222}, "bz_p1_videonext.bmp"},
        {1, 3, {360, 261}, {360, 222}, "bz_p1_videonext.bmp"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.posicao);
        // A fresh page for each case makes the numbering start again at button0001.
        AbrirPaginaBranca("navegar.vxp", {});
        TBotoesDefsEstrut defs;
        // Entry 14 is inserted first, so the first button shows videonext and the second runs
        // VideoStop().
        defs.Botoes[13] = defs.Botoes[14] = true;
        defs.Estilo = uint8_t(caso.estilo);
        defs.Posicao = uint8_t(caso.posicao);
        defs.InserirDicas = false;
        EXPECT_EQ(InserirBotoesPersonalizados(estado, defs), Botao(2));
        const TCamposDoObjeto primeiro = Campos(Botao(1));
        EXPECT_EQ(QFileInfo(primeiro.Campo(B::Arquivo)).fileName(), caso.figura);
        EXPECT_EQ(QPoint(primeiro.Inteiro(B::Esquerda), primeiro.Inteiro(B::Topo)), caso.primeiro);
        const TCamposDoObjeto segundo = Campos(Botao(2));
        EXPECT_EQ(QPoint(segundo.Inteiro(B::Esquerda), segundo.Inteiro(B::Topo)), caso.segundo);
        EXPECT_EQ(primeiro.Campo(CampoDaDica), "");
        EXPECT_EQ(Linhas(segundo.Campo(CampoDoClique)), QStringList({"VideoStop()"}));
        EXPECT_EQ(primeiro.Campo(CampoDaEntrada), "");  // no sound chosen
    }
}

TEST_F(BotoesPersonalizados, TheChoicesRoundTripThroughTheDialog) {
    TBotoesDefsEstrut defs;
    defs.Botoes[1] = defs.Botoes[8] = defs.Botoes[12] = true;
    defs.Estilo = 1;
    defs.Posicao = 3;
    defs.ArquivoDeSom = "no_existe.wav";  // stored as typed
    defs.InserirDicas = false;
    estado.BotoesDefs = defs;
    Exibir([](TfrmBotoes& form) {
        EXPECT_TRUE(form.sbtBotoes[8]->isChecked());
        EXPECT_FALSE(form.sbtBotoes[0]->isChecked());
        EXPECT_EQ(form.cmbEstilo->currentIndex(), 1);
        EXPECT_EQ(form.cmbPosicao->currentIndex(), 3);
        EXPECT_EQ(form.edtSom->text(), "no_existe.wav");
        EXPECT_FALSE(form.chkDicas->isChecked());
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    ExpectIguais(estado.BotoesDefs, defs);
    // Entries 12, 8 and 1 are inserted in that order, so the second button is entry 8, whose click
    // script has one line for each of three SoundStop calls.
    EXPECT_EQ(Linhas(Campos(Botao(2)).Campo(CampoDoClique)),
              QStringList({"SoundStop(1)", "SoundStop(2)", "SoundStop(3)"}));
    EXPECT_EQ(Campos(Botao(1)).Campo(CampoDaEntrada), "");  // a missing sound plays nothing
}

// With the clip-art the build draws beside the programs every button of
// the dialog shows its picture, in both styles.
TEST_F(BotoesPersonalizados, TheShippedClipArtShowsEveryButtonsPictureInBothStyles) {
    // Replaces the folder set in SetUp before the dialog opens, so the plain test pictures cannot
    // satisfy the checks.
    PastasDoPrograma.PastaDeClipart = QStringLiteral(VEX_PASTA_DO_CLIPART);
    Exibir([](TfrmBotoes& form) {
        for (int estilo = 0; estilo <= 1; ++estilo) {
            // Style 0 is already selected on the first pass, which therefore checks the pictures
            // loaded at opening; the second pass checks those loaded by the change.
            form.cmbEstilo->setCurrentIndex(estilo);
            for (QToolButton* botao : form.sbtBotoes) {
                EXPECT_FALSE(botao->icon().isNull()) << botao->objectName().toStdString();
                EXPECT_TRUE(botao->text().isEmpty()) << botao->objectName().toStdString();
            }
        }
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    });
}

TEST_F(BotoesPersonalizados, CancelChangesNothing) {
    const TBotoesDefsEstrut antes = estado.BotoesDefs;
    const QStringList objetos = Modelo.Documento.ListaDePropriedades;
    const QString nome = Exibir([](TfrmBotoes& form) {
        // A button and the position are changed first, so that Cancel has something to discard.
        QTest::mouseClick(form.sbtBotoes[0], Qt::LeftButton);
        form.cmbPosicao->setCurrentIndex(0);
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    });
    EXPECT_EQ(nome, "");
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, objetos);
    EXPECT_FALSE(estado.ProjetoModificado);
    ExpectIguais(estado.BotoesDefs, antes);
}

TEST_F(BotoesPersonalizados, ASoundWhoseNameWouldEndTheScriptTextIsNotPlayed) {
    const QString dados = Projeto().PastaDeDados;
    TBotoesDefsEstrut defs;
    defs.Botoes[0] = true;
    // Inside the quoted argument of SoundPlay, the quote and parenthesis in this name would close
    // the text and the call early. The file does exist, so the empty entry action comes from the
    // name and not from a missing sound.
    defs.ArquivoDeSom = dados + "a\").wav";
    EscreverArquivo(defs.ArquivoDeSom, "RIFF");
    EXPECT_EQ(InserirBotoesPersonalizados(estado, defs), Botao(1));
    EXPECT_EQ(Campos(Botao(1)).Campo(CampoDaEntrada), "");
}

TEST_F(BotoesPersonalizados, AMissingPictureIsToldAndTheOthersAreInserted) {
    ASSERT_TRUE(QFile::remove(Pasta("clipart/btn") + "bt_p1_find.bmp"));
    TBotoesDefsEstrut defs;
    defs.Botoes[5] = defs.Botoes[6] = true;
    // Entry 6, whose picture is gone, comes before entry 5. It uses up no number, so the return
    // button still becomes button0001.
    EXPECT_EQ(InserirBotoesPersonalizados(estado, defs), Botao(1));
    EXPECT_EQ(Titulos(), QStringList({"Error"}));
    EXPECT_EQ(Linhas(Campos(Botao(1)).Campo(CampoDoClique)), QStringList({"ReturnToPage()"}));
    EXPECT_FALSE(VerificarObjetoNaPagina(0, Botao(2)));
}

}  // namespace
