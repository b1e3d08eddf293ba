#include "core/kinds/mObjcontroles.h"

#include "core/kinds/mObjedit.h"
#include "core/kinds/mObjgif.h"
#include "core/kinds/mObjlist.h"
#include "core/kinds/mObjmemo.h"
#include "core/kinds/mObjrtf.h"
#include "core/mObjstore.h"
#include "platform/ansi.h"
#include "support/VexRichEdit.h"
#include "tests/common/fakes.h"
#include "tests/common/logcapture.h"

#include <gtest/gtest.h>

#include <gif_lib.h>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One object of each control kind on page 0, its line given by the test.
class ControlesDaPagina : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        ASSERT_TRUE(pasta.isValid());
    }
    void TearDown() override { LiberarObjetosGlobais(); }

    // Puts the object's line on the page and reads it into the field list.
    void Objeto(const QString& nome, const QString& campos) {
        Modelo.Documento.ListaDePaginas = {"slide;" + nome + ";"};
        Modelo.Documento.ListaDePropriedades = {"00000:slide=FFFFFF|",
                                                "00000:" + nome + "=" + campos};
        ASSERT_TRUE(LerCamposDoObjeto(nome));
    }
    QString Arquivo(const QString& nome, const QStringList& linhas) {
        const QString caminho = pasta.filePath(nome);
        EXPECT_TRUE(ansi::writeTextFile(caminho, linhas));
        return caminho;
    }

    QTemporaryDir pasta;
    QWidget janela;
};

TEST_F(ControlesDaPagina, EachControlTakesItsCharacterOfTheVisibilityString) {
    struct Caso {
        QString visibilidades;
        int controles;
        QString esperado;  // one character a control: "1" shown
    };
    const Caso casos[] = {
        {"01", 2, "01"},
        {"10", 2, "10"},
        {"1", 3, "100"},  // beyond the string: hidden
        {"", 1, "0"},
    };
    for (const Caso& caso : casos) {
        TControlesDoTipo tipo{QStringLiteral("memo")};
        for (int i = 0; i < caso.controles; ++i) {
            auto* controle = new QWidget(&janela);
            controle->hide();
            tipo.Adicionar(controle, QStringLiteral("memo%1").arg(i + 1),
                           caso.visibilidades.mid(i, 1));
        }
        tipo.Exibir(QStringLiteral("slide;memo0001;"));
        QString visto;
        for (QWidget* controle : tipo.Controles)
            visto += controle->isVisibleTo(&janela) ? "1" : "0";
        EXPECT_EQ(visto, caso.esperado) << caso.visibilidades.toStdString();
        tipo.Excluir();
        EXPECT_TRUE(tipo.Controles.isEmpty());
        EXPECT_TRUE(tipo.Visibilidades.isEmpty());
    }
}

TEST_F(ControlesDaPagina, APageWithoutTheKindWordShowsNothing) {
    TControlesDoTipo tipo{QStringLiteral("edit")};
    auto* controle = new QWidget(&janela);
    controle->hide();
    tipo.Adicionar(controle, "edit0001", "1");
    tipo.Exibir(QStringLiteral("slide;memo0001;"));
    EXPECT_FALSE(controle->isVisibleTo(&janela));
}

TEST_F(ControlesDaPagina, ListItemsComeFromTheFieldOrFromTheFileItNames) {
    const QString arquivo = Arquivo("itens.txt", {"uno", "dos"});
    EXPECT_EQ(ItensDaLista("a;b;c"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(ItensDaLista("  " + arquivo + "  "), QStringList({"uno", "dos"}));
    EXPECT_EQ(ItensDaLista(pasta.filePath("falta.txt")), QStringList{pasta.filePath("falta.txt")});

    Objeto("list0001", "a;b;c|10|20|100|80|Arial|10|0|000000|FFFFFF|1|1|0|1||");
    TControlesDaPagina controles;
    CriarObjetoList(janela, "list0001", CamposDoObjetoAtual(), controles.List,
                    [](const QString&) {});
    auto* lista = qobject_cast<QListWidget*>(controles.List.Controle("list0001"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->geometry(), QRect(10, 20, 100, 80));
    EXPECT_EQ(controles.TextoDoControle("list0001"), "a\r\nb\r\nc");
    EXPECT_EQ(controles.List.Visibilidades, "1");
}

TEST_F(ControlesDaPagina, AClickOnAnyItemRunsTheListsActionOnlyWhenItHasOne) {
    for (const QString& acao : {QString(), QStringLiteral("accion.txt")}) {
        Objeto("list0001", "a;b|0|0|100|80|Arial|10|0|000000|FFFFFF|1|0|0|1|" + acao + "|");
        TControlesDaPagina controles;
        QStringList executadas;
        CriarObjetoList(janela, "list0001", CamposDoObjetoAtual(), controles.List,
                        [&](const QString& nome) {
                            if (const QString a = AcaoDaLista(nome); !a.isEmpty())
                                executadas.append(a);
                        });
        auto* lista = qobject_cast<QListWidget*>(controles.List.Controle("list0001"));
        ASSERT_NE(lista, nullptr);
        janela.show();
        lista->show();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(1)).center());
        EXPECT_EQ(executadas, acao.isEmpty() ? QStringList() : QStringList{acao});
    }
}

TEST_F(ControlesDaPagina, AnEditKeepsTheLetterCaseAndTheMaximumLength) {
    struct Caso {
        QString caracteres;
        QString maximo;
        QString esperado;
    };
    const Caso casos[] = {
        {"1", "0", "HOLA MUNDO"},  // 0: no limit
        {"2", "0", "hola mundo"},
        {"0", "4", "HoLa"},
    };
    for (const Caso& caso : casos) {
        Objeto("edit0001", "|0|0|150|25|Arial|10|0|000000|FFFFFF|1|" + caso.maximo + "|" +
                               caso.caracteres + "|0|1|");
        TControlesDaPagina controles;
        CriarObjetoEdit(janela, "edit0001", CamposDoObjetoAtual(), controles.Edit);
        auto* edit = qobject_cast<QLineEdit*>(controles.Edit.Controle("edit0001"));
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, "HoLa Mundo");
        EXPECT_EQ(controles.TextoDoControle("edit0001"), caso.esperado);
        // A text put back, as the run does when the page comes again.
        controles.DefinirTextoDoControle("edit0001", "HoLa Mundo");
        EXPECT_EQ(edit->text(), caso.esperado);
    }
}

