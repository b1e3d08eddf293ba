#include "core/presentation/mObjserv.h"

#include "core/presentation/mPlaymain.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>
#include <QWidget>

using namespace projeto_de_teste;
using testing_images::AreaIs;
using testing_images::filled;
using testing_images::imageFrom;

namespace {

class EstadoDaApresentacao_ : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        RedefinirApresentacao();
    }
    void TearDown() override {
        RedefinirApresentacao();
        LigacoesDaApresentacao = {};
        LiberarObjetosGlobais();
    }
};

TEST_F(EstadoDaApresentacao_, AStartResetsTheRunAndAnEndGivesTheListsBack) {
    DefinirPaginas({{Slide(), {"texto0001", {}}}, {Slide()}});
    const QStringList paginas = Modelo.Documento.ListaDePaginas;
    const QStringList propriedades = Modelo.Documento.ListaDePropriedades;
    Apresentacao.FimDaApresentacao = Apresentacao.SaidaSolicitada = true;
    Apresentacao.NavegacaoSolicitada = Apresentacao.PaginaMudou = true;
    Apresentacao.RepetirSomCanal = {true, true, true};
    Apresentacao.ServidorSMTP = "smtp.example";
    Apresentacao.PortaSMTP = 587;

    IniciarApresentacao(nullptr);
    EXPECT_TRUE(Apresentacao.EmExecucao);
    EXPECT_TRUE(Apresentacao.PrepararPaginaPendente);
    EXPECT_FALSE(Apresentacao.FimDaApresentacao || Apresentacao.SaidaSolicitada ||
                 Apresentacao.NavegacaoSolicitada || Apresentacao.PaginaMudou);
    EXPECT_EQ(Apresentacao.RepetirSomCanal, (std::array<bool, 3>{}));
    EXPECT_EQ(Apresentacao.ServidorSMTP, "");
    EXPECT_EQ(Apresentacao.PortaSMTP, 25);

    // What scripts do to objects during the run.
    Modelo.Documento.ListaDePropriedades.replace(1, "00000:texto0001=movido|");
    Modelo.Documento.ListaDePaginas.removeLast();
    Apresentacao.PilhaDeProjetos << "00002:/p/outro.vxp";
    Apresentacao.PilhaDeRetorno << "001|00004";
    Apresentacao.TextosDosControles.append("00000:memo0001=hola");
    Apresentacao.SenhaSMTP = "secreta";

    FinalizarApresentacao();
    EXPECT_EQ(Modelo.Documento.ListaDePaginas, paginas);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, propriedades);
    EXPECT_TRUE(Apresentacao.FimDaApresentacao);
    EXPECT_TRUE(Apresentacao.PilhaDeProjetos.isEmpty());
    EXPECT_TRUE(Apresentacao.PilhaDeRetorno.isEmpty());
    EXPECT_TRUE(Apresentacao.TextosDosControles.isEmpty());
    EXPECT_EQ(Apresentacao.SenhaSMTP, "");
    EXPECT_FALSE(Apresentacao.EmExecucao);
}

TEST_F(EstadoDaApresentacao_, AnEndWithoutARunLeavesTheProjectAlone) {
    DefinirPaginas({{Slide()}});
    const QStringList propriedades = Modelo.Documento.ListaDePropriedades;
    FinalizarApresentacao();
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, propriedades);
}

// The controls of the typed-text store, as the script services show them.
struct ControlesFalsos {
    ControlesFalsos() {
        LigacoesDaApresentacao.ObterTextoDoControle = [this](const QString& nome) {
            lidos << nome;
            return textos.value(nome);
        };
        LigacoesDaApresentacao.DefinirTextoDoControle =
            [this](const QString& nome, const QString& texto) { textos[nome] = texto; };
    }
    QHash<QString, QString> textos;
    QStringList lidos;
};

