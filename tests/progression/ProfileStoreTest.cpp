#include "ProgressionFixture.h"
#include "base/Console.h"
#include "platform/FileStore.h"

#include <fstream>

namespace numbleap::test {
namespace {

class ProfileStoreTest : public ProgressionFixture {
protected:
    void writeProfiles(const std::string& text) { std::ofstream(dir / "profiles.json") << text; }
    Json savedProfiles() {
        database.flush();
        return Json::parse(FileStore::readWhole(dir / "profiles.json").value());
    }
    std::vector<Json> gemEvents;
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
    EXPECT_EQ(std::filesystem::file_size(dir / "profiles.json"), 0u);
    const Json& skin = profiles.getSkin();
    EXPECT_EQ(skin["name"], "default");
    EXPECT_EQ(skin["failureMessages"].size(), 14u);
    EXPECT_EQ(skin["successMessages"].size(), 21u);
}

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
    EXPECT_EQ(keys, (std::vector<std::string>{"avatar", "created", "difficulty", "gems",
                                              "inventory", "levelUnlocked", "modes",
                                              "isTutorialComplete", "skinName"}));
    EXPECT_TRUE(profiles.canAfford(120));
    EXPECT_FALSE(profiles.canAfford(121));
}

TEST_F(ProfileStoreTest, MoreProfilesThanPicturesAreKeptWholeAsideAndTheFirstOnesPlayed) {
    // One profile per picture is all the game offers; a file with thousands is not played whole.
    Json many = Json::array();
    for (int i = 0; i < 1000; ++i) {
        many.push_back({{"avatar", "elk"}, {"gems", i}});
    }
    const std::string text = many.dump();
    writeProfiles(text);
    console::Capture capture;
    startAll();
    ASSERT_EQ(profiles.getProfiles().size(), Data::pictures.size());
    EXPECT_EQ(profiles.getProfiles().back()["gems"], Data::pictures.size() - 1);
    EXPECT_EQ(FileStore::readWhole(dir / "profiles.json.corrupt"), text);
    EXPECT_EQ(savedProfiles().size(), Data::pictures.size());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("1000"));
    EXPECT_EQ(global.toasts.size(), 1u);
}

TEST_F(ProfileStoreTest, NewProfilesOwnTheirNestedRecords) {
    startAll();
    profiles.updateProfile({{"avatar", "elk"}, {"created", "1/2/2026"}, {"difficulty", "easy"}});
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
        database.deleteFile(dir / "profiles.json");
        profiles.completeLevel(step.level);
        EXPECT_EQ(profiles.getLevelUnlocked(), step.unlocked) << step.level;
        EXPECT_TRUE(database.exists(dir / "profiles.json"));
    }

    history.assign("/arcade/countdown");
    profile["modes"]["countdown"]["levelCompleted"] = 6;
    profiles.completeLevel(4);
    EXPECT_EQ(profiles.getModeLevelCompleted("countdown"), 6);
    profiles.completeLevel(7);
    EXPECT_EQ(profiles.getModeLevelCompleted("countdown"), 7);
    EXPECT_EQ(profiles.getModeLevelUnlocked("countdown"), 0);
}

TEST_F(ProfileStoreTest, ModeLevelsOnlyRiseAndModesAnnounceTheirUnlocking) {
    startAll();
    profiles.unlockModeLevel("suddenDeath", 5);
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
    writeProfiles(R"([{"modes":{"countdown":{"locked":0},"gauntlet":{"locked":"no"},)"
                  R"("suddenDeath":{"locked":null}}}])");
    startAll();
    for (const char* mode : {"countdown", "gauntlet", "suddenDeath"}) {
        EXPECT_FALSE(profiles.isModeUnlocked(mode)) << mode;
    }
}

TEST_F(ProfileStoreTest, GemsChangePublishesAfterTheFileHoldsTheNewCount) {
    startAll();
    profiles.getCurrentProfile()["gems"] = 400;
    profiles.updateGems(-350);
    profiles.getCurrentProfile()["gems"] = 1000;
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
    console::Capture console;
    startAll();
    EXPECT_EQ(profiles.getCurrentProfile()["avatar"], "elk");
    EXPECT_EQ(profiles.getCurrentProfile()["avatar"], "elk");
    EXPECT_EQ(console.lines().size(), 1u);
    EXPECT_TRUE(console.contains("profile index 5"));
}

