#include "core/script/mPlaycmdtab.h"

#include "core/script/mPlaycmd.h"
#include "core/script/mPlayexpr.h"

#include <QHash>
#include <array>
#include <vector>

namespace {

// In the order of the statement dispatcher's prefix test.
const TComandoDaLinguagem Comandos[] = {
    {"Exit", 0, nullptr},
    {"Stop", 0, nullptr},
    {"Explore", 1, nullptr},
    {"GotoURL", 1, nullptr},
    {"GotoProject", 2, nullptr},
    {"GotoPreviousPage", 0, nullptr},
    {"GotoNextPage", 0, nullptr},
    {"GotoFirstPage", 0, nullptr},
    {"GotoLastPage", 0, nullptr},
    {"GotoPage", 1, nullptr},
    {"JumpToPage", 1, nullptr},
    {"ReturnToPage", 0, nullptr},
    {"ObjSetValue", 2, nullptr},
    {"ObjMove", 3, nullptr},
    {"ObjShow", 2, nullptr},
    {"ObjHide", 2, nullptr},
    {"ObjInvert", 2, nullptr},
    {"ObjRedraw", 1, nullptr},
    {"Refresh", 0, nullptr},
    {"RefreshPage", 0, nullptr},
    {"SoundPlay", 3, nullptr},
    {"SoundStop", 1, nullptr},
    {"SoundPause", 1, nullptr},
    {"VideoPlay", 0, nullptr},
    {"VideoPause", 0, nullptr},
    {"VideoStop", 0, nullptr},
    {"VideoPrev", 0, nullptr},
    {"VideoNext", 0, nullptr},
    {"PrintPage", 1, nullptr},
    {"SelColorBox", 1, nullptr},
    {"FindBox", 0, nullptr},
    {"FileExec", 2, nullptr},
    {"ExitToMain", 0, nullptr},
    {"ExitAndTerminate", 0, nullptr},
    {"ClearKey", 0, nullptr},
    {"MouseSetPos", 3, nullptr},
    {"MouseClick", 0, nullptr},
    {"Pause", 1, nullptr},
    {"Minimize", 0, nullptr},
    {"ObjSetProperty", 4, nullptr},
    {"FileInsLine", 2, nullptr},
    {"FileDelLine", 2, nullptr},
    {"FileWrite", 3, nullptr},
    {"FilePrint", 2, nullptr},
    {"FlashPlay", 1, nullptr},
    {"FlashStop", 1, nullptr},
    {"FlashRewind", 1, nullptr},
    {"FlashSetVar", 3, nullptr},
    {"MemoClear", 1, nullptr},
    {"MemoLoad", 2, nullptr},
    {"MemoSave", 2, nullptr},
    {"ListBoxClear", 1, nullptr},
    {"ListBoxLoad", 2, nullptr},
    {"ListBoxSave", 2, nullptr},
    {"ListBoxAddItem", 3, nullptr},
    {"ListBoxDelItem", 2, nullptr},
    {"ListBoxSetItem", 3, nullptr},
    {"ListBoxSetIndex", 2, nullptr},
    {"ListBoxFileNames", 3, nullptr},
    {"ListBoxDirNames", 3, nullptr},
    {"ListBoxDelSelected", 1, nullptr},
    {"SendMailConfig", 5, nullptr},
    {"BrowserGoto", 1, nullptr},
    {"BrowserBack", 0, nullptr},
    {"BrowserForward", 0, nullptr},
    {"BrowserStop", 0, nullptr},
    {"BrowserRefresh", 0, nullptr},
    {"BrowserHome", 0, nullptr},
    {"BrowserSearch", 0, nullptr},
    {"BrowserPrint", 0, nullptr},
    {"GotoMail", 3, nullptr},
    {"SetWallPaper", 2, nullptr},
    {"SavePage", 1, nullptr},
    {"ObjAnimate", 7, nullptr},
    {"ObjTypeWriter", 2, nullptr},
    {"DBFileWriteValue", 4, nullptr},
    {"DBFileDelSection", 2, nullptr},
    {"DBFileDelItem", 3, nullptr},
    {"FileEncrypt", 1, nullptr},
    {"FileDecrypt", 1, nullptr},
    {"GifPlay", 1, nullptr},
    {"GifStop", 1, nullptr},
    {"ClearVars", 0, nullptr},
    {"LoadVars", 1, nullptr},
    {"SaveVars", 1, nullptr},
};

const TFuncaoDaLinguagem Funcoes[] = {
    {"MsgBox", 3, false, nullptr},
    {"InputBox", 3, false, nullptr},
    {"SelDirBox", 2, false, nullptr},
    {"FileOpenBox", 3, true, nullptr},
    {"FileSaveBox", 3, true, nullptr},
    {"StrUpper", 1, false, nullptr},
    {"StrLower", 1, false, nullptr},
    {"StrLen", 1, false, nullptr},
    {"StrTrim", 1, false, nullptr},
    {"StrTrimL", 1, false, nullptr},
    {"StrTrimR", 1, false, nullptr},
    {"Asc", 1, false, nullptr},
    {"Chr", 1, false, nullptr},
    {"StrPos", 2, false, nullptr},
    {"StrOfChar", 2, false, nullptr},
    {"StrLeft", 2, false, nullptr},
    {"StrRight", 2, false, nullptr},
    {"StrMid", 3, false, nullptr},
    {"StrIns", 3, false, nullptr},
    {"StrDel", 3, false, nullptr},
    {"StrReplace", 4, false, nullptr},
    {"StrFormatNum", 2, true, nullptr},
    {"Random", 1, false, nullptr},
    {"Pow", 2, true, nullptr},
    {"Max", 2, true, nullptr},
    {"Min", 2, true, nullptr},
    {"FindString", 2, true, nullptr},
    {"UserName", 0, false, nullptr},
    {"CDROM", 0, false, nullptr},
    {"Page", 0, false, nullptr},
    {"TotalPage", 0, false, nullptr},
    {"PageWidth", 0, false, nullptr},
    {"PageHeight", 0, false, nullptr},
    {"WindowsDir", 0, false, nullptr},
    {"SystemDir", 0, false, nullptr},
    {"MyDocsDir", 0, false, nullptr},
    {"ProgFilesDir", 0, false, nullptr},
    {"ProjectDir", 0, false, nullptr},
    {"DataDir", 0, false, nullptr},
    {"GetDir", 0, false, nullptr},
    {"LastKey", 0, false, nullptr},
    {"KeyPress", 0, false, nullptr},
    {"IsConnected", 0, false, nullptr},
    {"Time", 0, false, nullptr},
    {"Year", 0, false, nullptr},
    {"Month", 0, false, nullptr},
    {"Day", 0, false, nullptr},
    {"Date", 1, false, nullptr},
    {"DayOfWeek", 1, true, nullptr},
    {"CheckDate", 1, true, nullptr},
    {"DateAdd", 2, false, nullptr},
    {"FileExists", 1, true, nullptr},
    {"FileDelete", 1, true, nullptr},
    {"FileLen", 1, true, nullptr},
    {"ExtractFileDrive", 1, true, nullptr},
    {"ExtractFileName", 1, true, nullptr},
    {"ExtractFileExt", 1, true, nullptr},
    {"ExtractFilePath", 1, true, nullptr},
    {"ExtractFileURL", 1, true, nullptr},
    {"SetDir", 1, true, nullptr},
    {"CreateDir", 1, true, nullptr},
    {"DiskSerialID", 1, true, nullptr},
    {"DiskName", 1, true, nullptr},
    {"FileCopy", 2, true, nullptr},
    {"FileRename", 2, true, nullptr},
    {"FileRead", 2, true, nullptr},
    {"FileFindLine", 2, true, nullptr},
    {"DBFileFindSection", 2, true, nullptr},
    {"DBFileReadValue", 3, true, nullptr},
    {"DBFileReadItem", 3, true, nullptr},
    {"FileDownload", 2, true, nullptr},
    {"FileUpload", 5, true, nullptr},
    {"SendMail", 5, false, nullptr},
    {"ObjGetValue", 1, false, nullptr},
    {"ObjGetProperty", 2, false, nullptr},
    {"ObjTestCollision", 5, false, nullptr},
    {"FlashGetVar", 2, false, nullptr},
    {"ListBoxLen", 1, false, nullptr},
    {"ListBoxGetItem", 2, false, nullptr},
    {"ListBoxSelected", 2, false, nullptr},
    {"ListBoxFindItem", 3, false, nullptr},
};

template <typename Linha>
QHash<QString, const Linha*> IndicePorNome(std::span<const Linha> linhas) {
    QHash<QString, const Linha*> indice;
    for (const Linha& linha : linhas)
        indice.insert(QString::fromLatin1(linha.Nome).toLower(), &linha);
    return indice;
}

const TComandoDaLinguagem* LocalizarComando(const QString& nome) {
    static const auto indice = IndicePorNome(ComandosDaLinguagem());
    return indice.value(nome.toLower());
}

// Works bound later to rows of the table, by lower-cased name.
QHash<QString, TTrabalhoDoComando>& TrabalhosLigados() {
    static QHash<QString, TTrabalhoDoComando> ligados;
    return ligados;
}

const TFuncaoDaLinguagem* LocalizarFuncao(const QString& nome) {
    static const auto indice = IndicePorNome(FuncoesDaLinguagem());
    return indice.value(nome.toLower());
}

QHash<QString, TTrabalhoDaFuncao>& FuncoesLigadas() {
    static QHash<QString, TTrabalhoDaFuncao> ligadas;
    return ligadas;
}

// Left to right; the first argument that fails and every one after it
// count as the empty text. false when one failed.
bool AvaliarArgumentos(QStringList& argumentos) {
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        QString valor;
        if (!AvaliarExpressao(argumentos[i], valor)) {
            for (qsizetype j = i; j < argumentos.size(); ++j) argumentos[j].clear();
            return false;
        }
        argumentos[i] = valor;
    }
    return true;
}

}  // namespace

