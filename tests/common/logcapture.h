#pragma once
// The messages logged while it lives, by category, so a test can check that
// a failure kept from the user was noted where the developer looks for it.
// Nothing reaches standard error meanwhile.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testing_fakes {

class LogCapture {
public:
    LogCapture() : before_(qInstallMessageHandler(&LogCapture::keep)) { current() = this; }
    ~LogCapture() {
        qInstallMessageHandler(before_);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The warnings (and worse) of the category, each as its text.
    QStringList warnings(const char* category) const {
        QStringList found;
        for (const Entry& entry : entries_)
            if (entry.category == QLatin1String(category) && entry.type != QtDebugMsg &&
                entry.type != QtInfoMsg)
                found.append(entry.text);
        return found;
    }
    // Every message of the category, information included.
    QStringList messages(const char* category) const {
        QStringList found;
        for (const Entry& entry : entries_)
            if (entry.category == QLatin1String(category)) found.append(entry.text);
        return found;
    }

private:
    struct Entry {
        QString category;
        QtMsgType type;
        QString text;
    };
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (LogCapture* capture = current())
            capture->entries_.append({QString::fromUtf8(context.category), type, text});
    }

    QtMessageHandler before_;
    QList<Entry> entries_;
};

}  // namespace testing_fakes
