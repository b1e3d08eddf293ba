// The script services for the live controls, driven by scripts the way a
// project's actions drive them.
#include "core/presentation/mObjservControles.h"

#include "core/script/mPlaycmd.h"
#include "platform/ansi.h"
#include "tests/core/presentation/janeladeteste.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace projeto_de_teste;

namespace {

class ServicosDeControles : public JanelaDeTeste {
protected:
    void Preparar() {
        Modelo.Documento.PropriedadesDoProjeto.PastaDeDados = pasta.path() + "/";
        DefinirPaginas({{Slide(),
                         {"list0001", {{0, "a;b;c"}, {12, "1"}, {13, "1"}}},
                         {"memo0001", {{0, ""}, {15, "1"}}},
                         {"edit0001", {{14, "1"}}}},
                        {Slide()}},
                       400, 300);
        Abrir();
        janela->Apresentar();
    }
    QStringList Itens() {
        auto* lista = janela->findChild<QListWidget*>("list0001");
        QStringList itens;
        for (int i = 0; lista && i < lista->count(); ++i) itens.append(lista->item(i)->text());
        return itens;
    }
    QString Valor(const QString& nome) { return ObterValorDaVariavel(nome); }
    QTemporaryDir pasta;
};

TEST_F(ServicosDeControles, ListCommandsChangeTheItemsByPositionFromOne) {
    Preparar();
    struct Caso {
        const char* comando;
        QStringList itens;
    };
    const Caso casos[] = {
        {"ListBoxAddItem(\"list0001\", \"z\", 0)", {"a", "b", "c", "z"}},
        {"ListBoxAddItem(\"list0001\", \"z\", 1)", {"z", "a", "b", "c"}},
        {"ListBoxAddItem(\"list0001\", \"z\", -1)", {"a", "b", "c"}},
        {"ListBoxDelItem(\"list0001\", 2)", {"a", "c"}},
        {"ListBoxDelItem(\"list0001\", 4)", {"a", "b", "c"}},
        {"ListBoxSetItem(\"list0001\", \"B\", 2)", {"a", "B", "c"}},
        {"ListBoxClear(\"list0001\")", {}},
        {"ListBoxAddItem(\"LIST0001\", \"z\", 0)", {"a", "b", "c"}},  // names are exact
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comando);
        ExecutarScript({"ListBoxClear(\"list0001\")", "ListBoxAddItem(\"list0001\", \"a\", 0)",
                        "ListBoxAddItem(\"list0001\", \"b\", 0)",
                        "ListBoxAddItem(\"list0001\", \"c\", 0)", caso.comando});
        EXPECT_EQ(Itens(), caso.itens);
    }
}

// A sorted list reads as a Spanish reader expects, letter case and accents
// aside and ñ after n, and stays so whatever a script
// adds, loads or changes.
TEST_F(ServicosDeControles, ASortedListIsInAlphabeticalOrderAndStaysSo) {
    Modelo.Documento.PropriedadesDoProjeto.PastaDeDados = pasta.path() + "/";
    DefinirPaginas(
        {{Slide(),
          {"list0001", {{0, "pera;Manzana;banana;Uva;éxito;Ñandú;zapote"}, {11, "1"}, {13, "1"}}},
          {"list0002", {{0, "pera;Manzana;banana"}, {13, "1"}}}}},
        400, 300);
    Abrir();
    janela->Apresentar();
    const auto itens = [&](const char* lista) {
        ExecutarScript({QStringLiteral("v = ObjGetValue(\"%1\")").arg(lista)});
        return Valor("v").split("\r\n", Qt::SkipEmptyParts).join(", ").toStdString();
    };
    EXPECT_EQ(itens("list0001"), "banana, éxito, Manzana, Ñandú, pera, Uva, zapote");
    ExecutarScript({"ListBoxAddItem(\"list0001\", \"cereza\", 0)",
                    "ListBoxAddItem(\"list0001\", \"Almendra\", 3)"});
    EXPECT_EQ(itens("list0001"),
              "Almendra, banana, cereza, éxito, Manzana, Ñandú, pera, Uva, zapote");
    ExecutarScript(
        {"t = ListBoxGetItem(\"list0001\", 1)", "ListBoxSetItem(\"list0001\", \"nube\", 1)"});
    EXPECT_EQ(Valor("t"), "Almendra");
    EXPECT_EQ(itens("list0001"), "banana, cereza, éxito, Manzana, nube, Ñandú, pera, Uva, zapote");
    ASSERT_TRUE(ansi::writeTextFile(pasta.filePath("frutas.txt"), {"ñame", "Oliva", "nuez"}));
    ExecutarScript({"ListBoxLoad(\"list0001\", \"frutas.txt\")"});
    EXPECT_EQ(itens("list0001"), "nuez, ñame, Oliva");
    // A list that is not sorted keeps the order it is given.
    ExecutarScript({"ListBoxAddItem(\"list0002\", \"Almendra\", 0)"});
    EXPECT_EQ(itens("list0002"), "pera, Manzana, banana, Almendra");
}

