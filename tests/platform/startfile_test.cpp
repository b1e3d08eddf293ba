#include "platform/startfile.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <string>

namespace {

const std::string Program =
    "\x7f"
    "ELF program";

// Reads what a file of these bytes ends by.
bool ReadBack(const std::string& bytes, platform::StartTarget& target) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    EXPECT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    EXPECT_TRUE(file.flush());
    return platform::readStartTrailer(file.handle(), bytes.size(), target);
}

TEST(StartFile, TheNamesComeBackWhateverTheyHold) {
    const platform::StartTarget targets[] = {
        {"quillor", "demo.vxp"},
        {"quillorf", "o'neil \"$HOME\" `x` \\ ;&|.vxp"},
        {"quillor", "Canción del ñandú\nsegunda línea.vxp"},
        {"quillor", std::string(255, 'a')},
    };
    for (const platform::StartTarget& target : targets) {
        SCOPED_TRACE(target.project);
        const std::string trailer = platform::startTrailer(target);
        platform::StartTarget read{"stale", "stale"};
        ASSERT_TRUE(ReadBack(Program + trailer, read));
        EXPECT_EQ(read.player, target.player);
        EXPECT_EQ(read.project, target.project);
    }
}

TEST(StartFile, NoTrailerIsMadeForWhatIsNoFileName) {
    const platform::StartTarget targets[] = {
        {"", "demo.vxp"},
        {"quillor", ""},
        {"../quillor", "demo.vxp"},
        {"quillor", "sub/demo.vxp"},
        {"quillor", std::string("de\0mo.vxp", 9)},
        {"quillor", std::string(256, 'a')},
    };
    for (const platform::StartTarget& target : targets)
        EXPECT_EQ(platform::startTrailer(target), "") << target.player << " " << target.project;
}

// Whatever a damaged or foreign file ends by, nothing is read past its
// bounds and nothing is taken for a target.
TEST(StartFile, ADamagedEndNamesNothing) {
    const std::string good = platform::startTrailer({"quillor", "demo.vxp"});
    const std::string length = good.substr(good.size() - 12, 4);
    const struct {
        const char* damage;
        std::string bytes;
    } cases[] = {
        {"no trailer", Program},
        {"an empty file", ""},
        {"the mark alone", "VEXSTART"},
        {"cut at its start", good.substr(3)},
        {"another mark", Program + good.substr(0, good.size() - 1) + "X"},
        {"a length past the file", std::string("\xff\xff\xff\x7f", 4) + "VEXSTART"},
        {"a length past the names", Program + "quillor" + '\0' + "demo.vxp" + '\0' +
                                        std::string("\x00\x01\x00\x00", 4) + "VEXSTART"},
        {"no zero at the end",
         Program + "quillor" + '\0' + "demo.vxp" + std::string("\x10\x00\x00\x00", 4) + "VEXSTART"},
        {"one name only",
         Program + "quillor" + '\0' + std::string("\x08\x00\x00\x00", 4) + "VEXSTART"},
        {"a folder in the name", Program + "../quillor" + '\0' + "demo.vxp" + '\0' +
                                     std::string("\x14\x00\x00\x00", 4) + "VEXSTART"},
    };
    for (const auto& damaged : cases) {
        platform::StartTarget read;
        EXPECT_FALSE(ReadBack(damaged.bytes, read)) << damaged.damage;
        EXPECT_EQ(read.player, "") << damaged.damage;
    }
    EXPECT_EQ(length, std::string("\x11\x00\x00\x00", 4)) << "the names' length, little-endian";
}

}  // namespace
