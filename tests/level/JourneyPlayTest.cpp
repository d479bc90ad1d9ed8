/*
 * Plays journey levels from entry to completion and checks re-entry, reset, the exchange of an
 * equation and the way to the next level. The record here is a time, so a lower value is better
 * and 0 stands for no record yet. Tests answer through the fixture and compare the level's getters
 * with the JSON file of the world, where records are keyed by level number. An answer is saved
 * first, then announced, and only after that do the record and the unlocked level change, so
 * subscribers still see the old values.
 */
#include "LevelFixture.h"

namespace numbleap::test {
namespace {

class JourneyPlay : public LevelFixture {};

TEST_F(JourneyPlay, AWholeLevelIsPlayedThroughItsAnswersAndOpensTheNextLevel) {
    // Level 12 is the highest unlocked level, so completing it opens 13. The time of 44 set below
    // beats the record of 50.
    profiles.getCurrentProfile()["levelUnlocked"] = 12;
    enter(12);
    const Json wheel = level.getNumbers();
    const Json equations = level.getEquations();
    ASSERT_EQ(equations.size(), 5u);
    level.getPersistedState()["record"] = 50;
    level.setElapsedTime(44);

    // What the equationSolved subscribers see, and what the file holds when they run.
    std::vector<Json> seen;
    level.Level_equationSolved.connect(level, [this, &seen](const Json& solved) {
        // The checks below read these by index: 2 is completion, 3 the record, 4 the number of
        // solved equations on disk and 5 the unlocked level.
        seen.push_back({solved["solvedEquationIndex"], solved["selectedNumbers"],
                        level.isLevelComplete(), level.getRecord(),
                        saved("forest.json")["12"]["solvedEquations"].size(),
                        profiles.getLevelUnlocked()});
    });
    for (std::size_t i = 0; i < equations.size(); ++i) {
        EXPECT_EQ(level.getCurrentEquationIndex(), static_cast<std::int64_t>(i));
        // Read before the answer, which moves the current equation on. The positions point into
        // the wheel and give the numbers that should be stored as solved.
        const std::vector<std::int64_t> positions = operandPositions();
        answerRight();
        Json chosen = Json::array();
        for (const std::int64_t position : positions) {
            chosen.push_back(wheel[static_cast<std::size_t>(position)]);
        }
        EXPECT_EQ(level.getSolvedEquations()[std::to_string(i)], chosen);
    }
    ASSERT_EQ(seen.size(), 5u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i][0], i);
        // At the fifth answer the level already counts as complete, while the record is still 50
        // and the unlocked level still 12.
        EXPECT_EQ(seen[i][2], i == 4) << i;
        EXPECT_EQ(seen[i][3], 50) << i;
        EXPECT_EQ(seen[i][4], i + 1) << i;
        EXPECT_EQ(seen[i][5], 12) << i;
    }
    EXPECT_TRUE(level.isLevelComplete());
    // Past the last equation the current one is an empty array.
    EXPECT_EQ(level.getCurrentEquation(), Json::array());
    EXPECT_EQ(level.getRecord(), 44);
    EXPECT_EQ(profiles.getLevelUnlocked(), 13);
    EXPECT_EQ(saved("forest.json")["12"]["record"], 44);
    EXPECT_EQ(saved("profiles.json")[0]["levelUnlocked"], 13);
    EXPECT_EQ(level.getNumbers(), wheel);
    EXPECT_EQ(level.getEquations(), equations);
}

TEST_F(JourneyPlay, ACompletedLevelIsEnteredAgainAsTheSamePuzzleWithItsRecord) {
    enter(3);
    const Json wheel = level.getNumbers();
    const Json equations = level.getEquations();
    level.setElapsedTime(30);
    while (!level.isLevelComplete()) {
        answerRight();
    }
    ASSERT_EQ(level.getRecord(), 30);
    history.assign("/journey/grassland");
    takeEvents();

    enter(3);
    // The reload runs inside the first change, so its event comes first.
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{"routeChanged /level", "routeChanged /level"}));
    // Entering a completed level clears its answers and time, but the wheel, the equations and the
    // record stay.
    EXPECT_EQ(level.getNumbers(), wheel);
    EXPECT_EQ(level.getEquations(), equations);
    EXPECT_EQ(level.getSolvedEquations(), Json::object());
    EXPECT_EQ(level.getElapsedTime(), 0);
    EXPECT_EQ(level.getRecord(), 30);
    const Json onDisk = saved("grassland.json")["3"];
    EXPECT_EQ(onDisk["solvedEquations"], Json::object());
    EXPECT_EQ(onDisk["record"], 30);

    // A slower completion keeps the faster record, a faster one replaces it.
    level.setElapsedTime(45);
    while (!level.isLevelComplete()) {
        answerRight();
    }
    EXPECT_EQ(level.getRecord(), 30);
    // Without the reset the level would still be complete and the loop below would not answer
    // anything.
    level.resetLevel();
    level.setElapsedTime(21.5);
    while (!level.isLevelComplete()) {
        answerRight();
    }
    EXPECT_EQ(saved("grassland.json")["3"]["record"], 21.5);
}

