#include "platform/machine.h"

#include "platform/curllibrary.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace platform {
namespace {

constexpr int DriveC = 3;
const char* const PublicPage = "http://www.debian.org/";
constexpr long PageTimeoutS = 10;

QString withSlash(QString path) {
    if (!path.endsWith(u'/')) path += u'/';
    return path;
}

// A default route in either address family: the machine has a configured
// connection worth trying.
bool hasDefaultRoute() {
    QFile v4(QStringLiteral("/proc/net/route"));
    if (v4.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = v4.readAll().split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() > 1 && f[0] != "lo" && f[1] == "00000000") return true;
        }
    }
    QFile v6(QStringLiteral("/proc/net/ipv6_route"));
    if (v6.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = v6.readAll().split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() == 10 && f[1] == "00" && f[9] != "lo" && f[0] == QByteArray(32, '0'))
                return true;
        }
    }
    return false;
}

// Opens the public page the way a browser would, with the application's
// name as agent and the user's proxy settings (curl reads the *_proxy
// variables).
bool publicPageOpens() {
    const CurlCalls* calls = curlLibrary();
    CURL* curl = calls ? calls->easyInit() : nullptr;
    if (!curl) return false;
    const QByteArray agent = QCoreApplication::applicationName().toUtf8();
    calls->easySetopt(curl, CURLOPT_URL, PublicPage);
    calls->easySetopt(curl, CURLOPT_NOBODY, 1L);
    calls->easySetopt(curl, CURLOPT_USERAGENT, agent.constData());
    calls->easySetopt(curl, CURLOPT_TIMEOUT, PageTimeoutS);
    calls->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    const bool opened = calls->easyPerform(curl) == CURLE_OK;
    calls->easyCleanup(curl);
    return opened;
}

class LinuxMachine final : public Machine {
public:
    QString userName() override {
        QString name = qEnvironmentVariable("USER");
        if (name.isEmpty()) {
            if (const passwd* pw = getpwuid(getuid())) name = QString::fromLocal8Bit(pw->pw_name);
        }
        return name;
    }

    QString driveRoot(int drive) override {
        if (drive == 0) return withSlash(QStorageInfo(QDir::currentPath()).rootPath());
        return drive == DriveC ? QStringLiteral("/") : QString();
    }

    QString cdDriveRoot() override {
        const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
        for (const QStorageInfo& v : volumes) {
            const QByteArray type = v.fileSystemType();
            if (type == "iso9660" || type == "udf" || v.device().startsWith("/dev/sr"))
                return withSlash(v.rootPath());
        }
        return QString();
    }

    // The serial is the low 32 bits of the file system's UUID, which is
    // what Windows shows for FAT and NTFS volumes.
    bool volumeSerial(const QString& root, uint32_t& serial) override {
        const QStorageInfo info(root);
        if (!info.isValid() || !info.isReady()) return false;
        const QString device = QFileInfo(QString::fromLocal8Bit(info.device())).canonicalFilePath();
        if (device.isEmpty()) return false;
        QDirIterator it(QStringLiteral("/dev/disk/by-uuid"), QDir::System | QDir::Files);
        while (it.hasNext()) {
            it.next();
            if (it.fileInfo().canonicalFilePath() != device) continue;
            QString hex = it.fileName();
            hex.remove(u'-');
            bool ok = false;
            serial = hex.right(8).toUInt(&ok, 16);
            return ok;
        }
        return false;
    }

    QString volumeLabel(const QString& root) override {
        const QStorageInfo info(root);
        return info.isValid() ? info.name() : QString();
    }

    bool isOnline() override { return hasDefaultRoute() && publicPageOpens(); }
};

Machine* installed = nullptr;

}  // namespace

Machine& machine() {
    static LinuxMachine real;
    return installed ? *installed : real;
}

void setMachine(Machine* replacement) { installed = replacement; }

}  // namespace platform