TEST_F(ControlesDaPagina, AMemoShowsItsFileAndAnUnreadableOneIsEmpty) {
    const QString arquivo = Arquivo("notas.txt", {"primera", "segunda"});
    for (const auto& [campo, texto] :
         {std::pair{arquivo, QString("primera\r\nsegunda")}, {pasta.filePath("no.txt"), ""}}) {
        Objeto("memo0001", campo + "|5|6|150|150|Arial|10|0|0|000000|FFFFFF|1|1|3|1|0|");
        TControlesDaPagina controles;
        CriarObjetoMemo(janela, "memo0001", CamposDoObjetoAtual(), controles.Memo);
        auto* memo = qobject_cast<QPlainTextEdit*>(controles.Memo.Controle("memo0001"));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(controles.TextoDoControle("memo0001"), texto);
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(controles.Memo.Visibilidades, "0");
    }
}

// A memo typed without a file is made empty, and nothing reaches standard
// error each time its page shows.
TEST_F(ControlesDaPagina, AMemoWithoutAFileIsEmptyAndWarnsOfNothing) {
    Objeto("memo0001", "|5|6|150|150|Arial|10|0|0|000000|FFFFFF|1|1|3|1|1|");
    TControlesDaPagina controles;
    const testing_fakes::LogCapture registro;
    CriarObjetoMemo(janela, "memo0001", CamposDoObjetoAtual(), controles.Memo);
    ASSERT_NE(controles.Memo.Controle("memo0001"), nullptr);
    EXPECT_EQ(controles.TextoDoControle("memo0001"), "");
    EXPECT_EQ(registro.warnings("default").join(u'\n').toStdString(), "");
}

TEST_F(ControlesDaPagina, ATransparentDocumentIsKnownByItsPrefix) {
    const QString arquivo = Arquivo("doc.rtf", {"{\\rtf1 Hola}"});
    for (const auto& [transparente, nome] :
         {std::pair{QString("0"), QString("rtf0001")}, {QString("1"), QString("t_rtf0001")}}) {
        Objeto("rtf0001", arquivo + "|0|0|150|150|FFFFFF|" + transparente + "|1|1|0|1|1|");
        TControlesDaPagina controles;
        CriarObjetoRtf(janela, "rtf0001", CamposDoObjetoAtual(), controles.Rtf);
        QWidget* rtf = controles.Rtf.Controle(nome);
        ASSERT_NE(rtf, nullptr) << nome.toStdString();
        EXPECT_TRUE(qobject_cast<QTextEdit*>(rtf)->toPlainText().contains("Hola"));
    }
}

TEST_F(ControlesDaPagina, AClickedLinkOpensOnlyWebMailAndFtpAddresses) {
    testing_fakes::FakeLauncher lancador;
    Objeto("rtf0001", Arquivo("doc.rtf", {"{\\rtf1 Hola}"}) + "|0|0|150|150|FFFFFF|0|1|1|0|1|1|");
    TControlesDaPagina controles;
    CriarObjetoRtf(janela, "rtf0001", CamposDoObjetoAtual(), controles.Rtf);
    auto* rtf = dynamic_cast<TVexRichEdit*>(controles.Rtf.Controle("rtf0001"));
    ASSERT_TRUE(rtf && rtf->OnURLClick);
    for (const char* endereco : {"ftp://example.com/f", "file:///etc/passwd", "www.example.com"})
        rtf->OnURLClick(endereco, 0);
    EXPECT_EQ(lancador.opened, QStringList({"ftp://example.com/f", "http://www.example.com"}));
}