TEST_F(JourneyPlay, OnlyACompletedSaveTakesAFasterTime) {
    enter(5);
    // A record of 0 gives way to any completed time, such as 52.4. After that only a lower time
    // counts: 35 replaces 40 and 45 does not. Without the completed flag even 35 leaves the 40.
    const struct {
        double record;
        double time;
        bool completed;
        double expected;
    } cases[] = {{0, 52.4, true, 52.4},
                 {40, 35, true, 35},
                 {40, 45, true, 40},
                 {40, 35, false, 40},
                 {0, 52.4, false, 0}};
    for (const auto& c : cases) {
        level.setRecord(c.record);
        level.getPersistedState()["elapsedTime"] = c.time;
        level.saveLevel(c.completed);
        EXPECT_EQ(level.getRecord(), c.expected) << c.record << " " << c.time;
        EXPECT_EQ(saved("grassland.json")["5"]["record"], c.expected);
    }
}

TEST_F(JourneyPlay, AResetLevelIsTheSamePuzzleFromTheStart) {
    enter(7);
    const Json equations = level.getEquations();
    answerRight();
    // The hint, the time and the record are set so that the reset has something to clear and
    // something to keep.
    level.setUsedHint(1, "4");
    level.setElapsedTime(17);
    level.setRecord(60);
    level.resetLevel();
    const Json& record = level.getPersistedState();
    EXPECT_EQ(record["equations"], equations);
    EXPECT_EQ(record["solvedEquations"], Json::object());
    EXPECT_EQ(record["hints"], Json::object());
    EXPECT_EQ(record["elapsedTime"], 0);
    EXPECT_EQ(record["points"], 0);
    EXPECT_EQ(record["record"], 60);
    EXPECT_EQ(saved("grassland.json")["7"], record);
}

TEST_F(JourneyPlay, ANewEquationTakesThePlaceOfTheCurrentOneAtTheEnd) {
    enter(8);
    const Json before = level.getEquations();
    answerRight();
    answerRight();
    level.setUsedHint(0, "3");
    takeEvents();
    // Index 2 is current after two answers. It is dropped, the equations from indexes 3 and 4 move
    // up by one, and the new one goes to the end, so there are 5 again.
    level.newEquation();
    const Json& after = level.getEquations();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[3]);
    EXPECT_EQ(after[3], before[4]);
    EXPECT_EQ(level.getCurrentEquation(), before[3]);
    EXPECT_EQ(level.getHints(), Json::object());
    EXPECT_EQ(saved("grassland.json")["8"]["equations"], after);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"routeChanged /level"}));
}

TEST_F(JourneyPlay, NextLevelGoesOnWithinTheWorldThenToTheNextWorldsMap) {
    // Levels 9 and 29 are the last of their worlds, so they lead to the map of the next world,
    // while 5 and 398 go straight on to the next level.
    const struct {
        std::int64_t from;
        const char* path;
        Json data;
    } cases[] = {
        {5, "/level", {{"level", 6}, {"mode", "journey"}}},
        {9, "/journey/forest", Json::object()},
        {29, "/journey/lagoon", Json::object()},
        {398, "/level", {{"level", 399}, {"mode", "journey"}}},
        // After the last level of the last world there is no level 400 to ask for.
        {399, "/journey/ocean", Json::object()},
    };
    for (const auto& c : cases) {
        enter(c.from);
        const std::size_t depth = history.size();
        level.nextLevel();
        // The depth stays the same because nextLevel replaces the current history entry instead of
        // adding one.
        EXPECT_EQ(history.size(), depth) << c.from;
        EXPECT_EQ(history.currentRoute().path, c.path) << c.from;
        EXPECT_EQ(history.currentRoute().data, c.data) << c.from;
    }
}

TEST_F(JourneyPlay, TheLastJourneyLevelCompletesTheGame) {
    enter(398);
    EXPECT_FALSE(level.isGameComplete());
    // No equation is answered here, so the result follows from being at level 399 and not from
    // solving it.
    enter(399);
    EXPECT_TRUE(level.isGameComplete());
}

} // namespace
} // namespace numbleap::test
