#include "core/presentation/mObjativo.h"

#include "core/kinds/mObjprog.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjpasta.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mPlaymain.h"
#include "core/script/mPlaycmd.h"
#include "platform/ansi.h"
#include "support/fArquivoDeControle.h"
#include "support/fFontlib.h"
#include "tests/common/eventwait.h"
#include "tests/common/fakes.h"
#include "tests/common/filebytes.h"
#include "tests/common/homefake.h"
#include "tests/common/imagecompare.h"
#include "tests/common/logcapture.h"
#include "tests/common/mediafake.h"
#include "tests/core/presentation/janeladeteste.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <new>

using namespace projeto_de_teste;
using testing_images::AreaIs;
using testing_images::ImagesMatch;
using testing_images::PixelIs;

namespace {

// Fields of the texto kind that the tests set.
namespace Texto {
enum : int {
    Texto = 0,
    Esquerda = 1,
    Topo = 2,
    Fonte = 3,
    Tamanho = 4,
    Estilo = 5,
    Dica = 11,
    TamanhoDaDica = 12,
    CorDaDica = 13,
    Destacar = 14,
    CorDeDestaque = 15,
    Visivel = 16,
    Clique = 17,
    Entrada = 18,
    Saida = 19,
};
}

using TListaDeCampos = QList<std::pair<int, QString>>;

// Left, top, width and height of the kinds with a size.
TListaDeCampos Caixa(int esquerda, int topo, int largura, int altura) {
    return {{1, QString::number(esquerda)},
            {2, QString::number(topo)},
            {3, QString::number(largura)},
            {4, QString::number(altura)}};
}

TObjeto ComCampos(const QString& nome, const TListaDeCampos& caixa, TCampos outros = {}) {
    TObjeto objeto{nome, caixa};
    for (const auto& campo : outros) objeto.Campos.append(campo);
    return objeto;
}

// Reddish pixels (the highlight colour, antialiased) in an area.
int PixelsVermelhos(const QImage& imagem, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = imagem.pixelColor(x, y);
            n += p.red() > 200 && p.green() < 100 && p.blue() < 100;
        }
    return n;
}

QSize MedidaDoTexto(const QString& texto, const QString& fonte, int tamanho, int estilo = 0) {
    int largura = 0, altura = 0;
    MedirTexto(texto, fonte, tamanho, estilo, largura, altura);
    return QSize(largura, altura);
}

class ObjetosAtivos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        RedefinirApresentacao();
        RedefinirInterpretador();
        IniciarInterpretador();
        RedefinirObjetoAtivo();
    }
    void TearDown() override {
        FinalizarInterpretador();
        RedefinirInterpretador();
        RedefinirObjetoAtivo();
        RedefinirApresentacao();
        LiberarObjetosGlobais();
    }

    QString Script(const QString& nome, const QString& texto) {
        const QString caminho = pasta.filePath(nome);
        EXPECT_TRUE(ansi::writeText(caminho, texto));
        return caminho;
    }
    // The page as composed: the page bitmap with its texts, and the visible
    // picture a copy of it.
    void Compor() {
        MontarAreasDosObjetos();
        for (const QString& nome : Modelo.Documento.ListaDePaginas[Modelo.Vista.PaginaAtual].split(
                 ';', Qt::SkipEmptyParts)) {
            if (!nome.startsWith("texto") || !LerCamposDoObjeto(nome)) continue;
            DesenharObjetoTexto(CamposDoObjetoAtual(), Modelo.Vista.ImagemDaPagina);
        }
        tela = Modelo.Vista.ImagemDaPagina.copy();
        original = tela.copy();
    }
    void Passo(int x, int y) { ProcessarObjetoSobOMouse(tela, x, y, acoes); }

    testing_fakes::TemporaryHome casa;
    QTemporaryDir pasta;
    QImage tela, original;
    TAcoesDoMouse acoes;
};

// Hit testing

