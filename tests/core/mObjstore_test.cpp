/*
 * Exercises the object store, where an object is one text line made of a page number, a name and
 * fields ended by bars. Objects are read either into the shared cursor of Modelo.Vista, which
 * follows the current page, or by value with an explicit page. Both ways are changed field by
 * field and then written back to the existing line. Further tests cover the kind found in a name,
 * visibility, centring on the screen, expansion of folder macros and variable references, and
 * loading an object's fields into its kind's property table.
 */
#include "core/mObjstore.h"

#include "support/fIOlib.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>

namespace {

// A small project: two pages that both hold a texto0001.
class ArmazemDeObjetos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        Modelo.Documento.ListaDePaginas = {"slide;texto0001;image0001;", "slide;texto0001;"};
        // A key is the zero-based page in five digits, a colon and the name. A bar ends each
        // field, so "FFFFB7||3|" is three fields with an empty one in the middle. Page 0 spells
        // Slide with a capital, and the tests for ignored case depend on it.
        Modelo.Documento.ListaDePropriedades = {
            "00000:Slide=FFFFB7||3|", "00000:texto0001=p0|10|20|", "00000:image0001=a.jpg|5|",
            "00001:slide=000000|",    "00001:texto0001=p1|30|40|",
        };
    }
    void TearDown() override {
        LiberarObjetosGlobais();
        // These hooks live outside Modelo, so releasing the globals does not clear them. A hook
        // left set could call into a fixture that has been destroyed.
        LigacoesDoArmazem = {};
    }
};

TEST_F(ArmazemDeObjetos, ReadsTheCurrentPagesObjectWithKeysComparedIgnoringCase) {
    ASSERT_TRUE(LerCamposDoObjeto("slide"));
    EXPECT_EQ(Modelo.Vista.CamposDoObjetoAtual, QStringList({"FFFFB7", "", "3"}));
    ASSERT_TRUE(LerCamposDoObjeto("texto0001"));
    EXPECT_EQ(CampoDoObjeto(0), "p0");
    // Cursor reads resolve the name on the current page, so the same name now finds the other
    // page's line.
    Modelo.Vista.PaginaAtual = 1;
    ASSERT_TRUE(LerCamposDoObjeto("TEXTO0001"));
    EXPECT_EQ(Modelo.Vista.CamposDoObjetoAtual, QStringList({"p1", "30", "40"}));
}

TEST_F(ArmazemDeObjetos, WritingBackChangesOnlyThatObjectsLine) {
    Modelo.Vista.PaginaAtual = 1;
    ASSERT_TRUE(LerCamposDoObjeto("texto0001"));
    DefinirCampoDoObjeto(1, "35");
    ASSERT_TRUE(GravarCamposDoObjeto("texto0001"));
    // Entry 4 is page 1's texto0001 and entry 1 is page 0's. Matching on the name alone would
    // change the wrong one.
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades[4], "00001:texto0001=p1|35|40|");
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades[1], "00000:texto0001=p0|10|20|");
    ASSERT_TRUE(LerCamposDoObjeto("texto0001"));
    EXPECT_EQ(CampoDoObjeto(1), "35");

    Modelo.Vista.PaginaAtual = 0;
    ASSERT_TRUE(LerCamposDoObjeto("slide"));
    ASSERT_TRUE(GravarCamposDoObjeto("slide"));
    // Writing back puts the key down as the caller spelled it, so the stored Slide becomes slide
    // while the fields, the empty one included, survive unchanged.
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades[0], "00000:slide=FFFFB7||3|");
}

TEST_F(ArmazemDeObjetos, AMissedReadLeavesNoFieldsOfThePreviousObject) {
    ASSERT_TRUE(LerCamposDoObjeto("texto0001"));
    // A miss clears the cursor as well as returning false. Otherwise a caller that ignored the
    // result could write this object's fields into another one.
    EXPECT_FALSE(LerCamposDoObjeto("texto0002"));
    EXPECT_TRUE(Modelo.Vista.CamposDoObjetoAtual.isEmpty());
    EXPECT_EQ(CampoDoObjeto(0), "");
    EXPECT_FALSE(LerCamposDoObjeto("texto000"));  // a prefix of a name is not the name
    EXPECT_TRUE(Modelo.Vista.CamposDoObjetoAtual.isEmpty());
}

