/*
 * Runs the whole game frame by frame and checks that answers, gems and finished levels lead to
 * achievements, unlocked modes and toasts. The tests change the stores directly and then step a
 * frame, because the checks run with the frames and not inside the store calls. Within a level,
 * earned achievements gather in the level store; elsewhere they become toasts. The checks look at
 * the current profile and stand still while the tree is paused.
 */
#include "platform/FileStore.h"
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/shell/Toast.h"

#include <fstream>
#include <string>
#include <vector>

namespace numbleap {
namespace {

using test::findAll;

// Statistics, achievements and arcade unlocking in the whole game, headless, frame by frame. The
// level screen is not part of the game yet: the tests answer through the level service and
// report the answer times, as that screen will.
class ProgressInTheGameTest : public test::GameFixture {
protected:
    void SetUp() override {
        startGame();
        services().profileStore.getCurrentProfile()["difficulty"] = "moderate";
    }

    // Levels count from 0 here. The frame lets the game act on the new route before a test
    // answers.
    void enterJourneyLevel(std::int64_t level) {
        services().history.assign("/level", {{"level", level}, {"mode", "journey"}});
        frames(1);
    }
    // The current equation answered right, 2.5 seconds after the one before.
    void answerRight() {
        LevelStore& level = services().levelStore;
        // If the answer is refused, the assertion leaves this helper before a time is reported.
        ASSERT_TRUE(services().profileStore.useGPS(level.getCurrentEquation()));
        level.setEquationStats(2.5);
    }
    std::vector<std::string> titlesFor(const Json& records) {
        std::vector<std::string> titles;
        for (const Json& record : records) {
            titles.push_back(valueText(record["title"]));
        }
        return titles;
    }
    // The toast on screen and the ones waiting behind it, by description.
    std::vector<std::string> toasts() {
        std::vector<std::string> descriptions;
        // A toast leaves the waiting list when it comes on screen, so none is listed twice, and
        // the one on show comes first.
        for (Toast* toast : findAll<Toast>(tree().topLayer())) {
            descriptions.push_back(toast->desc);
        }
        for (const Json& waiting : services().global.toasts) {
            descriptions.push_back(valueText(waiting["desc"]));
        }
        return descriptions;
    }
    bool isModeUnlocked(const char* mode) { return services().profileStore.isModeUnlocked(mode); }
};

using Texts = std::vector<std::string>;

TEST_F(ProgressInTheGameTest, ANewProfilesFirstRightAnswerEarnsNumbleapAndShinyForTheOverlay) {
    enterJourneyLevel(0);
    answerRight();
    EXPECT_EQ(services().statsStore.getStat("equationsCorrect"), 1);
    // The answer is counted at once, but its achievements wait for the next frame.
    EXPECT_TRUE(services().levelStore.getAchievements().empty());

    frames(1);
    EXPECT_EQ(titlesFor(services().levelStore.getAchievements()), (Texts{"Numbleap", "Shiny"}));
    EXPECT_EQ(services().profileStore.getGemsOwned(), 200);
    EXPECT_TRUE(toasts().empty());
    // The conditions for both achievements still hold during these frames, so the unchanged count
    // shows that each is given once.
    frames(10);
    EXPECT_EQ(services().levelStore.getAchievements().size(), 2u);
}

TEST_F(ProgressInTheGameTest, AwayFromALevelAnAchievementIsToasted) {
    // 150 gems are enough for Shiny, with no equation answered.
    services().profileStore.updateGems(150);
    frames(1);
    EXPECT_TRUE(services().achievementsStore.isAchieved("Shiny"));
    EXPECT_TRUE(services().levelStore.getAchievements().empty());
    EXPECT_EQ(toasts(), (Texts{"You have earned the achievement, Shiny"}));
    seconds(0.3);
    shot("progress_achievement_toast");
}

TEST_F(ProgressInTheGameTest, CompletingJourneyLevelThirtyByPlayOpensCountdown) {
    // Level thirty has index 29, so index 28 is completed first to lead up to it. Once 29 is done,
    // the unlocked level reads 30.
    services().profileStore.completeJourneyLevel(28);
    enterJourneyLevel(29);
    LevelStore& level = services().levelStore;
    const auto equations = static_cast<std::int64_t>(level.getEquations().size());
    // Stops one short of the last equation: of 10 it would answer 9. This lets the test see the
    // mode still locked just before the level is complete.
    for (std::int64_t i = 0; i + 1 < equations; ++i) {
        answerRight();
        frames(1);
    }
    EXPECT_FALSE(isModeUnlocked("countdown"));
    answerRight();
    EXPECT_TRUE(level.isLevelComplete());
    EXPECT_EQ(services().profileStore.getLevelUnlocked(), 30);
    frames(1);
    EXPECT_TRUE(isModeUnlocked("countdown"));
    EXPECT_EQ(toasts(), (Texts{"You've unlocked countdown"}));
    frames(1);
    EXPECT_EQ(services().profileStore.getModeLevelUnlocked("countdown"), 1);
    EXPECT_FALSE(isModeUnlocked("suddenDeath"));
}

TEST_F(ProgressInTheGameTest, TheDeveloperCheatOpensEveryModeWithItsToast) {
    services().global.unlockCheats();
    frames(1);
    for (const char* mode : {"countdown", "gauntlet", "suddenDeath"}) {
        EXPECT_TRUE(isModeUnlocked(mode)) << mode;
    }
    // One toast for each mode, in this order, although all three open in the same frame.
    EXPECT_EQ(toasts(), (Texts{"You've unlocked countdown", "You've unlocked gauntlet",
                               "You've unlocked suddenDeath"}));
    seconds(0.3);
    shot("progress_mode_unlocked_toast");
}

TEST_F(ProgressInTheGameTest, NothingIsEarnedOrOpenedWhileTheGameIsPaused) {
    tree().setPaused(true);
    services().global.unlockCheats();
    services().profileStore.updateGems(150);
    // Unpaused, a single frame would be enough for both.
    frames(30);
    EXPECT_FALSE(isModeUnlocked("countdown"));
    EXPECT_FALSE(services().achievementsStore.isAchieved("Shiny"));

    tree().setPaused(false);
    // The checks go by the state of the stores and not by the moment it changed, so one frame
    // catches up on what happened during the pause.
    frames(1);
    EXPECT_TRUE(isModeUnlocked("countdown"));
    EXPECT_TRUE(services().achievementsStore.isAchieved("Shiny"));
}

TEST_F(ProgressInTheGameTest, TheChecksFollowTheCurrentProfile) {
    services().profileStore.updateGems(150);
    frames(1);
    ProfileStore& profiles = services().profileStore;
    profiles.newProfile({{"avatar", "elk"}, {"created", "1/2/2026"}, {"difficulty", "easy"}});
    frames(1);
    // The new profile has become the current one and has no part in the gems of the first.
    EXPECT_FALSE(services().achievementsStore.isAchieved("Shiny"));
    profiles.completeJourneyLevel(29);
    frames(1);
    EXPECT_TRUE(isModeUnlocked("countdown"));
    // Back to the first profile: its achievement is still there, and the mode opened by the other
    // one is not.
    services().global.setCurrentProfile(0);
    frames(1);
    EXPECT_TRUE(services().achievementsStore.isAchieved("Shiny"));
    EXPECT_FALSE(isModeUnlocked("countdown"));
}

TEST_F(ProgressInTheGameTest, DamagedStatsAndAchievementsFilesAreKeptAsideAndTheGameStarts) {
    test::TempDir folder;
    // Two kinds of damage: this text breaks off and cannot be parsed, while the other file is
    // valid JSON of the wrong shape, a list holding a boolean.
    std::ofstream(folder / "stats.json") << "{\"equationsCorrect\":";
    std::ofstream(folder / "achievements.json") << "[true]";
    // Has to exist before the game starts, since the complaints come while the files are loaded.
    // One line is expected for each file.
    console::Capture capture;
    startGame(folder.path());
    frames(5);
    EXPECT_TRUE(capture.contains("stats.json"));
    EXPECT_TRUE(capture.contains("achievements.json"));
    EXPECT_EQ(capture.lines().size(), 2u);
    // Finishes any pending writing before the files are read back. The damaged texts must survive
    // unchanged under their new names.
    services().database.flush();
    EXPECT_EQ(FileStore::readWhole(folder / "stats.json.corrupt").value_or(""),
              "{\"equationsCorrect\":");
    EXPECT_EQ(FileStore::readWhole(folder / "achievements.json.corrupt").value_or(""), "[true]");
    const std::vector<Toast*> shown = findAll<Toast>(tree().topLayer());
    // Two files are damaged, but one toast shows at a time: the other is still waiting in the
    // list.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->isError);
    EXPECT_EQ(services().global.toasts.size(), 1u);
    EXPECT_EQ(services().statsStore.getStat("equationsCorrect"), 0);
    seconds(0.3);
    shot("progress_damaged_stats_toast");
}

} // namespace
} // namespace numbleap
