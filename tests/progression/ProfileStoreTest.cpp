/*
 * Checks how ProfileStore loads, repairs, changes and saves the player's profiles. The saves are
 * read at the start, so a test with a file of its own writes it first and calls startAll()
 * afterwards. Changes are then made through the store or directly in the current record, and the
 * outcome is read from memory, from the file after a flush, or from the signals the store emits.
 */
#include "ProgressionFixture.h"
#include "base/Console.h"
#include "platform/FileStore.h"

#include <fstream>

namespace numbleap::test {
namespace {

class ProfileStoreTest : public ProgressionFixture {
protected:
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before startAll() reads it.
    void writeProfiles(const std::string& text) { std::ofstream(dir / "profiles.json") << text; }
    Json savedProfiles() {
        // Without the flush the file could still lack changes that the database has yet to write.
        database.flush();
        return Json::parse(FileStore::readWhole(dir / "profiles.json").value());
    }
    std::vector<Json> gemEvents;
    // An event is noted as the previous count, the next count and the count in the file at that
    // moment. Reading the file inside the handler is what shows the order: a signal sent before
    // the save would find the old number there.
    Connection gemsConnection =
        profiles.Profile_gemsChanged.connect([this](std::int64_t prev, std::int64_t next) {
            gemEvents.push_back({prev, next, wholeOf(savedProfiles()[0]["gems"])});
        });
};

TEST_F(ProfileStoreTest, FirstStartHoldsOneBlankProfileAndWritesNothing) {
    startAll();
    ASSERT_EQ(profiles.getProfiles().size(), 1u);
    EXPECT_EQ(profiles.getCurrentProfile(), ProfileStore::templateState);
    EXPECT_FALSE(ProfileStore::isComplete(profiles.getCurrentProfile()));
    // file_size() throws for a missing file, so this shows both that the file exists after the
    // start and that the blank profile was not written to it.
    EXPECT_EQ(std::filesystem::file_size(dir / "profiles.json"), 0u);
    const Json& skin = profiles.getSkin();
    EXPECT_EQ(skin["name"], "default");
    EXPECT_EQ(skin["failureMessages"].size(), 14u);
    EXPECT_EQ(skin["successMessages"].size(), 21u);
}

// Loading fits a saved profile to the template at each depth. Unknown keys such as extra are
// dropped, missing ones take the template's value, as levelUnlocked does with 0, and saved values
// such as the 4 completed levels are kept.
TEST_F(ProfileStoreTest, SavedProfilesAreNormalisedAtEveryLevel) {
    writeProfiles(R"([{"avatar":"elk","gems":120,"extra":1,)"
                  R"("modes":{"countdown":{"locked":false,"levelCompleted":4}}},)"
                  R"({"avatar":"heron","inventory":{"map":2}}])");
    startAll();
    ASSERT_EQ(profiles.getProfiles().size(), 2u);
    const Json& first = profiles.getProfiles()[0];
    EXPECT_FALSE(first.contains("extra"));
    EXPECT_EQ(first["inventory"], (Json{{"compass", 0}, {"map", 0}, {"gps", 0}}));
    EXPECT_EQ(first["modes"]["countdown"],
              (Json{{"locked", false}, {"levelCompleted", 4}, {"levelUnlocked", 0}}));
    EXPECT_EQ(first["modes"]["gauntlet"], ProfileStore::templateState["modes"]["gauntlet"]);
    EXPECT_EQ(profiles.getProfiles()[1]["inventory"]["map"], 2);

    std::vector<std::string> keys;
    for (const auto& [key, value] : first.items()) {
        keys.push_back(key);
    }
    // The keys come out in a fixed order, whatever the save looks like: created and difficulty
    // were absent from the file and still stand before gems.
    EXPECT_EQ(keys, (std::vector<std::string>{"avatar", "created", "difficulty", "gems",
                                              "inventory", "levelUnlocked", "modes",
                                              "isTutorialComplete", "skinName"}));
    // A price equal to the gems owned can be paid; one more cannot.
    EXPECT_TRUE(profiles.canAfford(120));
    EXPECT_FALSE(profiles.canAfford(121));
}

TEST_F(ProfileStoreTest, NewProfilesOwnTheirNestedRecords) {
    startAll();
    profiles.updateProfile({{"avatar", "elk"}, {"created", "1/2/2026"}, {"difficulty", "easy"}});
    // The new profile becomes the current one, so the purchase and the unlocking below fall on
    // index 1. Had the profiles shared their inventory or modes, those changes would show up in
    // profile 0 or in the template as well.
    profiles.newProfile({{"avatar", "heron"}, {"created", "1/3/2026"}, {"difficulty", "hard"}});
    EXPECT_EQ(global.getCurrentProfile(), 1);
    profiles.purchase("compass", 2, 0);
    profiles.unlockModeLevel("gauntlet", 4);

    const Json& list = profiles.getProfiles();
    EXPECT_EQ(list[0]["inventory"]["compass"], 0);
    EXPECT_EQ(list[1]["inventory"]["compass"], 2);
    EXPECT_EQ(list[0]["modes"]["gauntlet"]["levelUnlocked"], 0);
    EXPECT_EQ(ProfileStore::templateState["inventory"]["compass"], 0);
    EXPECT_EQ(savedProfiles(), list);
    EXPECT_EQ(global.toasts.size() + (global.showToast ? 0u : 1u), 1u);
}

TEST_F(ProfileStoreTest, CompletingLevelsFollowsTheModeOfTheRoute) {
    startAll();
    Json& profile = profiles.getCurrentProfile();
    profile["levelUnlocked"] = 3;
    history.assign("/level", {{"mode", "journey"}, {"level", 3}});
    const struct {
        std::int64_t level;
        std::int64_t unlocked;
    } journey[] = {{3, 4}, {1, 4}, {10, 11}};
    for (const auto& step : journey) {
        // The file is removed before each step, so its return proves a save even where the count
        // stays the same, as with level 1.
        database.deleteFile(dir / "profiles.json");
        profiles.completeLevel(step.level);
        EXPECT_EQ(profiles.getLevelUnlocked(), step.unlocked) << step.level;
        EXPECT_TRUE(database.exists(dir / "profiles.json"));
    }

    // On an arcade route the same call works on the record of that mode. The highest completed
    // level is kept: 4 leaves the 6 alone and 7 replaces it.
    history.assign("/arcade/countdown");
    profile["modes"]["countdown"]["levelCompleted"] = 6;
    profiles.completeLevel(4);
    EXPECT_EQ(profiles.getModeLevelCompleted("countdown"), 6);
    profiles.completeLevel(7);
    EXPECT_EQ(profiles.getModeLevelCompleted("countdown"), 7);
    // Completing an arcade level does not open the next one; that is left to the modes' test of a
    // later frame.
    EXPECT_EQ(profiles.getModeLevelUnlocked("countdown"), 0);
}

TEST_F(ProfileStoreTest, ModeLevelsOnlyRiseAndModesAnnounceTheirUnlocking) {
    startAll();
    profiles.unlockModeLevel("suddenDeath", 5);
    // The lower number comes second on purpose: it must not take back the 5 that are open.
    profiles.unlockModeLevel("suddenDeath", 3);
    EXPECT_TRUE(profiles.isModeLevelUnlocked("suddenDeath", 5));
    EXPECT_FALSE(profiles.isModeLevelUnlocked("suddenDeath", 6));

    Json shown;
    Connection toasts = global.Global_showToast.connect([&](const Json& t) { shown = t; });
    EXPECT_FALSE(profiles.isModeUnlocked("suddenDeath"));
    profiles.unlockMode("suddenDeath");
    EXPECT_TRUE(profiles.isModeUnlocked("suddenDeath"));
    EXPECT_EQ(shown["title"], "New Mode Unlocked!");
    EXPECT_EQ(shown["desc"], "You've unlocked suddenDeath");
    EXPECT_EQ(shown["pos"], (Json{0, 100}));
}

TEST_F(ProfileStoreTest, ADamagedLockFlagKeepsTheModeLockedWithoutThrowing) {
    // Only a real false opens a mode. The 0 and the null would pass for false in a looser reading,
    // and the text is of the wrong type; all three leave the mode locked.
    writeProfiles(R"([{"modes":{"countdown":{"locked":0},"gauntlet":{"locked":"no"},)"
                  R"("suddenDeath":{"locked":null}}}])");
    startAll();
    for (const char* mode : {"countdown", "gauntlet", "suddenDeath"}) {
        EXPECT_FALSE(profiles.isModeUnlocked(mode)) << mode;
    }
}

TEST_F(ProfileStoreTest, GemsChangePublishesAfterTheFileHoldsTheNewCount) {
    startAll();
    // Written straight into the record, which publishes nothing. That is why four changes of the
    // count leave just two events.
    profiles.getCurrentProfile()["gems"] = 400;
    profiles.updateGems(-350);
    profiles.getCurrentProfile()["gems"] = 1000;
    // The last argument is the price of the whole purchase: two compasses take 700 from 1000 and
    // leave 300.
    profiles.purchase("compass", 2, 700);
    ASSERT_EQ(gemEvents.size(), 2u);
    EXPECT_EQ(gemEvents[0], (Json{400, 50, 50}));
    EXPECT_EQ(gemEvents[1], (Json{1000, 300, 300}));
    EXPECT_EQ(profiles.getInventory()["compass"], 2);

    // Counts of a damaged save stay at the limit rather than overflowing.
    profiles.getCurrentProfile()["gems"] = 9e18;
    profiles.updateGems(9'000'000'000'000'000'000);
    EXPECT_EQ(profiles.getGemsOwned(), INT64_MAX);
    profiles.getInventory()["compass"] = 9e18;
    profiles.purchase("compass", 9'000'000'000'000'000'000, 0);
    EXPECT_EQ(profiles.getInventory()["compass"], INT64_MAX);
}

TEST_F(ProfileStoreTest, ASavedIndexOutsideTheListFallsBackToTheFirstProfile) {
    writeProfiles(R"([{"avatar":"elk"},{"avatar":"heron"}])");
    std::ofstream(dir / "savegame.json") << R"({"currentProfile":5})";
    // Captured from before the start, so the one line is counted whether the start or the first
    // read reports it.
    console::Capture console;
    startAll();
    EXPECT_EQ(profiles.getCurrentProfile()["avatar"], "elk");
    // Asked twice on purpose: the wrong index is reported once, not with each read.
    EXPECT_EQ(profiles.getCurrentProfile()["avatar"], "elk");
    EXPECT_EQ(console.lines().size(), 1u);
    EXPECT_TRUE(console.contains("profile index 5"));
}

TEST_F(ProfileStoreTest, AnUnknownSkinNameGivesTheDefaultSkin) {
    writeProfiles(R"([{"skinName":"nonsense"}])");
    startAll();
    // The capture begins after the start, so the line that names the skin comes from getSkin().
    // The unknown name is settled when the skin is asked for, not while loading.
    console::Capture console;
    EXPECT_EQ(profiles.getSkin()["name"], "default");
    EXPECT_TRUE(console.contains("nonsense"));
}

TEST_F(ProfileStoreTest, TheGpsSelectsTheOperandsWithoutPositionsOrRefusesWhenOneIsMissing) {
    startAll();
    profiles.getInventory()["gps"] = 2;
    fakeLevel.equation = {"6", "/", "-2", "=", "-3"};
    fakeLevel.numbers = {4.0, -2.0, 6.0};
    EXPECT_TRUE(profiles.useHint("gps"));
    // The operands 6 and -2 are found by value among the numbers, at indices 2 and 1, and are
    // selected in the order of the equation. The notes lack "with a position", so none was passed.
    EXPECT_EQ(fakeLevel.calls,
              (std::vector<std::string>{"addNumber 2", "addNumber 1", "checkNums"}));
    EXPECT_EQ(wholeOf(profiles.getInventory()["gps"]), 1);

    fakeLevel.calls.clear();
    // The -2 is missing now. The 6 could still be selected, but nothing may be touched and the
    // item is not used up.
    fakeLevel.numbers = {4, 6};
    console::Capture capture;
    EXPECT_FALSE(profiles.useHint("gps"));
    EXPECT_TRUE(fakeLevel.calls.empty());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(wholeOf(profiles.getInventory()["gps"]), 1);
}

} // namespace
} // namespace numbleap::test
