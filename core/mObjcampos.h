#pragma once
// The field tables of the 18 kinds: per kind, one description per field of
// its property line, in field order. They are the one statement of what a
// field is: the catalogue rows are filled from them, the default property
// string is made of their defaults, the project reader completes older
// lines and expands "%data%\" by them, and scaling finds the fields that
// follow the page size in them.

#include <QString>
#include <span>

// How a field follows the page size, both when the catalogue takes its
// bounds and when a project is scaled to another page size.
enum class TPapelDoCampo : unsigned char {
    Nenhum,
    Esquerda,  // bounds -page width..page width; scaled by the width ratio
    Topo,      // bounds -page height..page height; scaled by the height ratio
    Largura,   // bounds 0..page width; scaled by the width ratio
    Altura,    // bounds 0..page height; scaled by the height ratio
    Medida,    // font size or line thickness: scaled by the width ratio, then
               // kept within the row's own bounds
};

struct TCampoDoTipo {
    const char* Legenda;
    char TipoDeEditor;  // C colour, E number, L list, M multi-line, X line, P file
    int Dica;
    int TabelaDeValores;  // TVocabulario of an L row
    int TamanhoMaximo;
    const char* Padrao;  // value of a new object and of a field missing in an older file
    const char* Minimo;  // fixed bounds as text; the page-following ones are not here
    const char* Maximo;
    int TipoDeBusca;
    int FiltroDeArquivo;
    int TipoDeEdicao;
    TPapelDoCampo Papel;
    bool NaPastaDeDados;  // stored as "%data%\" and a name, expanded on reading
    // The catalogue's starting value where it is neither the kind's usual
    // empty text nor "0" (see ValorInicialDoCampo).
    const char* ValorInicial;
};

// The fields of a kind (TTipoDeObjeto), empty for an index outside 0..17.
std::span<const TCampoDoTipo> CamposDoTipo(int tipo);

// The default property string: every field's default followed by "|".
QString PropriedadesPadraoDoTipo(int tipo);

// The value a catalogue row starts with: the field's own starting value
// where it has one, else "0" for a number or an indexed list and empty for
// the rest.
QString ValorInicialDoCampo(const TCampoDoTipo& campo);

// A row's bounds as the catalogue holds them: the fixed ones of the field,
// or for a field that follows the page those of a page of the given size.
struct TLimitesDoCampo {
    QString Minimo;
    QString Maximo;
};
TLimitesDoCampo LimitesDoCampo(const TCampoDoTipo& campo, int larguraDaPaginaPx,
                               int alturaDaPaginaPx);
