/*
 * Joins the program to the machine: finds the system folders, reads registry values, copies and
 * deletes files, drives the pointer and reports facts such as volume labels. The six folder
 * strings are shared state, filled by InicializarPastasDoSistema and emptied by
 * FinalizarPastasDoSistema. A copy goes block by block through LerBloco and GravarBloco, which can
 * ask the user through Repetir whether to try again after a fault. Copying, deleting and moving
 * the pointer process messages as they run, so other code of the program may execute in the middle
 * of them.
 */
#include "support/fIOlib.h"

#include "platform/clock.h"
#include "platform/durablefile.h"
#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/pump.h"
#include "platform/sysfolders.h"
#include "support/fMsgdlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSysInfo>
#include <QTextBlock>
#include <QVersionNumber>
#include <QWidget>
#include <utility>

QString PastaDoWindows;
QString PastaDoSistema;
QString PastaTemporaria;
QString PastaDeFontes;
QString PastaDeDocumentos;
QString PastaDeProgramas;

namespace {

// --- system folders ---------------------------------------------------------

const QString PastasDoShell =
    QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
const QString VersaoAtual = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion");

bool LerPastaDoRegistro(platform::RegistryRoot raiz, const QString& chave, const QString& nome,
                        QString& pasta, QString* erro) {
    QVariant valor;
    if (!LerValorDoRegistro(raiz, chave, nome, valor, erro)) return false;
    pasta = valor.toString();
    // A blank value still counts as success and leaves the folder empty, with no separator added.
    pasta = pasta.trimmed().isEmpty() ? QString() : paths::withTrailingSeparator(pasta);
    return true;
}

// --- copying ----------------------------------------------------------------

constexpr int TamanhoDoBloco = 10240;

const QString ErroFonte =
    QStringLiteral("Problemas ao abrir o arquivo fonte. Deseja repetir a operação ???");
const QString ErroDestino =
    QStringLiteral("Problemas ao criar o arquivo destino. Deseja repetir a operação ???");
const QString ErroLeitura =
    QStringLiteral("Problemas durante a leitura do arquivo. Deseja repetir a operação ???");
const QString ErroGravacao =
    QStringLiteral("Problemas durante a gravação do arquivo. Deseja repetir a operação ???");

bool Repetir(const QString& pergunta) {
    return ExibirMensagem(QStringLiteral("Erro"), pergunta, TTipoDeMensagem::ErroSimNao) ==
           TRespostaDaMensagem::Sim;
}

// Paths on the floppy drives are probed first, asking until the disk
// answers or the user gives up.
bool DisqueteDisponivel(const QString& caminho, const QString& pergunta) {
    const QString unidade = caminho.left(2).toUpper();
    if (unidade != QLatin1String("A:") && unidade != QLatin1String("B:")) return true;
    const int numero = unidade == QLatin1String("A:") ? 1 : 2;
    while (!TestarGravacaoNoDisco(numero))
        if (!Repetir(pergunta)) return false;
    return true;
}

QString ArquivoDestino(const QString& destino, const QString& origem) {
    // Only the last character decides, so an existing folder given without a final separator is
    // taken for a file name. "D:" with the source "C:/fotos/a.bmp" names a.bmp on D.
    const QString alvo = paths::normalize(destino);
    if (alvo.endsWith(u'/') || alvo.endsWith(u':'))
        return paths::resolve(paths::join(alvo, paths::fileName(origem)));
    return paths::resolve(alvo);
}

bool LerBloco(QFile& entrada, QByteArray& bloco, TFalhaDaCopia falha) {
    for (;;) {
        bloco = entrada.read(TamanhoDoBloco);
        // True with an empty block means the end of the file. A fault can give an empty block too,
        // so error() is what tells the two apart.
        if (entrada.error() == QFileDevice::NoError) return true;
        entrada.unsetError();
        if (falha == TFalhaDaCopia::Desistir || !Repetir(ErroLeitura)) return false;
    }
}

// A block the disk refused is written again from its start on "retry",
// so no byte is written twice.
bool GravarBloco(platform::DurableFile& saida, const QByteArray& bloco, TFalhaDaCopia falha) {
    const qint64 inicio = saida.pos();
    for (;;) {
        // A short write counts as a failure, since part of the block may already be in the file.
        // The return to inicio comes only after the user has agreed to retry.
        if (saida.write(bloco) == bloco.size()) return true;
        if (falha == TFalhaDaCopia::Desistir || !Repetir(ErroGravacao) || !saida.resumeAt(inicio))
            return false;
    }
}

// --- deleting ---------------------------------------------------------------

// "/", the home folder and any folder holding it are never deleted, nor a
// folder reached through a symbolic link.
bool ExclusaoPermitida(const QFileInfo& pasta) {
    if (pasta.isSymLink() || !pasta.isDir()) return false;
    const QString real = pasta.canonicalFilePath();
    const QString casa = QFileInfo(QDir::homePath()).canonicalFilePath();
    if (real.isEmpty() || real == QLatin1String("/")) return false;
    // The added slash makes whole folder names match: /home/an does not hold /home/ana, while
    // /home does.
    return casa.isEmpty() || (casa != real && !casa.startsWith(real + u'/'));
}

void ExcluirArvore(const QString& pasta) {
    // Hidden and system entries must be listed too, since rmdir removes only an empty folder.
    // Failures are not reported: an entry that cannot be removed stays, and so do the folders
    // above it.
    const QFileInfoList entradas = QDir(pasta).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entrada : entradas) {
        platform::processMessages();
        if (entrada.isDir() && !entrada.isSymLink())
            ExcluirArvore(entrada.filePath());
        else
            QFile::remove(entrada.filePath());  // a link goes, never what it points to
    }
    QDir().rmdir(pasta);
}

