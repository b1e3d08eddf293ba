#include "core/mTabelaDeObjetos.h"

#include "core/mObjio.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "platform/ansi.h"
#include "tests/common/leituraporvarredura.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

using testing_leitura::EsperarLeiturasComoAVarredura;

namespace {

// Two pages with a key written in capitals, a line out of its page's
// place, a key held twice and a line without "=".
const QStringList Fixture = {
    "00000:Slide=a|",     "00000:texto0001=b|",       "00001:slide=c|", "00001:texto0001=d|",
    "00000:TEXTO0002=e|", "00001:texto0001=segunda|", "sem chave",
};

class TabelaDeObjetos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        Modelo.Documento.ListaDePaginas = {"slide;texto0001;texto0002;", "slide;texto0001;"};
        Modelo.Documento.ListaDePropriedades = Fixture;
    }
    void TearDown() override { LiberarObjetosGlobais(); }
    static TTabelaDeObjetos& Tabela() { return Modelo.Documento.ListaDePropriedades; }
};

TEST_F(TabelaDeObjetos, ReadsFindWhatAScanFromTheTopFindsAfterEveryChange) {
    struct Case {
        const char* mudanca;
        std::function<void(TTabelaDeObjetos&)> mudar;
        QStringList esperadas;
    } cases[] = {
        {"nothing", [](TTabelaDeObjetos&) {}, Fixture},
        {"an appended new key", [](TTabelaDeObjetos& t) { t.append("00002:slide=f|"); },
         Fixture + QStringList{"00002:slide=f|"}},
        {"an appended key the table holds", [](TTabelaDeObjetos& t) { t.append("00000:SLIDE=z|"); },
         Fixture + QStringList{"00000:SLIDE=z|"}},
        {"a key held twice put first",
         [](TTabelaDeObjetos& t) { t.insert(0, "00001:Texto0001=novo|"); },
         QStringList{"00001:Texto0001=novo|"} + Fixture},
        {"a line put in the middle",
         [](TTabelaDeObjetos& t) { t.insert(2, "00000:image0001=g|"); },
         {"00000:Slide=a|", "00000:texto0001=b|", "00000:image0001=g|", "00001:slide=c|",
          "00001:texto0001=d|", "00000:TEXTO0002=e|", "00001:texto0001=segunda|", "sem chave"}},
        {"the first of a key held twice removed",
         [](TTabelaDeObjetos& t) { t.removeAt(3); },
         {"00000:Slide=a|", "00000:texto0001=b|", "00001:slide=c|", "00000:TEXTO0002=e|",
          "00001:texto0001=segunda|", "sem chave"}},
        {"the first line removed", [](TTabelaDeObjetos& t) { t.removeAt(0); }, Fixture.mid(1)},
        {"the line without a key removed", [](TTabelaDeObjetos& t) { t.removeAt(6); },
         Fixture.mid(0, 6)},
        {"fields written under the same key in another case",
         [](TTabelaDeObjetos& t) { t.replace(1, "00000:TEXTO0001=nuevo|"); },
         {"00000:Slide=a|", "00000:TEXTO0001=nuevo|", "00001:slide=c|", "00001:texto0001=d|",
          "00000:TEXTO0002=e|", "00001:texto0001=segunda|", "sem chave"}},
        {"a line moved to another page",
         [](TTabelaDeObjetos& t) { t.replace(1, "00002:texto0001=b|"); },
         {"00000:Slide=a|", "00002:texto0001=b|", "00001:slide=c|", "00001:texto0001=d|",
          "00000:TEXTO0002=e|", "00001:texto0001=segunda|", "sem chave"}},
        {"the first of a key held twice renamed",
         [](TTabelaDeObjetos& t) { t.replace(3, "00001:texto0003=d|"); },
         {"00000:Slide=a|", "00000:texto0001=b|", "00001:slide=c|", "00001:texto0003=d|",
          "00000:TEXTO0002=e|", "00001:texto0001=segunda|", "sem chave"}},
        {"a key given to the line without one",
         [](TTabelaDeObjetos& t) { t.replace(6, "00000:texto0001=h|"); },
         Fixture.mid(0, 6) + QStringList{"00000:texto0001=h|"}},
        {"lines added at the end",
         [](TTabelaDeObjetos& t) {
             t += QStringList{"00002:slide=i|", "00000:texto0002=j|"};
         },
         Fixture + QStringList{"00002:slide=i|", "00000:texto0002=j|"}},
        {"a table put in its place",
         [](TTabelaDeObjetos& t) {
             t = QStringList{"00001:slide=k|", "00000:slide=l|"};
         },
         {"00001:slide=k|", "00000:slide=l|"}},
        {"lines taken in exchange",
         [](TTabelaDeObjetos& t) {
             QStringList outras{"00000:texto0001=m|"};
             t.swap(outras);
         },
         {"00000:texto0001=m|"}},
        {"an exchange with another table",
         [](TTabelaDeObjetos& t) {
             TTabelaDeObjetos outra(QStringList{"00001:texto0001=n|", "00001:TEXTO0001=o|"});
             t.swap(outra);
         },
         {"00001:texto0001=n|", "00001:TEXTO0001=o|"}},
        {"a copy of the table changed",
         [](TTabelaDeObjetos& t) {
             TTabelaDeObjetos copia = t;
             copia.removeAt(0);
             copia.insert(0, "00000:texto0002=p|");
         },
         Fixture},
        {"a changed copy put back",
         [](TTabelaDeObjetos& t) {
             TTabelaDeObjetos copia = t;
             copia.removeAt(1);
             t = copia;
         },
         {"00000:Slide=a|", "00001:slide=c|", "00001:texto0001=d|", "00000:TEXTO0002=e|",
          "00001:texto0001=segunda|", "sem chave"}},
        {"everything cleared", [](TTabelaDeObjetos& t) { t.clear(); }, {}},
    };
    for (const Case& c : cases) {
        Tabela() = Fixture;
        c.mudar(Tabela());
        EsperarLeiturasComoAVarredura(c.esperadas, c.mudanca);
    }
}