TEST_F(ServicosDeControles, ListQueriesSelectWhatTheyFind) {
    Preparar();
    ExecutarScript({"n = ListBoxLen(\"list0001\")", "t = ListBoxGetItem(\"list0001\", 3)",
                    "f = ListBoxFindItem(\"list0001\", \"B\", 1)",
                    "s = ListBoxSelected(\"list0001\", 1)", "ListBoxSetIndex(\"list0001\", 3)",
                    "p = ListBoxSelected(\"list0001\", 0)",
                    "g = ListBoxFindItem(\"list0001\", \"B\", 2)",
                    "ListBoxSetIndex(\"list0001\", 0)", "e = ListBoxSelected(\"list0001\", 1)"});
    EXPECT_EQ(Valor("n"), "3");
    EXPECT_EQ(Valor("t"), "c");
    EXPECT_EQ(Valor("f"), "2");
    EXPECT_EQ(Valor("s"), "b");
    EXPECT_EQ(Valor("p"), "3");
    EXPECT_EQ(Valor("g"), "0");  // containing, letter case counting
    EXPECT_EQ(Valor("e"), "");
}

// A count or a search on a name that is no list ends the action; an item or
// the selection of one is an empty text.
TEST_F(ServicosDeControles, ListQueriesOnANameThatIsNoList) {
    Preparar();
    const std::pair<const char*, bool> casos[] = {
        {"ListBoxLen(\"memo0001\")", true},
        {"ListBoxFindItem(\"nada\", \"a\", 1)", true},
        {"ListBoxGetItem(\"memo0001\", 1)", false},
        {"ListBoxSelected(\"nada\", 1)", false},
    };
    for (const auto& [consulta, termina] : casos) {
        SCOPED_TRACE(consulta);
        ExecutarScript({"r = \"antes\""});
        const QStringList linhas = {QStringLiteral("r = ") + consulta, "depois = 1"};
        if (termina) {
            EXPECT_THROW(ExecutarScript(linhas), EErroDoScript);
            EXPECT_EQ(Valor("r"), "antes");
        } else {
            ExecutarScript(linhas);
            EXPECT_EQ(Valor("r"), "");
            EXPECT_EQ(Valor("depois"), "1");
        }
        ExecutarScript({"depois = 0"});
    }
}

TEST_F(ServicosDeControles, AMemoLoadedFromTheDataFolderKeepsItsFileForLaterDisplays) {
    Preparar();
    ASSERT_TRUE(ansi::writeTextFile(pasta.filePath("texto.txt"), {"uno", "dos"}));
    ExecutarScript({"MemoLoad(\"memo0001\", \"texto.txt\")", "v = ObjGetValue(\"memo0001\")"});
    EXPECT_EQ(Valor("v"), "uno\r\ndos\r\n");
    EXPECT_EQ(LerObjeto(0, "memo0001")->Campo(0), pasta.filePath("texto.txt"));
    ExecutarScript({"ObjSetValue(\"edit0001\", \"hola\")", "MemoClear(\"memo0001\")",
                    "w = ObjGetValue(\"memo0001\")", "e = ObjGetValue(\"edit0001\")",
                    "x = ObjGetValue(\"nada\")"});
    EXPECT_EQ(Valor("w"), "");
    EXPECT_EQ(Valor("e"), "hola");
    EXPECT_EQ(Valor("x"), "");
    ExecutarScript({"ListBoxSave(\"list0001\", \"lista.txt\")"});
    QStringList guardadas;
    ASSERT_TRUE(ansi::readTextFile(pasta.filePath("lista.txt"), guardadas));
    EXPECT_EQ(guardadas, QStringList({"a", "b", "c"}));
}

}  // namespace