TEST_F(ObjetosAtivos, TheTableHoldsEveryObjectTopmostFirstWithItsKindsBounds) {
    DefinirPaginas({{Slide(),
                     {"texto0001",
                      {{Texto::Texto, ":[v]#13x"},
                       {Texto::Esquerda, "5"},
                       {Texto::Topo, "6"},
                       {Texto::Fonte, "Arial"},
                       {Texto::Tamanho, "12"},
                       {Texto::Estilo, "1"}}},
                     {"label0001", {{0, "un texto largo que no cuenta"}, {1, "30"}, {2, "31"}}},
                     ComCampos("memo0001", Caixa(1, 2, 40, 20)),
                     {"prog0001", {{1, "3"}, {2, "4"}}},
                     ComCampos("image0001", Caixa(8, 9, 10, 11), {{20, "0"}}),
                     ComCampos("buttonDeNombreLargo0001", Caixa(0, 0, 5, 5))}},
                   200, 100);
    ExecutarAtribuicao("v", "un valor mucho más largo que la referencia");
    MontarAreasDosObjetos();

    // Measured as stored: the reference, not its value, and "#13" no break.
    const QSize texto = MedidaDoTexto(":[v]#13x", "Arial", 12, 1);
    EXPECT_EQ(texto.height(), MedidaDoTexto("A", "Arial", 12, 1).height());
    const QSize prog = MedidaDoTexto("prog0001", "Tahoma", 8);
    struct Esperado {
        const char* nome;
        TRetangulo retangulo;
    };
    const Esperado esperados[] = {
        {"buttonDeNombreL", {0, 0, 5, 5}},
        {"image0001", {8, 9, 18, 20}},  // hidden objects are entered too
        {"prog0001", {3, 4, 3 + prog.width(), 4 + prog.height()}},
        {"memo0001", {1, 2, 41, 22}},
        {"label0001", {30, 31, 50, 51}},
        {"texto0001", {5, 6, 5 + texto.width(), 6 + texto.height()}},
        {"slide", {-1, -1, -1, -1}},
    };
    ASSERT_EQ(Modelo.Vista.AreasDosObjetos.size(), std::size(esperados));
    for (size_t i = 0; i < std::size(esperados); ++i) {
        EXPECT_EQ(Modelo.Vista.AreasDosObjetos[i].Nome, esperados[i].nome) << i;
        EXPECT_EQ(Modelo.Vista.AreasDosObjetos[i].Retangulo, esperados[i].retangulo) << i;
    }
}

TEST_F(ObjetosAtivos, ThePointFindsTheTopmostObjectEdgesIncluded) {
    DefinirPaginas({{Slide(), ComCampos("memo0001", Caixa(0, 0, 40, 40)),
                     ComCampos("link0001", Caixa(10, 10, 10, 10))}});
    MontarAreasDosObjetos();
    const TRetangulo memo{0, 0, 40, 40}, link{10, 10, 20, 20};
    struct Caso {
        QPoint ponto;
        const char* nome;
        TRetangulo retangulo;
    };
    const Caso casos[] = {
        {{15, 15}, "link0001", link},
        {{20, 20}, "link0001", link},
        {{21, 20}, "memo0001", memo},
        {{0, 0}, "memo0001", memo},
        {{40, 40}, "memo0001", memo},
        // Nothing here: the bounds of the last hit stay.
        {{41, 5}, "slide", memo},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(ObterObjetoNaPosicao(caso.ponto.x(), caso.ponto.y()), caso.nome)
            << caso.ponto.x() << "," << caso.ponto.y();
        EXPECT_EQ(Modelo.Vista.RetanguloDoObjetoSelecionado, caso.retangulo);
    }
}

// Hover

TEST_F(ObjetosAtivos, EnteringMovingWithinAndLeavingGiveTheirActionsOnce) {
    const auto texto = [](const char* nome, const char* esquerda, const char* prefixo) {
        const QString p = prefixo;
        return TObjeto{nome,
                       {{Texto::Texto, "AAA"},
                        {Texto::Esquerda, esquerda},
                        {Texto::Topo, "5"},
                        {Texto::Clique, p + "_clique.vxs"},
                        {Texto::Entrada, p + "_entrada.vxs"},
                        {Texto::Saida, p + "_saida.vxs"}}};
    };
    DefinirPaginas({{Slide(), texto("texto0001", "5", "a"), texto("texto0002", "50", "b")}}, 100,
                   60);
    Compor();
    ObjetoAtivo.NomeDoObjetoAtivo = "slide";
    struct Esperado {
        QPoint ponto;
        const char* nome;
        bool novo, saida;
        const char *clique, *entrada, *acaoDeSaida;
    };
    const Esperado passos[] = {
        {{30, 40}, "slide", false, false, "", "", ""},
        {{8, 8}, "texto0001", true, false, "a_clique.vxs", "a_entrada.vxs", ""},
        {{9, 9}, "texto0001", false, false, "a_clique.vxs", "a_entrada.vxs", ""},
        // Straight onto the next one: both actions in one step.
        {{53, 8}, "texto0002", true, true, "b_clique.vxs", "b_entrada.vxs", "a_saida.vxs"},
        {{30, 40}, "slide", false, true, "", "", "b_saida.vxs"},
        {{31, 40}, "slide", false, false, "", "", ""},
    };
    for (const Esperado& e : passos) {
        SCOPED_TRACE(testing::Message() << e.ponto.x() << "," << e.ponto.y());
        Passo(e.ponto.x(), e.ponto.y());
        EXPECT_EQ(ObjetoAtivo.NomeDoObjetoAtivo, e.nome);
        EXPECT_EQ(ObjetoAtivo.NovoObjetoAtivo, e.novo);
        EXPECT_EQ(ObjetoAtivo.SaidaPendente, e.saida);
        EXPECT_EQ(acoes.Clique, e.clique);
        EXPECT_EQ(acoes.Entrada, e.entrada);
        EXPECT_EQ(acoes.Saida, e.acaoDeSaida);
    }
}

