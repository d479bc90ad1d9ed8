/*
 * Plays one answer, pauses, resumes, pauses again and restarts, comparing the screen and the saved
 * file along the way. Pausing removes the level's screen, and resuming or restarting builds
 * another, so the test asks for the screen again after each change instead of keeping a reference.
 */
#include "LevelPlayFixture.h"
#include "screens/level/HistoryButton.h"
#include "screens/level/Stopwatch.h"
#include "screens/menus/PauseScreen.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/RoundButton.h"
#include "ui/Label.h"

namespace numbleap::test {
namespace {

class PausePlayTest : public LevelPlayFixture {
protected:
    PauseScreen& pauseScreen() { return *findAll<PauseScreen>(tree().root()).at(0); }
    // Reads the file anew at each call; "0" is the entry of level 0.
    Json savedLevel() { return savedFile(level().getFileName())["0"]; }
};

TEST_F(PausePlayTest, APausedLevelResumesWhereItWasAndResetsToItsStart) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}});
    // Copied before anything is played, to show later that a restart keeps the same puzzle.
    const Json equations = level().getEquations();
    dragAnswer();
    seconds(2.2);
    tapOn(screen().pauseButton());
    seconds(0.1);
    ASSERT_EQ(findAll<PauseScreen>(tree().root()).size(), 1u);
    EXPECT_TRUE(findAll<LevelScreen>(tree().root()).empty());
    EXPECT_TRUE(pauseScreen().isLevelPause());
    EXPECT_TRUE(tree().paused());
    EXPECT_EQ(services().history.currentRoute().get("type"), "pauseLevel");
    const double played = realOf(savedLevel()["elapsedTime"]);
    EXPECT_GE(played, 2);
    settledShot("pause-1-paused", 0.4);

    // Resume: the level's screen is built again from its file.
    tapOn(pauseScreen().backButton());
    seconds(0.1);
    EXPECT_FALSE(tree().paused());
    LevelScreen& resumed = screen();
    EXPECT_EQ(resumed.historyButton().count().text(), "1");
    EXPECT_EQ(resumed.progressLabel().text(), "2 / " + std::to_string(equations.size()));
    // It goes on from the time stored, a few frames on.
    EXPECT_NEAR(resumed.stopwatch().getElapsedTime(), played + 0.1, 0.1);
    EXPECT_TRUE(resumed.stopwatch().isTicking());
    settledShot("pause-2-resumed", 0.4);

    // Restart: the same puzzle from its first equation, the time back at 0.
    tapOn(screen().pauseButton());
    seconds(0.1);
    tapOn(pauseScreen().resetButton());
    seconds(0.2);
    EXPECT_FALSE(tree().paused());
    EXPECT_EQ(services().history.currentRoute().path, "/level");
    LevelScreen& reset = screen();
    EXPECT_EQ(reset.historyButton().count().text(), "0");
    EXPECT_EQ(reset.progressLabel().text(), "1 / " + std::to_string(equations.size()));
    // About 0.2 seconds have passed since the tap, so a clock still holding the 2 seconds or more
    // from before would fail here.
    EXPECT_LT(reset.stopwatch().getElapsedTime(), 0.5);
    // Read after the restart, so it shows that the file went back to the start too and not just
    // the screen.
    const Json saved = savedLevel();
    EXPECT_TRUE(saved["solvedEquations"].empty());
    EXPECT_EQ(saved["equations"], equations);
    EXPECT_LT(realOf(saved["elapsedTime"]), 1);
    settledShot("pause-3-reset", 0.4);
}

} // namespace
} // namespace numbleap::test