std::span<const TComandoDaLinguagem> ComandosDaLinguagem() { return Comandos; }

void LigarTrabalhoDoComando(const char* nome, TTrabalhoDoComando trabalho) {
    if (LocalizarComando(QString::fromLatin1(nome)))
        TrabalhosLigados().insert(QString::fromLatin1(nome).toLower(), trabalho);
}
std::span<const TFuncaoDaLinguagem> FuncoesDaLinguagem() { return Funcoes; }

void LigarTrabalhoDaFuncao(const char* nome, TTrabalhoDaFuncao trabalho) {
    if (LocalizarFuncao(QString::fromLatin1(nome)))
        FuncoesLigadas().insert(QString::fromLatin1(nome).toLower(), trabalho);
}

bool IniciaComNomeDeComando(const QString& linhaMinuscula) {
    // Grouped by first letter: the test runs for every assignment line.
    static const auto porInicial = [] {
        std::array<std::vector<QString>, 128> grupos;
        for (const TComandoDaLinguagem& comando : Comandos) {
            const QString nome = QString::fromLatin1(comando.Nome).toLower();
            grupos[nome[0].unicode()].push_back(nome);
        }
        return grupos;
    }();
    if (linhaMinuscula.isEmpty() || linhaMinuscula[0].unicode() >= 128) return false;
    for (const QString& nome : porInicial[linhaMinuscula[0].unicode()])
        if (linhaMinuscula.startsWith(nome)) return true;
    return false;
}

