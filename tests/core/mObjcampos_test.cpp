#include "core/mObjcampos.h"

#include "core/mObjvocab.h"
#include "support/fStrlib.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

struct TTipoEsperado {
    const char* nome;
    int campos;
    const char* padrao;
    QList<int> naPastaDeDados;
    QList<int> medidas;  // scaled by the width ratio within the row's bounds
    bool comTamanho;     // fields 3 and 4 are width and height
};

// Per kind in catalogue order: the field count, the default property
// string, the fields whose "%data%\" the project reader expands, the
// size-like fields that scaling keeps within bounds, and whether it has a size.
const TTipoEsperado TiposEsperados[] = {
    {"slide",
     26,
     "FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0|||",
     {3, 18, 20, 22, 24, 25},
     {},
     false},
    {"texto",
     20,
     "Teclee su texto aquí|10|10|Tahoma|10|0|0|000000|0|2|C0C0C0||10|FFFFB7|0|FF0000|1||||",
     {17, 18, 19},
     {4},
     false},
    {"memo", 16, "|10|10|150|150|Tahoma|10|0|0|000000|FFFFFF|1|0|2|1|1|", {0}, {6}, true},
    {"rtf", 12, "|10|10|150|150|FFFFFF|0|1|1|2|1|1|", {0}, {}, true},
    {"edit", 15, "|10|10|150|25|Tahoma|10|0|000000|FFFFFF|1|250|0|0|1|", {}, {6}, true},
    {"shape", 15, "3|10|10|150|150|0|1|000000|0000FF|1|3|00FFFF|3|3|1|", {}, {6}, true},
    {"image",
     24,
     "|10|10|150|150|0|1|FFFFFF|0|FFFFFF||10|FFFFB7|0|0|3|000000|0||0|1||||",
     {0, 18, 21, 22, 23},
     {15},
     true},
    {"video", 8, "|10|10|150|150|1|1|1|", {0}, {}, true},
    {"link",
     18,
     "FFFFFF|10|10|32|32|1||10|FFFFB7|1|00FFFF|1|1|008080|1||||",
     {15, 16, 17},
     {12},
     true},
    {"flash", 13, "|10|10|320|240|1|1|0|0|FFFFFF|0|1|1|", {0}, {}, true},
    {"label",
     14,
     "Teclee su texto aquí|40|10|Tahoma|26|1|0000FF|1|3|0080FF|320|1|00FFFF|1|",
     {},
     {4},
     false},
    {"pan", 9, "|10|10|150|150|0|FFFFFF|0|1|", {0}, {}, true},
    {"list",
     15,
     "Item 1;Item 2;Item 3|10|10|150|150|Tahoma|10|0|000000|FFFFFF|1|0|0|1||",
     {0, 14},
     {6},
     true},
    {"prog", 5, "1|10|10|0||", {4}, {}, false},
    {"browser", 12, "|10|10|250|150|C0C0C0|1|3|1|1|1|1|", {}, {}, true},
    {"button",
     23,
     "|10|10|50|50|1|FFFFFF|OK|Tahoma|10|1|0000FF|1|1|FFFFFF||10|FFFFB7|1|1||||",
     {0, 20, 21, 22},
     {9},
     true},
    {"gif", 10, "|10|10|150|150|1|1|0|100|1|", {0}, {}, true},
    {"viewer", 6, "|10|10|250|150|1|", {0}, {}, true},
};

class TabelaDoTipo : public ::testing::TestWithParam<int> {
protected:
    const TTipoEsperado& esperado() const { return TiposEsperados[GetParam()]; }
    std::span<const TCampoDoTipo> campos() const { return CamposDoTipo(GetParam()); }
};

TEST_P(TabelaDoTipo, DefaultStringIsMadeOfTheFieldsDefaults) {
    const QString padrao = PropriedadesPadraoDoTipo(GetParam());
    EXPECT_EQ(padrao, QString::fromUtf8(esperado().padrao));
    QStringList divididos;
    SepararTexto(padrao, "|", divididos);
    EXPECT_EQ(divididos.size(), esperado().campos);
    EXPECT_EQ(static_cast<int>(campos().size()), esperado().campos);
}

TEST_P(TabelaDoTipo, DataFolderFieldsAreExactlyTheListedOnes) {
    QList<int> marcados;
    for (int i = 0; i < static_cast<int>(campos().size()); ++i)
        if (campos()[i].NaPastaDeDados) marcados << i;
    EXPECT_EQ(marcados, esperado().naPastaDeDados);
}

