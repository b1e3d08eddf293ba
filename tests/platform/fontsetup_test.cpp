#include "platform/fontsetup.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

namespace {

// The start-up's two threads end by themselves, and the database they
// leave is the one every text is drawn from.
TEST(FontsReadInBackground, TheDatabaseBuiltBesideTheStartListsTheInstalledFamilies) {
    const std::shared_future<void> configuration = platform::readFontConfigurationInBackground();
    std::future<void> database = platform::buildFontDatabaseInBackground(configuration);
    ASSERT_EQ(database.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}

TEST(FontsReadInBackground, TheFacesGivenAreAddedOnceTheConfigurationIsRead) {
    const std::shared_future<void> configuration = platform::readFontConfigurationInBackground();
    bool added = false;
    std::future<void> database = platform::buildFontDatabaseInBackground(configuration, [&] {
        added = configuration.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    ASSERT_EQ(database.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(added);
}

}  // namespace