bool ExecutarComando(const QString& linha) {
    QString nome;
    QStringList argumentos;
    ExtrairComandoEArgumentos(linha, nome, argumentos);
    const TComandoDaLinguagem* comando = LocalizarComando(nome);
    if (!comando || argumentos.size() != comando->Argumentos) return false;
    const bool avaliou = AvaliarArgumentos(argumentos);
    const TTrabalhoDoComando trabalho =
        comando->Trabalho ? comando->Trabalho
                          : TrabalhosLigados().value(QString::fromLatin1(comando->Nome).toLower());
    if (!trabalho) return avaliou;
    if (comando->Argumentos != 1) {
        trabalho(argumentos);
        return avaliou;
    }
    try {
        trabalho(argumentos);
    } catch (...) {
        // One-argument commands may fail quietly; the script goes on.
    }
    return avaliou;
}

bool AvaliarFuncaoInterna(const QString& chamada, QString& valor) {
    QString nome;
    QStringList argumentos;
    ExtrairComandoEArgumentos(chamada, nome, argumentos);
    const TFuncaoDaLinguagem* funcao = LocalizarFuncao(nome);
    if (!funcao || argumentos.size() != funcao->Argumentos) return false;
    // The work runs even after a failed argument (a MsgBox still shows);
    // only its value is dropped.
    const bool avaliou = AvaliarArgumentos(argumentos);
    const TTrabalhoDaFuncao trabalho =
        funcao->Trabalho ? funcao->Trabalho
                         : FuncoesLigadas().value(QString::fromLatin1(funcao->Nome).toLower());
    QString resultado;
    if (trabalho && !funcao->Protegida) {
        resultado = trabalho(argumentos);
    } else if (trabalho) {
        try {
            resultado = trabalho(argumentos);
        } catch (...) {
            resultado.clear();
        }
    }
    if (!avaliou) return false;
    valor = resultado;
    return true;
}
