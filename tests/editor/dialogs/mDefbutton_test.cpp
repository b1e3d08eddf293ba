#include "editor/dialogs/mDefbutton.h"

#include "core/kinds/mObjbutton.h"
#include "editor/dialogs/mDialogos.h"
#include "platform/paths.h"
#include "tests/editor/editordeteste.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmDefButton>;

const char LinhaDoClique[] = "SoundPlay(datadir() & \"clicar03.wav\", 1, 2)\r\n";
const char LinhaDaEntrada[] = "SoundPlay(datadir() & \"entrar03.wav\", 1, 2)\r\n";

class DesenhoDeBotao : public EditorDeTeste {
protected:
    void SetUp() override {
        EditorDeTeste::SetUp();
        // Without a clip-art folder the program's own folder would stand in.
        PastasDoPrograma.PastaDeClipart = Pasta("clipart");
        AbrirPaginaBranca("botoes.vxp", {});
        figura = Figura("btCustom_Size1.png", Qt::white);
        const QString sons = PastasDoPrograma.PastaDeClipart + "wave/";
        QDir().mkpath(sons);
        EscreverArquivo(sons + "entrar03.wav", "RIFF-entrar");
        EscreverArquivo(sons + "clicar03.wav", "RIFF-clicar");
    }
    // A 60 x 30 grey picture of the clip-art buttons whose bottom-right
    // pixel has the colour.
    static QString Figura(const QString& nome, QColor canto) {
        const QString pasta = PastasDoPrograma.PastaDeClipart + "btn/";
        QDir().mkpath(pasta);
        QImage imagem(60, 30, QImage::Format_RGB32);
        imagem.fill(QColor(128, 128, 128));
        imagem.setPixelColor(59, 29, canto);
        EXPECT_TRUE(imagem.save(pasta + nome));
        return pasta + nome;
    }
    QString Exibir(const QString& nome, const std::function<void(TfrmDefButton&)>& dirigir) {
        Conduzir host(dirigir, &caixas);
        return ExibirEditorDeBotao(estado, nome);
    }
    static void Digitar(QLineEdit* edit, const QString& texto) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, texto);
    }
    static TCamposDoObjeto Campos(const QString& nome) { return *LerObjeto(0, nome); }
    QString figura;
};

