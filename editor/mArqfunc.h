#pragma once
// The editor's start-up and shut-down and the project commands of its File
// menu: a blank project, opening one (command line, open dialog, recent
// list), saving with a backup and a thumbnail, saving under another name
// with a copy of the data folder, the questions that guard unsaved work,
// the recent-projects list of the ini file and pictures of the current
// page. Project files themselves are read and written by the core; these
// routines decide when, with which path, and what happens around it. The
// main window calls them and refreshes its view afterwards.
//
// A project is always open: the blank one, named "nuevo_proyecto.vxp" with
// no folder, stands in until another is opened.

#include "editor/mEstado.h"
#include "support/fMsgdlg.h"

#include <QString>
#include <QStringList>
#include <optional>

class QAction;

namespace editor {

inline constexpr char NomeDoProjetoNovo[] = "nuevo_proyecto.vxp";
inline constexpr int ProjetosRecentes = 10;
// The longest path a project, its folder or its data folder may have.
inline constexpr int TamanhoMaximoDoCaminho = 200;

// Blanks of a chosen project file's name become "_".
QString SemBrancosNoNome(const QString& arquivo);
// A path the project's record can hold whole: the file and its data folder
// within the limit. A longer one is refused after the message, never cut
// to a path that names some other file.
bool CaminhoAceito(const QString& arquivo);
// True when no file has the name, or the author agreed to replace it.
bool ConfirmarSubstituicao(const QString& arquivo);

// Start-up before any window: the model, the editor's own state, the
// dialogs' captions, a blank project or the one the command line names,
// and the preferences. False, after the message, when the model cannot be
// set up; the program then ends.
bool IniciarEditor(TEstadoDoEditor& estado, const QStringList& parametros);
void FinalizarEditor(TEstadoDoEditor& estado);

// The folder when it exists, the fallback otherwise.
QString EscolherPastaExistente(const QString& pasta, const QString& fallback);
// The program, projects and clip-art folders and the pickers' last folder
// (the documents folder until a picker has been used).
void DefinirPastasPadrao();
void ZerarDefsBotoes(TBotoesDefsEstrut& botoes);

// New and unsaved: named "nuevo_proyecto.vxp" and nothing more. A template:
// a ".vxt" file. Both are saved through the save dialog.
bool VerificarProjetoNovo();
bool VerificarProjetoModelo();

enum class TPergunta { Perguntar, NaoPerguntar };
// False only when the save question was cancelled.
bool CriarNovoProjeto(TEstadoDoEditor& estado, TPergunta pergunta);
// Asks for a project file and opens it; false when cancelled.
bool AbrirProjeto(TEstadoDoEditor& estado);
// All parameters joined by blanks name the project; true when it loaded.
bool AbrirProjetoDaLinhaDeComando(TEstadoDoEditor& estado, const QStringList& parametros);
// False only when the save question was cancelled.
bool AbrirProjetoRecente(TEstadoDoEditor& estado, int entrada);

enum class TSalvamento { Salvar, SalvarComo };
enum class TRecentes { Adicionar, Manter };
// True when the project file was written. Only then is the project
// unmodified and in the recent list; a failed write leaves the project as
// it was, its name and paths included.
bool SalvarProjetoAtual(TEstadoDoEditor& estado, TSalvamento salvamento, TRecentes recentes);
// True when the project exists on disk, after saving it when needed
// (always, with salvarExistente).
bool GarantirProjetoSalvo(TEstadoDoEditor& estado, bool salvarExistente);
// Nothing when nothing is modified; otherwise the answer to the save
// question, and Cancel as well when yes was chosen and the save failed.
// Callers abandon their command on Cancel.
std::optional<TRespostaDaMensagem> PerguntarSalvarProjeto(TEstadoDoEditor& estado);

// The recent-projects list: ten paths in the ini file, "0" the newest, an
// empty entry ending the list. Paths keep their real case and compare
// ignoring it.
void AdicionarProjetoRecente(const QString& arquivoIni, const QString& caminho);
bool ProcurarProjetoRecente(const QString& arquivoIni, const QString& caminho);
QString LerProjetoRecente(const QString& arquivoIni, int entrada);
// Drops the entries whose files no longer exist, closing the gaps.
void VerificarProjetosRecentes(const QString& arquivoIni);
void LimparProjetosRecentes(const QString& arquivoIni);
// The item's caption becomes "&n  name" when entry n is not blank; true
// then (the item is shown).
bool DefinirLegendaProjetoRecente(QAction& item, const QString& arquivoIni, int entrada);

// Writes the current page as a picture file of the given size: JPEG of the
// given quality for ".jpg" and ".jpeg", otherwise a BMP with the extension
// ".bmp". False when it could not be written. comMarcadores draws the
// windowed objects' hatched boxes and the script markers as the canvas does
// (the project's thumbnail shows them, an exported picture does not).
enum class TMarcadores : bool { Sem, Com };
bool ExportarImagemDaPagina(const QString& arquivo, int largura, int altura, int qualidadeJpeg,
                            TMarcadores marcadores = TMarcadores::Sem);

}  // namespace editor
