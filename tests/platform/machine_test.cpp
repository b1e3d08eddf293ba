/*
 * Checks how the machine object maps drive numbers to Linux paths, reports a missing volume and
 * finds the user's name.
 */
#include "platform/machine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

TEST(Machine, DrivesMapOntoTheLinuxFileSystems) {
    platform::Machine& machine = platform::machine();
    EXPECT_EQ(machine.driveRoot(3), "/");  // C:
    EXPECT_TRUE(machine.driveRoot(1).isEmpty());
    EXPECT_TRUE(machine.driveRoot(4).isEmpty());
    // Number 0 is held only to ending in a slash, not to one fixed path.
    EXPECT_TRUE(machine.driveRoot(0).endsWith(u'/'));
    uint32_t serial = 1;
    EXPECT_FALSE(machine.volumeSerial(QStringLiteral("/no/such/volume"), serial));
}

TEST(Machine, UserNameIsTheLoggedOnUser) {
    const QByteArray saved = qgetenv("USER");
    qputenv("USER", "fulano");
    EXPECT_EQ(platform::machine().userName(), "fulano");
    qunsetenv("USER");
    EXPECT_FALSE(platform::machine().userName().isEmpty());  // from the password database
    qputenv("USER", saved);
}