TEST_F(ArmazemDeObjetos, FieldsPastTheEndReadEmptyAndWritingPadsUpToThem) {
    ASSERT_TRUE(LerCamposDoObjeto("image0001"));
    EXPECT_EQ(CampoDoObjeto(2), "");
    // Indices outside the fields, negative ones included, read as empty text, so callers need no
    // range check before reading.
    EXPECT_EQ(CampoDoObjeto(-1), "");
    // The object has fields 0 and 1, so setting field 4 first adds empty fields 2 and 3. The line
    // then ends in "5|||1|".
    DefinirCampoDoObjeto(4, "1");
    ASSERT_TRUE(GravarCamposDoObjeto("image0001"));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades[2], "00000:image0001=a.jpg|5|||1|");
}

TEST_F(ArmazemDeObjetos, WritingNeverAddsAnObject) {
    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    Modelo.Vista.CamposDoObjetoAtual = {"x"};
    EXPECT_FALSE(GravarCamposDoObjeto("memo0001"));
    // image0001 exists on page 0 but not on page 1, so this write must fail too and not fall back
    // to the other page.
    Modelo.Vista.PaginaAtual = 1;
    EXPECT_FALSE(GravarCamposDoObjeto("image0001"));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, antes);
}

// Two readers holding objects at once (a canvas and a property grid) keep
// each other's changes, whatever order they write back in, and neither
// goes through the cursor.
TEST_F(ArmazemDeObjetos, ObjectsReadByValueKeepEveryChangeInEitherWriteOrder) {
    const QStringList original = Modelo.Documento.ListaDePropriedades;
    // Both rounds start from the same list and differ just in which object is written first, so
    // they must end with the same lines.
    for (const bool primeiroAntes : {true, false}) {
        SCOPED_TRACE(primeiroAntes);
        Modelo.Documento.ListaDePropriedades = original;
        // A marker in the shared cursor: finding it intact at the end shows that reading and
        // writing by value left the cursor alone.
        Modelo.Vista.CamposDoObjetoAtual = {"cursor"};
        // Both objects are read before either is written, so a write that stored a whole list
        // remembered from its read would lose the other change.
        std::optional<TCamposDoObjeto> texto = LerObjeto(1, "texto0001");
        std::optional<TCamposDoObjeto> imagem = LerObjeto(0, "IMAGE0001");
        ASSERT_TRUE(texto && imagem);
        EXPECT_EQ(texto->Campo(0), "p1");
        EXPECT_EQ(imagem->Inteiro(1), 5);
        texto->Definir(1, "35");
        // The image has two fields, so setting field 3 adds an empty field 2 and gives
        // "a.jpg|5||1|".
        imagem->Definir(3, "1");
        if (primeiroAntes) {
            ASSERT_TRUE(GravarObjeto(1, "texto0001", *texto));
            ASSERT_TRUE(GravarObjeto(0, "image0001", *imagem));
        } else {
            ASSERT_TRUE(GravarObjeto(0, "image0001", *imagem));
            ASSERT_TRUE(GravarObjeto(1, "texto0001", *texto));
        }
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades[4], "00001:texto0001=p1|35|40|");
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades[2], "00000:image0001=a.jpg|5||1|");
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades[1], "00000:texto0001=p0|10|20|");
        EXPECT_EQ(Modelo.Vista.CamposDoObjetoAtual, QStringList({"cursor"}));
    }
    EXPECT_FALSE(LerObjeto(0, "texto0002").has_value());
    // The project has pages 0 and 1, so page 2 is a miss like an unknown name, not an error.
    EXPECT_FALSE(LerObjeto(2, "slide").has_value());
    EXPECT_FALSE(GravarObjeto(1, "image0001", TCamposDoObjeto({"x"})));
}

