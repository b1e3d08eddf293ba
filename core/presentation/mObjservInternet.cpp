#include "core/presentation/mObjservInternet.h"

#include "core/presentation/mObjserv.h"
#include "core/script/mPlaycmd.h"
#include "platform/mail.h"
#include "platform/paths.h"
#include "platform/transfer.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

QStringList Enderecos(const QString& texto) {
    static const QRegularExpression separadores(QStringLiteral("[;,]"));
    return texto.split(separadores, Qt::SkipEmptyParts);
}

}  // namespace

QString NomeDoArquivoBaixado(const QString& endereco) {
    const QString nome = endereco.mid(endereco.lastIndexOf(QLatin1Char('/')) + 1);
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") ||
        nome.contains(QLatin1Char('\\')))
        return {};
    return nome;
}

bool BaixarArquivoDaInternet(const QString& endereco, const QString& pasta) {
    const QString nome = NomeDoArquivoBaixado(endereco);
    if (nome.isEmpty() || pasta.trimmed().isEmpty()) return false;
    QString url = endereco.trimmed();
    const QString minusculo = url.toLower();
    if (!minusculo.contains(QLatin1String("http://")) &&
        !minusculo.startsWith(QLatin1String("https://")))
        url.prepend(QStringLiteral("http://"));
    QString destino = paths::resolve(pasta);
    if (!destino.endsWith(QLatin1Char('/'))) destino += QLatin1Char('/');
    if (!QFileInfo(destino).isDir()) return false;
    platform::TransferLimits limites;
    limites.cancelled = ParadaDoScriptSolicitada;
    return platform::downloadToFile(url, destino + nome, limites);
}

bool EnviarArquivoPorFTP(const QString& servidor, const QString& usuario, const QString& senha,
                         const QString& pastaRemota, const QString& arquivo) {
    const QString local = paths::resolve(arquivo);
    if (arquivo.trimmed().isEmpty() || !QFileInfo(local).isFile()) return false;
    return platform::uploadByFtp(PedidoDeEnvioPorFTP(servidor, usuario, senha, pastaRemota, local));
}

platform::FtpUpload PedidoDeEnvioPorFTP(const QString& servidor, const QString& usuario,
                                        const QString& senha, const QString& pastaRemota,
                                        const QString& local) {
    platform::FtpUpload envio;
    envio.host = servidor.trimmed();
    envio.user = usuario;
    envio.password = senha;
    // "/www" lies under the server's root, wherever the login leaves us.
    envio.folders = {QStringLiteral("/www")};
    if (!pastaRemota.trimmed().isEmpty()) envio.folders.append(pastaRemota.trimmed());
    envio.localFile = local;
    envio.limits.connectTimeoutMs = 1000;
    envio.limits.cancelled = ParadaDoScriptSolicitada;
    return envio;
}

void ConfigurarEnvioDeEmail(const QString& servidor, const QString& usuario, const QString& senha,
                            int autenticacao, int porta) {
    TEstadoDaApresentacao& a = Apresentacao;
    a.ServidorSMTP = servidor;
    a.UsuarioSMTP = usuario;
    a.SenhaSMTP = senha;
    a.AutenticacaoSMTP = autenticacao;
    a.PortaSMTP = uint16_t(porta);
}

bool EnviarEmail(const QString& para, const QString& de, const QString& assunto,
                 const QString& corpo, const QString& anexos) {
    const TEstadoDaApresentacao& a = Apresentacao;
    return EnviarEmailPorSMTP(a.ServidorSMTP, a.UsuarioSMTP, a.SenhaSMTP, a.AutenticacaoSMTP,
                              a.PortaSMTP, de, para, QString(), anexos, assunto, corpo);
}

bool EnviarEmailPorSMTP(const QString& servidor, const QString& usuario, const QString& senha,
                        int autenticacao, int porta, const QString& de, const QString& para,
                        const QString& copia, const QString& anexos, const QString& assunto,
                        const QString& corpo) {
    platform::MailServer servidorDeEmail;
    servidorDeEmail.host = servidor;
    servidorDeEmail.port = porta;
    servidorDeEmail.login = autenticacao != 1;
    servidorDeEmail.user = usuario;
    servidorDeEmail.password = senha;
    servidorDeEmail.cancelled = ParadaDoScriptSolicitada;
    platform::MailMessage mensagem;
    mensagem.from = de;
    mensagem.to = Enderecos(para);
    mensagem.copyTo = Enderecos(copia);
    mensagem.subject = assunto;
    mensagem.body = QString(corpo).replace(QLatin1Char('|'), QStringLiteral("\r\n"));
    mensagem.highPriority = true;
    if (!RemoverEspacosDosLados(anexos).isEmpty()) {
        QStringList entradas;
        SepararTexto(anexos, QStringLiteral(";"), entradas);
        for (const QString& entrada : entradas)
            if (!entrada.trimmed().isEmpty()) mensagem.attachments.append(entrada.trimmed());
    }
    return platform::sendMail(servidorDeEmail, mensagem);
}
