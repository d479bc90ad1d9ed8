/*
 * Runs the achievements against real stats, profiles and files in a test folder. A test sets
 * stats, calls for a check, and then looks at what was earned, paid, announced and saved. A check
 * walks the table in order and pays each reward at once, which can itself fulfil a later entry.
 * Saving is deferred, so files are read only after the database is flushed, and switching profile
 * loads that profile's table.
 */
#include "ProgressionFixture.h"
#include "base/Console.h"
#include "platform/FileStore.h"

#include <fstream>

namespace numbleap::test {
namespace {

class AchievementsStoreTest : public ProgressionFixture {
protected:
    AchievementsStoreTest() {
        // The stores have to be running before the listener is connected. From then on every
        // achievement sent out by the signal is kept in announced.
        startAll();
        startProgress();
        achievements.Achievements_achievementsAchieved.connect(
            achievements, [this](const Json& ach) { announced.push_back(ach); });
    }

    // The flush comes first because a save may still be waiting to be written. A missing file
    // makes value() throw, which fails the test.
    Json savedTable(const std::string& fileName) {
        database.flush();
        return Json::parse(FileStore::readWhole(dir / fileName).value());
    }
    // Titles come out in the table's order, not in the order they were earned, so the expected
    // lists in the tests follow the table.
    std::vector<std::string> earned() {
        std::vector<std::string> titles;
        for (const auto& [title, record] : achievements.achievements.items()) {
            if (achievements.isAchieved(title)) {
                titles.push_back(title);
            }
        }
        return titles;
    }
    // Changes the current profile's stat directly. Nothing is earned until the next check.
    void setStat(const char* key, Json value) { stats.getProfileStats()[key] = std::move(value); }

    std::vector<Json> announced;
};

using Titles = std::vector<std::string>;

TEST_F(AchievementsStoreTest, TheTableHoldsTheTwelveAchievementsInOrder) {
    const struct {
        const char* title;
        const char* description;
        const char* stat;
        const char* function;
        int requirement;
        const char* reward;
    } rows[] = {
        {"Numbleap", nullptr, "equationsCorrect", "greaterThanOrEqual", 1, "100"},
        {"Equation Expert", "Solve 1000 equations", "equationsCorrect", "greaterThanOrEqual", 1000,
         "100"},
        {"I Need Help", "Use your first hint", "hintsUsed", "greaterThanOrEqual", 1, "100"},
        {"We are Not Alone", "Use 10 hints", "hintsUsed", "greaterThanOrEqual", 10, "100"},
        {"Weapons of Math Destruction", "Use 100 hints", "hintsUsed", "greaterThanOrEqual", 100,
         "100"},
        {"Shiny", "Earn 100 gems", "gemsEarned", "greaterThanOrEqual", 100, "100"},
        {"I've Got More", "Spend 5000 gems", "gemsSpent", "greaterThanOrEqual", 5000, "100"},
        {"Master of Trade", "Spend 100000 gems", "gemsSpent", "greaterThanOrEqual", 100000, "100"},
        {"Speed Demon", "Solve an equation in under 2 seconds", "fastestEquationTime",
         "lessThanOrEqual", 2, "100"},
        {"Streaky", "Maintain a 10-equation streak", "longestStreak", "greaterThanOrEqual", 10,
         "1000"},
        {"Cool Your Jets", "Maintain a 50-equation streak", "longestStreak", "greaterThanOrEqual",
         50, "1000"},
        {"On Fire", "Maintain a 100-equation streak", "longestStreak", "greaterThanOrEqual", 100,
         "1000"},
    };
    const Json& table = AchievementsStore::achievementsTemplate;
    // Stops the test on a different count, since the loop below moves through both tables together
    // and would otherwise run past the end of the shorter one.
    ASSERT_EQ(table.size(), std::size(rows));
    auto record = table.begin();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        EXPECT_EQ(record.key(), row.title);
        std::vector<std::string> keys;
        for (const auto& [key, value] : record->items()) {
            keys.push_back(key);
        }
        // The lists are compared in order, so this fixes the order of the fields as well as their
        // names.
        EXPECT_EQ(keys, (Titles{"achieved", "description", "function", "requirement", "reward",
                                "stat", "title"}));
        EXPECT_EQ((*record)["achieved"], false);
        // A null description marks the first row, whose long text is compared after the loop.
        if (row.description != nullptr) {
            EXPECT_EQ((*record)["description"], row.description);
        }
        EXPECT_EQ((*record)["function"], row.function);
        EXPECT_EQ((*record)["requirement"], row.requirement);
        EXPECT_EQ((*record)["reward"], row.reward);
        EXPECT_EQ((*record)["stat"], row.stat);
        EXPECT_EQ((*record)["title"], row.title);
        ++record;
    }
    EXPECT_EQ(table["Numbleap"]["description"],
              "something about something did something to someone. And when someone somewhat "
              "thought something was somewhere, they thought some somebody would somehow find "
              "some sums from some numbers on some thing that finds numbers from something.");
    EXPECT_EQ(achievements.achievements, table);
}

TEST_F(AchievementsStoreTest, ANewProfilesFirstRightAnswerInALevelEarnsNumbleapThenShiny) {
    history.assign("/level", {{"level", 0}, {"mode", "journey"}});
    achievements.checkAchievements();
    EXPECT_TRUE(announced.empty());

    // One right answer meets Numbleap's requirement of 1. Its reward raises gemsEarned to 100,
    // which is just enough for Shiny further down the table in the same pass; with Shiny's own 100
    // the total is 200.
    equationStats.emit(3.0);
    achievements.checkAchievements();
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0]["title"], "Numbleap");
    EXPECT_EQ(announced[0]["achieved"], true);
    EXPECT_EQ(announced[1]["title"], "Shiny");
    EXPECT_EQ(announced[1]["reward"], "100");
    // In a level the signal takes the place of the toast. Away from a level it is the other way
    // round.
    EXPECT_TRUE(global.toasts.empty());
    EXPECT_EQ(profiles.getGemsOwned(), 200);
    EXPECT_EQ(stats.getStat("gemsEarned"), 200);
    EXPECT_EQ(earned(), (Titles{"Numbleap", "Shiny"}));

    const Json saved = savedTable("achievements.json");
    EXPECT_EQ(saved["Numbleap"]["achieved"], true);
    EXPECT_EQ(saved["Shiny"]["achieved"], true);
    // The whole table is saved, with entries not yet earned unchanged.
    EXPECT_EQ(saved["Streaky"], AchievementsStore::achievementsTemplate["Streaky"]);
    EXPECT_EQ(savedTable("savegame.json")["currentProfile"], 0);

    // A second check must neither announce nor pay again for what is already earned.
    achievements.checkAchievements();
    EXPECT_EQ(announced.size(), 2u);
    EXPECT_EQ(profiles.getGemsOwned(), 200);
}

