#pragma once
// The fonts the tests see, the same on every machine: of the installed
// fonts only those the build installs (scripts/deps.sh), a face of a family
// name longer than any list field holds, written here, and whatever a test
// puts in a temporary folder of its own (the user's fonts folder of its
// home). A desktop's own fonts (TeX's, a whole script collection's) would
// otherwise change what the lists hold and what the layout checks find.

#include <QByteArray>
#include <QString>

namespace testing_fakes {

// As long as the longest names desktops install ("Noto Sans Inscriptional
// Parthian", "Latin Modern Mono Prop Light") and longer.
inline constexpr char FamiliaDeNomeLongo[] = "Tipo De Prova Com Um Nome Comprido Demais";

// How far a face's lines reach above and below the base line, in
// thousandths of its size: the line height its text needs.
struct TAlturasDaFonte {
    int Ascendente = 800;
    int Descendente = 200;
};

// A TrueType face of the family: every printable character of Latin-1 a
// box of the same width, spaces blank.
QByteArray FonteTrueType(const QString& familia, TAlturasDaFonte alturas = {});

// Before the application (and the font configuration) exists: writes the
// long-named face and a font configuration into the folder, which must
// outlive the process's use of fonts, and points the process and its
// children at that configuration.
void FixarFontesDosTestes(const QString& pasta);

}  // namespace testing_fakes
