#include "platform/modal.h"

#include <QDialog>
#include <cstdio>

namespace platform {
namespace {

bool unattended() { return qEnvironmentVariable("VEX_DIALOGS") == QLatin1String("auto"); }

class DefaultModalHost final : public ModalHost {
public:
    ModalOutcome run(QDialog& dialog, const ModalPrompt& prompt) override {
        if (prompt.isBox && unattended()) {
            const QString answer = prompt.isInput ? prompt.initialText : prompt.defaultCaption;
            std::fprintf(stderr, "%s\n", unattendedLine(prompt, answer).toUtf8().constData());
            std::fflush(stderr);
            return {prompt.defaultResult, prompt.initialText, false};
        }
        return {dialog.exec(), QString(), true};
    }
};

ModalHost* installed = nullptr;

}  // namespace

QString unattendedLine(const ModalPrompt& prompt, const QString& answer) {
    QString text = prompt.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QLatin1String("\n"), QLatin1String("\\n"));
    return QStringLiteral("[%1] %2 -> %3").arg(prompt.title, text, answer);
}

ModalHost& modalHost() {
    static DefaultModalHost host;
    return installed ? *installed : host;
}

void setModalHost(ModalHost* replacement) { installed = replacement; }

}  // namespace platform
