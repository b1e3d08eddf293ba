#include "core/kinds/mObjprog.h"

#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "core/script/mPlaycmd.h"
#include "platform/ansi.h"
#include "support/fIOlib.h"
#include "tests/common/imagecompare.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace projeto_de_teste;
using testing_images::AreaIs;

namespace {

constexpr int TeclaF = 6;  // hot-key entry
constexpr int CodigoF = 70, CodigoG = 71;

TEST(TeclaDeAtalho, EntriesMapToVirtualKeyCodes) {
    const std::pair<int, int> casos[] = {
        {1, 65},  {6, 70},  {26, 90}, {27, 48}, {36, 57}, {37, 38}, {38, 40},
        {39, 37}, {40, 39}, {41, 36}, {42, 35}, {43, 16}, {44, 17}, {45, 18},
        {46, 45}, {47, 46}, {48, 32}, {0, 0},   {49, 0},  {-1, 0},
    };
    for (const auto& [entrada, codigo] : casos)
        EXPECT_EQ(CodigoDaTeclaDeAtalho(entrada), codigo) << entrada;
}

class ObjetoProg : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        RedefinirInterpretador();
    }
    void TearDown() override {
        RedefinirInterpretador();
        LiberarObjetosGlobais();
    }

    // An action file of the given text (Windows-1252, CR LF).
    QString Script(const QString& nome, const QString& texto) {
        const QString caminho = pasta.filePath(nome);
        EXPECT_TRUE(ansi::writeText(caminho, texto));
        return caminho;
    }
    static TObjeto Prog(const QString& nome, int tecla, const QString& arquivo) {
        return {nome,
                {{CampoProg::TeclaDeAtalho, QString::number(tecla)}, {CampoProg::Acoes, arquivo}}};
    }

    QTemporaryDir pasta;
};

TEST_F(ObjetoProg, TheFirstProgBoundToTheKeyGivesItsFile) {
    DefinirPaginas({{Slide(), Prog("prog0001", TeclaF, "/a/um.vxs"),
                     Prog("prog0002", TeclaF, "/a/dois.vxs"), Prog("prog0003", 0, "/a/tres.vxs")},
                    {Slide(), Prog("prog0001", 7, "/a/outra.vxs")}});
    EXPECT_EQ(ObterArquivoDeAcaoDaTecla(CodigoF), "/a/um.vxs");
    // Hot key 0 is no key: nothing answers code 0.
    EXPECT_EQ(ObterArquivoDeAcaoDaTecla(0), "");
    // G is bound only on the other page.
    EXPECT_EQ(ObterArquivoDeAcaoDaTecla(CodigoG), "");
    Modelo.Vista.PaginaAtual = 1;
    EXPECT_EQ(ObterArquivoDeAcaoDaTecla(CodigoG), "/a/outra.vxs");
    EXPECT_EQ(ObterArquivoDeAcaoDaTecla(CodigoF), "");
}

TEST_F(ObjetoProg, ProgExecLinesTakeTheTrimmedTextOfTheNamedProg) {
    DefinirPaginas({{Slide(),
                     Prog("prog0001", 0, Script("um.vxs", "\r\n  a = 1\r\nb = 2\r\n\r\n")),
                     Prog("prog0002", 0, Script("dois.vxs", "c = 3\r\n")),
                     Prog("prog0003", 0, pasta.filePath("falta.vxs")),
                     {"texto0001", {{4, Script("texto.vxs", "d = 4")}}}}});
    ExecutarAtribuicao("alvo", "prog0002");
    QStringList linhas = {
        "x = 0",
        "ProgExec(\"prog0001\")",
        "   progexec( alvo )",
        "#ProgExec(\"prog0001\")",
        "ProgExec(\"prog0009\")",   // no such object
        "ProgExec(\"prog0003\")",   // its file is missing
        "ProgExec(\"texto0001\")",  // not a prog
        "ProgExec(\"prog0001\"",    // unbalanced
    };
    const QStringList antes = linhas;
    ExpandirChamadasProgExec(linhas);
    ASSERT_EQ(linhas.size(), antes.size());
    EXPECT_EQ(linhas[0], "x = 0");
    EXPECT_EQ(linhas[1], "a = 1\r\nb = 2");
    EXPECT_EQ(linhas[2], "c = 3");
    for (int i = 3; i < antes.size(); ++i) EXPECT_EQ(linhas[i], antes[i]) << i;
}

TEST_F(ObjetoProg, APageWithoutProgsExpandsNothing) {
    DefinirPaginas({{Slide(), Prog("prog0001", 0, Script("um.vxs", "a = 1"))}, {Slide()}});
    Modelo.Vista.PaginaAtual = 1;
    QStringList linhas = {"ProgExec(\"prog0001\")"};
    ExpandirChamadasProgExec(linhas);
    EXPECT_EQ(linhas, QStringList{"ProgExec(\"prog0001\")"});
}

// A prog that includes itself, or two that include each other: the included
// text keeps its own call, so expansion ends after one level.
TEST_F(ObjetoProg, IncludedTextIsNotExpandedAgain) {
    DefinirPaginas(
        {{Slide(), Prog("prog0001", 0, Script("eu.vxs", "n = n + 1\r\nProgExec(\"prog0001\")")),
          Prog("prog0002", 0, Script("ida.vxs", "ProgExec(\"prog0003\")")),
          Prog("prog0003", 0, Script("volta.vxs", "ProgExec(\"prog0002\")"))}});
    QStringList linhas = {"ProgExec(\"prog0001\")", "ProgExec(\"prog0002\")"};
    ExpandirChamadasProgExec(linhas);
    EXPECT_EQ(linhas,
              (QStringList{"n = n + 1\r\nProgExec(\"prog0001\")", "ProgExec(\"prog0003\")"}));
}

TEST_F(ObjetoProg, TheMarkerIsTheNameWhiteOnABlackBoxAtThePosition) {
    DefinirPaginas({{Slide()}}, 120, 60);
    int largura = 0, altura = 0;
    MedirLegendaDoProg("prog0001", largura, altura);
    ASSERT_GT(largura, 0);
    ASSERT_GT(altura, 0);
    Modelo.Vista.CamposDoObjetoAtual = QString("1|7|9|0||").split('|');
    DesenharMarcadorProg(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), "prog0001");
    const QImage& pagina = Modelo.Vista.ImagemDaPagina;
    const QRect caixa(7, 9, largura + 1, altura);
    EXPECT_TRUE(AreaIs(pagina, QRect(7, 9, 1, altura), Qt::black));
    EXPECT_TRUE(AreaIs(pagina, QRect(caixa.right() + 1, 9, 10, altura), Qt::white));
    EXPECT_TRUE(AreaIs(pagina, QRect(0, 0, 120, 9), Qt::white));
    int brancos = 0;
    for (int y = caixa.top(); y <= caixa.bottom(); ++y)
        for (int x = caixa.left(); x <= caixa.right(); ++x)
            brancos += pagina.pixelColor(x, y).lightness() > 200;
    EXPECT_GT(brancos, 10);  // the letters

    DefinirPaginas({{Slide()}}, 120, 60);
    Modelo.Vista.CamposDoObjetoAtual = QString("0|7|9|0||").split('|');
    DesenharMarcadorProg(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), "prog0001");
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, {}, Qt::white));
}

}  // namespace