// --- pointer and drives ---------------------------------------------------------

int Aproximar(int de, int para, int passo) {
    // The last step is cut short so that it lands exactly on para: from 10 to 25 by steps of 10
    // goes 20, 25.
    if (de < para) return std::min(de + passo, para);
    return std::max(de - passo, para);
}

QString RaizDaUnidade(const QString& unidade) {
    const QString caminho = paths::normalize(unidade);
    if (caminho.startsWith(u'/')) return caminho;
    // For a drive only the first character counts: "c" and "C:" both give number 3. An empty path
    // yields a null QChar, which fails the letter test and so returns an empty root.
    const QChar letra = caminho.isEmpty() ? QChar() : caminho.at(0).toUpper();
    if (letra < u'A' || letra > u'Z') return QString();
    return platform::machine().driveRoot(letra.unicode() - u'A' + 1);
}

}  // namespace

// --- folders and registry -------------------------------------------------------

bool InicializarPastasDoSistema(QString* erro) {
    using platform::RegistryRoot;
    using platform::SystemFolder;
    PastaDoWindows = platform::systemFolder(SystemFolder::Windows);
    PastaTemporaria = platform::systemFolder(SystemFolder::Temp);
    PastaDoSistema = platform::systemFolder(SystemFolder::System);
    if (PastaDoWindows.isEmpty() || PastaTemporaria.isEmpty() || PastaDoSistema.isEmpty()) {
        if (erro) *erro = QStringLiteral("No se pudo determinar las carpetas del sistema.");
        return false;
    }
    // Read in order and stopped at the first failure, so folders found earlier stay filled even
    // when the result is false.
    return LerPastaDoRegistro(RegistryRoot::CurrentUser, PastasDoShell, QStringLiteral("Fonts"),
                              PastaDeFontes, erro) &&
           LerPastaDoRegistro(RegistryRoot::CurrentUser, PastasDoShell, QStringLiteral("Personal"),
                              PastaDeDocumentos, erro) &&
           LerPastaDoRegistro(RegistryRoot::LocalMachine, VersaoAtual,
                              QStringLiteral("ProgramFilesDir"), PastaDeProgramas, erro);
}

void FinalizarPastasDoSistema() {
    for (QString* pasta : {&PastaDoWindows, &PastaDoSistema, &PastaTemporaria, &PastaDeFontes,
                           &PastaDeDocumentos, &PastaDeProgramas})
        pasta->clear();
}