// Such a key runs into the fields of a line that begins with it.
TEST_F(TabelaDeObjetos, AKeyHoldingAnEqualsSignFindsWhatTheScanFinds) {
    const TTabelaDeObjetos tabela(QStringList{"00000:link0001=b|", "00000:link0001=u=v|"});
    EXPECT_EQ(tabela.LinhaDaChave("00000:LINK0001=u"), 1);
    EXPECT_EQ(tabela.LinhaDaChave("00000:link0001=b|"), -1);
    EXPECT_EQ(tabela.LinhaDaChave("00000:link0001"), 0);
}

TEST_F(TabelaDeObjetos, ReadsFindWhatAScanFindsAfterTheStoreWritesAndAfterALoad) {
    ASSERT_TRUE(GravarObjeto(1, "TEXTO0001", TCamposDoObjeto(QStringList{"x", "y"})));
    EsperarLeiturasComoAVarredura(
        {"00000:Slide=a|", "00000:texto0001=b|", "00001:slide=c|", "00001:TEXTO0001=x|y|",
         "00000:TEXTO0002=e|", "00001:texto0001=segunda|", "sem chave"},
        "writing an object back");

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("p.vxp");
    ASSERT_TRUE(ansi::writeTextFile(
        arquivo, {"Projeto do Vextrona", "config=2|2|96|400|300|1|1|1|1|1|0|0|1|1|P|1||000000|",
                  "fontes=", "00000:slide=q|", "00000:texto0001=r|", "00001:slide=s|",
                  "00001:Texto0001=t|"}));
    InicializarNovoProjeto();
    ASSERT_TRUE(CarregarProjeto(arquivo));
    EsperarLeiturasComoAVarredura(
        {"00000:slide=q|", "00000:texto0001=r|", "00001:slide=s|", "00001:Texto0001=t|"}, "a load");
}

// A page's line with its transition field (field 11) as given.
QString Pagina(const char* chave, const char* transicao) {
    return QString::fromLatin1(chave) + u'=' + QString(11, u'|') + QLatin1String(transicao) + u'|';
}

TEST_F(TabelaDeObjetos, ThePagesWithATransitionAreCountedThroughEveryChange) {
    // Page 0 turns with routine 5 and page 1 with none; a text line with the
    // same field set is no page, and a page line cut short has no transition.
    const QStringList linhas = {Pagina("00000:Slide", "5"), "00000:texto0001=b|",
                                Pagina("00001:slide", "0"), Pagina("00001:texto0002", "7"),
                                "00002:slide=a|b|"};
    struct Case {
        const char* mudanca;
        std::function<void(TTabelaDeObjetos&)> mudar;
        qsizetype esperadas;
    } cases[] = {
        {"nothing", [](TTabelaDeObjetos&) {}, 1},
        {"a page with one appended",
         [](TTabelaDeObjetos& t) { t.append(Pagina("00003:slide", "2")); }, 2},
        {"one put first", [](TTabelaDeObjetos& t) { t.insert(0, Pagina("00004:SLIDE", "130")); },
         2},
        {"pages added at the end",
         [](TTabelaDeObjetos& t) {
             t += QStringList{Pagina("00003:slide", "1"), Pagina("00004:slide", "")};
         },
         2},
        {"the page with one removed", [](TTabelaDeObjetos& t) { t.removeAt(0); }, 0},
        {"its transition taken off",
         [](TTabelaDeObjetos& t) { t.replace(0, Pagina("00000:Slide", "0")); }, 0},
        {"a transition given to a page",
         [](TTabelaDeObjetos& t) { t.replace(2, Pagina("00001:slide", "3")); }, 2},
        {"a page line made a text line",
         [](TTabelaDeObjetos& t) { t.replace(0, Pagina("00000:texto0003", "5")); }, 0},
        {"a table put in its place",
         [](TTabelaDeObjetos& t) {
             t = QStringList{Pagina("00000:slide", "4"), Pagina("00001:slide", "9")};
         },
         2},
        {"lines taken in exchange",
         [](TTabelaDeObjetos& t) {
             QStringList outras{"00000:slide=x|"};
             t.swap(outras);
         },
         0},
        {"an exchange with another table",
         [](TTabelaDeObjetos& t) {
             TTabelaDeObjetos outra(QStringList{Pagina("00000:slide", "8"),
                                                Pagina("00001:slide", "8"),
                                                Pagina("00002:slide", "8")});
             t.swap(outra);
         },
         3},
        {"a changed copy put back",
         [](TTabelaDeObjetos& t) {
             TTabelaDeObjetos copia = t;
             copia.append(Pagina("00003:slide", "6"));
             t = copia;
         },
         2},
        {"everything cleared", [](TTabelaDeObjetos& t) { t.clear(); }, 0},
    };
    for (const Case& c : cases) {
        Tabela() = linhas;
        c.mudar(Tabela());
        EXPECT_EQ(Tabela().PaginasComTransicao(), c.esperadas) << c.mudanca;
    }
}

}  // namespace
