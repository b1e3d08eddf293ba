#pragma once
// Opening files and starting programs outside the system: a file with the
// application the desktop associates with it, or a named program with its
// arguments. Arguments are handed over one by one, never through a shell,
// so no name can change what is run. Tests install a fake that records.

#include <QString>
#include <QStringList>

namespace platform {

class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the desktop has nothing to open it with.
    virtual bool openWithDesktop(const QString& file) = 0;
    // A web or mail address with the desktop's browser or mail program.
    virtual bool openAddress(const QString& address) = 0;
    // False when the program could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
};

// The words of a parameters text, as the program is to get them: blanks
// part them, and double quotes hold a word with blanks together.
QStringList argumentWords(const QString& parameters);

Launcher& launcher();
void setLauncher(Launcher* replacement);  // nullptr restores the desktop's

}  // namespace platform