TEST_F(ObjetosAtivos, AStepWithinTheSameObjectLeavesTheCallersActions) {
    DefinirPaginas({{Slide(), {"texto0001", {{Texto::Texto, "AAA"}, {Texto::Clique, "c.vxs"}}}}});
    Compor();
    Passo(12, 12);
    acoes = {"del llamador", "", "otra"};
    Passo(13, 13);
    EXPECT_EQ(acoes.Clique, "del llamador");
    EXPECT_EQ(acoes.Saida, "otra");
}

// Only the topmost object at the point counts, whatever lies under it.
TEST_F(ObjetosAtivos, ACoveredObjectIsOutOfReach) {
    const TObjeto link = ComCampos("link0001", Caixa(10, 10, 30, 30), {{15, "l.vxs"}});
    const TObjeto botaoOculto = ComCampos("button0001", Caixa(10, 10, 30, 30), {{19, "0"}});
    const TObjeto memo = ComCampos("memo0001", Caixa(15, 15, 10, 10));
    struct Caso {
        const char* nome;
        TPagina pagina;
        const char* ativo;
    };
    const Caso casos[] = {
        {"hidden button on top", {Slide(), link, botaoOculto}, "slide"},
        {"hidden button below", {Slide(), botaoOculto, link}, "link0001"},
        {"memo on top", {Slide(), link, memo}, "slide"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DefinirPaginas({caso.pagina});
        RedefinirObjetoAtivo();
        acoes = {};
        Compor();
        Passo(20, 20);
        EXPECT_EQ(ObjetoAtivo.NomeDoObjetoAtivo, caso.ativo);
        EXPECT_EQ(acoes.Clique, QString(caso.ativo) == "slide" ? "" : "l.vxs");
    }
}

TEST_F(ObjetosAtivos, AHighlightShowsOnThePictureUntilTheObjectIsLeft) {
    DefinirPaginas({{Slide(),
                     {"texto0001",
                      {{Texto::Texto, "WWW"},
                       {Texto::Tamanho, "20"},
                       {Texto::Destacar, "1"},
                       {Texto::CorDeDestaque, "FF0000"}}},
                     {"texto0002", {{Texto::Texto, "WWW"}, {Texto::Esquerda, "60"}}}}},
                   120, 60);
    Compor();
    ASSERT_EQ(PixelsVermelhos(tela, tela.rect()), 0);
    Passo(15, 15);
    EXPECT_TRUE(ObjetoAtivo.DestaqueVisivel);
    const TRetangulo r = Modelo.Vista.RetanguloDoObjetoSelecionado;
    const QRect area(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    EXPECT_EQ(ObjetoAtivo.RetanguloDoDestaque, area);
    EXPECT_GT(PixelsVermelhos(tela, area), 10);
    EXPECT_TRUE(ImagesMatch(tela, original, QRect(0, area.bottom() + 1, 120, 10)));

    Passo(100, 50);
    EXPECT_FALSE(ObjetoAtivo.DestaqueVisivel);
    EXPECT_TRUE(ImagesMatch(tela, original));
    // The page bitmap keeps the highlighted paint until the page is composed again.
    EXPECT_GT(PixelsVermelhos(Modelo.Vista.ImagemDaPagina, area), 10);

    // Without the switch nothing changes.
    Passo(62, 12);
    EXPECT_EQ(ObjetoAtivo.NomeDoObjetoAtivo, "texto0002");
    EXPECT_FALSE(ObjetoAtivo.DestaqueVisivel);
    EXPECT_TRUE(ImagesMatch(tela, original));
}

TEST_F(ObjetosAtivos, TheHintBalloonOpensBesideThePointerAndGoesAwayWithTheObject) {
    DefinirPaginas({{Slide(),
                     {"texto0001",
                      {{Texto::Texto, "AAAAA"},
                       {Texto::Dica, " Hola "},
                       {Texto::TamanhoDaDica, "10"},
                       {Texto::CorDaDica, "00FF00"}}}}},
                   160, 100);
    Compor();
    Passo(12, 12);
    ASSERT_TRUE(ObjetoAtivo.DicaVisivel);
    const QSize medida = MedidaDoTexto(" Hola ", "Tahoma", 10);
    const QRect balao = ObjetoAtivo.RetanguloDaDica;
    EXPECT_EQ(balao, QRect(QPoint(22, 22), medida + QSize(4, 4)));
    EXPECT_TRUE(PixelIs(tela, balao.left(), balao.top(), Qt::black));
    EXPECT_TRUE(PixelIs(tela, balao.right(), balao.bottom(), Qt::black));
    EXPECT_TRUE(PixelIs(tela, balao.right() - 1, balao.bottom() - 1, QColor(0, 255, 0)));
    EXPECT_TRUE(PixelIs(tela, balao.left() + 1, balao.top() + 1, QColor(0, 255, 0)));
    EXPECT_TRUE(ImagesMatch(tela, original, QRect(balao.right() + 1, 0, 10, 100)));
    Passo(150, 90);
    EXPECT_FALSE(ObjetoAtivo.DicaVisivel);
    EXPECT_TRUE(ImagesMatch(tela, original));
}

TEST_F(ObjetosAtivos, TheBalloonStaysOnThePage) {
    DefinirPaginas({{Slide(), {"texto0001", {{Texto::TamanhoDaDica, "10"}}}}}, 64, 48);
    ExecutarAtribuicao("v", "abcdefghij");
    const int linha = MedidaDoTexto("A", "Tahoma", 10).height();
    struct Caso {
        const char* dica;
        QPoint ponto;
        QSize tamanho;  // the expected balloon
        QPoint canto;
    };
    const QSize curta = MedidaDoTexto("ab", "Tahoma", 10) + QSize(4, 4);
    const QSize duas(MedidaDoTexto("abcdefghij", "Tahoma", 10).width() + 4, 2 * linha + 4);
    const QSize enorme = MedidaDoTexto("una sugerencia que no cabe", "Tahoma", 10) + QSize(4, 4);
    const Caso casos[] = {
        {"ab", {3, 4}, curta, {3, 4}},
        {"ab", {60, 45}, curta, {64 - curta.width(), 48 - curta.height()}},
        {"uno#13:[v]", {0, 0}, duas, {0, 0}},
        {"una sugerencia que no cabe", {30, 30}, enorme, {0, 48 - enorme.height()}},
    };
    ASSERT_GT(enorme.width(), 64);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dica);
        RedefinirObjetoAtivo();
        ASSERT_TRUE(LerCamposDoObjeto("texto0001"));
        DefinirCampoDoObjeto(Texto::Dica, caso.dica);
        SalvarFundoDaDica(Modelo.Vista.ImagemDaPagina, "texto0001", CamposDoObjetoAtual(),
                          caso.ponto.x(), caso.ponto.y());
        EXPECT_EQ(ObjetoAtivo.RetanguloDaDica, QRect(caso.canto, caso.tamanho));
    }
}