bool LerValorDoRegistro(platform::RegistryRoot raiz, const QString& chave, const QString& nome,
                        QVariant& resultado, QString* erro) {
    platform::RegistryValue valor;
    const int codigo = platform::readRegistryValue(raiz, chave, nome, valor);
    if (codigo != platform::RegistryOk) {
        if (erro) *erro = platform::registryErrorText(codigo);
        return false;
    }
    switch (valor.type) {
        case platform::RegistryValue::Type::String:
        case platform::RegistryValue::Type::ExpandString:
            resultado = valor.text;
            break;
        case platform::RegistryValue::Type::Integer:
            resultado = int(valor.number);
            break;
        case platform::RegistryValue::Type::Bytes:
            resultado = QString::fromLatin1(valor.bytes);
            break;
    }
    return true;
}

// --- files and folders ----------------------------------------------------------

bool CopiarArquivo(const QString& origem, const QString& destino, TFalhaDaCopia falha) {
    const QString fonte = paths::resolve(origem);
    if (!QFileInfo(fonte).isFile()) return false;
    platform::BusyCursor ampulheta;
    if (!DisqueteDisponivel(origem, ErroFonte) || !DisqueteDisponivel(destino, ErroDestino))
        return false;
    const QString alvo = ArquivoDestino(destino, origem);
    if (paths::sameFile(fonte, alvo)) return false;
    QFile entrada(fonte);
    if (!entrada.open(QIODevice::ReadOnly)) return false;
    // The copy replaces the target only once it is whole on the disk.
    platform::DurableFile saida(alvo);
    if (!saida.open()) return false;
    QByteArray bloco;
    // A 25000-byte file takes blocks of 10240, 10240 and 4520, then an empty one that ends the
    // loop. An empty source also goes round once and reaches the commit.
    do {
        platform::processMessages();
        if (!LerBloco(entrada, bloco, falha) || !GravarBloco(saida, bloco, falha)) return false;
    } while (!bloco.isEmpty());
    return saida.commit();
}

void ExcluirPasta(const QString& pasta) {
    // Refuses drive roots such as "C:\" by their length, before the path is resolved; a short path
    // such as "/ab" is refused as well.
    if (pasta.trimmed().isEmpty() || pasta.size() <= 3) return;
    // Final slashes are cut next because a path that ends in one names the folder a link points
    // to, which can hide the link from ExclusaoPermitida. A lone "/" is kept, and refused there.
    QString caminho = paths::resolve(pasta);
    while (caminho.size() > 1 && caminho.endsWith(u'/')) caminho.chop(1);
    if (!ExclusaoPermitida(QFileInfo(caminho))) return;
    ExcluirArvore(caminho);
}

int64_t ObterTamanhoDoArquivo(const QString& caminho) {
    const QFileInfo info(paths::resolve(caminho));
    // The name serves as a filter, so case is ignored and brackets in it are read as a character
    // set. Of several matches the first by name counts. A result of 0 may also mean an empty file.
    const QFileInfoList achados =
        QDir(info.absolutePath())
            .entryInfoList({info.fileName()}, QDir::Files | QDir::Hidden | QDir::System,
                           QDir::Name | QDir::IgnoreCase);
    return achados.isEmpty() ? 0 : achados.first().size();
}

bool TestarGravacaoNoDisco(int unidade) {
    const QString raiz = platform::machine().driveRoot(unidade);
    if (raiz.isEmpty()) return false;
    // Opening for writing empties any file already under this name, and it is deleted afterwards.
    // No data is written, so the test shows that a file can be created, not that space is left.
    QFile teste(paths::join(raiz, QStringLiteral("@testdsk.@@@")));
    if (!teste.open(QIODevice::WriteOnly)) return false;
    teste.close();
    const bool fechado = teste.error() == QFileDevice::NoError;
    teste.remove();
    return fechado;
}

// --- memo caret -------------------------------------------------------------------

void ObterPosicaoNoMemo(const QPlainTextEdit& memo, int& linha, int& coluna) {
    const int inicio = memo.textCursor().selectionStart();
    const QTextBlock bloco = memo.document()->findBlock(inicio);
    linha = bloco.blockNumber();
    coluna = inicio - bloco.position();
}

// --- rectangles -------------------------------------------------------------------

bool VerificarPontoNoRetangulo(int x, int y, const QRect& r) {
    // All four edges count as inside here, unlike in VerificarRetangulosSobrepostos.
    return x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom();
}

