#include "core/mObjvocab.h"

#include <gtest/gtest.h>

namespace {

struct TVocabularioEsperado {
    int id;
    int entradas;
    const char* primeira;
    const char* ultima;
};

// Counts and ends of every vocabulary with fixed entries.
constexpr TVocabularioEsperado VocabulariosEsperados[] = {
    {VocSimNao, 2, "0:No", "1:Sí"},
    {VocEstilosDeGradiente, 10, "0:Horizontal", "9:Radar"},
    {VocEstilosDePapel, 16, "0:Centralizado", "15:Azulejado - Contorno"},
    {VocEfeitosDeFundo, 7, "0:Ninguna", "6:Emboss"},
    {VocTransicoes, 346, "0:Ninguna", "345:Barras aleatorias verticais (reverso)"},
    {VocVelocidades, 6, "0:Muy Lenta", "5:Turbo"},
    {VocNavegacao, 4, "0:Ninguna", "3:Retroceder y Avanzar"},
    {VocEstilosDeFonte, 7, "0:Normal", "6:Negrita+Cursiva+Subrayado"},
    {VocAlinhamento, 3, "0:Izquierda", "2:Centro"},
    {VocFormas, 55, "0:Línea Diagonal 1", "54:Flecha Bajo/Derecha"},
    {VocMarcaDagua, 3, "0:Ninguna", "2:50%"},
    {VocContorno, 3, "0:Ninguna", "2:Redondeado"},
    {VocFerramentas, 25, "0:Ninguna", "24:[PINT5]"},
    {VocSombra, 5, "0:Ninguna", "4:Cima/Derecha"},
    {VocSincronizar, 5, "0:Nada", "4:Video (AVI/MPEG)"},
    {VocEfeitosDeImagem, 14, "0:Nenhum", "13:Mirror Vert."},
    {VocBarrasDeRolagem, 4, "0:Ninguna", "3:Ambas"},
    {VocCaixaDeLetras, 3, "0:Normal", "2:Minúsculas"},
    {VocModoDoCanal, 3, "0:Toque Una Vez", "2:Detener Media"},
    {VocCursores, 15, "0:Ninguno", "14:Alvo #2"},
    {VocTeclasDeAtalho, 49, "0:Ninguno", "48:SpaceBar"},
    {VocZoom, 5, "0:25%", "4:200%"},
    {VocRotacao, 8, "0:Ninguno", "7:315°"},
};

TEST(Vocabularios, EveryVocabularyHasItsCountAndEnds) {
    for (const TVocabularioEsperado& esperado : VocabulariosEsperados) {
        SCOPED_TRACE(esperado.id);
        const QStringList& entradas = ObterVocabulario(esperado.id);
        ASSERT_EQ(entradas.size(), esperado.entradas);
        EXPECT_EQ(entradas.first(), QString::fromUtf8(esperado.primeira));
        EXPECT_EQ(entradas.last(), QString::fromUtf8(esperado.ultima));
    }
}

TEST(Vocabularios, EveryEntryBeginsWithItsIndex) {
    for (const TVocabularioEsperado& esperado : VocabulariosEsperados) {
        const QStringList& entradas = ObterVocabulario(esperado.id);
        for (int i = 0; i < entradas.size(); ++i)
            EXPECT_TRUE(entradas[i].startsWith(QString::number(i) + u':'))
                << entradas[i].toStdString();
    }
}

TEST(Vocabularios, IdsWithoutFixedEntriesAreEmpty) {
    for (int id : {0, 8, 21, 25, 27, -1}) EXPECT_TRUE(ObterVocabulario(id).isEmpty()) << id;
}

TEST(Vocabularios, TransitionsRunForwardThenInReverse) {
    const QStringList& transicoes = ObterVocabulario(VocTransicoes);
    ASSERT_EQ(transicoes.size(), 346);
    EXPECT_EQ(transicoes[3], QString::fromUtf8("3:Instantáneo"));
    EXPECT_EQ(transicoes[4], "4:Expandir de la derecha");
    EXPECT_EQ(transicoes[174], "174:Barras aleatorias verticais");
    EXPECT_EQ(transicoes[175], "175:Expandir de la derecha (reverso)");
    // The two rotations from the top left keep their shared name.
    EXPECT_EQ(transicoes[122], QString::fromUtf8("122:Rotación de cima/izquierda"));
    EXPECT_EQ(transicoes[123], QString::fromUtf8("123:Rotación de cima/izquierda"));
    EXPECT_EQ(transicoes[107], "107:Fragmentar de la derecha para cima/baixo");
    for (int k = 4; k <= 174; ++k)
        EXPECT_EQ(transicoes[k + 171].section(u':', 1),
                  transicoes[k].section(u':', 1) + " (reverso)");
}

TEST(Vocabularios, CursorEntriesSetTheirCursorNumbers) {
    const int numeros[] = {-1,    0,     -3,    -10,   -11,   -21,   17780, 17781,
                           17782, 17784, 17783, 17785, 17786, 17787, 17788};
    for (int entrada = 0; entrada < 15; ++entrada)
        EXPECT_EQ(NumeroDoCursor(entrada), numeros[entrada]) << entrada;
    EXPECT_EQ(ObterVocabulario(VocCursores)[9], "9:Recogedor Colorido");
    EXPECT_EQ(ObterVocabulario(VocCursores)[10], "10:Spray");
    EXPECT_EQ(NumeroDoCursor(15), 0);
    EXPECT_EQ(NumeroDoCursor(-1), 0);
}

TEST(Vocabularios, RichTextAlignmentAddsJustify) {
    EXPECT_EQ(ObterVocabularioDeAlinhamentoRtf(),
              QStringList({"0:Izquierda", "1:Derecha", "2:Centro", "3:Justificar"}));
}

TEST(Dicas, SeventyTwoTextsZeroBased) {
    EXPECT_EQ(TextoDaDica(0), QString::fromUtf8("La posición horizontal del objeto"));
    EXPECT_EQ(TextoDaDica(40),
              QString::fromUtf8("La duración (en milisegundos) de la página (0=esperar por clic "
                                "del ratón)"));
    EXPECT_EQ(TextoDaDica(71), QString::fromUtf8("La velocidad de presentación del archivo"));
    EXPECT_TRUE(TextoDaDica(72).isEmpty());
    EXPECT_TRUE(TextoDaDica(-1).isEmpty());
}

TEST(FiltrosDeArquivo, SixteenFiltersOneBased) {
    EXPECT_TRUE(TextoDoFiltroDeArquivo(0).isEmpty());
    EXPECT_TRUE(TextoDoFiltroDeArquivo(17).isEmpty());
    EXPECT_EQ(TextoDoFiltroDeArquivo(13), "Archivos de Acciones (*.vxs)|*.vxs");
    EXPECT_EQ(TextoDoFiltroDeArquivo(7), QString::fromUtf8("Imágen JPEG (*.jpg)|*.jpg"));
    EXPECT_EQ(TextoDoFiltroDeArquivo(16),
              "Todos los tipos disponibles|*.pdf;*.xml;*.swf|Archivos PDF (*.pdf)|*.pdf|Archivos "
              "XML (*.xml)|*.xml|Archivos Flash (*.swf)|*.swf|Todos los Archivos (*.*)|*.*");
    // Descriptions and masks come in pairs.
    for (int numero = 1; numero <= QuantidadeDeFiltros; ++numero)
        EXPECT_EQ(TextoDoFiltroDeArquivo(numero).count(u'|') % 2, 1) << numero;
}

}  // namespace