// Action files

TEST_F(ObjetosAtivos, AnActionFileRunsWithItsProgExecCallsInlined) {
    DefinirPaginas(
        {{Slide(),
          {"prog0001", {{CampoProg::Acoes, Script("mas.vxs", "x = x + 1\r\n")}}},
          {"prog0002",
           {{CampoProg::Acoes, Script("eu.vxs", "n = n + 1\r\nProgExec(\"prog0002\")")}}}}});
    Apresentacao.NavegacaoSolicitada = true;
    ExecutarArquivoDeAcao(Script("acao.vxs",
                                 "x = 10\r\nn = 0\r\nProgExec(\"prog0001\")\r\ny = x * 2\r\n"
                                 "ProgExec(\"prog0002\")\r\nfim = 1\r\n"));
    EXPECT_FALSE(Apresentacao.NavegacaoSolicitada);
    EXPECT_EQ(ObterValorDaVariavel("y"), "22");
    // The prog that includes itself runs once and the action goes on.
    EXPECT_EQ(ObterValorDaVariavel("n"), "1");
    EXPECT_EQ(ObterValorDaVariavel("fim"), "1");
}

// The user hears nothing; the core's log says which action and why.
TEST_F(ObjetosAtivos, AMissingFileOrAFailingScriptEndsTheActionQuietlyAndIsLogged) {
    DefinirPaginas({{Slide()}});
    testing_fakes::LogCapture registro;
    Apresentacao.NavegacaoSolicitada = true;
    ExecutarArquivoDeAcao(pasta.filePath("no_existe.vxs"));
    EXPECT_FALSE(Apresentacao.NavegacaoSolicitada);
    ASSERT_EQ(registro.messages("vex.core").size(), 1);
    EXPECT_TRUE(registro.messages("vex.core")[0].contains("no_existe.vxs"));
    ExecutarArquivoDeAcao(Script("rota.vxs", "a = 1\r\nIf (a == 1)\r\nb = 2\r\n"));
    EXPECT_EQ(ObterValorDaVariavel("a"), "1");
    const QStringList avisos = registro.warnings("vex.core");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("rota.vxs")) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains("EndIf")) << avisos[0].toStdString();
}