TEST_F(EstadoDaApresentacao_, TypedTextsComeBackWithinARunOnly) {
    DefinirPaginas(
        {{Slide(), {"texto0001", {}}},
         {Slide(), {"memo0001", {}}, {"edit0001", {}}, {"list0001", {}}, {"rtf0001", {}}}});
    ControlesFalsos controles;
    IniciarApresentacao(nullptr);

    SalvarTextosDaPagina(0);
    EXPECT_TRUE(controles.lidos.isEmpty());

    controles.textos = {{"memo0001", "linha 1\r\nlinha 2"},
                        {"edit0001", "a=b"},
                        {"list0001", "x\r\ny"},
                        {"rtf0001", "rico"}};
    SalvarTextosDaPagina(1);
    EXPECT_EQ(controles.lidos, (QStringList{"memo0001", "edit0001", "list0001"}));
    controles.textos["memo0001"] = "outro";
    SalvarTextosDaPagina(1);  // the same key is replaced, not added
    EXPECT_EQ(Apresentacao.TextosDosControles.size(), 3);

    controles.textos.clear();  // the page's controls are built again
    RestaurarTextosDaPagina(1);
    EXPECT_EQ(controles.textos.value("memo0001"), "outro");
    EXPECT_EQ(controles.textos.value("edit0001"), "a=b");
    EXPECT_EQ(controles.textos.value("list0001"), "x\r\ny");
    EXPECT_FALSE(controles.textos.contains("rtf0001"));

    FinalizarApresentacao();
    IniciarApresentacao(nullptr);
    controles.textos.clear();
    RestaurarTextosDaPagina(1);
    EXPECT_TRUE(controles.textos.isEmpty());
}

// Window styles: screen 1024 x 768, page 800 x 600.
TEST(EstiloDaJanela, EachStyleFramesAndPlacesTheWindow) {
    struct Caso {
        int estilo;
        const char* titulo;
        bool borda, menu;
        const char* legenda;
        QPoint posicao;
        QSize tamanho;
        QRect imagem;
        bool moldada, telaCheia;
    };
    const QPoint centro(112, 84);
    const QSize pagina(800, 600), tela(1024, 768);
    const QRect noCanto(QPoint(0, 0), pagina);
    const Caso casos[] = {
        {0, "Demo", true, false, " Demo", centro, pagina, noCanto, false, false},
        {1, "Demo", true, true, " Demo", centro, pagina, noCanto, false, false},
        {0, "", false, false, "", centro, pagina, noCanto, false, false},
        {1, "", false, false, "", centro, pagina, noCanto, false, false},
        {2, "Demo", false, false, "", centro, pagina, noCanto, true, false},
        {3, "Demo", false, false, "", centro, pagina, noCanto, true, false},
        {4, "Demo", false, false, "", QPoint(0, 0), tela, QRect(centro, pagina), false, true},
        {9, "Demo", true, false, " Demo", centro, pagina, noCanto, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.estilo << " '" << caso.titulo << "'");
        TEstrutPropPrj projeto;
        projeto.EstiloDaJanela = caso.estilo;
        projeto.TituloDaJanela = caso.titulo;
        const TFormatoDaJanela f = CalcularFormatoDaJanela(projeto, tela, pagina);
        EXPECT_EQ(f.ComBorda, caso.borda);
        EXPECT_EQ(f.MenuDoSistema, caso.menu);
        EXPECT_EQ(f.Legenda, caso.legenda);
        EXPECT_EQ(f.Posicao, caso.posicao);
        EXPECT_EQ(f.Tamanho, caso.tamanho);
        EXPECT_EQ(f.AreaDaImagem, caso.imagem);
        EXPECT_EQ(f.Moldada, caso.moldada);
        EXPECT_EQ(f.TelaCheia, caso.telaCheia);
    }
}

// A plain window with a page picture, as the run state sees a window.
struct JanelaSimples final : TJanelaDaApresentacao {
    QWidget& Formulario() override { return janela; }
    QWidget& QuadroDaPagina() override { return *imagem; }
    void LimparQuadroDaPagina() override { imagem->Limpar(); }
    void SairDoProjeto(bool) override {}
    void SaltarParaOutroProjeto(const QString&, int) override {}
    QWidget janela;
    TImagemDePagina* imagem = new TImagemDePagina(&janela);
};

// A window and its page picture shaped for the project settings.
class FormatoDaJanela_ : public EstadoDaApresentacao_ {
protected:
    void Preparar(int estilo, const QString& titulo = {}) {
        Modelo.Documento.PropriedadesDoProjeto.EstiloDaJanela = estilo;
        Modelo.Documento.PropriedadesDoProjeto.TituloDaJanela = titulo;
        DefinirPaginas({{Slide()}}, 40, 20);
        PrepararJanelaDeApresentacao(simples, false);
    }
    testing_fakes::FakeScreen tela{QSize(100, 60)};
    JanelaSimples simples;
    QWidget& janela = simples.janela;
    TImagemDePagina* imagem = simples.imagem;
};

