/*
 * Runs search and replace over a small two-page project and compares its fields with a table of
 * starting values. That table both builds the project and serves as the baseline, so a replacement
 * case checks the fields that must stay as well as those that must change. Each test opens the
 * project through the fixture first, then searches, replaces or undoes, and reads the fields back
 * by object name.
 */
#include "editor/mSubstituicao.h"

#include "editor/mEdicao.h"
#include "tests/editor/editordeteste.h"

using namespace editor;

namespace {

// One starting value, keyed by object name and field index. The text is UTF-8, since some values
// have accents, and has to go through QString::fromUtf8 before it is used or compared.
struct TCampo {
    const char* objeto;
    int campo;
    const char* valor;
};

// texto0001 and texto0002 keep their text in field 0 and font in 3, the
// label its text in 0, the button its caption in 7 and font in 8, the
// edit its value in 0, the list its items in 0, the browser its address
// in 0.
const TCampo Iniciais[] = {
    {"texto0001", 0, "Hola mundo"},  {"texto0001", 3, "Arial"},
    {"label0001", 0, "hola"},        {"button0001", 7, "OK Hola"},
    {"button0001", 8, "Arial"},      {"edit0001", 0, "HOLA"},
    {"list0001", 0, "hola;adiós"},   {"browser0001", 0, "http://viejo.example.com/hola"},
    {"texto0002", 3, "Arial Black"},
};

// An expected change with the same key as TCampo. The value is a QString because some expectations
// are built at run time, such as 300 letters followed by " mundo".
struct TMudanca {
    const char* objeto;
    int campo;
    QString valor;
};

class Substituicao : public EditorDeTeste {
protected:
    // Two pages: the texts, label and button on the first; the edit, list,
    // browser and the second text on the second.
    void AbrirProjeto() {
        const struct {
            int pagina;
            const char* nome;
            TTipoDeObjeto tipo;
        } objetos[] = {{0, "texto0001", TipoTexto},   {0, "label0001", TipoLabel},
                       {0, "button0001", TipoButton}, {1, "edit0001", TipoEdit},
                       {1, "list0001", TipoList},     {1, "browser0001", TipoBrowser},
                       {1, "texto0002", TipoTexto}};
        QList<TObjetoDoProjeto> projeto;
        // Each object starts from the default properties of its type, and the fields listed in
        // Iniciais are then overwritten by index. Fields not listed keep their defaults.
        for (const auto& objeto : objetos) {
            QStringList campos = PropriedadesPadraoDoTipo(objeto.tipo).split(u'|');
            for (const TCampo& inicial : Iniciais)
                if (QLatin1String(inicial.objeto) == QLatin1String(objeto.nome))
                    campos[inicial.campo] = QString::fromUtf8(inicial.valor);
            projeto.append({objeto.pagina, objeto.nome, campos});
        }
        AbrirProjetoDePaginas("busca.vxp", projeto);
        // Cleared so that a set flag after a replacement can be put down to the replacement and
        // not to building the project.
        estado.ProjetoModificado = false;
    }
    // Looks on both pages, so callers need not know where an object lives. A missing object gives
    // a marker text, which shows up as a failed comparison instead of reading an empty optional.
    static QString Valor(const char* objeto, int campo) {
        for (int pagina = 0; pagina < 2; ++pagina)
            if (const auto campos = LerObjeto(pagina, objeto)) return campos->Campo(campo);
        return QStringLiteral("<ausente>");
    }
};

TEST_F(Substituicao, ReplacesInTheFieldsOfTheChosenKindOnly) {
    AbrirProjeto();
    using A = TAlvoDaBusca;
    const QString longo(300, u'x');
    struct Caso {
        const char* nome;
        TCriterioDeBusca criterio;
        int quantidade;
        std::vector<TMudanca> depois;  // the fields that changed
    };
    // The criterion holds the kind of field, the text sought, its replacement and whether case
    // matters. Fonts compare as whole names: "arial" changes the two Arial fields but leaves
    // "Arial Black". Replaced text is not searched again, so "hola" becomes "hola hola" once, and
    // a '|' turns into '!' because it would split the field list.
    const Caso casos[] = {
        {"texts ignoring case",
         {A::Textos, "hola", "adiós", false},
         5,
         {{"texto0001", 0, "adiós mundo"},
          {"label0001", 0, "adiós"},
          {"button0001", 7, "OK adiós"},
          {"edit0001", 0, "adiós"},
          {"list0001", 0, "adiós;adiós"}}},
        {"texts matching case",
         {A::Textos, "Hola", "Chau", true},
         2,
         {{"texto0001", 0, "Chau mundo"}, {"button0001", 7, "OK Chau"}}},
        {"a replacement holding the search text",
         {A::Textos, "hola", "hola hola", false},
         5,
         {{"texto0001", 0, "hola hola mundo"},
          {"label0001", 0, "hola hola"},
          {"button0001", 7, "OK hola hola"},
          {"edit0001", 0, "hola hola"},
          {"list0001", 0, "hola hola;adiós"}}},
        {"a field separator in the replacement",
         {A::Textos, "mundo", "a|b", false},
         1,
         {{"texto0001", 0, "Hola a!b"}}},
        {"addresses",
         {A::Hiperenlaces, "viejo", "nuevo", false},
         1,
         {{"browser0001", 0, "http://nuevo.example.com/hola"}}},
        {"whole font names",
         {A::Fontes, "arial", "Verdana", false},
         2,
         {{"texto0001", 3, "Verdana"}, {"button0001", 8, "Verdana"}}},
        {"fonts matching case", {A::Fontes, "arial", "Verdana", true}, 0, {}},
        {"a blank font", {A::Fontes, "Arial", " ", false}, 0, {}},
        {"an empty search", {A::Textos, "", "x", false}, 0, {}},
        // Only the texto and the list take 800 characters; the rest 250.
        {"a result too long for some fields",
         {A::Textos, "hola", longo, false},
         2,
         {{"texto0001", 0, longo + " mundo"}, {"list0001", 0, longo + ";adiós"}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Reopened for each case, since the previous one has changed the fields and the flag.
        AbrirProjeto();
        EXPECT_EQ(SubstituirNoProjeto(estado, caso.criterio), caso.quantidade);
        EXPECT_EQ(estado.ProjetoModificado, caso.quantidade > 0);
        for (const TCampo& inicial : Iniciais) {
            QString esperado = QString::fromUtf8(inicial.valor);
            for (const TMudanca& mudado : caso.depois)
                if (QLatin1String(mudado.objeto) == QLatin1String(inicial.objeto) &&
                    mudado.campo == inicial.campo)
                    esperado = mudado.valor;
            EXPECT_EQ(Valor(inicial.objeto, inicial.campo), esperado)
                << inicial.objeto << " " << inicial.campo;
        }
    }
}

TEST_F(Substituicao, ReplacingEverywhereIsOneUndoStep) {
    AbrirProjeto();
    ASSERT_EQ(SubstituirNoProjeto(estado, {TAlvoDaBusca::Textos, "hola", "adiós", false}), 5);
    // The five changes span both pages, so one undo has to bring back a field on each.
    DesfazerAlteracao(estado);
    EXPECT_EQ(Valor("texto0001", 0), "Hola mundo");
    EXPECT_EQ(Valor("edit0001", 0), "HOLA");
}

TEST_F(Substituicao, FindsByPageThenObjectOrder) {
    AbrirProjeto();
    const QList<TOcorrencia> achadas = LocalizarNoProjeto({TAlvoDaBusca::Textos, "hola", {}});
    // Each page's list starts with the page itself.
    const QList<TOcorrencia> esperadas = {{0, 1, "texto0001", 0},
                                          {0, 2, "label0001", 0},
                                          {0, 3, "button0001", 7},
                                          {1, 1, "edit0001", 0},
                                          {1, 2, "list0001", 0}};
    EXPECT_EQ(achadas, esperadas);
}

TEST_F(Substituicao, OneFieldIsReplacedOnlyWhileItStillHoldsTheText) {
    AbrirProjeto();
    const TCriterioDeBusca criterio{TAlvoDaBusca::Textos, "hola", "adiós", false};
    // Position 1 is where the search test finds texto0001, with the label at 2. The change is
    // still expected in label0001, so the name decides, not the position.
    const TOcorrencia label{0, 1, "label0001", 0};
    EXPECT_EQ(SubstituirNaOcorrencia(estado, criterio, label), 1);
    EXPECT_EQ(Valor("label0001", 0), "adiós");
    EXPECT_EQ(Valor("texto0001", 0), "Hola mundo");
    // The field now holds "adiós", so the same occurrence no longer matches and nothing is
    // counted.
    EXPECT_EQ(SubstituirNaOcorrencia(estado, criterio, label), 0);
    // A field outside the chosen kind of field is never touched.
    EXPECT_EQ(SubstituirNaOcorrencia(estado, criterio, {1, 2, "browser0001", 0}), 0);
    EXPECT_EQ(Valor("browser0001", 0), "http://viejo.example.com/hola");
}

}  // namespace
