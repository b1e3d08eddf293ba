#pragma once
// Facts about the machine that scripts ask for: the user, the drives, their
// volumes and whether the internet can be reached. Linux has no drive
// letters: drive C is the root file system, drive 0 is the volume of the
// current folder, other letters have no drive. Tests install a fake.

#include <QString>
#include <cstdint>

namespace platform {

class Machine {
public:
    virtual ~Machine() = default;
    virtual QString userName() = 0;
    // Root folder (ending in "/") of drive number n: 0 the current drive,
    // 1 A:, 2 B:, 3 C: and so on; empty when there is no such drive.
    virtual QString driveRoot(int drive) = 0;
    // Root of the first mounted CD or DVD, ending in "/"; empty when none.
    virtual QString cdDriveRoot() = 0;
    // The 32-bit serial number of the volume holding `root`; false when the
    // volume has none or cannot be read.
    virtual bool volumeSerial(const QString& root, uint32_t& serial) = 0;
    virtual QString volumeLabel(const QString& root) = 0;
    // A route out exists and a public web page answers.
    virtual bool isOnline() = 0;
};

Machine& machine();
void setMachine(Machine* replacement);  // nullptr restores the real one

}  // namespace platform
