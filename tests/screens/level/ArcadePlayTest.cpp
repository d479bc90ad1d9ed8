/*
 * Plays the three arcade modes from the first answer to the end of the run, each on level 1 with
 * its own way of losing: the whole time used up, one equation's time used up, or a wrong value.
 * Answers are dragged as a player would drag them, then the overlay on screen is compared with the
 * record written to the mode's file. Points are read at chosen moments during play, because the
 * later checks rest on what had been scored by then.
 */
#include "LevelPlayFixture.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/level/CountdownTimer.h"
#include "screens/level/Encouragement.h"
#include "screens/level/Stopwatch.h"
#include "screens/widgets/ButtonWrapper.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap::test {
namespace {

class ArcadePlayTest : public LevelPlayFixture {
protected:
    // Each mode has a file of its own, with records keyed by level; \"1\" is the level these runs
    // start at.
    Json savedRecord(const char* mode) {
        return savedFile(services().database.namedFilePath(mode))["1"];
    }
    // Right answers until the overlay opens or the tries run out.
    int answerUntilTheOverlayOpens(int tries) {
        int answered = 0;
        // The overlay is looked at before each drag, so no answer is dragged onto an open one.
        // Running out of tries returns normally, and the caller has to check which of the two
        // happened.
        while (answered < tries && !screen().completionOverlay().visible()) {
            dragAnswer();
            ++answered;
            frames(2);
        }
        return answered;
    }
};

TEST_F(ArcadePlayTest, ACountdownRunEndsWhenItsTimeIsUp) {
    startReturningPlayerAt(
        {{"level", 1}, {"mode", "countdown"}, {"settings", {{"time allowed", 8}}}});
    LevelScreen& run = screen();
    EXPECT_EQ(run.title().text(), "Countdown - 1");
    EXPECT_TRUE(run.countdownTimer().visible());
    EXPECT_FALSE(run.stopwatch().visible());
    dragAnswer();
    // No further answer is given in this run, so the same points must appear on the overlay, in
    // the file and as the record after RETRY.
    const std::int64_t points = level().getPoints();
    EXPECT_GT(points, 0);
    settledShot("countdown-1-playing", 0.8);
    // Stops at the first frame with four seconds or less to go, when the digits must already be
    // red; the 4.5 seconds waited further down then outlast the rest.
    while (run.countdownTimer().getTimeLeft() > 4) {
        frames(1);
    }
    EXPECT_EQ(run.countdownTimer().fontColor(), (Color{255, 0, 0, 255}));
    shot("countdown-2-last-seconds");

    seconds(4.5);
    CompletionOverlay& overlay = run.completionOverlay();
    ASSERT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.heading().text(), "TIME'S UP!");
    EXPECT_EQ(overlay.mainButton().buttonText(), "RETRY");
    EXPECT_EQ(overlay.scoreText().text(), std::to_string(points));
    settledShot("countdown-3-times-up", 0.4);
    const Json saved = savedRecord("countdown");
    EXPECT_EQ(saved["failed"], true);
    EXPECT_EQ(wholeOf(saved["record"]), points);
    // The whole allowance of 8 seconds is saved as elapsed, give or take a few frames.
    EXPECT_NEAR(realOf(saved["elapsedTime"]), 8, 0.11);

    // RETRY: a new run, the record kept.
    tapOn(overlay.mainButton());
    seconds(0.3);
    // Only the solved count is compared, as the number after the slash is not this test's concern.
    EXPECT_EQ(screen().progressLabel().text().substr(0, 4), "0 / ");
    EXPECT_FALSE(level().getFailed());
    EXPECT_EQ(wholeOf(level().getRecord()), points);
}

TEST_F(ArcadePlayTest, AGauntletRunReachesItsTargetGoesOnAndEndsWhenAnEquationsTimeRunsOut) {
    startReturningPlayerAt(
        {{"level", 1}, {"mode", "gauntlet"}, {"settings", {{"speed", "sluggish"}}}});
    LevelScreen& run = screen();
    EXPECT_TRUE(run.gauntletTimer().visible());
    EXPECT_TRUE(run.gauntletTimer().isTicking());
    const int answered = answerUntilTheOverlayOpens(30);
    CompletionOverlay& overlay = run.completionOverlay();
    ASSERT_TRUE(overlay.visible()) << answered << " answers";
    EXPECT_EQ(overlay.type(), "win_initial");
    EXPECT_EQ(overlay.heading().text(), "TARGET REACHED!");
    EXPECT_EQ(overlay.mainButton().buttonText(), "CONTINUE");
    EXPECT_EQ(overlay.mainButton().buttonIcon(), "arrow-right");
    // The level counts as completed as soon as the target is reached, although the same run is
    // later saved as failed.
    EXPECT_EQ(services().profileStore.getModeLevelCompleted("gauntlet"), 1);
    // Reaching the target does not end the run, so the timer goes on behind the overlay.
    EXPECT_TRUE(run.gauntletTimer().isTicking());
    settledShot("gauntlet-1-target-reached", 0.4);

    tapOn(overlay.mainButton());
    EXPECT_FALSE(overlay.visible());
    // Read after CONTINUE, so that the rise checked below can only come from the answer that
    // follows.
    const std::int64_t points = level().getPoints();
    // One more right answer in the same run, then the time of an equation runs out.
    dragAnswer();
    EXPECT_GT(level().getPoints(), points);
    settledShot("gauntlet-2-going-on", 0.3);
    // The limit of 3600 frames turns a timer that never runs out into a failed assertion instead
    // of an endless loop.
    for (int frame = 0; frame < 60 * 60 && !overlay.visible(); ++frame) {
        frames(1);
    }
    ASSERT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.heading().text(), "GAME OVER :(");
    EXPECT_EQ(overlay.scoreIcon().icon(), "gamepad");
    settledShot("gauntlet-3-game-over", 0.4);
    const Json saved = savedRecord("gauntlet");
    EXPECT_EQ(saved["failed"], true);
    // The record includes what was scored after the target, not just the points that reached it.
    EXPECT_EQ(wholeOf(saved["record"]), level().getPoints());
    EXPECT_EQ(realOf(saved["elapsedTime"]), 0);
}

TEST_F(ArcadePlayTest, ASuddenDeathRunEndsOnTheFirstWrongValue) {
    startReturningPlayerAt({{"level", 1}, {"mode", "suddenDeath"}});
    LevelScreen& run = screen();
    EXPECT_EQ(run.title().text(), "Sudden Death - 1");
    EXPECT_TRUE(run.stopwatch().visible());
    dragAnswer();
    seconds(1.2);
    // Taken before the wrong answer, so the saved record shows that the mistake neither added nor
    // took away points.
    const std::int64_t points = level().getPoints();
    // One right answer may already open the overlay; it has to be dismissed before the wheel can
    // be used again.
    if (run.completionOverlay().visible()) {
        tapOn(run.completionOverlay().mainButton());
    }
    dragAnswer(false);
    CompletionOverlay& overlay = run.completionOverlay();
    ASSERT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.heading().text(), "GAME OVER :(");
    EXPECT_FALSE(run.stopwatch().isTicking());
    EXPECT_TRUE(run.encouragement().isShown());
    settledShot("sudden-death-game-over", 0.4);
    const Json saved = savedRecord("suddenDeath");
    EXPECT_EQ(saved["failed"], true);
    EXPECT_EQ(wholeOf(saved["record"]), points);
    // Only the right answer is listed as solved; the wrong one that ended the run leaves no entry.
    EXPECT_EQ(saved["solvedEquations"].size(), 1u);
}

} // namespace
} // namespace numbleap::test
