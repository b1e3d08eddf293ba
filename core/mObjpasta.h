#pragma once
// The project's data folder and the small file helpers around it, and the
// scaling of every object to another page size.
//
// A stored path inside the data folder is "%data%\" followed by the rest of
// the path (the file format keeps the "\"); in memory it is the data folder
// itself. Folders in memory end with a separator; every helper takes "/" and
// "\" alike, and files are opened through the case-insensitive resolver so
// that references made on Windows reach their files.

#include <QString>
#include <QStringList>

// The folder globals of the programs, which the editor's start-up sets.
// The rule that names the data folder is RegrasDoPrograma.PastaDeDados.
struct TPastasDoPrograma {
    QString PastaDoPrograma;   // ends with a separator
    QString PastaDeProjetos;   // "projs" under the program folder, or the program folder
    QString PastaDeClipart;    // "clipart" under the program folder, or the program folder
    QString UltimaPastaUsada;  // start folder of the editor's file pickers
};
extern TPastasDoPrograma PastasDoPrograma;

// The token of stored paths, and how a data-folder path starts on disk.
inline constexpr char MarcaDaPastaDeDados[] = "%data%";
inline constexpr char PrefixoDaPastaDeDados[] = "%data%\\";

inline constexpr char SufixoDaPastaDoEditor[] = "__%data%";

// The editor's data folder of a project file in a folder: the folder, the
// file's name without extension, "__%data%" and a separator.
QString PastaDeDadosDoEditor(const QString& pasta, const QString& arquivoDoProjeto);
// The player's data folder of a project file in a folder: "%data%" and a
// separator, as a published project has it. A project the author has just
// saved has only the editor's folder; when "%data%" is missing and that one
// is there, the player plays the project with the editor's folder.
QString PastaDeDadosDoPlayer(const QString& pasta, const QString& arquivoDoProjeto);

// Sets PropriedadesDoProjeto.PastaDeDados by the program's rule and creates
// it with its missing parents. False when the given folder does not exist
// or the data folder cannot be made. Under the player's rule a data folder that
// already contains "%data%" stays for the rest of the run, so a published
// application and every project it jumps to share one.
[[nodiscard]] bool CriarPastaDeDados(const QString& pastaDoProjeto);

// A value that begins with the old folder gets the new one in its place
// (letter case and the kind of separator ignored). Only a leading folder is
// replaced: a path is a folder and a name, and a folder met further on
// belongs to some other text. Empty values, an empty old folder, and macros
// or variable references ("@...", "...@", ":[...") come back unchanged.
QString SubstituirPastaNoCaminho(const QString& valor, const QString& pastaAntiga,
                                 const QString& pastaNova);

// The same replacement for many values between the same two folders (every
// data-folder field of a project being read or written), with both folders
// made ready once.
class TTrocaDePasta {
public:
    TTrocaDePasta(const QString& pastaAntiga, const QString& pastaNova);
    // false, and nothing written, when the value keeps its folder.
    bool Trocar(QStringView valor, QString& trocado) const;
    // How long the old folder the value starts with is, 0 when the value
    // keeps its folder: the new folder takes the place of that much of it.
    qsizetype PastaAntigaNoInicio(QStringView valor) const;
    const QString& PastaNova() const { return nova_; }

private:
    QString antiga_;  // with its separator; empty when nothing is replaced
    QString nova_;
};

// An existing file moved into the folder by name (folder + the file's
// name); a file that does not exist comes back unchanged. Editor only.
QString MudarPastaDoArquivo(const QString& arquivo, const QString& pasta);

// A bare file name gets the folder in front; a path with a folder part, a
// macro or a variable reference comes back unchanged, as does anything when
// either text is empty.
QString CompletarCaminhoDoArquivo(const QString& arquivo, const QString& pasta);

// The file or folder a script command names, by the one rule of every such
// command: a bare name is completed with the command's own folder (the
// data folder, the project folder, or none: then the current folder); then
// folder macros and variables are expanded; any other relative path starts
// at the current folder, the project's while it is presented; absolute
// paths and ".." are taken as they stand, since scripts work with the
// user's files; letter case is matched on disk.
QString ResolverArquivoDoScript(const QString& nome, const QString& pastaDosNomesSimples = {});

// Brings a chosen file into a folder and gives its path there. Blank file or
// folder give "", a file that does not exist comes back unchanged. A file
// already in the folder with the same contents is used as it is; a
// different file of the same name is never replaced nor taken for this one:
// the copy gets the first free name "name00001.ext" upward instead. When
// the copy fails the chosen path comes back, so no reference names a file
// that is not there. Editor only.
QString CopiarArquivoParaPasta(const QString& arquivo, const QString& pasta);

// folder + prefix + five-digit counter + extension (with its dot), for the
// first counter from 1 whose path names nothing on disk (in any letter
// case).
QString GerarNomeDeArquivoUnico(const QString& prefixo, const QString& extensao,
                                const QString& pasta);

// The files the editor creates for objects, in the data folder.
enum class TArquivoProprio { Memo, Dados, Rtf, Script, Imagem };
// The first 20 characters of the project file's name without extension:
// where the name of every file the editor makes for the project starts.
QString PrefixoDoProjeto();
// PrefixoDoProjeto followed by the kind's suffix: the prefix of
// GerarNomeDeArquivoUnico.
QString PrefixoDoArquivoProprio(TArquivoProprio tipo);
// ".txt", ".rtf", ".vxs" or ".jpg".
QString ExtensaoDoArquivoProprio(TArquivoProprio tipo);
// A new owned file's path in the folder ("demo_scr00003.vxs").
QString GerarNomeDeArquivoProprio(TArquivoProprio tipo, const QString& pasta);

// Letter case of listed names: 0 as found, 1 upper case, 2 and above lower.
// A null list stands for "no list" and gets nothing.
void PopularListaComDrives(QStringList* lista);
// Sub-folders of the folder, hidden ones included, ".." but not ".".
void PopularListaComPastas(const QString& pasta, int caixa, QStringList* lista);
// Files (no folders) matching the mask; a path that ends with a separator
// lists every file of that folder. With comPasta each name carries the
// mask's folder as written.
void PopularListaComArquivos(const QString& mascara, int caixa, bool comPasta, QStringList* lista);

// Scales every object line of the table (the page object excepted, whose
// size the caller keeps in the record) from the old page size to the new
// one: positions, sizes and the font sizes and line thicknesses that follow
// the page, rounded with halves to even. False, and nothing changed, when
// the old size is 0 or less in either direction.
[[nodiscard]] bool RedimensionarObjetos(QStringList& tabela, int novaLargura, int novaAltura,
                                        int larguraAntiga, int alturaAntiga);