TEST_F(AchievementsStoreTest, SpeedDemonNeedsAFastestTimeOfTwoSecondsAtMost) {
    // The limit itself counts, so 2.0 passes. A fastest time of 0 does not, although 0 is less
    // than 2: zero stands for no time recorded yet.
    const struct {
        double fastest;
        bool met;
    } cases[] = {{1.5, true}, {2.0, true}, {2.01, false}, {0.0, false}};
    for (const auto& c : cases) {
        setStat("fastestEquationTime", c.fastest);
        EXPECT_EQ(achievements.lessThanOrEqual(2, "fastestEquationTime"), c.met) << c.fastest;
    }
    setStat("longestStreak", 0);
    // Zero fails here too, even against a requirement of 0.
    EXPECT_FALSE(achievements.greaterThanOrEqual(0, "longestStreak"));
    setStat("longestStreak", 9);
    EXPECT_FALSE(achievements.greaterThanOrEqual(10, "longestStreak"));
    // Stats may be held as whole numbers or as fractions, and both have to compare alike.
    setStat("longestStreak", 10.0);
    EXPECT_TRUE(achievements.greaterThanOrEqual(10, "longestStreak"));

    // Without this reset the streak of 10 left from above would earn Streaky in the same check.
    setStat("longestStreak", 0);
    setStat("fastestEquationTime", 1.5);
    achievements.checkAchievements();
    EXPECT_EQ(earned(), (Titles{"Speed Demon"}));
}

TEST_F(AchievementsStoreTest, OffALevelAnAchievementIsToastedAndItsRewardPaid) {
    // Earning 6000 gems brings Shiny and its 100, so 6100 are owned. Its toast is cleared to leave
    // only the next one to look at.
    profiles.updateGems(6000);
    history.assign("/store");
    achievements.checkAchievements();
    ASSERT_EQ(global.toasts.size(), 1u);
    global.toasts.clear();

    profiles.updateGems(-5000);
    achievements.checkAchievements();
    EXPECT_TRUE(announced.empty());
    ASSERT_EQ(global.toasts.size(), 1u);
    EXPECT_EQ(global.toasts.front(),
              (Json{{"title", "Congratulations"},
                    {"desc", "You have earned the achievement, I've Got More"},
                    {"pos", {0, 150}}}));
    EXPECT_EQ(profiles.getGemsOwned(), 1200);
    EXPECT_EQ(earned(), (Titles{"Shiny", "I've Got More"}));
}

