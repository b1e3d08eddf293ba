#pragma once
// The script services for the internet: downloading a file from the web,
// uploading one by FTP and sending mail by SMTP (platform/transfer.h,
// platform/mail.h). Each blocks the script until it is done while the page
// keeps painting, and reports only through its result.

#include "platform/transfer.h"

#include <QString>

// The target is the folder and the address's last part, which must be a
// plain file name. An address without "http://" or "https://" gets
// "http://" in front.
bool BaixarArquivoDaInternet(const QString& endereco, const QString& pasta);
// The name a download is stored under; "" when the address gives none that
// is a plain file name.
QString NomeDoArquivoBaixado(const QString& endereco);

// Into "/www" and then the remote folder, when not blank, under the file's
// own name; false when the file is missing or any step fails.
bool EnviarArquivoPorFTP(const QString& servidor, const QString& usuario, const QString& senha,
                         const QString& pastaRemota, const QString& arquivo);
// What that upload asks the FTP client for, the local file found.
platform::FtpUpload PedidoDeEnvioPorFTP(const QString& servidor, const QString& usuario,
                                        const QString& senha, const QString& pastaRemota,
                                        const QString& local);

// The settings of the run's mail (kept in the run state, in memory only).
void ConfigurarEnvioDeEmail(const QString& servidor, const QString& usuario, const QString& senha,
                            int autenticacao, int porta);
// With those settings and no copy recipients.
bool EnviarEmail(const QString& para, const QString& de, const QString& assunto,
                 const QString& corpo, const QString& anexos);
// Recipients separated by ";" or ","; attachments by ";" (missing files
// are skipped); every "|" of the body is a line break. autenticacao 1
// sends without login, any other value logs in.
bool EnviarEmailPorSMTP(const QString& servidor, const QString& usuario, const QString& senha,
                        int autenticacao, int porta, const QString& de, const QString& para,
                        const QString& copia, const QString& anexos, const QString& assunto,
                        const QString& corpo);
