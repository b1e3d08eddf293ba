#pragma once
// Every modal message or input box of the system runs through this seam, so
// tests can answer them by script and unattended runs can answer them at once.
//
// With VEX_DIALOGS=auto in the environment the default host shows no message
// or input box: it writes "[title] text -> answer" to standard error (line
// breaks in the text as "\n") and answers with the prompt's default. Forms
// and other dialogs show as usual, since what they ask cannot be guessed.

#include <QString>

class QDialog;

namespace platform {

struct ModalPrompt {
    QString title;
    QString text;
    int defaultResult = 1;   // modal result of the default button
    QString defaultCaption;  // its caption, for the unattended log line
    bool isBox = false;      // a message or input box, answered when unattended
    bool isInput = false;    // an input box: the answer carries text
    QString initialText;     // an input box's starting value
};

struct ModalOutcome {
    int result = 2;
    QString text;        // input boxes answered without showing the form
    bool shown = false;  // true: the form ran, read its widgets for the text
};

class ModalHost {
public:
    virtual ~ModalHost() = default;
    virtual ModalOutcome run(QDialog& dialog, const ModalPrompt& prompt) = 0;
};

ModalHost& modalHost();
void setModalHost(ModalHost* replacement);  // nullptr restores the default

// The line written for an unattended answer.
QString unattendedLine(const ModalPrompt& prompt, const QString& answer);

}  // namespace platform
