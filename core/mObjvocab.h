#pragma once
// The fixed texts of the property catalogue: the value vocabularies that
// list fields offer, the 72 hint texts and the 16 file filters. A list field
// stores the index of its entry; each entry's text begins with that index
// and ":" ("1:Sí"), which is how the grid shows a stored value.

#include <QString>
#include <QStringList>

// Vocabulary ids as the catalogue rows name them. 21 and 25 are unused ids;
// 8 lists the installed font families, which the grid takes from the screen
// when it opens the list, so it has no fixed entries here.
enum TVocabulario : int {
    VocNenhum = 0,
    VocSimNao = 1,
    VocEstilosDeGradiente = 2,
    VocEstilosDePapel = 3,
    VocEfeitosDeFundo = 4,
    VocTransicoes = 5,
    VocVelocidades = 6,
    VocNavegacao = 7,
    VocFontes = 8,
    VocEstilosDeFonte = 9,
    VocAlinhamento = 10,
    VocFormas = 11,
    VocMarcaDagua = 12,
    VocContorno = 13,
    VocFerramentas = 14,
    VocSombra = 15,
    VocSincronizar = 16,
    VocEfeitosDeImagem = 17,
    VocBarrasDeRolagem = 18,
    VocCaixaDeLetras = 19,
    VocModoDoCanal = 20,
    VocCursores = 22,
    VocTeclasDeAtalho = 23,
    VocZoom = 24,
    VocRotacao = 26,
};

// The entries of a vocabulary, "0:..." first; empty for an id without fixed
// entries (0, 8, 21, 25 and anything past 26).
const QStringList& ObterVocabulario(int id);

// The rich-text editor's alignment list, which no catalogue row names.
const QStringList& ObterVocabularioDeAlinhamentoRtf();

// Cursor entry to the cursor number the presentation window sets: the
// platform's own numbers (-1 none, 0 default, -3 cross, -10 up arrow,
// -11 hourglass, -21 hand) or a custom cursor 17780 to 17788. An entry
// outside the vocabulary gives the default cursor.
int NumeroDoCursor(int entrada);

// The hint text of a row (zero-based, 72 texts); empty out of range.
QString TextoDaDica(int indice);
inline constexpr int QuantidadeDeDicas = 72;

// A file filter as description and mask pairs joined by "|" (one-based,
// 16 filters, as the file dialog takes it); empty for 0 or out of range.
QString TextoDoFiltroDeArquivo(int numero);
inline constexpr int QuantidadeDeFiltros = 16;
