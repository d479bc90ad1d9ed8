/*
 * Steps the level's timers by hand through a scene tree and checks the text they show, the times
 * they report and when a countdown ends the run. The two helpers build a stopwatch or a countdown
 * and collect what it signals in the shared lists, which the tests read back. A countdown takes
 * its allowance from the level route and the time already used from the level store, so both have
 * to be in place before start().
 */
#include "LevelWidgetsFixture.h"
#include "screens/level/CountdownTimer.h"
#include "screens/level/QuestionTimer.h"
#include "screens/level/Stopwatch.h"

#include <string>
#include <vector>

namespace numbleap::test {
namespace {

constexpr Color RED{255, 0, 0, 255};

class LevelTimersTest : public LevelWidgetsFixture {
protected:
    // Built directly and not through show(), because a Stopwatch is constructed from
    // services().functions and not from the services as a whole.
    Stopwatch& showStopwatch() {
        auto& stopwatch = tree().root().emplace<Stopwatch>(services().functions);
        stopwatch.text_changed.connect(stopwatch,
                                       [this](double seconds) { reports.push_back(seconds); });
        return stopwatch;
    }

    CountdownTimer& showCountdown() {
        auto& timer = show<CountdownTimer>();
        // The signal carries the time used, not the time left: with 60 seconds allowed and 10 left
        // it passes 50.
        timer.update_text.connect(timer, [this](double used) { reports.push_back(used); });
        level().Level_showMessage.connect(
            timer, [this](const std::string& message) { messages.push_back(message); });
        return timer;
    }

    std::vector<double> reports;
    std::vector<std::string> messages;
};

TEST_F(LevelTimersTest, TheStopwatchShowsAndReportsOnceAtEachWholeSecond) {
    Stopwatch& stopwatch = showStopwatch();
    EXPECT_EQ(stopwatch.text(), "00:00");
    stopwatch.setElapsedTime(59.98);
    EXPECT_EQ(stopwatch.text(), "00:59");
    stopwatch.start();
    // 59.98 + 0.03 = 60.01 crosses a whole second and gives one report, with the exact time and
    // not 60. The next 0.49 ends at 60.5, inside the same second, and must give none.
    tree().step(0.03);
    EXPECT_EQ(stopwatch.text(), "01:00");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0], 60.01, 1e-9);
    tree().step(0.49);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(stopwatch.text(), "01:00");

    // Given 37.2 seconds it shows 00:37 at once and next reports just past 38.
    reports.clear();
    stopwatch.setElapsedTime(37.2);
    EXPECT_EQ(stopwatch.text(), "00:37");
    EXPECT_TRUE(reports.empty());
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GE(reports[0], 38);
    EXPECT_LT(reports[0], 38 + STEP);
    EXPECT_EQ(stopwatch.text(), "00:38");

    // Stopped, it keeps its time; resumed, it goes on from there.
    stopwatch.stop();
    tree().step(5);
    const double kept = stopwatch.getElapsedTime();
    stopwatch.resume();
    tree().step(1);
    EXPECT_DOUBLE_EQ(stopwatch.getElapsedTime(), kept + 1);
}

TEST_F(LevelTimersTest, ACountdownGoesOnFromTheTimeUsedTurnsRedAndEndsTheRun) {
    enter("countdown", 1, {{"difficulty", "easy"}, {"time allowed", 60}});
    level().setElapsedTime(50);
    CountdownTimer& timer = showCountdown();
    timer.start();
    EXPECT_EQ(timer.getStartingTime(), 60);
    EXPECT_DOUBLE_EQ(timer.getTimeLeft(), 10);
    // One frame leaves 10 - 1/60 = 9.983 seconds, shown as 00:09.9.
    frame();
    EXPECT_EQ(timer.text(), "00:09.9");
    EXPECT_EQ(timer.fontColor(), WHITE);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0], 50 + STEP, 1e-9);

    // Red from the frame that passes 5 seconds.
    while (timer.getTimeLeft() > 5 + 1e-9) {
        // The 1e-9 in the condition keeps rounding gathered over some 300 frames from asking for
        // one more white frame at what is really 5 seconds.
        EXPECT_EQ(timer.fontColor(), WHITE) << timer.text();
        frame();
    }
    EXPECT_EQ(timer.fontColor(), RED);

    // 00:00.0 shows with its report while a little time is left; the run ends on the frame that
    // finds the time gone and the text unchanged, without a report.
    while (timer.text() != "00:00.0") {
        frame();
    }
    EXPECT_GT(timer.getTimeLeft(), 0);
    EXPECT_NEAR(reports.back(), 60 - timer.getTimeLeft(), 1e-9);
    while (timer.getTimeLeft() > 0) {
        ASSERT_TRUE(messages.empty()) << timer.getTimeLeft();
        frame();
    }
    // Ten more frames must neither add to this count nor repeat the message.
    const std::size_t reported = reports.size();
    EXPECT_EQ(messages, std::vector<std::string>{"timeout"});
    EXPECT_TRUE(level().getFailed());
    EXPECT_FALSE(timer.isTicking());
    frames(10);
    EXPECT_EQ(reports.size(), reported);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(LevelTimersTest, TheTenthsOfTheCountdownAreCutNotRounded) {
    enter("countdown", 1, {{"difficulty", "easy"}, {"time allowed", 5}});
    CountdownTimer& timer = showCountdown();
    timer.start();
    // 4.99 seconds are left, which rounding would show as 5.0.
    tree().step(0.01);
    EXPECT_EQ(timer.text(), "00:04.9");
}

