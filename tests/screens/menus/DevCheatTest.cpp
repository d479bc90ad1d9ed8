/*
 * Checks the cheat that ten presses of one title screen button switch on and, on a later visit,
 * off again. Switching on fills the inventory and unlocks levels, and saves the profile at once;
 * switching off deletes the savegame and asks the shell to rebuild, but leaves the profile its
 * gains. The presses are counted for each visit, so the tests use revisit to get a new screen.
 * They compare the state in memory with what the database reads back, since the two differ until a
 * save.
 */
#include "core/Database.h"
#include "progression/ProfileStore.h"
#include "screens/ScreenProbe.h"
#include "screens/menus/TitleScreen.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace numbleap {
namespace {

using test::tap;

class DevCheatTest : public ::testing::Test, protected test::ScreenProbe {
protected:
    void SetUp() override {
        Json& profile = services->profileStore.getCurrentProfile();
        profile["avatar"] = "elk";
        profile["created"] = "1/2/2026";
        profile["difficulty"] = "easy";
        // A count other than 1000, so that a test can tell whether the cheat has touched the
        // inventory.
        profile["inventory"]["compass"] = 3;
        services->profileStore.save();
        services->global.save();
        services->global.Global_rebuildShell.connect(tree.root(), [this] { ++rebuildRequests; });
    }

    // Leaves the title screen and comes back, as a player visiting another screen does.
    TitleScreen& revisit() {
        // Going to the settings and back leaves the stack as deep as it was, which the check on
        // its size relies on. The new screen starts with no presses counted.
        services->history.assign("/settings");
        services->history.back();
        return show<TitleScreen>();
    }

    void pressDevMode(TitleScreen& screen, int times) {
        Button& devMode = *test::buttonsWithText(screen, "").at(0);
        for (int i = 0; i < times; ++i) {
            tap(tree, devMode);
        }
    }

    // Reads the profile list through the database and takes its first entry, so a test sees what
    // was saved and not what the store holds in memory.
    Json savedProfile() {
        return services->database.readArr(Database::FILES.PROFILES, ProfileStore::templateState)
            .at(0);
    }
    std::filesystem::path savegamePath() const {
        return services->database.namedFilePath(Database::FILES.SAVEGAME);
    }

    // How often the shell was asked to build itself anew.
    int rebuildRequests = 0;
};

TEST_F(DevCheatTest, TenPressesTurnItOnAndTenMoreInTheSameVisitDoNothing) {
    auto& screen = show<TitleScreen>();
    pressDevMode(screen, 9);
    EXPECT_FALSE(services->global.getCheated());
    pressDevMode(screen, 1);

    EXPECT_TRUE(services->global.getCheated());
    for (const char* item : {"compass", "map", "gps"}) {
        EXPECT_EQ(services->profileStore.getInventory()[item], 1000) << item;
        EXPECT_EQ(savedProfile()["inventory"][item], 1000) << item;
    }
    EXPECT_EQ(services->profileStore.getLevelUnlocked(), 10001);
    EXPECT_EQ(wholeOf(savedProfile()["levelUnlocked"]), 10001);
    // The flag waits for the savegame's next save.
    const Json savegame =
        services->database.readObj(Database::FILES.SAVEGAME, services->global.fileState);
    EXPECT_EQ(savegame["cheated"], false);

    // Twenty presses in one visit do not switch the cheat on and off: after the tenth, the screen
    // takes no more notice until the next visit.
    pressDevMode(screen, 10);
    EXPECT_TRUE(services->global.getCheated());
    EXPECT_EQ(rebuildRequests, 0);
}

TEST_F(DevCheatTest, TenPressesOnALaterVisitTurnItOffAndKeepWhatItGave) {
    pressDevMode(show<TitleScreen>(), 10);
    // Writes the savegame with the cheat on, and the next line makes sure that the file is there.
    // Its absence further down then proves that switching off removed it.
    services->global.save();
    ASSERT_TRUE(std::filesystem::exists(savegamePath()));

    pressDevMode(revisit(), 10);
    EXPECT_FALSE(services->global.getCheated());
    EXPECT_FALSE(std::filesystem::exists(savegamePath()));
    EXPECT_EQ(rebuildRequests, 1);
    EXPECT_EQ(services->profileStore.getInventory()["gps"], 1000);
    EXPECT_EQ(services->profileStore.getLevelUnlocked(), 10001);
    // The stack stays as it was.
    EXPECT_EQ(services->history.size(), 1u);
}

TEST_F(DevCheatTest, PressesOfAnEarlierVisitDoNotCount) {
    // Nine and one make ten, but over two visits, so the cheat stays off and the compass count is
    // still the 3 from SetUp.
    pressDevMode(show<TitleScreen>(), 9);
    pressDevMode(revisit(), 1);
    EXPECT_FALSE(services->global.getCheated());
    EXPECT_EQ(services->profileStore.getInventory()["compass"], 3);
}

} // namespace
} // namespace numbleap
