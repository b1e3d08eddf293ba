#include "editor/dialogs/mPagina.h"

#include "core/kinds/mObjslide.h"
#include "support/fImg_fx.h"
#include "tests/common/imagecompare.h"
#include "tests/common/mediafake.h"
#include "tests/editor/editordeteste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmPagina>;

// A page line: the default page with the given fields.
QString LinhaDaPagina(int pagina, const QMap<int, QString>& campos) {
    QStringList valores = PropriedadesPadraoDoTipo(TipoSlide).split(u'|');
    for (auto campo = campos.begin(); campo != campos.end(); ++campo)
        valores[campo.key()] = campo.value();
    return QStringLiteral("%1:slide=").arg(pagina, 5, 10, QChar(u'0')) + valores.join(u'|');
}

class PropriedadesDaPagina : public EditorDeTeste {
protected:
    // A project of the given page lines, opened on its first page.
    void Abrir(const QStringList& paginas) {
        QStringList linhas = LinhasDoProjeto().mid(0, 3) + paginas;
        const QString arquivo = Pasta("projs") + "demo.vxp";
        EscreverProjeto(arquivo, linhas);
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        PastasDoPrograma.PastaDeClipart = Pasta("clipart");
    }
    bool Exibir(const std::function<void(TfrmPagina&)>& dirigir) {
        Conduzir host(dirigir, &caixas);
        return ExibirPropriedadesPagina(estado);
    }
    static QString Campo(int pagina, int campo) {
        return LerObjeto(pagina, "slide").value_or(QStringList()).Campo(campo);
    }
    static void Escolher(QComboBox* lista, int entrada) {
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < entrada; ++i) QTest::keyClick(lista, Qt::Key_Down);
    }
    static void Digitar(QComboBox* lista, const QString& texto) {
        QLineEdit* edit = lista->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, texto);
    }

    void SetUp() override {
        EditorDeTeste::SetUp();
        platform::setMediaPlayerFactory([this] {
            auto dispositivo = std::make_unique<testing_fakes::FakeMediaPlayer>();
            dispositivos.push_back(dispositivo.get());
            return dispositivo;
        });
    }
    void TearDown() override {
        platform::setMediaPlayerFactory({});
        EditorDeTeste::TearDown();
    }

    testing_fakes::FakeClock relogio;
    // The channels' devices of the dialog shown last, in channel order.
    std::vector<testing_fakes::FakeMediaPlayer*> dispositivos;
};

