/*
 * Plays the countdown, gauntlet and sudden death modes and checks points, streaks, failure,
 * records, wheel changes and targets. A test enters a level by number and mode, answers through
 * the fixture or writes values straight into the persisted record, then compares the level's
 * getters, the recorded events and the saved JSON file. takeEvents hands over what has gathered
 * since it was last called, so it is called right before an action whose events must be seen
 * alone. Several tests depend on event order, because subscribers run in the middle of an update.
 */
#include "LevelFixture.h"
#include "puzzle/EquationCheck.h"

#include <algorithm>
#include <set>

namespace numbleap::test {
namespace {

class ArcadeRun : public LevelFixture {
protected:
    bool has(const std::vector<std::string>& list, const std::string& event) {
        return std::find(list.begin(), list.end(), event) != list.end();
    }
    // An event that is absent gets the position list.size(), so a less-than check fails when the
    // event expected first is missing.
    std::ptrdiff_t positionOf(const std::vector<std::string>& list, const std::string& event) {
        return std::find(list.begin(), list.end(), event) - list.begin();
    }
};

TEST_F(ArcadeRun, TheFirstEntrySavesTheWheelBeforeItsFirstEquation) {
    enter(2, "gauntlet");
    EXPECT_EQ(level.getEquations().size(), 1u);
    EXPECT_EQ(equationFault(level.getEquations()[0], level.getNumbers()), "");
    // The file was written while the equation list was still empty, so it holds the wheel while
    // memory is already one equation ahead.
    const Json onDisk = saved("gauntlet.json")["2"];
    EXPECT_EQ(onDisk["numbers"], level.getNumbers());
    EXPECT_EQ(onDisk["equations"], Json::array());
}

TEST_F(ArcadeRun, RightAnswersEarnPointsWithTheStreakFromBeforeAndAddAnEquation) {
    for (const char* mode : {"countdown", "gauntlet", "suddenDeath"}) {
        SCOPED_TRACE(mode);
        enter(20, mode);
        // The award depends on the streak, so it is set by hand. The expected award uses the value
        // from before the answer, 0 here and 6 in the second round.
        global.currentStreak = 0;
        // Taken before the answer, because answerRight makes another equation the current one.
        const Json first = level.getCurrentEquation();
        answerRight();
        EXPECT_EQ(level.getPoints(), functions.calculateGemsAward(first, 0));
        ASSERT_EQ(level.getEquations().size(), 2u);
        EXPECT_EQ(level.getEquations()[0], first);
        EXPECT_EQ(level.getCurrentEquationIndex(), 1);
        EXPECT_EQ(level.getHints(), Json::object());

        global.currentStreak = 6;
        const Json second = level.getCurrentEquation();
        const std::int64_t before = level.getPoints();
        answerRight();
        EXPECT_EQ(level.getPoints(), before + functions.calculateGemsAward(second, 6));
        const Json onDisk = saved(std::string(mode) + ".json")["20"];
        EXPECT_EQ(onDisk["points"], level.getPoints());
        // Two answers leave two solved equations and one new open one, 3 in all. An equation is
        // still waiting, so the level does not count as complete.
        EXPECT_EQ(onDisk["equations"].size(), 3u);
        EXPECT_EQ(onDisk["solvedEquations"].size(), 2u);
        EXPECT_FALSE(level.isLevelComplete());
    }
}

TEST_F(ArcadeRun, AWrongAnswerCostsTheStreakAndInSuddenDeathAndGauntletTheRun) {
    // The number in "resetStreak 4" is the streak that was lost, not the new value. A mode that
    // ends the run sends its message before the streak is reset.
    const struct {
        const char* mode;
        std::vector<std::string> events;
        bool failed;
    } cases[] = {
        {"countdown", {"resetStreak 4", "badGuess true"}, false},
        {"gauntlet", {"showMessage die", "resetStreak 4", "badGuess true"}, true},
        {"suddenDeath", {"showMessage die", "resetStreak 4", "badGuess true"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        enter(1, c.mode);
        answerRight();
        const std::int64_t points = level.getPoints();
        global.currentStreak = 4;
        const Json equations = level.getEquations();
        // The wrong answer is chosen before the events are drained, so the list taken after the
        // swipe holds the swipe's events alone.
        const std::vector<std::int64_t> wrong = wrongAnswer();
        takeEvents();
        swipe(wrong);
        std::vector<std::string> events = takeEvents();
        // The selection's own changes come first.
        events.erase(std::remove(events.begin(), events.end(), "selectionChanged"), events.end());
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(global.currentStreak, 0);
        EXPECT_EQ(level.getFailed(), c.failed);
        EXPECT_EQ(level.getEquations(), equations);
        EXPECT_EQ(level.getPoints(), points);
        // Countdown goes on after a wrong answer, so its record stays 0. In the other two modes
        // the failure turns the points of the run into the record.
        EXPECT_EQ(level.getRecord(), c.failed ? static_cast<double>(points) : 0.0);
        EXPECT_EQ(saved(std::string(c.mode) + ".json")["1"]["failed"], c.failed);
    }
}

TEST_F(ArcadeRun, TheOverlayOfAnEndedRunSeesTheRecordFromBeforeIt) {
    enter(4, "suddenDeath");
    level.setRecord(90);
    level.getPersistedState()["points"] = 120;
    std::vector<Json> seen;
    // The handler reads the level while the message is being delivered, which is how the test sees
    // the state an overlay would show.
    level.Level_showMessage.connect(level, [this, &seen](const std::string& message) {
        seen.push_back({message, level.getFailed(), level.getRecord()});
    });
    level.suddenlyDie();
    // During the message the run is not yet marked as failed and the record is still 90.
    // Afterwards the 120 points replace it.
    EXPECT_EQ(seen, (std::vector<Json>{{"die", false, 90}}));
    EXPECT_EQ(level.getRecord(), 120);
    EXPECT_EQ(saved("suddenDeath.json")["4"]["record"], 120);

    // The handler is still connected, so this run adds to the same list. Countdown reports
    // "timeout" instead of "die", and 120 points leave the better record of 150 alone.
    enter(5, "countdown");
    level.setRecord(150);
    level.getPersistedState()["points"] = 120;
    level.suddenlyDie();
    EXPECT_EQ(seen.back(), (Json{"timeout", false, 150}));
    EXPECT_EQ(level.getRecord(), 150);
}

TEST_F(ArcadeRun, NoSaveOfARunningRunChangesTheRecord) {
    enter(6, "countdown");
    level.setRecord(30);
    level.getPersistedState()["points"] = 400;
    level.setElapsedTime(12.3);
    // The 400 points would beat the record of 30, yet neither value of the completed flag lets a
    // save take them. The record moves when the run ends.
    level.saveLevel(true);
    level.saveLevel(false);
    EXPECT_EQ(level.getRecord(), 30);
    EXPECT_EQ(saved("countdown.json")["6"]["record"], 30);
}

TEST_F(ArcadeRun, AFailedRunIsReplacedByANewOneThatKeepsTheRecord) {
    enter(7, "gauntlet");
    answerRight();
    const std::int64_t points = level.getPoints();
    answerWrong();
    ASSERT_TRUE(level.getFailed());
    history.back();

    enter(7, "gauntlet");
    EXPECT_FALSE(level.getFailed());
    EXPECT_EQ(level.getPoints(), 0);
    EXPECT_EQ(level.getEquations().size(), 1u);
    EXPECT_EQ(level.getSolvedEquations(), Json::object());
    EXPECT_EQ(level.getRecord(), points);

    // A run left before its end goes on where it was.
    answerRight();
    // A copy, so that the comparison after the return is with the run as it was when it was left.
    const Json run = level.getPersistedState();
    history.back();
    enter(7, "gauntlet");
    EXPECT_EQ(level.getPersistedState(), run);
}

TEST_F(ArcadeRun, EveryTenthSolvedEquationBringsANewWheelBeforeItIsAnnounced) {
    enter(3, "countdown");
    std::vector<Json> wheels = {level.getNumbers()};
    // Of 21 answers the 10th and the 20th renew the wheel, which gives 3 wheels with the first
    // one. The 21st shows that the last wheel then stays.
    for (int answer = 1; answer <= 21; ++answer) {
        answerRight();
        const std::vector<std::string> events = takeEvents();
        const bool renewed = answer % 10 == 0;
        EXPECT_EQ(has(events, "resetWheel"), renewed) << answer;
        if (renewed) {
            // equationSolved carries an index that starts at 0, so the 10th answer is announced as
            // "equationSolved 9".
            EXPECT_LT(positionOf(events, "resetWheel"),
                      positionOf(events, "equationSolved " + std::to_string(answer - 1)));
            wheels.push_back(level.getNumbers());
            // The next equation comes from the new wheel.
            EXPECT_EQ(equationFault(level.getCurrentEquation(), level.getNumbers()), "");
        } else {
            EXPECT_EQ(level.getNumbers(), wheels.back()) << answer;
        }
    }
    EXPECT_EQ(wheels.size(), 3u);
    EXPECT_EQ(saved("countdown.json")["3"]["numbers"], wheels.back());
}

TEST_F(ArcadeRun, ReachingTheTargetCompletesTheLevelOnceARun) {
    // A "moderate" profile's target for sudden death level 3 is 180.
    enter(3, "suddenDeath");
    // The level completes when the points were below 180 and the award brings them to 180 or more:
    // 175 + 5 just reaches it, while 190 + 20 and 180 + 0 start at or past the target.
    const struct {
        std::int64_t before;
        std::int64_t award;
        bool completes;
    } cases[] = {
        {170, 20, true}, {190, 20, false}, {175, 5, true}, {180, 0, false}, {0, 40, false}};
    for (const auto& c : cases) {
        // Cleared for each case, or a completion from an earlier case would still be counted in
        // the check below.
        profiles.getCurrentProfile()["modes"]["suddenDeath"]["levelCompleted"] = 0;
        level.getPersistedState()["points"] = c.before;
        takeEvents();
        level.updateLevelPoints(c.award);
        EXPECT_EQ(level.getPoints(), c.before + c.award);
        EXPECT_EQ(has(takeEvents(), "showMessage win_initial"), c.completes) << c.before;
        EXPECT_EQ(profiles.getModeLevelCompleted("suddenDeath"), c.completes ? 3 : 0);
        // This looks at the total alone, so it holds for 190 + 20 too, where nothing is announced.
        EXPECT_EQ(level.isModeWon(), c.before + c.award >= 180);
    }
    // A record without points counts as 0, so an award of 7 gives 7.
    level.getPersistedState().erase("points");
    level.updateLevelPoints(7);
    EXPECT_EQ(level.getPersistedState()["points"], 7);

    // Through answers: the award that crosses the target announces it before the answer.
    level.getPersistedState()["points"] = 179;
    takeEvents();
    answerRight();
    const std::vector<std::string> events = takeEvents();
    EXPECT_LT(positionOf(events, "showMessage win_initial"),
              positionOf(events, "equationSolved 0"));
    answerRight();
    EXPECT_FALSE(has(takeEvents(), "showMessage win_initial"));
}

// An arcade equation avoids the skeletons of the five equations before it, and only those.
TEST_F(ArcadeRun, NewEquationsAvoidTheFiveBeforeThem) {
    // With addition alone and two operands, the wheel 1, 2, 3 can give only the skeletons +=3, +=4
    // and +=5, so the result can be listed in full.
    difficultyData.presets["P"]["availableOps"] = {{"+", 100}};
    difficultyData.presets["P"]["operandCount"] = {{"2", 100}};
    const auto skeletonsOfNewEquations = [this](const std::string& mode) {
        enter(1, mode);
        // Sums of two of 1, 2, 3 are 3, 4 or 5: the oldest sum is 5, the five after it 3.
        Json equations = {{"2", "+", "3", "=", "5"}};
        // The keys are equation indexes. All six equations are solved, so the new one would be the
        // seventh and the five before it are indexes 1 to 5.
        Json solved = {{"0", {2, 3}}};
        for (int i = 1; i <= 5; ++i) {
            equations.push_back({"1", "+", "2", "=", "3"});
            solved[std::to_string(i)] = {1, 2};
        }
        level.setNumbers({1, 2, 3});
        level.setSolvedEquations(solved);
        std::set<std::string> skeletons;
        for (int round = 0; round < 30; ++round) {
            // Each round starts from the same six equations, which keeps the window the same, and
            // thirty rounds give both permitted skeletons ample chance to turn up.
            level.setEquations(equations);
            skeletons.insert(eg.stripEquation(level.generateEquation()));
        }
        return skeletons;
    };
    // The oldest sum lies outside the window, so it may come again; the five sums of 3 may not.
    EXPECT_EQ(skeletonsOfNewEquations("countdown"), (std::set<std::string>{"+=4", "+=5"}));
}

} // namespace
} // namespace numbleap::test