// A GIF of three 4 x 4 frames, red, green and blue, each shown for
// delayCs hundredths of a second, played once (no loop extension).
bool EscreverGifAnimado(const QString& caminho, int atrasoCs) {
    int erro = 0;
    GifFileType* gif = EGifOpenFileName(caminho.toLocal8Bit().constData(), false, &erro);
    if (!gif) return false;
    GifColorType cores[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    ColorMapObject* mapa = GifMakeMapObject(4, cores);
    bool ok = EGifPutScreenDesc(gif, 4, 4, 2, 0, mapa) == GIF_OK;
    for (GifPixelType cor = 0; cor < 3 && ok; ++cor) {
        const GraphicsControlBlock controle{DISPOSAL_UNSPECIFIED, false, atrasoCs,
                                            NO_TRANSPARENT_COLOR};
        GifByteType extensao[4];
        EGifGCBToExtension(&controle, extensao);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extensao) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, 4, 4, false, nullptr) == GIF_OK;
        GifPixelType linha[4] = {cor, cor, cor, cor};
        for (int y = 0; y < 4 && ok; ++y) ok = EGifPutLine(gif, linha, 4) == GIF_OK;
    }
    GifFreeMapObject(mapa);
    return EGifCloseFile(gif, &erro) == GIF_OK && ok;
}

TEST_F(ControlesDaPagina, AnAnimatedGifAdvancesByItsDelaysAndSpeed) {
    const QString arquivo = pasta.filePath("anim.gif");
    ASSERT_TRUE(EscreverGifAnimado(arquivo, 30));
    struct Caso {
        TOpcoesDaAnimacao opcoes;
        bool avanca;
    };
    const Caso casos[] = {
        {{.Velocidade = 100}, true},
        {{.Velocidade = 0}, false},  // held still, no division by zero
        {{.Animar = false}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.opcoes.Velocidade);
        TImagemAnimada gif;
        QElapsedTimer relogio;
        qint64 segundoQuadroEm = -1;
        QObject::connect(&gif.Filme(), &QMovie::frameChanged, [&](int quadro) {
            if (quadro == 1 && segundoQuadroEm < 0) segundoQuadroEm = relogio.elapsed();
        });
        relogio.start();
        gif.Carregar(arquivo, caso.opcoes);
        EXPECT_EQ(gif.Filme().frameCount(), 3);
        EXPECT_EQ(gif.Filme().currentFrameNumber(), 0);
        if (caso.avanca) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return segundoQuadroEm >= 0; }));
            // Not before its 300 ms delay (a timer may fire a few percent early);
            // a busy machine makes it only later.
            EXPECT_GE(segundoQuadroEm, 270);
        } else {
            // Well past the delay: a playing movie would have moved on by then.
            QTest::qWait(450);
            EXPECT_EQ(gif.Filme().currentFrameNumber(), 0);
            EXPECT_LT(segundoQuadroEm, 0);
        }
    }
}

TEST_F(ControlesDaPagina, AnAnimatedGifLoopsOnlyWhenAsked) {
    const QString arquivo = pasta.filePath("anim.gif");
    ASSERT_TRUE(EscreverGifAnimado(arquivo, 5));
    for (const bool repetir : {false, true}) {
        SCOPED_TRACE(repetir);
        TImagemAnimada gif;
        int quadros = 0;
        QObject::connect(&gif.Filme(), &QMovie::frameChanged, [&quadros] { ++quadros; });
        gif.Carregar(arquivo, {.Repetir = repetir});
        ASSERT_TRUE(QTest::qWaitFor([&] { return gif.Filme().currentFrameNumber() == 2; }));
        if (repetir) {
            // Past its three frames it comes round again.
            EXPECT_TRUE(QTest::qWaitFor([&] { return quadros > 4; }));
        } else {
            // Three frames' time later it still rests on its last frame.
            const int noFim = quadros;
            QTest::qWait(150);
            EXPECT_EQ(quadros, noFim);
            EXPECT_EQ(gif.Filme().currentFrameNumber(), 2);
        }
    }
}

TEST_F(ControlesDaPagina, AGifPathIsNotExpandedForFolders) {
    Objeto("gif0001", "@projectdir@/anim.gif|0|0|40|40|1|1|0|100|1|");
    TControlesDaPagina controles;
    CriarObjetoGif(janela, "gif0001", CamposDoObjetoAtual(), controles.Gif);
    auto* gif = dynamic_cast<TImagemAnimada*>(controles.Gif.Controle("gif0001"));
    ASSERT_NE(gif, nullptr);
    EXPECT_TRUE(gif->Filme().currentPixmap().isNull());
    EXPECT_EQ(controles.Gif.Visibilidades, "1");
}

}  // namespace
