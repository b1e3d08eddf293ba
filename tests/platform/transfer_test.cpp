/*
 * Runs the platform's downloads and outgoing mail against servers on the local machine, so the
 * results come from whole exchanges rather than from parsing alone. Answer plays a tiny HTTP site
 * behind LocalServer, and an SMTP fake keeps the recipients and data it was sent. The download
 * tests judge a transfer both by the returned flag and by what lies in a temporary folder
 * afterwards, since a stopped or refused transfer must not disturb it. The mail tests look at the
 * message as it went over the wire, and at addresses that must be refused before they get there.
 * Ports are asked of the running server, so addresses are built inside the tests.
 */
#include "platform/transfer.h"

#include "platform/durablefile.h"
#include "platform/mail.h"
#include "tests/common/localserver.h"
#include "tests/common/smtpfake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

using testing_fakes::LocalConnection;
using testing_fakes::LocalServer;

namespace {

// A file that cannot be opened and an empty file both give an empty array.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers GET /ok with a body, /big with more than the cap, /moved with a
// redirect to an FTP address and anything else with 404.
void Answer(LocalConnection& connection) {
    // For "GET /ok HTTP/1.1" the second word, "/ok", is the path. A line with fewer words gives an
    // empty path, which falls through to the 404 answer.
    const QByteArray request = connection.readLine();
    connection.readUntil("");
    const QByteArray path = request.split(' ').value(1);
    // The length is taken from the body, so "hola\r\n" announces 6 bytes. Extra headers must end
    // in their own line break, because the blank line that closes the header block is added
    // straight after them.
    const auto reply = [&](const QByteArray& status, const QByteArray& headers,
                           const QByteArray& body) {
        connection.write("HTTP/1.1 " + status +
                         "\r\nContent-Length: " + QByteArray::number(body.size()) +
                         "\r\nConnection: close\r\n" + headers + "\r\n" + body);
    };
    if (path == "/ok")
        reply("200 OK", "", "hola\r\n");
    else if (path == "/big")
        reply("200 OK", "", QByteArray(4096, 'x'));
    else if (path == "/moved")
        reply("302 Found", "Location: ftp://127.0.0.1/x\r\n", "");
    else
        reply("404 Not Found", "", "no");
}

TEST(Transfers, ADownloadKeepsOnlyACompleteSuccessfulBody) {
    LocalServer server(Answer);
    QTemporaryDir folder;
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    platform::TransferLimits limits;
    // The cap lies between the two successful bodies: the 6 bytes of /ok fit, the 4096 of /big do
    // not.
    limits.maxBytes = 1024;
    struct Case {
        const char* path;
        bool downloaded;
    };
    const Case cases[] = {{"/ok", true}, {"/missing", false}, {"/big", false}, {"/moved", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString target = folder.filePath(QStringLiteral("target"));
        QFile::remove(target);
        // Leaves an empty file at the target, as the temporary QFile closes at the end of the
        // statement. The successful case therefore has to replace an existing file, and the failed
        // ones have something to leave untouched.
        ASSERT_TRUE(QFile(target).open(QIODevice::WriteOnly));
        EXPECT_EQ(platform::downloadToFile(base + c.path, target, limits), c.downloaded);
        // A failed transfer leaves the file that was there as it was.
        EXPECT_EQ(Read(target), c.downloaded ? QByteArray("hola\r\n") : QByteArray());
    }
    EXPECT_FALSE(platform::downloadToFile("file:///etc/hostname", folder.filePath("t")));
}

// A download killed half-way leaves its work file; the next download into
// the folder, whatever its name, removes it, and leaves the work file of a
// download still going, and the folder's other files, alone.
TEST(Transfers, TheNextDownloadRemovesTheWorkFileOfAKilledOne) {
    LocalServer server(Answer);
    QTemporaryDir folder;
    // A real process is needed here: its work file has to outlive the process that was writing it,
    // while this one stays alive with a download of its own.
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        // Never deleted, and _exit runs no destructors, so nothing tidies up the work file. The
        // exit code is 0 only if the file opened and took all 50,000 bytes.
        auto* file = new platform::DurableFile(folder.filePath("grande.zip"));
        _exit(file->open() && file->write(QByteArray(50'000, 'x')) == 50'000 ? 0 : 1);
    }
    int status = 0;
    // Waiting makes sure the child is gone, and its work file abandoned, before the folder is
    // listed.
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Work files start with a dot, as ".grande.zip." below shows, so they are listed only with the
    // Hidden filter.
    const auto entries = [&] {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList left = entries();
    ASSERT_EQ(left.size(), 1);
    ASSERT_TRUE(left[0].startsWith(".grande.zip.")) << left[0].toStdString();
    // Held open by this live process, so its work file must survive the clean-up. The user's file
    // made next is hidden too, which shows that a leading dot is not enough to get a file removed.
    platform::DurableFile going(folder.filePath("otro.zip"));
    ASSERT_TRUE(going.open());
    ASSERT_TRUE(platform::writeFile(folder.filePath(".notas.txt~"), "del usuario"));
    const QStringList before = entries();

    ASSERT_TRUE(platform::downloadToFile(
        QStringLiteral("http://127.0.0.1:%1/ok").arg(server.port()), folder.filePath("hola.txt")));
    QStringList after = entries();
    EXPECT_FALSE(after.contains(left[0])) << after.join(' ').toStdString();
    // Without the new download, the listing must equal the earlier one without the abandoned file.
    // Both lists come sorted by name from QDir, so they can be compared directly.
    after.removeOne("hola.txt");
    QStringList expected = before;
    expected.removeOne(left[0]);
    EXPECT_EQ(after, expected);
    going.cancel();
}

// A server that takes the request and never answers: the caller's stop
// ends the wait long before any time-out, and no file is left.
TEST(Transfers, ADownloadFromASilentServerEndsWhenTheCallerStopsIt) {
    // Atomic because the server's handler polls it while this thread is inside the download.
    // Declared before the server, it is destroyed after it.
    std::atomic<bool> released = false;
    LocalServer server([&](LocalConnection& connection) {
        connection.readLine();
        while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("target"));
    platform::TransferLimits limits;
    int asked = 0;
    // Says stop from the 21st question on, and only once the server has a connection, so the
    // download is cut while waiting for an answer and not before it connected. The count comes
    // first in the condition, so every question is counted.
    limits.cancelled = [&] { return ++asked > 20 && server.connections() > 0; };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::downloadToFile(
        QStringLiteral("http://127.0.0.1:%1/ok").arg(server.port()), target, limits));
    // Dividing milliseconds by 10,000 gives a tenth of the time-out in seconds: a time-out of
    // 60,000 ms would allow 6 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::seconds(limits.timeoutMs / 10'000));
    // Lets the handler leave its loop, so that the server can finish when it is destroyed.
    released = true;
    EXPECT_GT(asked, 20);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(Transfers, MailCarriesItsHeadersEncodedAndItsAttachments) {
    testing_fakes::FakeSmtpServer smtp;
    QTemporaryDir folder;
    const QString attachment = folder.filePath("notas.txt");
    {
        QFile file(attachment);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("contenido del anexo");
    }
    platform::MailServer server;
    server.host = "127.0.0.1";
    server.port = smtp.port();
    platform::MailMessage message;
    message.from = "Ana <ana@example.com>";
    message.to = {"beto@example.com"};
    message.copyTo = {"caro@example.com"};
    // The line break would start a second header if it were sent as it stands. The checks below
    // expect it to become one space, inside an encoded subject.
    message.subject = "Hola\r\nBcc: intruso@example.com";
    message.body = "a\r\nb";
    // The second file does not exist: the mail is still sent, without any mention of it.
    message.attachments = {attachment, folder.filePath("falta.txt")};
    message.highPriority = true;
    ASSERT_TRUE(platform::sendMail(server, message));

    const QByteArray data = smtp.data();
    const qsizetype endOfHeaders = data.indexOf("\r\n\r\n");
    const QByteArray headers = data.left(endOfHeaders);
    // Only a Bcc at the start of a line would be a header, hence the line break in the text
    // searched for.
    EXPECT_FALSE(headers.contains("\r\nBcc:")) << headers.constData();
    EXPECT_TRUE(headers.contains("Subject: =?UTF-8?B?" +
                                 QByteArray("Hola Bcc: intruso@example.com").toBase64()))
        << headers.constData();
    EXPECT_TRUE(headers.contains("X-Priority: 1"));
    // The copy goes into the envelope as a recipient like any other, after the main one.
    EXPECT_EQ(smtp.recipients(), QByteArrayList({"<beto@example.com>", "<caro@example.com>"}));
    EXPECT_TRUE(data.contains("a\r\nb"));
    EXPECT_TRUE(data.contains("filename=\"notas.txt\""));
    // The 19 bytes make 28 base64 characters, well under the 76 of a MIME line, so the text is
    // found in one piece.
    EXPECT_TRUE(data.contains(QByteArray("contenido del anexo").toBase64()));
    EXPECT_FALSE(data.contains("falta.txt"));
}

TEST(Transfers, AnAddressThatCouldAddAHeaderIsRefused) {
    // In turn: a line break, a space inside the address, no at sign, and two of them. An empty
    // result is how mailAddress refuses.
    const char* const refused[] = {"a@b.c\r\nBcc: x@y.z", "a b@c.d", "sin-arroba", "<a@b@c>"};
    for (const char* text : refused) EXPECT_EQ(platform::mailAddress(text), "") << text;
    EXPECT_EQ(platform::mailAddress(" Ana <ana@example.com> "), "ana@example.com");
    platform::MailServer server;
    server.host = "127.0.0.1";
    platform::MailMessage message;
    message.from = "ana@example.com";
    // The text after the line break would be an SMTP command of its own, so the recipient must
    // make the whole sending fail.
    message.to = {"beto@example.com\r\nRCPT TO:<x@y.z>"};
    EXPECT_FALSE(platform::sendMail(server, message));
}

}  // namespace