TEST_P(TabelaDoTipo, FieldsFollowThePageByTheirIndex) {
    QList<int> medidas;
    for (int i = 0; i < static_cast<int>(campos().size()); ++i) {
        const TPapelDoCampo papel = campos()[i].Papel;
        if (papel == TPapelDoCampo::Medida) medidas << i;
        const bool objeto = GetParam() != 0;
        const bool tamanho = esperado().comTamanho;
        EXPECT_EQ(papel == TPapelDoCampo::Esquerda, objeto && i == 1) << i;
        EXPECT_EQ(papel == TPapelDoCampo::Topo, objeto && i == 2) << i;
        EXPECT_EQ(papel == TPapelDoCampo::Largura, tamanho && i == 3) << i;
        EXPECT_EQ(papel == TPapelDoCampo::Altura, tamanho && i == 4) << i;
    }
    EXPECT_EQ(medidas, esperado().medidas);
}

// What the catalogue rows, the grid and the file dialog rely on.
TEST_P(TabelaDoTipo, RowsAreWellFormed) {
    for (const TCampoDoTipo& campo : campos()) {
        const QString legenda = QString::fromUtf8(campo.Legenda);
        SCOPED_TRACE(legenda.toStdString());
        EXPECT_LE(legenda.size(), 30);
        EXPECT_LE(QString::fromUtf8(campo.Minimo).size(), 8);
        EXPECT_LE(QString::fromUtf8(campo.Maximo).size(), 8);
        EXPECT_TRUE(QStringLiteral("CELMXP").contains(QChar(campo.TipoDeEditor)));
        EXPECT_GE(campo.Dica, 0);
        EXPECT_LT(campo.Dica, QuantidadeDeDicas);
        EXPECT_GE(campo.FiltroDeArquivo, 0);
        EXPECT_LE(campo.FiltroDeArquivo, QuantidadeDeFiltros);
        if (campo.TipoDeEditor == 'L' && campo.TabelaDeValores != VocFontes) {
            EXPECT_FALSE(ObterVocabulario(campo.TabelaDeValores).isEmpty());
        }
        if (campo.TipoDeEditor != 'L') {
            EXPECT_EQ(campo.TabelaDeValores, VocNenhum);
        }
        if (campo.NaPastaDeDados) {
            EXPECT_EQ(campo.TipoDeEditor, 'P');
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tipos, TabelaDoTipo, ::testing::Range(0, 18), [](const auto& info) {
    return std::string(TiposEsperados[info.param].nome);
});

TEST(CamposDoTipo, OutsideTheKindsThereAreNone) {
    EXPECT_TRUE(CamposDoTipo(-1).empty());
    EXPECT_TRUE(CamposDoTipo(18).empty());
    EXPECT_TRUE(PropriedadesPadraoDoTipo(18).isEmpty());
}

TEST(CamposDoTipo, CatalogueStartsWithItsOwnValuesNotTheKindDefaults) {
    struct TCaso {
        int tipo;
        int campo;
        const char* inicial;
    };
    const TCaso casos[] = {
        {0, 14, "3"},  // slide navigation
        {5, 12, "1"},  // shape columns, whose kind default is 3
        {5, 13, "1"},  // shape rows
        {14, 7, "3"},  // browser zoom
        {1, 1, "0"},   // texto left: a number
        {1, 5, "0"},   // texto style: an indexed list
        {1, 0, ""},    // texto text
        {1, 3, ""},    // a font row stores a name
        {0, 0, ""},    // a colour
    };
    for (const TCaso& caso : casos)
        EXPECT_EQ(ValorInicialDoCampo(CamposDoTipo(caso.tipo)[caso.campo]), caso.inicial)
            << caso.tipo << "/" << caso.campo;
}

TEST(LimitesDoCampo, FixedBoundsStandAndPageFieldsFollowThePage) {
    struct TCaso {
        int tipo;
        int campo;
        const char* minimo;
        const char* maximo;
    };
    const TCaso casos[] = {
        {4, 6, "8", "250"},        // edit font size
        {10, 10, "0", "359"},      // label angle
        {0, 13, "0", "28800000"},  // page duration
        {0, 11, "0", "211"},       // transition: the maximum is no bound, yet it is kept
        {1, 3, "", ""},            // font family
        {1, 1, "-640", "640"},     // texto left
        {13, 2, "-480", "480"},    // prog top
        {5, 3, "0", "640"},        // shape width
        {5, 4, "0", "480"},        // shape height
        {1, 4, "4", "250"},        // texto field 4 is a font size, not a height
    };
    for (const TCaso& caso : casos) {
        const TLimitesDoCampo limites =
            LimitesDoCampo(CamposDoTipo(caso.tipo)[caso.campo], 640, 480);
        EXPECT_EQ(limites.Minimo, caso.minimo) << caso.tipo << "/" << caso.campo;
        EXPECT_EQ(limites.Maximo, caso.maximo) << caso.tipo << "/" << caso.campo;
    }
}

}  // namespace