TEST_F(DesenhoDeBotao, ANewButtonGetsItsPictureCaptionAndBothSoundActions) {
    const QString nome = Exibir(QString(), [](TfrmDefButton& form) {
        EXPECT_EQ(form.windowTitle(), "Insertar Botón");
        EXPECT_EQ(form.gbxTexto->title(), " Texto del botón ");
        EXPECT_EQ(form.cmbSelBotao->count(), 1);
        EXPECT_EQ(form.edtMensagem->text(), "OK");
        EXPECT_EQ(form.cbxTamFont->currentText(), "10");
        EXPECT_EQ(form.BotaoDaVisualizacao().size(), QSize(60, 30));
        Digitar(form.edtMensagem, "a|b");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    ASSERT_EQ(nome, "button0001");
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, nome);
    EXPECT_TRUE(estado.ProjetoModificado);
    const TCamposDoObjeto campos = Campos(nome);
    EXPECT_EQ(campos.Campo(0), Projeto().PastaDeDados + "btCustom_Size1.png");
    EXPECT_TRUE(ArquivoExiste(campos.Campo(0)));
    EXPECT_EQ(campos.Campo(3), "60");
    EXPECT_EQ(campos.Campo(4), "30");
    EXPECT_EQ(campos.Campo(7), "a!b");
    EXPECT_EQ(Conteudo(campos.Campo(21)), LinhaDaEntrada);
    EXPECT_EQ(Conteudo(campos.Campo(20)), LinhaDoClique);
    EXPECT_NE(campos.Campo(20), campos.Campo(21));
    EXPECT_EQ(Conteudo(Projeto().PastaDeDados + "clicar03.wav"), "RIFF-clicar");
    EXPECT_EQ(Conteudo(Projeto().PastaDeDados + "entrar03.wav"), "RIFF-entrar");
}

// The clip-art the build draws beside the programs: the designer lists
// its caption buttons and a new button takes the first, see-through, with
// the two sounds.
// A new button's caption has the button kind's colour, blue (0000FF), in
// the preview over the grey picture and on the page.
TEST_F(DesenhoDeBotao, ANewButtonsCaptionHasTheKindsColour) {
    const QString nome = Exibir(QString(), [](TfrmDefButton& form) {
        const QImage botao = form.BotaoDaVisualizacao();
        int azuis = 0, brancos = 0;
        for (int y = 0; y < botao.height(); ++y)
            for (int x = 0; x < botao.width(); ++x) {
                if (x == botao.width() - 1 && y == botao.height() - 1)
                    continue;  // the white corner
                const QColor cor = botao.pixelColor(x, y);
                // Nearly pure blue: the strokes' cores, however the face
                // that draws the caption smooths its edges.
                azuis += cor.blue() - std::max(cor.red(), cor.green()) > 200;
                brancos += cor.red() > 200 && cor.green() > 200 && cor.blue() > 200;
            }
        EXPECT_GT(azuis, 0);
        EXPECT_EQ(brancos, 0);
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    ASSERT_EQ(nome, "button0001");
    EXPECT_EQ(Campos(nome).Campo(CampoButton::CorDaFonte), "0000FF");
}

TEST_F(DesenhoDeBotao, TheShippedCaptionButtonsAreListedAndANewButtonTakesTheFirst) {
    PastasDoPrograma.PastaDeClipart = QStringLiteral(VEX_PASTA_DO_CLIPART);
    QSize primeira;
    const QString nome = Exibir(QString(), [&](TfrmDefButton& form) {
        ASSERT_GE(form.cmbSelBotao->count(), 3);
        EXPECT_TRUE(form.cmbSelBotao->isEnabled());
        for (int i = 0; i < form.cmbSelBotao->count(); ++i)
            EXPECT_TRUE(
                QFileInfo(form.cmbSelBotao->itemText(i)).fileName().startsWith("btcustom_size"));
        primeira = QImage(paths::resolve(form.cmbSelBotao->itemText(0))).size();
        EXPECT_FALSE(primeira.isEmpty());
        EXPECT_EQ(form.BotaoDaVisualizacao().size(), primeira);
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    ASSERT_EQ(nome, "button0001");
    const TCamposDoObjeto campos = Campos(nome);
    EXPECT_EQ(campos.Campo(3), QString::number(primeira.width()));
    EXPECT_EQ(campos.Campo(5), "1");
    for (const char* som : {"clicar03.wav", "entrar03.wav"})
        EXPECT_TRUE(Conteudo(Projeto().PastaDeDados + som).startsWith("RIFF")) << som;
}

TEST_F(DesenhoDeBotao, TheBottomRightPixelDecidesTransparency) {
    struct Caso {
        const char* arquivo;
        QColor canto;
        const char* transparente;
    };
    const Caso casos[] = {{"branco.png", Qt::white, "1"}, {"azul.png", Qt::blue, "0"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        const QString escolhida = Figura(caso.arquivo, caso.canto);
        const QString nome = Exibir(QString(), [&](TfrmDefButton& form) {
            form.cmbSelBotao->setEditText(escolhida);
            QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        });
        ASSERT_FALSE(nome.isEmpty());
        EXPECT_EQ(Campos(nome).Campo(5), caso.transparente);
    }
}

TEST_F(DesenhoDeBotao, ASizeOutsideFourTo250BecomesEight) {
    Exibir(QString(), [](TfrmDefButton& form) {
        for (const char* tamanho : {"3", "300", "abc"}) {
            SCOPED_TRACE(tamanho);
            Digitar(form.cbxTamFont->lineEdit(), tamanho);
            form.edtMensagem->setFocus();
            EXPECT_EQ(form.cbxTamFont->currentText(), "8");
        }
        Digitar(form.cbxTamFont->lineEdit(), "12");
        form.edtMensagem->setFocus();
        EXPECT_EQ(form.cbxTamFont->currentText(), "12");
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    });
}

TEST_F(DesenhoDeBotao, CancellingANewButtonCreatesNothing) {
    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    const QString nome = Exibir(
        QString(), [](TfrmDefButton& form) { QTest::mouseClick(form.bbtCancel, Qt::LeftButton); });
    EXPECT_EQ(nome, "");
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, antes);
    EXPECT_FALSE(estado.ProjetoModificado);
}

TEST_F(DesenhoDeBotao, RedesigningKeepsTheClickActionAndAddsAMissingHoverOne) {
    const QString clique = Projeto().PastaDeDados + "meu_clique.vxs";
    EscreverArquivo(clique, "Beep()\r\n");
    QStringList campos = QString(CamposDoBotaoNovo).split(u'|');
    campos[0] = figura;
    campos[7] = "Hola";
    campos[20] = clique;
    AbrirPaginaBranca("botoes.vxp", {"00000:button0001=" + campos.join(u'|')});
    ASSERT_TRUE(LerCamposDoObjeto("button0001"));
    const QString nome = Exibir("button0001", [](TfrmDefButton& form) {
        EXPECT_EQ(form.windowTitle(), "Editar  Botón  [button0001]");
        EXPECT_EQ(form.edtMensagem->text(), "Hola");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    EXPECT_EQ(nome, "button0001");
    const TCamposDoObjeto escritos = Campos(nome);
    EXPECT_EQ(escritos.Campo(20), clique);
    EXPECT_EQ(Conteudo(escritos.Campo(21)), LinhaDaEntrada);
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.value(0), "slide;button0001;");
}

}  // namespace