TEST_F(AchievementsStoreTest, RewardsAreBookedAsGemsEarnedForTheTestsAfterThem) {
    setStat("longestStreak", 100);
    achievements.checkAchievements();
    // Shiny comes before the streaks in the table, so their rewards meet it on the next pass.
    EXPECT_EQ(earned(), (Titles{"Streaky", "Cool Your Jets", "On Fire"}));
    // Three streak rewards of 1000 each. Shiny was tested while gemsEarned was still 0, so it
    // waits for the next check, which adds its 100.
    EXPECT_EQ(profiles.getGemsOwned(), 3000);
    EXPECT_EQ(stats.getStat("gemsEarned"), 3000);
    achievements.checkAchievements();
    EXPECT_EQ(earned(), (Titles{"Shiny", "Streaky", "Cool Your Jets", "On Fire"}));
    EXPECT_EQ(profiles.getGemsOwned(), 3100);
    EXPECT_EQ(global.toasts.size(), 4u);
}

TEST_F(AchievementsStoreTest, EachProfileHasItsOwnFile) {
    EXPECT_EQ(achievements.getFileName(), dir / "achievements.json");
    // Set directly in the state, without a switch of profile, because only the file name is tested
    // here. The first profile has no number in its name.
    global.fileState["currentProfile"] = 2;
    EXPECT_EQ(achievements.getFileName(), dir / "achievements_2.json");
    // As the savegame reads it back.
    global.fileState["currentProfile"] = 1.0;
    // A number read back as 1.0 must still give _1 and not a name with a decimal part.
    EXPECT_EQ(achievements.getFileName(), dir / "achievements_1.json");
}

TEST_F(AchievementsStoreTest, TheTableFollowsTheCurrentProfile) {
    setStat("gemsEarned", 100);
    achievements.checkAchievements();
    EXPECT_TRUE(achievements.isAchieved("Shiny"));

    global.setCurrentProfile(1);
    EXPECT_FALSE(achievements.isAchieved("Shiny"));
    EXPECT_TRUE(earned().empty());
    // The test does not flush before switching, so coming back to profile 0 also shows that the
    // earned flag was not lost while its save was waiting.
    global.setCurrentProfile(0);
    EXPECT_EQ(earned(), (Titles{"Shiny"}));
    // Merely visiting a profile writes no file for it.
    EXPECT_FALSE(std::filesystem::exists(dir / "achievements_1.json"));
}

TEST_F(AchievementsStoreTest, OnlyTheEarnedFlagsComeFromTheFile) {
    Json stale = AchievementsStore::achievementsTemplate["Streaky"];
    stale["achieved"] = true;
    stale["description"] = "an old description";
    stale["reward"] = "5";
    stale["requirement"] = 1;
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // switch below reads it. Of its entries only Streaky counts: Gone is not in the table, Shiny's
    // flag is a string instead of a boolean, and Numbleap is not an object.
    std::ofstream(dir / "achievements_1.json") << Json{
        {"Streaky", stale},
        {"Gone", {{"achieved", true}}},
        {"Shiny", {{"achieved", "true"}}},
        {"Numbleap", 1}}.dump();
    global.setCurrentProfile(1);
    EXPECT_EQ(earned(), (Titles{"Streaky"}));
    // Description, reward and requirement stay as in the template, so an old file cannot bring
    // back old values.
    Json expected = AchievementsStore::achievementsTemplate;
    expected["Streaky"]["achieved"] = true;
    EXPECT_EQ(achievements.achievements, expected);
}

TEST_F(AchievementsStoreTest, AMissingFileMeansNothingEarnedAndStaysMissing) {
    achievements.loadAchievements();
    EXPECT_TRUE(earned().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "achievements.json"));
}

TEST_F(AchievementsStoreTest, ADamagedFileIsKeptAsideReportedOnceAndNothingIsEarned) {
    // The first text cannot be parsed. The other two are valid JSON but not an object, and are
    // treated as damaged all the same.
    const struct {
        const char* name;
        const char* text;
    } damaged[] = {{"not JSON", "{\"Shiny\":{\"achieved\":tru"},
                   {"a list", "[{\"Shiny\":{\"achieved\":true}}]"},
                   {"a number", "7"}};
    // Starts at 1 because profile 0 is already loaded; each damaged file needs a switch to a new
    // profile to be read.
    std::int64_t index = 1;
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.name);
        const std::string name = "achievements_" + std::to_string(index) + ".json";
        std::ofstream(dir / name) << file.text;
        // The achievement earned at the end of the previous round left a toast, which would spoil
        // the count of 1 below.
        global.toasts.clear();
        console::Capture capture;
        global.setCurrentProfile(index++);

        EXPECT_TRUE(earned().empty());
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains(name));
        EXPECT_EQ(global.toasts.size(), 1u);
        // The copy kept aside may also be waiting to be written. It must hold the damaged text
        // unchanged.
        database.flush();
        EXPECT_EQ(FileStore::readWhole(dir / (name + ".corrupt")).value_or(""), file.text);

        // The next achievement writes a whole table again.
        setStat("hintsUsed", 1);
        achievements.checkAchievements();
        EXPECT_EQ(savedTable(name)["I Need Help"]["achieved"], true);
    }
}

} // namespace
} // namespace numbleap::test
