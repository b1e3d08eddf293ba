#include "core/script/mPlaycmdtab.h"

#include "core/mDiagnostico.h"
#include "core/script/mPlaycmd.h"
#include "core/script/mPlayexpr.h"
#include "core/script/mPlayfunc.h"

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
    {"MsgBox", 3, false, FuncaoMsgBox},
    {"InputBox", 3, false, FuncaoInputBox},
    {"SelDirBox", 2, false, nullptr},
    {"FileOpenBox", 3, true, nullptr},
    {"FileSaveBox", 3, true, nullptr},
    {"StrUpper", 1, false, FuncaoStrUpper},
    {"StrLower", 1, false, FuncaoStrLower},
    {"StrLen", 1, false, FuncaoStrLen},
    {"StrTrim", 1, false, FuncaoStrTrim},
    {"StrTrimL", 1, false, FuncaoStrTrimL},
    {"StrTrimR", 1, false, FuncaoStrTrimR},
    {"Asc", 1, false, FuncaoAsc},
    {"Chr", 1, false, FuncaoChr},
    {"StrPos", 2, false, FuncaoStrPos},
    {"StrOfChar", 2, false, FuncaoStrOfChar},
    {"StrLeft", 2, false, FuncaoStrLeft},
    {"StrRight", 2, false, FuncaoStrRight},
    {"StrMid", 3, false, FuncaoStrMid},
    {"StrIns", 3, false, FuncaoStrIns},
    {"StrDel", 3, false, FuncaoStrDel},
    {"StrReplace", 4, false, FuncaoStrReplace},
    {"StrFormatNum", 2, true, FuncaoStrFormatNum},
    {"Random", 1, false, FuncaoRandom},
    {"Pow", 2, true, FuncaoPow},
    {"Max", 2, true, FuncaoMax},
    {"Min", 2, true, FuncaoMin},
    {"FindString", 2, true, nullptr},
    {"UserName", 0, false, FuncaoUserName},
    {"CDROM", 0, false, FuncaoCDROM},
    {"Page", 0, false, FuncaoPage},
    {"TotalPage", 0, false, FuncaoTotalPage},
    {"PageWidth", 0, false, FuncaoPageWidth},
    {"PageHeight", 0, false, FuncaoPageHeight},
    {"WindowsDir", 0, false, FuncaoWindowsDir},
    {"SystemDir", 0, false, FuncaoSystemDir},
    {"MyDocsDir", 0, false, FuncaoMyDocsDir},
    {"ProgFilesDir", 0, false, FuncaoProgFilesDir},
    {"ProjectDir", 0, false, FuncaoProjectDir},
    {"DataDir", 0, false, FuncaoDataDir},
    {"GetDir", 0, false, FuncaoGetDir},
    {"LastKey", 0, false, FuncaoLastKey},
    {"KeyPress", 0, false, FuncaoKeyPress},
    {"IsConnected", 0, false, FuncaoIsConnected},
    {"Time", 0, false, FuncaoTime},
    {"Year", 0, false, FuncaoYear},
    {"Month", 0, false, FuncaoMonth},
    {"Day", 0, false, FuncaoDay},
    {"Date", 1, false, FuncaoDate},
    {"DayOfWeek", 1, true, FuncaoDayOfWeek},
    {"CheckDate", 1, true, FuncaoCheckDate},
    {"DateAdd", 2, false, FuncaoDateAdd},
    {"FileExists", 1, true, FuncaoFileExists},
    {"FileDelete", 1, true, FuncaoFileDelete},
    {"FileLen", 1, true, nullptr},
    {"ExtractFileDrive", 1, true, FuncaoExtractFileDrive},
    {"ExtractFileName", 1, true, FuncaoExtractFileName},
    {"ExtractFileExt", 1, true, FuncaoExtractFileExt},
    {"ExtractFilePath", 1, true, FuncaoExtractFilePath},
    {"ExtractFileURL", 1, true, FuncaoExtractFileURL},
    {"SetDir", 1, true, FuncaoSetDir},
    {"CreateDir", 1, true, FuncaoCreateDir},
    {"DiskSerialID", 1, true, FuncaoDiskSerialID},
    {"DiskName", 1, true, FuncaoDiskName},
    {"FileCopy", 2, true, FuncaoFileCopy},
    {"FileRename", 2, true, FuncaoFileRename},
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
        qCWarning(DiagnosticoDoNucleo)
            << "The command" << nome << "failed:" << TextoDaExcecaoAtual();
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
            qCWarning(DiagnosticoDoNucleo)
                << "The function" << nome << "gave no value:" << TextoDaExcecaoAtual();
            resultado.clear();
        }
    }
    if (!avaliou) return false;
    valor = resultado;
    return true;
}