TEST_F(ProfileStoreTest, SavedNumbersAreHeldToWhatTheirFieldsCanHold) {
    const struct {
        const char* field;
        const char* saved;
        Json loaded;
    } cases[] = {
        {"gems", "1e300", 9007199254740991},
        {"gems", "-5", 0},
        {"gems", R"("99999999999999999999999999")", 9007199254740991},
        {"levelUnlocked", "1e300", 10001},
        {"levelUnlocked", "-1e300", 0},
        {"inventory", R"({"compass":1e300,"map":-1,"gps":3})",
         Json{{"compass", 9007199254740991}, {"map", 0}, {"gps", 3}}},
        {"modes", R"({"gauntlet":{"levelCompleted":21,"levelUnlocked":-1e300}})",
         Json{{"countdown", ProfileStore::templateState["modes"]["countdown"]},
              {"gauntlet", {{"locked", true}, {"levelCompleted", 20}, {"levelUnlocked", 0}}},
              {"suddenDeath", ProfileStore::templateState["modes"]["suddenDeath"]}}},
        // What fits stays as saved, of whatever kind.
        {"gems", "120.5", 120.5},
        {"gems", R"("120")", "120"},
        {"levelUnlocked", "10001", 10001},
        {"levelUnlocked", R"("12")", "12"},
    };
    for (const auto& c : cases) {
        writeProfiles(std::string(R"([{"avatar":"elk"},{")") + c.field + "\":" + c.saved + "}]");
        console::Capture console;
        profiles.start(fakeLevel);
        EXPECT_EQ(profiles.getProfiles()[1][c.field], c.loaded) << c.field << " " << c.saved;
        EXPECT_EQ(profiles.getProfiles()[0]["avatar"], "elk");
        const bool bounded = c.loaded != Json::parse(c.saved);
        EXPECT_EQ(console.lines().size(), bounded ? 1u : 0u) << c.saved;
        EXPECT_EQ(console.contains("profile 1 "), bounded) << c.saved;
    }
}

TEST_F(ProfileStoreTest, SavedTextsAreCutToWhatTheirFieldsCanHold) {
    std::string accents;
    for (int i = 0; i < 100; ++i) {
        accents += "\xc3\xa9";
    }
    const std::string huge(100'000, 'x');
    const struct {
        const char* field;
        Json saved;
        Json loaded;
    } cases[] = {
        {"created", huge, huge.substr(0, 12)},
        {"difficulty", huge, huge.substr(0, 12)},
        {"avatar", accents, accents.substr(0, 24)},
        {"skinName", huge, huge.substr(0, 12)},
        {"isTutorialComplete", huge, "xxxxx"},
        {"created", Json::array({huge}), "[\"" + huge.substr(0, 10)},
        {"created", 1e300, "100000000000"},
        // What fits stays as saved, even a name that no table holds.
        {"difficulty", "nightmare", "nightmare"},
        {"created", "12/31/2026", "12/31/2026"},
        {"isTutorialComplete", true, true},
    };
    for (const auto& c : cases) {
        Json damaged = ProfileStore::templateState;
        damaged[c.field] = c.saved;
        writeProfiles(Json::array({ProfileStore::templateState, damaged}).dump());
        console::Capture console;
        profiles.start(fakeLevel);
        EXPECT_EQ(profiles.getProfiles()[1][c.field], c.loaded) << c.field;
        const bool cut = c.loaded != c.saved;
        EXPECT_EQ(console.lines().size(), cut ? 1u : 0u) << c.field;
        EXPECT_EQ(console.contains(std::string("profile 1 ") + c.field), cut) << c.field;
    }
    Json lockedText = ProfileStore::templateState;
    lockedText["modes"]["gauntlet"]["locked"] = huge;
    writeProfiles(Json::array({lockedText}).dump());
    profiles.start(fakeLevel);
    EXPECT_EQ(profiles.getProfiles()[0]["modes"]["gauntlet"]["locked"], "xxxxx");
    EXPECT_FALSE(profiles.isModeUnlocked("gauntlet"));
}

TEST_F(ProfileStoreTest, AnUnknownSkinNameGivesTheDefaultSkin) {
    writeProfiles(R"([{"skinName":"nonsense"}])");
    startAll();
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
    EXPECT_EQ(fakeLevel.calls,
              (std::vector<std::string>{"addNumber 2", "addNumber 1", "checkNums"}));
    EXPECT_EQ(wholeOf(profiles.getInventory()["gps"]), 1);

    fakeLevel.calls.clear();
    fakeLevel.numbers = {4, 6};
    console::Capture capture;
    EXPECT_FALSE(profiles.useHint("gps"));
    EXPECT_TRUE(fakeLevel.calls.empty());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(wholeOf(profiles.getInventory()["gps"]), 1);
}

} // namespace
} // namespace numbleap::test
