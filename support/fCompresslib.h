#pragma once
// The packed-files archive that carries a published application's files
// inside a copy of the player. Layout (32-bit little-endian signed integers):
// "VEXCOMPRESS", the entry count, then per entry the name length, the name
// (the lower-cased full path as the writer saw it), the file size and, when
// the size is above 0, one zlib stream of the file's bytes whose compressed
// length is stored nowhere. Appended to another file, the archive is
// followed by its own offset in that file; an offset of 0 means no archive.

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

// Told the entries done so far out of all of them; the wait window and the
// publishing dialog show it in their progress bars.
using ProgressoDoPacote = std::function<void(int posicao, int maximo)>;

// Whether the archive is a file of its own or sits at the end of another
// file (the player executable) followed by its offset.
enum class FormaDoPacote { Proprio, Anexado };

// How an entry's stored name becomes a path below the destination folder.
enum class ModoDeNome {
    SomenteNome = 0,        // the file part only, straight into the folder
    CaminhoSemUnidade = 1,  // the stored path less its drive or root
};

// Result codes of the reader.
namespace ResultadoDoPacote {
constexpr int Extraido = 0;
constexpr int SemPacote = 250;           // appended form whose trailing offset is 0
constexpr int ArquivoInexistente = 251;  // appended form and the file does not exist
constexpr int FalhaNasEntradas = 252;    // reading entries or writing files failed
constexpr int ArquivoInvalido = 253;     // the magic does not match or the file cannot be opened
constexpr int PastaInacessivel = 254;    // the destination cannot be created
constexpr int SemFluxo = 255;
}  // namespace ResultadoDoPacote

// Packs every file the specifications name into the archive file. A
// specification is a path whose file part may hold wildcards, optionally
// followed by " /s" to take every sub-folder too. Without " /s", a path
// that names an existing file takes that file alone, even when its name
// holds "*" or "?". In the appended form the
// archive goes at the end of the existing file, followed by its offset.
[[nodiscard]] bool CompactarArquivos(const QStringList& especificacoes,
                                     const QString& arquivoDoPacote,
                                     const ProgressoDoPacote& progresso, FormaDoPacote forma);

// Adds the files one specification names to the pack list (real paths, in
// order of finding, each once), sub-folders first, never the archive itself.
void ExpandirEspecificacaoDeArquivos(const QString& especificacao, const QString& arquivoDoPacote,
                                     QStringList& lista);

// Writes the archive of the listed files at the stream's position. The
// stream must allow seeking, since the count is settled once the files
// have been opened; a listed file that cannot be opened is left out. False
// when there is no list, no name in it, no stream or a write failed, or when
// a file holds 2 GiB or more.
[[nodiscard]] bool GravarPacote(const QStringList* lista, QIODevice* saida,
                                const ProgressoDoPacote& progresso);

[[nodiscard]] int ExtrairPacoteDoArquivo(const QString& arquivo, const QString& pastaDestino,
                                         const ProgressoDoPacote& progresso, FormaDoPacote forma,
                                         ModoDeNome modo);

// Extracts the archive that begins at the stream's position; afterwards a
// seekable stream stands right after the archive.
[[nodiscard]] int ExtrairPacoteDoFluxo(QIODevice* fluxo, const QString& pastaDestino,
                                       const ProgressoDoPacote& progresso, ModoDeNome modo);