TEST_F(ArmazemDeObjetos, PageEntriesMatchWholeNamesOnly) {
    // Page entries are separated by semicolons and compared whole, ignoring case: neither a
    // missing last letter nor a missing first one matches. An empty name must fail although the
    // entry ends in a separator, and pages outside the list give false.
    struct Caso {
        int pagina;
        const char* nome;
        bool esperado;
    } casos[] = {
        {0, "texto0001", true}, {0, "texto000", false}, {0, "exto0001", false},
        {0, "TEXTO0001", true}, {0, "slide", true},     {1, "image0001", false},
        {0, "", false},         {2, "slide", false},    {-1, "slide", false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(VerificarObjetoNaPagina(caso.pagina, caso.nome), caso.esperado)
            << caso.pagina << " " << caso.nome;
}

TEST(TiposDeObjeto, KindWordsAnywhereInTheNameIgnoringCase) {
    // A type of -1 means that no kind's word occurs in the name. The kinds without a size are
    // slide, texto, label and prog; a name of no kind has no size either.
    struct Caso {
        const char* nome;
        int tipo;
        bool comTamanho;
    } casos[] = {
        {"slide", TipoSlide, false},
        {"texto0001", TipoTexto, false},
        {"memo0001", TipoMemo, true},
        {"rtf0001", TipoRtf, true},
        {"edit0001", TipoEdit, true},
        {"shape0001", TipoShape, true},
        {"image0001", TipoImage, true},
        {"video0001", TipoVideo, true},
        {"link0001", TipoLink, true},
        {"flash0001", TipoFlash, true},
        {"label0002", TipoLabel, false},
        {"pan0001", TipoPan, true},
        {"list0001", TipoList, true},
        {"prog0001", TipoProg, false},
        {"browser0001", TipoBrowser, true},
        {"button0001", TipoButton, true},
        {"gif0001", TipoGif, true},
        {"viewer0001", TipoViewer, true},
        {"Slide", TipoSlide, false},
        {"xLIST0001", TipoList, true},
        // Of two kinds' names, the later kind's wins, wherever each lies.
        {"buttonlink", TipoButton, true},
        {"linkbutton", TipoButton, true},
        // Letter case as Unicode folds it: the Kelvin sign is a k.
        {"LIN\u212A0001", TipoLink, true},
        {"tex", -1, false},
        {"nada0001", -1, false},
        {"", -1, false},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(ObterTipoDoObjeto(caso.nome), caso.tipo) << caso.nome;
        // A name counts as valid exactly when a kind is found in it, so the expected answer
        // follows from the type column.
        EXPECT_EQ(VerificarNomeDeObjeto(caso.nome), caso.tipo >= 0) << caso.nome;
        EXPECT_EQ(VerificarObjetoComTamanho(caso.nome), caso.comTamanho) << caso.nome;
    }
}

// Each drawn kind's line has "1" in its visible field and "7" around it, so
// reading a neighbouring field shows.
TEST_F(ArmazemDeObjetos, VisibilityIsTheVisibleFieldOfTheDrawnKinds) {
    struct Caso {
        const char* nome;
        int campoVisivel;
    } casos[] = {
        {"texto0009", 16}, {"shape0001", 14}, {"image0009", 20},
        {"link0001", 14},  {"label0001", 13}, {"button0001", 19},
    };
    for (const Caso& caso : casos) {
        // Two more entries than the index leave one "7" after the visible field. For texto0009
        // that is 18 fields, with "1" at 16 and "7" at 17.
        QStringList campos(caso.campoVisivel + 2, "7");
        campos[caso.campoVisivel] = "1";
        // None of these names is in the fixture's property list, so the appended line is the one
        // that gets found. The page lists are not updated, which shows that visibility is read
        // from the property line.
        Modelo.Documento.ListaDePropriedades.append(ChaveDoObjeto(0, caso.nome) + "=" +
                                                    campos.join('|') + "|");
        EXPECT_EQ(VerificarObjetoVisivel(caso.nome), 1) << caso.nome;
    }
    EXPECT_EQ(VerificarObjetoVisivel("shape0002"), 0);  // not on the page
    Modelo.Documento.ListaDePropriedades.append(
        "00000:memo0001=1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|");
    // Every field is "1", yet memo is not among the drawn kinds, so the answer stays 0 whatever
    // its line holds.
    EXPECT_EQ(VerificarObjetoVisivel("memo0001"), 0);
}

TEST(AjusteNaTela, FullScreenStyleCentresThePageOthersLeaveValuesAlone) {
    // This is a plain test without the fixture, so it creates and releases the globals itself.
    ASSERT_TRUE(CriarObjetosGlobais());
    Modelo.Vista.LarguraDaTela = 1024;
    Modelo.Vista.AlturaDaTela = 768;
    Modelo.Documento.PropriedadesDoProjeto.Largura = 800;
    Modelo.Documento.PropriedadesDoProjeto.Altura = 601;
    Modelo.Documento.PropriedadesDoProjeto.EstiloDaJanela = 4;
    // Style 4 adds half of the space left over: (1024 - 800) / 2 = 112, plus 10 gives 122. For the
    // top, 768 - 601 = 167 gives 83, plus 10 gives 93.
    EXPECT_EQ(AjustarEsquerdaNaTela(10), 122);
    EXPECT_EQ(AjustarTopoNaTela(10), 93);  // 167 / 2 truncated
    // A page one pixel wider than the screen makes the difference negative, which is where
    // rounding down would give 9 instead of 10.
    Modelo.Documento.PropriedadesDoProjeto.Largura = 1025;
    EXPECT_EQ(AjustarEsquerdaNaTela(10), 10);  // -1 / 2 truncates toward zero, not down
    Modelo.Documento.PropriedadesDoProjeto.EstiloDaJanela = 1;
    EXPECT_EQ(AjustarEsquerdaNaTela(10), 10);
    EXPECT_EQ(AjustarTopoNaTela(10), 10);
    LiberarObjetosGlobais();
}

TEST_F(ArmazemDeObjetos, TheProjectFolderKeepsItsCaseAndFallsBackToTheProgramFolder) {
    const QString programa = QCoreApplication::applicationDirPath() + "/";
    // Whatever follows the last separator is dropped, so a path ending in a file name yields its
    // folder. Both slash styles are accepted, and an empty or blank folder gives the program's
    // own.
    struct Caso {
        const char* pastaDoProjeto;
        QString esperado;
    } casos[] = {
        {"/home/Ana/Proj/", "/home/Ana/Proj/"},
        {"c:\\P\\", "c:\\P\\"},
        {"/home/Ana/Proj/demo.vxp", "/home/Ana/Proj/"},
        {"", programa},
        {"   ", programa},
    };
    for (const Caso& caso : casos) {
        Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto = caso.pastaDoProjeto;
        EXPECT_EQ(ObterPastaDoProjeto(), caso.esperado) << caso.pastaDoProjeto;
    }
}

// A variable store of a running presentation: names ignore case; it stops
// answering after many lookups, so an expansion that never ends fails.
struct ArmazemDeVariaveis {
    QHash<QString, QString> valores;
    int consultas = 0;
    // The hook captures this object's address, so the store must stay in place and outlive the
    // hook.
    void Ligar() {
        LigacoesDoArmazem.ValorDaVariavel = [this](const QString& nome) {
            // Names are lowered before the lookup, so keys in valores must be lower case. An
            // unknown name gives an empty string, and so does any lookup after the thousandth.
            return ++consultas > 1000 ? QString() : valores.value(nome.toLower());
        };
    }
};

class MacrosDeCaminho : public ArmazemDeObjetos {
protected:
    // The base goes first because it creates the Modelo that the next line writes to.
    void SetUp() override {
        ArmazemDeObjetos::SetUp();
        Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto = "/home/Ana/Proj/";
        // The folders are stored with a trailing slash, which the expansion has to drop because
        // the text after a macro brings its own separator.
        PastaDoWindows = "/home/Ana/.local/share/vextrona/windows/";
        PastaDoSistema = "/home/Ana/.local/share/vextrona/system/";
        PastaDeDocumentos = "/home/Ana/Documentos/";
        PastaDeProgramas = "/opt/";
        // The value of eco contains a reference to eco itself, so expanding values again would
        // never settle.
        variaveis.valores = {{"n", "7"}, {"pasta", "/tmp/Fotos"}, {"eco", "x:[eco]y"}};
        variaveis.Ligar();
    }
    // The base TearDown clears the variable hook while variaveis still exists, since members are
    // destroyed after TearDown.
    void TearDown() override {
        FinalizarPastasDoSistema();
        ArmazemDeObjetos::TearDown();
    }
    ArmazemDeVariaveis variaveis;
};

TEST_F(MacrosDeCaminho, FolderMacrosAndVariableReferences) {
    // comPastas switches the folder macros on; variable references are replaced either way. A
    // macro loses the folder's final slash and the rest of the text keeps its case and separators.
    // A reference runs from ":[" to the next "]", an undefined variable becomes nothing, and one
    // that is never closed stays as written.
    struct Caso {
        const char* texto;
        bool comPastas;
        const char* esperado;
    } casos[] = {
        {"@ProjectDir@\\img\\a.jpg", true, "/home/Ana/Proj\\img\\a.jpg"},
        {"@projectdir@/img/a.jpg", true, "/home/Ana/Proj/img/a.jpg"},
        {"@WINDOWSDIR@\\win.ini", true, "/home/Ana/.local/share/vextrona/windows\\win.ini"},
        {"@systemdir@\\x.dll", true, "/home/Ana/.local/share/vextrona/system\\x.dll"},
        {"@mydocsdir@\\Notas.TXT", true, "/home/Ana/Documentos\\Notas.TXT"},
        {"@progfilesdir@\\App\\a.exe", true, "/opt\\App\\a.exe"},
        {"@projectdir@\\a.jpg;@projectdir@\\b.jpg", true,
         "/home/Ana/Proj\\a.jpg;/home/Ana/Proj\\b.jpg"},
        {"@projectdir@\\a.jpg", false, "@projectdir@\\a.jpg"},
        {"foto:[n].jpg", false, "foto7.jpg"},
        {"a:[N]b", false, "a7b"},
        {":[pasta]\\A.JPG", true, "/tmp/Fotos\\A.JPG"},
        {"x:[indefinida]y", false, "xy"},
        {"a]b:[n]", false, "a]b7"},
        {"a:[n", false, "a:[n"},
        {":[n]:[n]", false, "77"},
        {"<:[eco]>", false, "<x:[eco]y>"},
        {"   ", true, "   "},
        {"", true, ""},
    };
    for (const Caso& caso : casos) {
        // ExpandirMacros changes its argument in place, so it works on a copy and the original
        // text remains for the failure message.
        QString texto = caso.texto;
        ExpandirMacros(texto, caso.comPastas);
        EXPECT_EQ(texto, caso.esperado) << caso.texto;
    }
}

TEST_F(MacrosDeCaminho, AValueHoldingItsOwnReferenceIsLookedUpOnce) {
    QString texto = ":[eco]";
    // The count is reset so that the check below measures this expansion alone. One lookup proves
    // that inserted text is not scanned again.
    variaveis.consultas = 0;
    ExpandirMacros(texto, false);
    EXPECT_EQ(texto, "x:[eco]y");
    EXPECT_EQ(variaveis.consultas, 1);
}

TEST_F(MacrosDeCaminho, WindowsMadeProjectFolder) {
    // The final backslash is dropped just as a slash would be; otherwise the result would hold two
    // in a row.
    Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto = "c:\\p\\";
    QString texto = "@ProjectDir@\\img\\a.jpg";
    ExpandirMacros(texto, true);
    EXPECT_EQ(texto, "c:\\p\\img\\a.jpg");
}

TEST_F(MacrosDeCaminho, WithoutARunningPresentationReferencesStay) {
    // No hook differs from an unknown variable: the reference stays in the text instead of
    // becoming empty, while folder macros are still expanded.
    LigacoesDoArmazem.ValorDaVariavel = nullptr;
    QString texto = "@projectdir@\\:[n].jpg";
    ExpandirMacros(texto, true);
    EXPECT_EQ(texto, "/home/Ana/Proj\\:[n].jpg");
}

class CatalogoDoObjeto : public ArmazemDeObjetos {
protected:
    void SetUp() override {
        ArmazemDeObjetos::SetUp();
        // The table gets five rows while texto0001 has three fields. The value "padrao" marks rows
        // that loading did not touch.
        for (const char* legenda : {"Texto", "Izquierda", "Arriba", "Fuente", "Tamaño"})
            Modelo.Catalogo.TabelasDePropriedades[TipoTexto].append(
                TEstrutPropObj{legenda, u'X', 0, 0, 0, 250, "padrao", "", "", 0, 0});
    }
    const TTabelaDePropriedades& tabela() {
        return Modelo.Catalogo.TabelasDePropriedades[TipoTexto];
    }
};

TEST_F(CatalogoDoObjeto, TheDescriptorIsACopyOfTheKindsRowKeepingThePreviousValue) {
    Modelo.Catalogo.DescritorAtual.ValorAnterior = "antes";
    // The row is copied into DescritorAtual except for ValorAnterior, which belongs to the
    // descriptor and must survive the change of property.
    ASSERT_TRUE(ObterDescritorDePropriedade("texto0001", 1));
    EXPECT_EQ(Modelo.Catalogo.DescritorAtual.Legenda, "Izquierda");
    EXPECT_EQ(Modelo.Catalogo.DescritorAtual.TamanhoMaximo, 250);
    EXPECT_EQ(Modelo.Catalogo.DescritorAtual.ValorAnterior, "antes");
    // Index 5 is one past the last of the five rows. This failure and the two after it must leave
    // the earlier descriptor as it was.
    EXPECT_FALSE(ObterDescritorDePropriedade("texto0001", 5));
    EXPECT_FALSE(ObterDescritorDePropriedade("image0001", 0));  // its table is not filled
    EXPECT_FALSE(ObterDescritorDePropriedade("nada", 0));
    EXPECT_EQ(Modelo.Catalogo.DescritorAtual.Legenda, "Izquierda");
}

TEST_F(CatalogoDoObjeto, LoadingAnObjectFillsAsManyRowsAsItHasFields) {
    CarregarPropriedadesDoObjeto("texto0001");
    const QStringList valores = {tabela()[0].Valor, tabela()[1].Valor, tabela()[2].Valor,
                                 tabela()[3].Valor, tabela()[4].Valor};
    // Three fields fill the first three rows, and the last two keep the value they had.
    EXPECT_EQ(valores, QStringList({"p0", "10", "20", "padrao", "padrao"}));

    // Now the table is the shorter side: two rows for three fields. The third field must be
    // ignored and not written past the end.
    Modelo.Catalogo.TabelasDePropriedades[TipoTexto].resize(2);
    Modelo.Vista.PaginaAtual = 1;
    CarregarPropriedadesDoObjeto("texto0001");
    EXPECT_EQ(tabela()[0].Valor, "p1");
    EXPECT_EQ(tabela()[1].Valor, "30");
}

TEST_F(CatalogoDoObjeto, LoadingAMissingObjectLeavesTheTableAlone) {
    CarregarPropriedadesDoObjeto("texto0001");
    // The name has a kind with a filled table but no line on the page, so the values loaded just
    // before must remain.
    CarregarPropriedadesDoObjeto("texto0005");
    EXPECT_EQ(tabela()[0].Valor, "p0");
}

}  // namespace