TEST_F(LevelTimersTest, TheCountdownTurnsRedOnReachingFiveSecondsEvenWhenItsTextStays) {
    // 5.125 and 0.0625 are exact in binary, so two steps land on exactly 5. At 5.0625 the text is
    // already 00:05.0 but still white, so the colour has to follow the time left and not a change
    // of text.
    enter("countdown", 1, {{"difficulty", "easy"}, {"time allowed", 5.125}});
    CountdownTimer& timer = showCountdown();
    timer.start();
    tree().step(0.0625);
    EXPECT_EQ(timer.text(), "00:05.0");
    EXPECT_EQ(timer.fontColor(), WHITE);
    tree().step(0.0625);
    EXPECT_EQ(timer.getTimeLeft(), 5);
    EXPECT_EQ(timer.text(), "00:05.0");
    EXPECT_EQ(timer.fontColor(), RED);
}

TEST_F(LevelTimersTest, ACountdownStartedWithLittleOrNoTimeLeft) {
    enter("countdown", 1, {{"difficulty", "easy"}, {"time allowed", 60}});
    // 60 - 55.5 leaves 4.5 seconds, so start() itself has to set the red, before any frame.
    level().setElapsedTime(55.5);
    CountdownTimer& timer = showCountdown();
    timer.start();
    EXPECT_EQ(timer.fontColor(), RED);

    // The time used up already: 00:00.0 on the first frame, the end of the run on the next.
    level().setElapsedTime(75);
    // Back to white, so that the red seen below must come from the second start().
    timer.setFont(WHITE);
    timer.start();
    EXPECT_EQ(timer.fontColor(), RED);
    // 60 - 75 would be -15, but the time left stops at 0.
    EXPECT_EQ(timer.getTimeLeft(), 0);
    frame();
    EXPECT_EQ(timer.text(), "00:00.0");
    EXPECT_TRUE(messages.empty());
    frame();
    EXPECT_EQ(messages, std::vector<std::string>{"timeout"});
}

TEST_F(LevelTimersTest, GauntletAllowancesFollowTheSpeedAndTheEquation) {
    // 9 * 4 has the difficulty 20.
    struct Case {
        const char* speed;
        double seconds;
    };
    // The expected seconds are the difficulty 20 times 0.5, 1.2, 1, 0.85 and 0.7, in the order
    // listed. They are all above 5, so each timer starts white.
    for (const Case& test : {Case{"lightning", 10}, Case{"sluggish", 24}, Case{"relaxed", 20},
                             Case{"normal", 17}, Case{"brisk", 14}}) {
        enter("gauntlet", 1, {{"difficulty", "easy"}, {"speed", test.speed}});
        level().setEquations({{9, "*", 4, "=", 36}});
        CountdownTimer& timer = showCountdown();
        timer.start();
        EXPECT_NEAR(timer.getTimeLeft(), test.seconds, 1e-9) << test.speed;
        EXPECT_EQ(timer.fontColor(), WHITE);
        timer.discard();
    }
    // "time allowed" comes first when a route has both.
    EXPECT_EQ(show<CountdownTimer>().getStartingTime({{"time allowed", 180}, {"speed", "brisk"}}),
              180);
}

TEST_F(LevelTimersTest, AGauntletTimerStopsWithoutAReportOnceTheRunHasFailed) {
    enter("gauntlet", 1, {{"difficulty", "easy"}, {"speed", "relaxed"}});
    CountdownTimer& timer = showCountdown();
    timer.start();
    frames(3);
    // Taken before the failure, to compare with the frame after it: a run that has already failed
    // gets no further report and no "timeout".
    const std::size_t reported = reports.size();
    const std::string shown = timer.text();
    level().setFailed(true);
    frame();
    EXPECT_FALSE(timer.isTicking());
    EXPECT_EQ(reports.size(), reported);
    EXPECT_EQ(timer.text(), shown);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LevelTimersTest, TheQuestionTimerGivesTheTimeOfEachAnswer) {
    // Nothing starts this timer; it counts from when it is put in the tree. Each answer returns
    // the time since the last one and sets the count back to 0, so the second gives 1.5 + 2 = 3.5
    // and not 5.5.
    auto& timer = tree().root().emplace<QuestionTimer>();
    tree().step(2);
    EXPECT_DOUBLE_EQ(timer.handleEquationSolved(), 2);
    tree().step(1.5);
    tree().step(2);
    EXPECT_DOUBLE_EQ(timer.handleEquationSolved(), 3.5);
    EXPECT_EQ(timer.time(), 0);
}

} // namespace
} // namespace numbleap::test
