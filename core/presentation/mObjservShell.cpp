#include "core/presentation/mObjservShell.h"

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/presentation/mObjserv.h"
#include "core/script/mPlaycmd.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "support/fExpfilesel.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"
#include "support/fWallpaper.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

bool PareceEndereco(const QString& texto) {
    static const QRegularExpression esquema(QStringLiteral("^[a-z][a-z0-9+.-]*:(//)?[^\\\\]"),
                                            QRegularExpression::CaseInsensitiveOption);
    // "c:\..." is a Windows path, not the scheme "c".
    return texto.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ||
           (esquema.match(texto).hasMatch() && texto.indexOf(QLatin1Char(':')) > 1);
}

QByteArray Codificado(const QString& texto) { return QUrl::toPercentEncoding(texto); }

}  // namespace

void ObterPastaDoProjetoAtual(QString& pasta) { pasta = ObterPastaDoProjeto(); }

void ObterPastaDeDados(QString& pasta) {
    pasta = Modelo.Documento.PropriedadesDoProjeto.PastaDeDados;
}

void SelecionarPasta(const QString& titulo, const QString& pastaInicial, QString& pasta) {
    pasta =
        ExibirSeletorDeArquivos(titulo, SeletorPasta, false, 0, QString(), QString(), pastaInicial);
}

void SelecionarArquivo(const QString& titulo, const QString& filtro, const QString& pastaInicial,
                       int modo, QString& arquivo) {
    arquivo = ExibirSeletorDeArquivos(titulo, modo == 1 ? SeletorSalvar : SeletorAbrir, false, 0,
                                      filtro, QString(), pastaInicial);
}

void SelecionarCor(const QString& titulo) {
    QString cor;
    ExibirSeletorDeCor(titulo, QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar"),
                       Apresentacao.UltimaCorDoSeletor, cor);
    Apresentacao.UltimaCorDoSeletor = ConverterTextoEmCor(cor);
}

void AbrirArquivoOuPasta(const QString& caminho) {
    const QString aparado = caminho.trimmed();
    platform::launcher().openWithDesktop(aparado.isEmpty() ? QDir::currentPath()
                                                           : paths::resolve(aparado));
}

void ExecutarArquivo(const QString& caminhoOuEndereco) {
    const QString texto = caminhoOuEndereco.trimmed();
    if (texto.isEmpty()) return;
    if (PareceEndereco(texto))
        platform::launcher().openAddress(texto);
    else
        platform::launcher().openWithDesktop(paths::resolve(texto));
}

void ExecutarArquivoComParametros(const QString& arquivo, const QString& parametros) {
    const QString nome = arquivo.trimmed();
    if (nome.isEmpty()) return;
    QString caminho =
        ResolverArquivoDoScript(nome, Modelo.Documento.PropriedadesDoProjeto.PastaDeDados);
    if (!QFileInfo::exists(caminho) && paths::fileName(nome) == nome) {
        const QString programa = QStandardPaths::findExecutable(nome);
        if (!programa.isEmpty()) caminho = programa;
    }
    const QFileInfo alvo(caminho);
    if (!alvo.exists()) {
        ExibirMensagem(QStringLiteral("Error"),
                       QStringLiteral("El archivo %1 no fue hallado.").arg(nome),
                       TTipoDeMensagem::Erro);
        return;
    }
    const bool iniciado =
        alvo.isFile() && alvo.isExecutable()
            ? platform::launcher().startProgram(caminho, platform::argumentWords(parametros),
                                                QDir::currentPath())
            : platform::launcher().openWithDesktop(caminho);
    if (!iniciado)
        ExibirMensagem(QStringLiteral("Error"),
                       QStringLiteral("No fue posible abrir el archivo %1.").arg(nome),
                       TTipoDeMensagem::Erro);
}

QString EnderecoDoNovoEmail(const QString& para, const QString& assunto, const QString& corpo) {
    // The recipients keep "@", "," and ";" (several addresses); everything
    // else that could end the address part is encoded.
    const QByteArray endereco = "mailto:" + QUrl::toPercentEncoding(para.trimmed(), "@,;") +
                                "?Subject=" + Codificado(assunto) + "&Body=" + Codificado(corpo);
    return QString::fromLatin1(endereco);
}

void AbrirNovoEmail(const QString& para, const QString& assunto, const QString& corpo) {
    platform::launcher().openAddress(EnderecoDoNovoEmail(para, assunto, corpo));
}

void DefinirPapelDeParede(const QString& arquivo, int estilo) {
    // A missing picture changes nothing; a desktop that cannot be changed
    // ends the action, as any other failure of the command does.
    if (!DefinirPapelDeParedeDoWindows(arquivo, estilo - 1) &&
        QFileInfo(paths::resolve(arquivo)).isFile())
        throw EErroDoScript("the desktop wallpaper could not be set");
}
