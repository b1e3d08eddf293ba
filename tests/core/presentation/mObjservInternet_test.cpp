// The script services for the internet, against servers the test starts on
// this machine.
#include "core/presentation/mObjservInternet.h"

#include "core/presentation/mObjserv.h"
#include "tests/common/localserver.h"
#include "tests/common/smtpfake.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(ServicosDaInternet, ADownloadIsStoredUnderThePlainFileNameOfItsAddress) {
    const struct {
        const char* endereco;
        const char* nome;
    } casos[] = {
        {"http://a.example/dir/foto.jpg", "foto.jpg"},
        {"a.example/x.php?id=1", "x.php?id=1"},
        {"http://a.example/", ""},
        {"http://a.example/..", ""},
        {"http://a.example/.", ""},
        {"http://a.example/a\\..\\b", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(NomeDoArquivoBaixado(caso.endereco), caso.nome) << caso.endereco;

    testing_fakes::LocalServer servidor([](testing_fakes::LocalConnection& conexao) {
        conexao.readUntil("");
        conexao.write("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
    });
    QTemporaryDir pasta;
    const QString endereco = QStringLiteral("127.0.0.1:%1/d/nota.txt").arg(servidor.port());
    ASSERT_TRUE(BaixarArquivoDaInternet(endereco, pasta.path()));
    QFile baixado(pasta.filePath("nota.txt"));
    ASSERT_TRUE(baixado.open(QIODevice::ReadOnly));
    EXPECT_EQ(baixado.readAll(), "abc");
    // Another scheme gets "http://" in front of it and fails.
    EXPECT_FALSE(BaixarArquivoDaInternet(
        QStringLiteral("ftp://127.0.0.1:%1/otra.txt").arg(servidor.port()), pasta.path()));
    EXPECT_FALSE(QFile::exists(pasta.filePath("otra.txt")));
}

TEST(ServicosDaInternet, MailGoesThroughTheConfiguredPortWithTheBarsAsLineBreaks) {
    RedefinirApresentacao();
    testing_fakes::FakeSmtpServer smtp;
    ConfigurarEnvioDeEmail("127.0.0.1", "", "", 1, smtp.port());
    EXPECT_EQ(Apresentacao.PortaSMTP, smtp.port());
    ASSERT_TRUE(
        EnviarEmail("beto@example.com; caro@example.com", "ana@example.com", "Asunto", "a|b", ""));
    EXPECT_TRUE(smtp.data().contains("\r\n\r\na\r\nb")) << smtp.data().constData();
    EXPECT_EQ(smtp.recipients().size(), 2);
    EXPECT_FALSE(EnviarEmail("beto@example.com", "no es una dirección", "x", "y", ""));
    RedefinirApresentacao();
}

}  // namespace

namespace {

// The folders of an upload start at the server's root, not at the folder
// the login leaves the client in.
TEST(ServicosDaInternet, AnUploadGoesIntoWwwUnderTheServersRoot) {
    const platform::FtpUpload comPasta =
        PedidoDeEnvioPorFTP(" ftp.example ", "ana", "s", " fotos ", "/tmp/a.jpg");
    EXPECT_EQ(comPasta.host, "ftp.example");
    EXPECT_EQ(comPasta.folders, QStringList({"/www", "fotos"}));
    EXPECT_EQ(comPasta.localFile, "/tmp/a.jpg");
    EXPECT_EQ(PedidoDeEnvioPorFTP("h", "u", "s", "  ", "/tmp/a.jpg").folders,
              QStringList({"/www"}));
}

}  // namespace