// A script is held whole as lines: a file past the most a script takes is
// refused whole, whatever it begins with, and the action ends as for a
// missing file; ProgExec leaves its line as it was.
TEST_F(ObjetosAtivos, AnActionOrIncludedFilePastWhatAScriptTakesIsNotRun) {
    const QString incluido = pasta.filePath("incluido.vxs");
    DefinirPaginas({{Slide(), {"prog0001", {{CampoProg::Acoes, incluido}}}}});
    const QString acao = pasta.filePath("acao.vxs");
    struct Caso {
        qint64 tamanho;
        const char* valor;
    };
    const Caso casos[] = {{ArquivoDeControleMaximoBytes, "1"},
                          {ArquivoDeControleMaximoBytes + 1, ""}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tamanho);
        testing_fakes::putBytesThenHole(acao, "a = 1\r\n", caso.tamanho);
        testing_fakes::putBytesThenHole(incluido, "b = 1\r\n", caso.tamanho);
        LimparVariaveis();
        testing_fakes::LogCapture registro;
        ExecutarArquivoDeAcao(acao);
        EXPECT_EQ(ObterValorDaVariavel("a"), caso.valor);
        EXPECT_EQ(registro.messages("vex.core").size(), *caso.valor ? 0 : 1);
        ExecutarArquivoDeAcao(Script("chama.vxs", "ProgExec(\"prog0001\")\r\n"));
        EXPECT_EQ(ObterValorDaVariavel("b"), caso.valor);
    }
}

// The editor's writers

class ArquivosDeAcao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto =
            "/x/Mi Proyecto Largo De Verdad.vxp";
        Modelo.Documento.PropriedadesDoProjeto.PastaDeDados = dados.path() + "/";
        projetosAnteriores = PastasDoPrograma.PastaDeProjetos;
        PastasDoPrograma.PastaDeProjetos = projetos.path() + "/";
    }
    void TearDown() override {
        PastasDoPrograma.PastaDeProjetos = projetosAnteriores;
        LiberarObjetosGlobais();
    }
    static QByteArray Bytes(const QString& caminho) {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<falta>");
    }
    QString Dados(const QString& nome) const { return dados.path() + "/" + nome; }

    QTemporaryDir dados, projetos;
    QString projetosAnteriores;
};

TEST_F(ArquivosDeAcao, WritingAndInsertingLinesRoundTripInWindows1252WithCrLf) {
    const QString caminho =
        GravarArquivoDeAcao("C:\\otra\\pasta\\Acción.txt", "línea\nÀ dos", false);
    EXPECT_EQ(caminho, Dados("Acción.vxs"));
    EXPECT_EQ(Bytes(caminho), ansi::encode("línea\r\nÀ dos\r\n"));

    EXPECT_EQ(InserirLinhaNoArquivoDeAcao("Acción", "primera", 0), caminho);
    EXPECT_EQ(InserirLinhaNoArquivoDeAcao("Acción.vxs", "última €", -1), caminho);
    EXPECT_EQ(InserirLinhaNoArquivoDeAcao("Acción", "segunda", 1), caminho);
    const QByteArray esperado =
        ansi::encode("primera\r\nsegunda\r\nlínea\r\nÀ dos\r\núltima €\r\n");
    EXPECT_EQ(Bytes(caminho), esperado);
    EXPECT_TRUE(esperado.contains("\xFAltima \x80"));  // one byte each

    // Past the end, and a file that is not there: nothing changes.
    InserirLinhaNoArquivoDeAcao("Acción", "lejos", 6);
    EXPECT_EQ(Bytes(caminho), esperado);
    EXPECT_EQ(InserirLinhaNoArquivoDeAcao("nada", "x", 0), Dados("nada.vxs"));
    EXPECT_FALSE(QFile::exists(Dados("nada.vxs")));
    // Right at the end is still inside.
    InserirLinhaNoArquivoDeAcao("Acción", "fin", 5);
    EXPECT_TRUE(Bytes(caminho).endsWith("fin\r\n"));
}

