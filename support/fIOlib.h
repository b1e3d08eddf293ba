#pragma once
// The system's contact points with the machine: its system folders, registry
// values, copying a file with questions on trouble, deleting a folder tree,
// the caret of a memo, rectangle tests, moving and clicking the pointer for
// scripts, and machine facts. Paths may use "/"
// or "\"; folders end with "/".

#include "platform/registry.h"

#include <QRect>
#include <QString>
#include <QVariant>
#include <cstdint>

class QPlainTextEdit;
class QWidget;

// The six system folders, resolved by InicializarPastasDoSistema and
// cleared by FinalizarPastasDoSistema. Each keeps its real case and ends
// with "/"; the three read from the registry stay empty when their value is
// blank.
extern QString PastaDoWindows;
extern QString PastaDoSistema;
extern QString PastaTemporaria;
extern QString PastaDeFontes;
extern QString PastaDeDocumentos;
extern QString PastaDeProgramas;

// False when a registry value cannot be read (erro gets the reason); the
// start-up of both programs treats that as a failure.
[[nodiscard]] bool InicializarPastasDoSistema(QString* erro = nullptr);
void FinalizarPastasDoSistema();

// A text value (expandable ones unexpanded) as QString, a number as int,
// raw bytes as a text of those bytes. False with the platform's message when
// the key or the value cannot be read.
[[nodiscard]] bool LerValorDoRegistro(platform::RegistryRoot raiz, const QString& chave,
                                      const QString& nome, QVariant& resultado,
                                      QString* erro = nullptr);

// Files and folders. A target ending in "/", "\" or ":" is a folder: the file
// keeps its name there. The target is replaced only by a complete copy. A
// block that cannot be read or written is tried again while the user says
// so, unless the caller gives up at once (a run of many copies that reports
// its failure once).
enum class TFalhaDaCopia { Perguntar, Desistir };
[[nodiscard]] bool CopiarArquivo(const QString& origem, const QString& destino,
                                 TFalhaDaCopia falha = TFalhaDaCopia::Perguntar);
// Deletes the folder and everything in it, never following symbolic links
// and never deleting "/", the home folder or a folder holding it.
void ExcluirPasta(const QString& pasta);
// Size of the first file matching the path (wildcards allowed in the name),
// 0 when none does. Editor only.
int64_t ObterTamanhoDoArquivo(const QString& caminho);
// unidade: 0 the current drive, 1 A:, 2 B:, ... (see platform/machine.h).
[[nodiscard]] bool TestarGravacaoNoDisco(int unidade);

// Zero-based line and column of the selection start. Editor only.
void ObterPosicaoNoMemo(const QPlainTextEdit& memo, int& linha, int& coluna);

// Rectangles carry their edges as QRect's left(), top(), right(), bottom():
// build them with QRect(QPoint(left, top), QPoint(right, bottom)).
bool VerificarPontoNoRetangulo(int x, int y, const QRect& retangulo);
// True when a corner of A lies in B, B's right and bottom edges excluded.
bool VerificarRetangulosSobrepostos(const QRect& a, const QRect& b);
void TrocarInteirosCurtos(int16_t& a, int16_t& b);
void TrocarInteiros(int32_t& a, int32_t& b);

// Pointer, for the script commands. (x, y) are client coordinates of the
// control (screen coordinates when it is null).
[[nodiscard]] bool MoverCursorDoMouse(QWidget* controle, int x, int y, int passo, int atrasoMs);
void SimularCliqueDoMouse(int esperaMs);

// Machine facts.
QString ObterNomeDoUsuario();
struct TVersaoDoWindows {
    uint32_t Tamanho = 148;
    uint32_t VersaoPrincipal = 0;
    uint32_t VersaoSecundaria = 0;
    uint32_t Compilacao = 0;
    uint32_t Plataforma = 0;  // 1 the Windows 9x family, 2 the NT family
    QString Complemento;      // the system's own description
};
// Linux answers as the NT family, whose Fonts key the registry layer serves.
[[nodiscard]] bool ObterVersaoDoWindows(TVersaoDoWindows& versao);  // editor only
int ObterPlataformaDoWindows();                                     // editor only
// Root of the first CD or DVD drive ("/media/cdrom/"); empty when none.
QString ObterUnidadeDeCD();
// unidade: a drive letter ("c", "C:", "c:\") or a folder path ("/media/cdrom/").
QString ObterNumeroDeSerieDoVolume(const QString& unidade);  // "0" when unreadable
QString ObterRotuloDoVolume(const QString& unidade);         // at most 64 characters
bool VerificarConexaoComInternet();