TEST_F(FormatoDaJanela_, TheTitleBarAndTheStayOnTopSettingReachTheWindow) {
    struct Caso {
        int estilo;
        const char* titulo;
        bool sempreVisivel;
        bool semBorda, menu;
    };
    for (const Caso caso :
         {Caso{1, "Demo", false, false, true}, Caso{0, "Demo", true, false, false},
          Caso{1, "", false, true, false}, Caso{4, "Demo", true, true, false}}) {
        SCOPED_TRACE(caso.estilo);
        Modelo.Documento.PropriedadesDoProjeto.SempreVisivel = caso.sempreVisivel;
        Preparar(caso.estilo, caso.titulo);
        const Qt::WindowFlags bandeiras = janela.windowFlags();
        EXPECT_EQ(bandeiras.testFlag(Qt::FramelessWindowHint), caso.semBorda);
        EXPECT_EQ(bandeiras.testFlag(Qt::WindowSystemMenuHint), caso.menu);
        EXPECT_EQ(bandeiras.testFlag(Qt::WindowStaysOnTopHint), caso.sempreVisivel);
        EXPECT_TRUE(janela.isHidden());
    }
    EXPECT_EQ(janela.windowTitle(), "");
    Preparar(1, "Demo");
    EXPECT_EQ(janela.windowTitle(), " Demo");
    EXPECT_EQ(janela.size(), QSize(40, 20));
    EXPECT_EQ(janela.pos(), QPoint(30, 20));
    EXPECT_EQ(imagem->geometry(), QRect(0, 0, 40, 20));
    EXPECT_TRUE(imagem->Controle.Imagem.isNull());
    EXPECT_TRUE(Apresentacao.RegiaoDaJanela.isEmpty());
    EXPECT_TRUE(janela.mask().isEmpty());
}

TEST_F(FormatoDaJanela_, AShapedWindowLosesThePixelsOfTheProjectColour) {
    QTemporaryDir pasta;
    // Left half in the project colour, right half not: stretched to the
    // 40 x 20 page, only the right half stays.
    const QImage figura =
        imageFrom(4, 2, [](int x, int) { return x < 2 ? qRgb(255, 0, 255) : qRgb(0, 0, 0); });
    ASSERT_TRUE(figura.save(pasta.filePath("forma.png")));
    Modelo.Documento.PropriedadesDoProjeto.CorDaJanela = "FF00FF";
    struct Caso {
        QString arquivo;
        QRegion regiao;
    };
    const Caso casos[] = {
        {pasta.filePath("forma.png"), QRegion(20, 0, 20, 20)},
        // An unreadable picture gives a white stand-in: nothing is cut away.
        {pasta.filePath("nada.png"), QRegion(0, 0, 40, 20)},
    };
    for (const Caso& caso : casos) {
        for (int estilo : {2, 3}) {
            SCOPED_TRACE(testing::Message() << estilo << caso.arquivo.toStdString());
            Modelo.Documento.PropriedadesDoProjeto.ImagemDaJanela = caso.arquivo;
            Preparar(estilo);
            EXPECT_EQ(Apresentacao.RegiaoDaJanela, caso.regiao);
            EXPECT_EQ(janela.mask(), caso.regiao);
            EXPECT_EQ(janela.size(), QSize(40, 20));
        }
    }
    FinalizarApresentacao();
    EXPECT_TRUE(Apresentacao.RegiaoDaJanela.isEmpty());
}

TEST_F(FormatoDaJanela_, FullScreenCentresThePageOnTheProjectColour) {
    Modelo.Documento.PropriedadesDoProjeto.CorDaJanela = "0000FF";
    Preparar(4, "Demo");
    EXPECT_EQ(janela.pos(), QPoint(0, 0));
    EXPECT_EQ(janela.size(), QSize(100, 60));
    EXPECT_EQ(imagem->geometry(), QRect(30, 20, 40, 20));
    imagem->Exibir(filled(40, 20, Qt::red));
    const QImage vista = janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(AreaIs(vista, QRect(30, 20, 40, 20), Qt::red));
    EXPECT_TRUE(AreaIs(vista, QRect(0, 0, 100, 20), Qt::blue));
    EXPECT_TRUE(AreaIs(vista, QRect(0, 40, 100, 20), Qt::blue));
    EXPECT_TRUE(AreaIs(vista, QRect(0, 20, 30, 20), Qt::blue));
    EXPECT_TRUE(AreaIs(vista, QRect(70, 20, 30, 20), Qt::blue));
}

}  // namespace