TEST_F(ArquivosDeAcao, NewOwnedFilesTakeConsecutiveCounters) {
    const QString primeiro = GravarArquivoDeAcao("", "a = 1", true);
    const QString segundo = GravarArquivoDeAcao("", "a = 2", true);
    EXPECT_EQ(primeiro, Dados("Mi Proyecto Largo De_scr00001.vxs"));
    EXPECT_EQ(segundo, Dados("Mi Proyecto Largo De_scr00002.vxs"));
    EXPECT_EQ(Bytes(segundo), "a = 2\r\n");
    // An existing file is written in place even when a new one was asked for.
    EXPECT_EQ(GravarArquivoDeAcao(primeiro, "a = 3", true), primeiro);
    EXPECT_EQ(Bytes(primeiro), "a = 3\r\n");
    // A blank name for a line gets a new owned file holding just that line.
    const QString terceiro = InserirLinhaNoArquivoDeAcao("  ", "b = 1", 0);
    EXPECT_EQ(terceiro, Dados("Mi Proyecto Largo De_scr00003.vxs"));
    EXPECT_EQ(Bytes(terceiro), "b = 1\r\n");
}

TEST_F(ArquivosDeAcao, WithoutADataFolderTheProjectsFolderIsUsed) {
    Modelo.Documento.PropriedadesDoProjeto.PastaDeDados = dados.path() + "/falta/";
    const QString caminho = GravarArquivoDeAcao("solo", "x = 1", false);
    EXPECT_EQ(caminho, projetos.path() + "/solo.vxs");
    EXPECT_EQ(Bytes(caminho), "x = 1\r\n");
}

TEST_F(ArquivosDeAcao, CopyingIntoTheDataFolderGivesANewOwnedName) {
    QTemporaryDir fora;
    const QString origem = fora.path() + "/nota.txt";
    ASSERT_TRUE(ansi::writeText(origem, "hola"));
    const QString copia = CopiarArquivoParaPastaDeDados("  " + origem + " ", "_mem", ".txt");
    EXPECT_EQ(copia, Dados("Mi Proyecto Largo De_mem00001.txt"));
    EXPECT_EQ(Bytes(copia), Bytes(origem));
    EXPECT_EQ(CopiarArquivoParaPastaDeDados(origem, "_mem", ".txt"),
              Dados("Mi Proyecto Largo De_mem00002.txt"));
    EXPECT_EQ(CopiarArquivoParaPastaDeDados("  ", "_mem", ".txt"), "");
    EXPECT_EQ(CopiarArquivoParaPastaDeDados(" /no/existe.txt", "_mem", ".txt"), "/no/existe.txt");
}

// The presentation window

