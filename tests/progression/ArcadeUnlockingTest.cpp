/*
 * Drives the opening of arcade modes and their levels frame by frame, and checks what opens, on
 * which frame, and which toasts it queues. The tests put progress straight into the current
 * profile's record or its statistics and then call frame(), which works on the same shared stores.
 * Results are read back through the profile store and the toast queue, and once from the saved
 * file. Opening is spread over frames, so the number of frames between a change and a check is
 * part of what is tested.
 */
#include "ProgressionFixture.h"
#include "progression/ModeStore.h"

#include <string>

namespace numbleap::test {
namespace {

// Frames of the game as far as unlocking goes: the achievements' test, then the modes'.
class ArcadeUnlockingTest : public ProgressionFixture {
protected:
    // Members are constructed before this body runs, so modes already exists here, and a test can
    // run frames from its first line.
    ArcadeUnlockingTest() {
        startAll();
        startProgress();
    }

    void frame() {
        // Achievements go first: a mode level that requires an achievement would otherwise open
        // one frame after it is earned.
        achievements.checkAchievements();
        modes.checkUnlocked();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    // The journey level as the player sees it is done (shown as level, counted from 0 as
    // level - 1).
    void completeJourneyShown(std::int64_t level) { profiles.completeJourneyLevel(level - 1); }
    // Gives a reference into the current profile, so writes through it change what the stores
    // read. After a switch of profile a new call is needed to reach the other record.
    Json& modeRecord(const char* mode) { return profiles.getCurrentProfile()["modes"][mode]; }
    void setMode(const char* mode, bool open, std::int64_t completed, std::int64_t unlocked) {
        // The whole record is replaced, so no older value stays behind. The flag is stored
        // inverted: open = true becomes locked = false.
        modeRecord(mode) = {
            {"locked", !open}, {"levelCompleted", completed}, {"levelUnlocked", unlocked}};
    }
    std::int64_t unlocked(const char* mode) { return profiles.getModeLevelUnlocked(mode); }

    // The descriptions of the toasts queued since the last call.
    std::vector<std::string> takeToasts() {
        std::vector<std::string> descriptions;
        for (const Json& toast : global.toasts) {
            descriptions.push_back(valueText(toast["desc"]));
        }
        global.toasts.clear();
        return descriptions;
    }
    // Reads the file rather than the record in memory, to show that an opening was saved. The
    // index is fixed at 0, so it serves tests that stay on the first profile.
    Json savedMode(const char* mode) {
        return database.readArr(Database::FILES.PROFILES, ProfileStore::templateState)
            .at(0)["modes"][mode];
    }

    ModeStore modes{data, profiles, worlds, achievements};
};

using Texts = std::vector<std::string>;

// A mode opens in two steps. The frame that finds journey level 30 done opens countdown with
// levelUnlocked still 0, and the next frame raises it to 1. Level 29 is one short and opens
// nothing.
TEST_F(ArcadeUnlockingTest, CountdownOpensAfterJourneyLevelThirtyAndItsFirstLevelAFrameLater) {
    frames(3);
    for (const char* mode : {"countdown", "gauntlet", "suddenDeath"}) {
        EXPECT_FALSE(profiles.isModeUnlocked(mode)) << mode;
        EXPECT_EQ(unlocked(mode), 0) << mode;
    }
    EXPECT_TRUE(takeToasts().empty());

    completeJourneyShown(29);
    frame();
    EXPECT_FALSE(profiles.isModeUnlocked("countdown"));

    completeJourneyShown(30);
    frame();
    EXPECT_TRUE(profiles.isModeUnlocked("countdown"));
    EXPECT_EQ(unlocked("countdown"), 0);
    EXPECT_EQ(takeToasts(), (Texts{"You've unlocked countdown"}));
    frame();
    EXPECT_EQ(unlocked("countdown"), 1);
    EXPECT_EQ(savedMode("countdown"),
              (Json{{"locked", false}, {"levelCompleted", 0}, {"levelUnlocked", 1}}));
    // Further frames must not run on by themselves: with levelCompleted still 0, level 1 stays the
    // highest open level.
    frames(5);
    EXPECT_EQ(unlocked("countdown"), 1);
    EXPECT_TRUE(takeToasts().empty());
    EXPECT_FALSE(profiles.isModeUnlocked("suddenDeath"));
}

TEST_F(ArcadeUnlockingTest, LevelsOpenOneAtATimeAsTheyAreCompleted) {
    setMode("countdown", true, 0, 1);
    for (std::int64_t level = 1; level <= 3; ++level) {
        modeRecord("countdown")["levelCompleted"] = level;
        // One frame is enough to open the next level; the second shows that nothing beyond it
        // opens. With 3 completed the count stops at 4.
        frames(2);
        EXPECT_EQ(unlocked("countdown"), level + 1);
    }
    // Only the level after the highest completed one is tested: completed far ahead of what is
    // open, as the developer panel may leave it, that level opens at once.
    setMode("gauntlet", true, 7, 2);
    // With 7 completed the level tested is 8, so the count jumps from 2 to 8 without a test of
    // levels 3 to 7.
    frame();
    EXPECT_EQ(unlocked("gauntlet"), 8);
}

// Level 8 of countdown asks for journey level 50. Having completed level 7 is not enough, so the
// count stays at 7 while the journey is at 49.
TEST_F(ArcadeUnlockingTest, ASpecialLevelWaitsForItsOwnRequirement) {
    setMode("countdown", true, 7, 7);
    completeJourneyShown(49);
    frames(3);
    EXPECT_EQ(unlocked("countdown"), 7);
    completeJourneyShown(50);
    frame();
    EXPECT_EQ(unlocked("countdown"), 8);
}

TEST_F(ArcadeUnlockingTest, EverySpecialLevelOpensOnlyWithItsRequirement) {
    const struct {
        const char* mode;
        std::int64_t level;
        std::int64_t journeyShown; // 0: the requirement is an achievement
        const char* statKey;
        std::int64_t statValue;
    } cases[] = {
        {"countdown", 8, 50, nullptr, 0},
        {"countdown", 12, 0, "longestStreak", 10},
        {"countdown", 15, 0, "fastestEquationTime", 2},
        {"gauntlet", 5, 250, nullptr, 0},
        {"gauntlet", 10, 0, "longestStreak", 100},
        {"gauntlet", 15, 0, "equationsCorrect", 1000},
        {"gauntlet", 18, 350, nullptr, 0},
        {"suddenDeath", 3, 120, nullptr, 0},
        {"suddenDeath", 12, 0, "longestStreak", 50},
        {"suddenDeath", 15, 160, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.level));
        // A fresh profile for each row keeps earlier progress from meeting a later requirement:
        // gauntlet 5 completes journey level 250, which would already satisfy the 120 of
        // suddenDeath 3. The record is added first, so that the new index lies inside the list.
        profiles.fileState.push_back(ProfileStore::templateState);
        global.setCurrentProfile(global.getCurrentProfile() + 1);
        // Every mode open, so the journey levels below open no mode along the way.
        for (const char* mode : {"countdown", "gauntlet", "suddenDeath"}) {
            setMode(mode, true, 0, 0);
        }
        // The level before the special one is completed and open, which makes the special one the
        // next to be tested. For gauntlet 18 both counts are 17.
        setMode(c.mode, true, c.level - 1, c.level - 1);
        // Journey rows are checked at the nearest miss, one level short; the other rows leave the
        // statistic as the new profile has it.
        if (c.journeyShown > 0) {
            completeJourneyShown(c.journeyShown - 1);
        }
        frames(2);
        EXPECT_EQ(unlocked(c.mode), c.level - 1);

        if (c.journeyShown > 0) {
            completeJourneyShown(c.journeyShown);
        } else {
            // The statistic alone opens nothing. The frame below first awards the achievement for
            // it, and the modes' test then finds that achievement.
            stats.getProfileStats()[c.statKey] = c.statValue;
        }
        frame();
        EXPECT_EQ(unlocked(c.mode), c.level);
    }
}

TEST_F(ArcadeUnlockingTest, ALevelWaitingForAnAchievementOpensOnTheFrameItIsEarned) {
    setMode("gauntlet", true, 14, 14);
    frames(2);
    EXPECT_EQ(unlocked("gauntlet"), 14);
    stats.getProfileStats()["equationsCorrect"] = 1000;
    frame();
    EXPECT_TRUE(achievements.isAchieved("Equation Expert"));
    EXPECT_EQ(unlocked("gauntlet"), 15);
}

TEST_F(ArcadeUnlockingTest, SuddenDeathOpensWithCountdownLevelTenBeforeTheJourney) {
    // No journey level is completed here, so countdown level 10 must be enough by itself. One met
    // requirement opens a mode.
    setMode("countdown", true, 10, 10);
    frame();
    EXPECT_TRUE(profiles.isModeUnlocked("suddenDeath"));
    EXPECT_EQ(takeToasts(), (Texts{"You've unlocked suddenDeath"}));
}

TEST_F(ArcadeUnlockingTest, EveryRequirementMetOnOneFrameOpensTheModeOnceMore) {
    // Countdown level 15 and journey level 200 each satisfy a requirement of the gauntlet, and
    // each queues its toast. Sudden Death is set open beforehand, since countdown level 10 would
    // open it too and add a toast of its own.
    setMode("countdown", true, 15, 15);
    setMode("suddenDeath", true, 0, 0);
    completeJourneyShown(200);
    frame();
    EXPECT_TRUE(profiles.isModeUnlocked("gauntlet"));
    EXPECT_EQ(takeToasts(), (Texts{"You've unlocked gauntlet", "You've unlocked gauntlet"}));
    // The gauntlet is no longer locked on this frame, so its requirements announce nothing more
    // and its first level opens instead.
    frame();
    EXPECT_TRUE(takeToasts().empty());
    EXPECT_EQ(unlocked("gauntlet"), 1);
}

TEST_F(ArcadeUnlockingTest, TheLastLevelIsAsFarAsItGoes) {
    // With 20 completed the next level would be 21, which does not exist; the count goes from 3 to
    // 20 and stays there.
    setMode("countdown", true, 20, 3);
    frames(2);
    EXPECT_EQ(unlocked("countdown"), 20);
    setMode("gauntlet", true, 19, 20);
    frame();
    EXPECT_EQ(unlocked("gauntlet"), 20);
    // Opened by the developer panel: completing levels opens nothing more, and lowers nothing.
    setMode("suddenDeath", true, 4, 20);
    // The level tested is 5, which lies below the 20 already open, so the higher count must be
    // kept.
    frame();
    EXPECT_EQ(unlocked("suddenDeath"), 20);
}

TEST_F(ArcadeUnlockingTest, TheTestsFollowTheCurrentProfile) {
    profiles.fileState.push_back(ProfileStore::templateState);
    // Done before the switch, so it counts for profile 0 alone. The frames run on profile 1 must
    // neither open countdown there nor use up the opening that waits on profile 0.
    completeJourneyShown(30);
    global.setCurrentProfile(1);
    frames(2);
    EXPECT_FALSE(profiles.isModeUnlocked("countdown"));
    global.setCurrentProfile(0);
    frame();
    EXPECT_TRUE(profiles.isModeUnlocked("countdown"));
    EXPECT_EQ(profiles.getProfiles()[1]["modes"]["countdown"]["locked"], true);
}

} // namespace
} // namespace numbleap::test
