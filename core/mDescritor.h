#pragma once
// The start descriptor of a stand-alone application: a text file that
// publishing packs with the project's files and that the player reads back
// when it starts as that application. Line 0 holds the project's window
// title, line 1 the project file name and line 2 the marker that tells a
// descriptor of this system from any other file of that name. Both sides
// take the name and the marker from here, so they cannot drift apart.

#include <QString>

inline constexpr char NomeDoDescritorDeInicio[] = "startvxp.txt";
// Eight hexadecimal digits, compared upper-cased.
inline constexpr char MarcaDoDescritorDeInicio[] = "5E7A0B1C";

struct TDescritorDeInicio {
    QString TituloDaJanela;    // trimmed
    QString ArquivoDoProjeto;  // a bare file name, never a path
    QString Marca;
};

// False when the file cannot be read, has fewer than three lines, or its
// line 1 does not come down to a file name: the name must stay inside the
// folder the descriptor was found in.
[[nodiscard]] bool LerDescritorDeInicio(const QString& arquivo, TDescritorDeInicio& descritor);
bool VerificarMarcaDoDescritor(const TDescritorDeInicio& descritor);