bool VerificarRetangulosSobrepostos(const QRect& a, const QRect& b) {
    // The order of the arguments matters, as only A's corners are tested: A from (0, 0) to (10,
    // 10) with B from (2, 2) to (5, 5) gives false, the other way round true.
    const auto dentro = [&b](int x, int y) {
        return x >= b.left() && x < b.right() && y >= b.top() && y < b.bottom();
    };
    return dentro(a.left(), a.top()) || dentro(a.right(), a.top()) ||
           dentro(a.left(), a.bottom()) || dentro(a.right(), a.bottom());
}

void TrocarInteirosCurtos(int16_t& a, int16_t& b) { std::swap(a, b); }
void TrocarInteiros(int32_t& a, int32_t& b) { std::swap(a, b); }

// --- pointer ----------------------------------------------------------------------

bool MoverCursorDoMouse(QWidget* controle, int x, int y, int passo, int atrasoMs) {
    // With a step of 0 the loop below would never reach the target.
    passo = std::max(passo, 1);
    platform::setBusyCursor(false);
    // Worked out once, so the control is not touched again while messages are processed; if it
    // moves meanwhile, the target stays where it was.
    const QPoint alvo = controle ? controle->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
    platform::Pointer& ponteiro = platform::pointer();
    QPoint atual = ponteiro.position();
    while (atual != alvo) {
        // Both axes advance together: by steps of 10, (0, 0) to (30, 10) passes (10, 10) and (20,
        // 10). Each position follows from the last one computed, so the loop ends even if the user
        // moves the mouse.
        atual =
            QPoint(Aproximar(atual.x(), alvo.x(), passo), Aproximar(atual.y(), alvo.y(), passo));
        platform::processMessages();
        if (!ponteiro.moveTo(atual)) break;
        platform::clock().sleepMs(atrasoMs);
    }
    return ponteiro.position() == alvo;
}

void SimularCliqueDoMouse(int esperaMs) {
    platform::Pointer& ponteiro = platform::pointer();
    ponteiro.pressPrimary();
    // Messages are processed between press and release so that the program can react to the press
    // before the wait.
    platform::processMessages();
    platform::clock().sleepMs(esperaMs);
    ponteiro.releasePrimary();
}

// --- machine ----------------------------------------------------------------------

QString ObterNomeDoUsuario() { return platform::machine().userName(); }

bool ObterVersaoDoWindows(TVersaoDoWindows& versao) {
    // fromString takes the leading numbers and stops at the suffix: "6.1.0-13-amd64" gives 6, 1
    // and 0.
    const QVersionNumber nucleo = QVersionNumber::fromString(QSysInfo::kernelVersion());
    versao = TVersaoDoWindows();
    versao.VersaoPrincipal = uint32_t(nucleo.majorVersion());
    versao.VersaoSecundaria = uint32_t(nucleo.minorVersion());
    versao.Compilacao = uint32_t(nucleo.microVersion());
    versao.Plataforma = 2;
    versao.Complemento = QSysInfo::prettyProductName();
    return true;
}

int ObterPlataformaDoWindows() {
    TVersaoDoWindows versao;
    // ObterVersaoDoWindows returns true on every path, so the answer here is 2.
    return ObterVersaoDoWindows(versao) ? int(versao.Plataforma) : 0;
}

QString ObterUnidadeDeCD() { return platform::machine().cdDriveRoot(); }

QString ObterNumeroDeSerieDoVolume(const QString& unidade) {
    const QString raiz = RaizDaUnidade(unidade);
    uint32_t numero = 0;
    if (raiz.isEmpty() || !platform::machine().volumeSerial(raiz, numero))
        return QStringLiteral("0");
    // There is no zero padding: 0x0A2B3C4D becomes "A2B3C4D". A real serial of 0 looks the same as
    // an unreadable one.
    return QString::number(numero, 16).toUpper();
}

QString ObterRotuloDoVolume(const QString& unidade) {
    const QString raiz = RaizDaUnidade(unidade);
    return raiz.isEmpty() ? QString() : platform::machine().volumeLabel(raiz).left(64);
}

bool VerificarConexaoComInternet() { return platform::machine().isOnline(); }