class JanelaComObjetosAtivos : public JanelaDeTeste {
protected:
    void Abrir() {
        JanelaDeTeste::Abrir();
        janela->Apresentar();
        for (const QString& nome : contadores) ExecutarAtribuicao(nome, "0");
    }
    // A script that counts its runs in a variable of its own name, from 0
    // when the window opens.
    QString Contador(const QString& nome) {
        contadores.append(nome);
        const QString caminho = pasta.filePath(nome + ".vxs");
        EXPECT_TRUE(ansi::writeText(caminho, nome + " = " + nome + " + 1\r\n"));
        return caminho;
    }
    static QString Valor(const char* nome) { return ObterValorDaVariavel(nome); }
    // A move of the pointer over the page picture, without a button.
    void Mover(QPoint ponto) {
        QMouseEvent movimento(QEvent::MouseMove, ponto, janela->Img1->mapToGlobal(ponto),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(janela->Img1, &movimento);
    }
    // A texto of wide letters at (10, 10) that counts its actions.
    TObjeto TextoContador() {
        return {"texto0001",
                {{Texto::Texto, "WWW"},
                 {Texto::Tamanho, "16"},
                 {Texto::Clique, Contador("cliques")},
                 {Texto::Entrada, Contador("entradas")},
                 {Texto::Saida, Contador("saidas")}}};
    }

    // Shown on the screen, where the real pointer can reach it.
    void AbrirNaTela() {
        Abrir();
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    }

    static constexpr int EsperaMs = 5000;
    QTemporaryDir pasta;
    QStringList contadores;
};

// Qt's event loop lets no exception through it: what escapes a step of the
// presentation, the loop's tick or a pointer event (memory run out, say),
// ends the presentation with a line in the core's log, and nothing else.
TEST_F(JanelaComObjetosAtivos, AStepThatThrowsEndsThePresentationAndNothingElse) {
    const auto semMemoria = [](const QString&) -> QString { throw std::bad_alloc(); };
    struct Caso {
        const char* passo;
        std::function<void()> falhar;
    };
    const Caso casos[] = {
        {"the tick",
         [&] {
             bomba.onPump = [] { throw std::bad_alloc(); };
             janela->Apresentar();
         }},
        {"a pointer move",
         [&] {
             LigacoesDoArmazem.ValorDaVariavel = semMemoria;
             Mover(QPoint(15, 15));
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.passo);
        DefinirPaginas({{Slide(),
                         {"texto0001",
                          {{Texto::Texto, "WWW"}, {Texto::Tamanho, "16"}, {Texto::Dica, ":[v]"}}}}},
                       120, 80);
        Abrir();
        ASSERT_TRUE(Apresentacao.EmExecucao);
        testing_fakes::LogCapture registro;
        EXPECT_NO_THROW(caso.falhar());
        bomba.onPump = nullptr;
        EXPECT_FALSE(Apresentacao.EmExecucao);
        const QStringList avisos = registro.warnings("vex.core");
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_TRUE(avisos[0].contains("bad_alloc")) << avisos[0].toStdString();
    }
}

TEST_F(JanelaComObjetosAtivos, ThePointerRunsEnterClickAndLeaveActions) {
    DefinirPaginas({{Slide(), TextoContador()}}, 120, 80);
    Abrir();
    QWidget* img = janela->Img1;
    Mover(QPoint(15, 15));
    EXPECT_EQ(Valor("entradas"), "1");
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(),
              ObterCursor(janela->Pagina.CursorHiperenlace).shape());
    Mover(QPoint(16, 16));
    EXPECT_EQ(Valor("entradas"), "1");
    QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(Valor("cliques"), "1");
    EXPECT_EQ(Valor("saidas"), "0");
    Mover(QPoint(100, 70));
    EXPECT_EQ(Valor("saidas"), "1");
    // The step that leaves still hands out the leave action, so the page's
    // own cursor comes back at the next one.
    Mover(QPoint(101, 70));
    EXPECT_EQ(Valor("saidas"), "1");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(100, 70));
    EXPECT_EQ(Valor("cliques"), "1");
}

// A click action that clicks where the pointer stands clicks itself again:
// each click comes through the message queue, as a user's would, so the
// action runs once a click and never inside itself.
TEST_F(JanelaComObjetosAtivos, AClickActionThatClicksRunsOnceAClickWithoutNesting) {
    const QString clique = pasta.filePath("clique.vxs");
    ASSERT_TRUE(ansi::writeText(clique, "cliques = cliques + 1\r\nMouseClick()\r\n"));
    contadores.append("cliques");
    DefinirPaginas(
        {{Slide(),
          {"texto0001", {{Texto::Texto, "WWW"}, {Texto::Tamanho, "16"}, {Texto::Clique, clique}}}}},
        120, 80);
    AbrirNaTela();
    const QPoint ponto(15, 15);
    QCursor::setPos(janela->Img1->mapToGlobal(ponto));
    Mover(ponto);
    QTest::mouseClick(janela->Img1, Qt::LeftButton, {}, ponto);
    EXPECT_EQ(Valor("cliques"), "1");
    EXPECT_TRUE(
        testing_fakes::waitInEventLoop([] { return Valor("cliques").toInt() >= 4; }, EsperaMs))
        << Valor("cliques").toStdString();
    // Esc ends it, as it ends any script that never gives up.
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    janela->Apresentar();
    EXPECT_FALSE(Apresentacao.EmExecucao);
    const QString aoTerminar = Valor("cliques");
    testing_fakes::waitInEventLoop([] { return false; }, 200);
    EXPECT_EQ(Valor("cliques"), aoTerminar);
}

