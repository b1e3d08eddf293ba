#pragma once
// The project file (".vxp", and ".vxt" for templates, in one format):
// Windows-1252 text read and written whole, lines ending CR LF when written.
//
//   Projeto do Vextrona
//   config=<18 fields, each followed by "|">
//   fontes=<font file names, each followed by "|">
//   [protec=...]        optional; skipped on reading, never written
//   <property lines, page by page, each page's "slide" line first>
//
// Inside the file a line break within a field is "(CR)", and a path inside
// the project's data folder is "%data%\" and the rest of the path, in the
// fields the kinds' field tables mark as data-folder fields.

#include <QString>
#include <QStringList>

// The format version this program writes and reads without change.
inline constexpr int VersaoPrincipalDoFormato = 2;
inline constexpr int VersaoSecundariaDoFormato = 2;

// Reads the project into the model: the page list, the object table, the
// settings fields of PropriedadesDoProjeto the file carries, the page size
// (fitted to a smaller screen in the player when the project allows it),
// the page bitmap and the property tables; PaginaAtual becomes 0. The
// project's folders and font lists are the callers'. A foreign or newer
// file is refused with the system's message, and any other file that cannot
// be read (missing, cut short, damaged, a page size out of bounds) with a
// message naming it; any refusal or failure leaves the model exactly as it
// was. True when the project was read.
[[nodiscard]] bool CarregarProjeto(const QString& arquivo);

// Writes the open project to the file, replacing it only once the whole
// file is written; the model is not changed. The data folder of the file in
// pastaDoProjeto is what data-folder fields are stored relative to. Editor
// only.
[[nodiscard]] bool SalvarProjeto(const QString& arquivo, const QString& pastaDoProjeto);

// Appends to the fields of a line from an older file the trailing fields it
// lacks, taken from its kind's default property string.
void CompletarPropriedadesComPadrao(const QString& nome, QStringList& campos);

// A text with every "|" replaced by "!", so that it cannot split the line
// it is stored in into more fields.
QString SemSeparadorDeCampos(QString texto);

// Fills FamiliasDeFontes with the font families the project's objects use
// and ArquivosDeFontes with the installed font files of those families
// (lower case), so they travel with a published copy. Editor only.
void ColetarFontesDoProjeto();