TEST_F(PropriedadesDaPagina, TheAdvanceModeFollowsTheDurationAndTheSynchronisation) {
    struct Caso {
        const char* duracao;
        const char* sincronizacao;
        int modo;
        const char* rotulo;
        int sincronizacaoMostrada;
    };
    const Caso casos[] = {
        {"5000", "0", 1, "5000 ms | 5 s | 0 m", 0},
        {"0", "2", 2, "0 ms | 0 s | 0 m", 2},
        {"0", "0", 0, "0 ms | 0 s | 0 m", 0},
        {"3000", "1", 1, "3000 ms | 3 s | 0 m", 0},
        {"125000", "0", 1, "125000 ms | 125 s | 2 m", 0},
        {"5 s", "0", 0, "0 ms | 0 s | 0 m", 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.duracao);
        Abrir({LinhaDaPagina(0, {{CampoSlide::Duracao, caso.duracao},
                                 {CampoSlide::SinalDeAvanco, caso.sincronizacao}})});
        EXPECT_TRUE(Exibir([&](TfrmPagina& form) {
            EXPECT_EQ(form.cmbAvancarSld->currentIndex(), caso.modo);
            EXPECT_EQ(form.lblDuracao->text(), caso.rotulo);
            EXPECT_EQ(!form.pgcAvancarSld->isHidden(), caso.modo > 0);
            if (caso.modo > 0) {
                EXPECT_EQ(form.pgcAvancarSld->currentIndex(), caso.modo - 1);
            }
            EXPECT_EQ(form.cmbSincronizarCom->currentIndex(), caso.sincronizacaoMostrada);
            QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        }));
        EXPECT_EQ(Campo(0, CampoSlide::Duracao),
                  caso.modo == 1 ? QString(caso.duracao) : QString("0"));
        EXPECT_EQ(Campo(0, CampoSlide::SinalDeAvanco), QString::number(caso.sincronizacaoMostrada));
    }

    // Manual after automatic clears the duration.
    Abrir({LinhaDaPagina(0, {{CampoSlide::Duracao, "4000"}})});
    EXPECT_TRUE(Exibir([&](TfrmPagina& form) {
        Escolher(form.cmbAvancarSld, 0);
        EXPECT_TRUE(form.pgcAvancarSld->isHidden());
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    EXPECT_EQ(Campo(0, CampoSlide::Duracao), "0");
    EXPECT_EQ(Campo(0, CampoSlide::SinalDeAvanco), "0");
    EXPECT_TRUE(estado.ProjetoModificado);
}

// The slider spans eight hours; the box beside it sets a few seconds with
// the mouse, and both show the same duration.
TEST_F(PropriedadesDaPagina, AFewSecondsAreSetWithTheMouseBesideTheSlider) {
    Abrir({LinhaDaPagina(0, {{CampoSlide::Duracao, "1000"}})});
    EXPECT_TRUE(Exibir([&](TfrmPagina& form) {
        EXPECT_EQ(form.trkDuracao->maximum(), 8 * 3600 * 1000);
        auto* abas = form.findChild<QTabWidget*>();
        ASSERT_TRUE(abas);
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(form.updnDuracao)) abas->setCurrentIndex(i);
        ASSERT_TRUE(form.updnDuracao->isVisible());
        EXPECT_EQ(form.updnDuracao->value(), 1000);
        const QPoint subir(form.updnDuracao->width() - 4, 4);  // the up arrow
        for (int i = 0; i < 4; ++i) QTest::mouseClick(form.updnDuracao, Qt::LeftButton, {}, subir);
        EXPECT_EQ(form.trkDuracao->value(), 3000);
        EXPECT_EQ(form.lblDuracao->text(), "3000 ms | 3 s | 0 m");
        form.trkDuracao->setValue(60000);
        EXPECT_EQ(form.updnDuracao->value(), 60000);
        form.trkDuracao->setValue(3000);
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    EXPECT_EQ(Campo(0, CampoSlide::Duracao), "3000");
}

TEST_F(PropriedadesDaPagina, TheTransitionPreviewRunsTheEntrysRoutine) {
    Abrir({LinhaDaPagina(0, {})});
    struct Caso {
        int entrada;
        int efeito;  // the routine the engine was given, 0 the instant change
        bool reversa;
    };
    const Caso casos[] = {
        {3, 0, false},     {4, 1, false},  {5, 2, false},
        {174, 171, false}, {175, 1, true}, {345, 171, true},
    };
    Exibir([&](TfrmPagina& form) {
        ASSERT_EQ(form.cmbTransicao->count(), 346);
        int passos = 0;
        TEstadoDasTransicoes& motor = EstadoDasTransicoes();
        motor.EventoPassoDeTransicao = [&](TControleDeImagem&) { ++passos; };
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.entrada);
            form.cmbTransicao->setCurrentIndex(caso.entrada);
            QTest::mouseClick(form.btnTestarEfeito, Qt::LeftButton);
            EXPECT_EQ(motor.EfeitoDeTransicao, caso.efeito);
            EXPECT_EQ(motor.TransicaoReversa, caso.reversa);
            EXPECT_TRUE(form.btnTestarEfeito->isEnabled());
        }
        EXPECT_GT(passos, 0);
        // "Ninguna" previews nothing; "Aleatorio" runs one routine or another.
        passos = 0;
        motor.EfeitoDeTransicao = 999;
        form.cmbTransicao->setCurrentIndex(0);
        QTest::mouseClick(form.btnTestarEfeito, Qt::LeftButton);
        EXPECT_EQ(passos, 0);
        EXPECT_EQ(motor.EfeitoDeTransicao, 999);
        form.cmbTransicao->setCurrentIndex(2);
        QTest::mouseClick(form.btnTestarEfeito, Qt::LeftButton);
        EXPECT_NE(motor.EfeitoDeTransicao, 999);
        EXPECT_GE(relogio.totalSlept, 500) << "the preview pauses before the background returns";
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    });
}

TEST_F(PropriedadesDaPagina, ApplyingToAllKeepsEachPagesOwnFields) {
    const int proprios[] = {5, 8, 9, 10, 24, 25};
    QStringList paginas;
    for (int p = 0; p < 3; ++p)
        paginas.append(LinhaDaPagina(p, {{5, QString::number(p % 2)},
                                         {8, QStringLiteral("0000%1%1").arg(p)},
                                         {9, QString::number(p)},
                                         {10, QStringLiteral("%1%1%1%1%1%1").arg(p)},
                                         {13, QString::number(1000 * p)},
                                         {24, QStringLiteral("entra%1.vxs").arg(p)},
                                         {25, QStringLiteral("sale%1.vxs").arg(p)}}));
    Abrir(paginas);
    Modelo.Vista.PaginaAtual = 1;
    const QString musica = Pasta("sons") + "tema.mid";
    EscreverArquivo(musica, "MThd");
    EXPECT_TRUE(Exibir([&](TfrmPagina& form) {
        Escolher(form.cmbGradiente, 4);
        Escolher(form.cmbTransicao, 0);
        Escolher(form.cmbCursorPrincipal, 7);
        Digitar(form.Canais[0].Arquivo, musica);
        Escolher(form.Canais[0].Opcoes, 2);
        QTest::mouseClick(form.bbtOkTodos, Qt::LeftButton);
    }));
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    const auto primeira = LerObjeto(0, "slide");
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->Campo(2), "4");
    EXPECT_EQ(primeira->Campo(13), "1000") << "the duration of the page the dialog showed";
    EXPECT_EQ(primeira->Campo(15), "7");
    EXPECT_EQ(primeira->Campo(18), Projeto().PastaDeDados + "tema.mid");
    EXPECT_EQ(primeira->Campo(19), "2");
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const auto campos = LerObjeto(p, "slide");
        ASSERT_TRUE(campos);
        for (int c = 0; c < 26; ++c) {
            if (std::find(std::begin(proprios), std::end(proprios), c) != std::end(proprios)) {
                EXPECT_EQ(campos->Campo(c), paginas[p].section(u'=', 1).section(u'|', c, c)) << c;
            } else {
                EXPECT_EQ(campos->Campo(c), primeira->Campo(c)) << c;
            }
        }
    }
    const QStringList copias = QDir(Projeto().PastaDeDados).entryList({"tema*"}, QDir::Files);
    EXPECT_EQ(copias, QStringList({"tema.mid"})) << "copied once for every page";
}

TEST_F(PropriedadesDaPagina, AClipArtWallpaperIsCopiedIntoTheDataFolderAndListedOnce) {
    Abrir({LinhaDaPagina(0, {})});
    const QString fundo = Pasta("clipart/fundos") + "cielo.png";
    QImage cielo(20, 20, QImage::Format_RGB32);
    cielo.fill(Qt::blue);
    ASSERT_TRUE(cielo.save(fundo));
    EXPECT_TRUE(Exibir([&](TfrmPagina& form) {
        ASSERT_EQ(form.cmbPapelParede->count(), 2);
        EXPECT_EQ(form.cmbPapelParede->itemText(1), fundo);
        Escolher(form.cmbPapelParede, 1);
        Escolher(form.cmbEstiloPapel, 1);
        const QImage preview = form.imgPreview->pixmap().toImage();
        EXPECT_TRUE(testing_images::PixelIs(preview, 50, 50, Qt::blue, 8));
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    const QString copia = Projeto().PastaDeDados + "cielo.png";
    EXPECT_EQ(Campo(0, CampoSlide::PapelDeParede), copia);
    EXPECT_TRUE(QFileInfo(copia).isFile());

    // A page naming a file of the list shows it once.
    Abrir({LinhaDaPagina(0, {{CampoSlide::PapelDeParede, fundo}})});
    EXPECT_FALSE(Exibir([&](TfrmPagina& form) {
        EXPECT_EQ(form.cmbPapelParede->count(), 2);
        EXPECT_EQ(form.cmbPapelParede->currentText(), fundo);
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    }));
}

TEST_F(PropriedadesDaPagina, AWallpaperOfNoFileShowsTheGradientAloneAndIsKeptAsTyped) {
    struct Caso {
        const char* digitado;
        const char* guardado;
    };
    for (const Caso caso : {Caso{"", ""}, Caso{"  falta|1.png ", "falta!1.png"}}) {
        SCOPED_TRACE(caso.digitado);
        Abrir({LinhaDaPagina(0, {{0, "00FF00"}, {1, "00FF00"}, {3, "otro.png"}})});
        EXPECT_TRUE(Exibir([&](TfrmPagina& form) {
            EXPECT_EQ(form.cmbPapelParede->currentText(), "otro.png");
            Digitar(form.cmbPapelParede, caso.digitado);
            const QImage preview = form.imgPreview->pixmap().toImage();
            EXPECT_EQ(preview.size(), QSize(99, 99));
            // The 80 x 70 page is 99 x 86 there (99 * 70 / 80), 6 pixels down.
            EXPECT_TRUE(testing_images::AreaIs(preview, {0, 6, 99, 86}, Qt::green));
            QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        }));
        EXPECT_EQ(Campo(0, CampoSlide::PapelDeParede), caso.guardado);
    }
}

// A wide page keeps its proportions in the square preview: 1200 x 500
// shrinks to 99 x 41 (99 * 500 / 1200, rounded down), centred 29 pixels
// from the top, on grey above and below.
TEST_F(PropriedadesDaPagina, AWidePageIsLetterboxedIntoThePreview) {
    const QString arquivo = Pasta("projs") + "largo.vxp";
    EscreverProjeto(arquivo, {"Projeto do Vextrona",
                              "config=2|2|96|1200|500|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
                              "fontes=", LinhaDaPagina(0, {})});
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    const QString fundo = Pasta("figuras") + "metades.png";
    ASSERT_TRUE(testing_images::imageFrom(1200, 500, [](int x, int) {
                    return x < 600 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
                }).save(fundo));
    const QColor cinza(128, 128, 128);
    EXPECT_FALSE(Exibir([&](TfrmPagina& form) {
        Digitar(form.cmbPapelParede, fundo);
        Escolher(form.cmbEstiloPapel, 1);
        const QImage preview = form.imgPreview->pixmap().toImage();
        ASSERT_EQ(preview.size(), QSize(99, 99));
        EXPECT_TRUE(testing_images::AreaIs(preview, {0, 0, 99, 29}, cinza));
        EXPECT_TRUE(testing_images::AreaIs(preview, {0, 29, 48, 41}, Qt::red, 8));
        EXPECT_TRUE(testing_images::AreaIs(preview, {51, 29, 48, 41}, Qt::blue, 8));
        EXPECT_TRUE(testing_images::AreaIs(preview, {0, 70, 99, 29}, cinza));
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    }));
}

TEST_F(PropriedadesDaPagina, CancellingLeavesThePageAsItWas) {
    Abrir({LinhaDaPagina(0, {{2, "3"}})});
    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    EXPECT_FALSE(Exibir([&](TfrmPagina& form) {
        Escolher(form.cmbGradiente, 7);
        Escolher(form.cmbAvancarSld, 1);
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    }));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, antes);
    EXPECT_FALSE(estado.ProjetoModificado);
}

TEST_F(PropriedadesDaPagina, TheChannelsPlayAndStopTheirFile) {
    const QString som = Pasta("sons") + "campana.wav";
    EscreverArquivo(som, "RIFF");
    Abrir({LinhaDaPagina(0, {{20, som}})});
    Exibir([&](TfrmPagina& form) {
        ASSERT_EQ(dispositivos.size(), 3u);
        testing_fakes::FakeMediaPlayer& canal2 = *dispositivos[1];
        EXPECT_EQ(canal2.plays, 0) << "opening the dialog plays nothing";
        QTest::mouseClick(form.Canais[1].Tocar, Qt::LeftButton);
        EXPECT_EQ(canal2.opened, QStringList({som}));
        EXPECT_EQ(canal2.mode(), platform::MediaPlayer::Mode::Playing);
        canal2.setPositionMs(700);
        QTest::mouseClick(form.Canais[1].Parar, Qt::LeftButton);
        EXPECT_EQ(canal2.mode(), platform::MediaPlayer::Mode::Stopped);
        EXPECT_EQ(canal2.positionMs(), 0);
        // Playing again keeps the open file; a name of no file plays nothing.
        QTest::mouseClick(form.Canais[1].Tocar, Qt::LeftButton);
        EXPECT_EQ(canal2.opened.size(), 1);
        Digitar(form.Canais[2].Arquivo, "nada.wav");
        EXPECT_TRUE(dispositivos[2]->opened.isEmpty());
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    });
}

}  // namespace