// The click lands where the action put the pointer: the other text's action
// runs once, the first one's not again, and the viewer's next click counts.
TEST_F(JanelaComObjetosAtivos, AClickActionThatMovesThePointerAndClicksClicksWhatIsThere) {
    const QString primeiro = pasta.filePath("primeiro.vxs");
    ASSERT_TRUE(ansi::writeText(
        primeiro, "primeiro = primeiro + 1\r\nMouseSetPos(20, 60, 1000)\r\nMouseClick()\r\n"));
    contadores.append("primeiro");
    const auto texto = [](const char* nome, int topo, const QString& clique) {
        return TObjeto{nome,
                       {{Texto::Texto, "WWW"},
                        {Texto::Topo, QString::number(topo)},
                        {Texto::Tamanho, "16"},
                        {Texto::Clique, clique}}};
    };
    DefinirPaginas(
        {{Slide(), texto("texto0001", 10, primeiro), texto("texto0002", 50, Contador("segundo"))}},
        120, 100);
    AbrirNaTela();
    const QPoint noPrimeiro(15, 15);
    QCursor::setPos(janela->Img1->mapToGlobal(noPrimeiro));
    Mover(noPrimeiro);
    QTest::mouseClick(janela->Img1, Qt::LeftButton, {}, noPrimeiro);
    ASSERT_EQ(Valor("primeiro"), "1");
    EXPECT_EQ(QCursor::pos(), janela->Img1->mapToGlobal(QPoint(20, 60)));
    EXPECT_TRUE(testing_fakes::waitInEventLoop([] { return Valor("segundo") != "0"; }, EsperaMs));
    // Nothing more comes of that click.
    testing_fakes::waitInEventLoop([] { return false; }, 200);
    EXPECT_EQ(Valor("primeiro"), "1");
    EXPECT_EQ(Valor("segundo"), "1");
    QTest::mouseClick(janela->Img1, Qt::LeftButton, {}, QPoint(20, 60));
    EXPECT_EQ(Valor("segundo"), "2");
}

TEST_F(JanelaComObjetosAtivos, ANewPageForgetsTheObjectUnderThePointer) {
    DefinirPaginas({{Slide(), TextoContador()}, {Slide(), TextoContador()}}, 120, 80);
    Abrir();
    Mover(QPoint(15, 15));
    ASSERT_EQ(Valor("entradas"), "1");
    janela->Laco.DirecaoSolicitada = 1;
    janela->Apresentar();
    janela->Apresentar();
    ASSERT_EQ(Modelo.Vista.PaginaAtual, 1);
    Mover(QPoint(15, 15));
    EXPECT_EQ(Valor("entradas"), "2");
}

// Putting a page up sets its cursor on the picture, which sends the
// picture a cursor change: no mouse event, though it reaches the same
// event filter.
TEST_F(JanelaComObjetosAtivos, APageChangeSetsItsCursorAndThePointerStillWorks) {
    DefinirPaginas({{Slide()}, {Slide({{CampoSlide::CursorPrincipal, "3"}}), TextoContador()}}, 120,
                   80);
    Abrir();
    janela->Laco.DirecaoSolicitada = 1;
    janela->Apresentar();
    janela->Apresentar();
    ASSERT_EQ(Modelo.Vista.PaginaAtual, 1);
    EXPECT_EQ(janela->Img1->cursor().shape(), ObterCursor(NumeroDoCursor(3)).shape());
    Mover(QPoint(15, 15));
    QTest::mouseClick(janela->Img1, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(Valor("entradas"), "1");
    EXPECT_EQ(Valor("cliques"), "1");
}

// On a full screen the page is centred; the pointer over it is in page
// coordinates all the same.
TEST_F(JanelaComObjetosAtivos, OnACentredPageThePointerHitsInPageCoordinates) {
    Modelo.Documento.PropriedadesDoProjeto.EstiloDaJanela = 4;
    DefinirPaginas({{Slide(), TextoContador()}}, 64, 48);
    Abrir();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    ASSERT_EQ(janela->Img1->geometry(), QRect(368, 276, 64, 48));
    QTest::mouseMove(janela->windowHandle(), QPoint(368 + 15, 276 + 15));
    EXPECT_EQ(Valor("entradas"), "1");
    QTest::mouseMove(janela->windowHandle(), QPoint(368 + 2, 276 + 45));
    EXPECT_EQ(Valor("saidas"), "1");
}

TEST_F(JanelaComObjetosAtivos, AHotKeyRunsTheScriptOfItsProg) {
    DefinirPaginas(
        {{Slide(),
          {"prog0001", {{CampoProg::TeclaDeAtalho, "6"}, {CampoProg::Acoes, Contador("f")}}}},
         {Slide()}});
    Abrir();
    QTest::keyClick(janela.get(), Qt::Key_G);
    janela->Apresentar();
    QTest::keyClick(janela.get(), Qt::Key_F);
    janela->Apresentar();
    EXPECT_EQ(Valor("f"), "1");
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente, 0);
    // The same key on a page without the prog does nothing.
    janela->Laco.DirecaoSolicitada = 1;
    janela->Apresentar();
    janela->Apresentar();
    ASSERT_EQ(Modelo.Vista.PaginaAtual, 1);
    QTest::keyClick(janela.get(), Qt::Key_F);
    janela->Apresentar();
    EXPECT_EQ(Valor("f"), "1");
}

}  // namespace
