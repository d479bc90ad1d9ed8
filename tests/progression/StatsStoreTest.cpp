/*
 * Checks the statistics that StatsStore gathers and keeps in stats.json, with one record for each
 * profile index. Answers, wrong guesses, hints, gem changes and streaks reach the store as events,
 * and the tests compare its records in memory with those in the file. A prepared file must be
 * written before start(), which loads and repairs it. Some tests start a second store beside the
 * first, and both then react to the same events.
 */
#include "ProgressionFixture.h"
#include "base/Console.h"
#include "platform/FileStore.h"

#include <fstream>
#include <limits>

namespace numbleap::test {
namespace {

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();

class StatsStoreTest : public ProgressionFixture {
protected:
    void writeStats(const std::string& text) { std::ofstream(dir / "stats.json") << text; }
    std::string savedText() {
        database.flush();
        return FileStore::readWhole(dir / "stats.json").value_or("");
    }
    // With no file savedText() gives an empty text, and parsing that throws, so this is for use
    // after something has been saved.
    Json savedStats() { return Json::parse(savedText()); }
    double stat(const char* key) { return realOf(stats.getStat(key)); }

    void start() {
        startAll();
        startProgress();
    }
    void streak(int length) {
        for (int i = 0; i < length; ++i) {
            global.incrementCurrentStreak();
        }
        // The reset ends the streak, so one call of this helper adds one to streaks and its length
        // to the mean.
        global.resetCurrentStreak();
    }
};

TEST_F(StatsStoreTest, WithoutAFileTheFirstEventWritesTheFirstRecord) {
    start();
    EXPECT_EQ(stats.getStat("equationsCorrect"), 0);
    ASSERT_EQ(stats.fileState.size(), 1u);
    EXPECT_EQ(stats.fileState[0], StatsStore::statsTemplate);
    // The record exists in memory from the start, but the file appears with the first event. The
    // text is compared exactly, so the order of the keys, the zeros without decimals and the
    // closing line break belong to the format.
    EXPECT_FALSE(std::filesystem::exists(dir / "stats.json"));

    profiles.updateGems(30);
    EXPECT_EQ(savedText(), "[{\"averageEquationTime\":0,\"averageStreak\":0,"
                           "\"equationsCorrect\":0,\"equationsIncorrect\":0,"
                           "\"fastestEquationTime\":0,\"gemsEarned\":30,\"gemsSpent\":0,"
                           "\"hintsUsed\":0,\"longestStreak\":0,\"profile\":0,\"streaks\":0}]\n");
}

TEST_F(StatsStoreTest, ASingleRecordOfAnOlderVersionBecomesProfileZerosListAtOnce) {
    // A bare object instead of a list. It becomes the one record of the list, its profile 3 is
    // replaced by 0 and missing counts start at 0. No event is emitted here, so the new file comes
    // from the start itself.
    writeStats(R"({"equationsCorrect":7,"gemsEarned":40,"profile":3})");
    start();
    ASSERT_EQ(stats.fileState.size(), 1u);
    EXPECT_EQ(stats.getStat("profile"), 0);
    EXPECT_EQ(stats.getStat("hintsUsed"), 0);
    EXPECT_EQ(stats.getStat("equationsCorrect"), 7);
    const Json saved = savedStats();
    ASSERT_TRUE(saved.is_array());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["profile"], 0);
    EXPECT_EQ(saved[0]["gemsEarned"], 40);
    EXPECT_EQ(saved[0]["streaks"], 0);
}

TEST_F(StatsStoreTest, OnlyTheCurrentProfilesRecordIsCompletedAtStart) {
    // The records stand in reverse, so that of the current profile 0 has to be found by its
    // profile field and not by its position. The other one keeps just the two keys it had.
    writeStats(R"([{"profile":1,"equationsCorrect":2},{"profile":0,"hintsUsed":4}])");
    start();
    const Json saved = savedStats();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], (Json{{"profile", 1}, {"equationsCorrect", 2}}));
    EXPECT_EQ(saved[1].size(), StatsStore::statsTemplate.size());
    EXPECT_EQ(saved[1]["hintsUsed"], 4);
}

TEST_F(StatsStoreTest, AnswerTimesGiveTheMeanAndTheFastest) {
    start();
    for (const double time : {4.0, 2.0, 3.0}) {
        equationStats.emit(time);
    }
    EXPECT_DOUBLE_EQ(stat("averageEquationTime"), 3.0);
    EXPECT_DOUBLE_EQ(stat("fastestEquationTime"), 2.0);
    EXPECT_EQ(stats.getStat("equationsCorrect"), 3);
    EXPECT_EQ(savedStats()[0]["equationsCorrect"], 3);

    // The mean goes on from the stored one: three answers at 3.0 and one at 0.5 make 9.5 over 4.
    equationStats.emit(0.5);
    EXPECT_DOUBLE_EQ(stat("averageEquationTime"), 9.5 / 4);
    EXPECT_DOUBLE_EQ(stat("fastestEquationTime"), 0.5);
}

TEST_F(StatsStoreTest, AnOldRecordWithoutAFastestTimeTakesTheNextOne) {
    // The record holds a count and a mean but no single times: 4 * 5 + 7 = 27, over 5 answers. A
    // fastest time that is absent or 0 has to mean none so far, or no real time could ever beat
    // it.
    writeStats(R"([{"profile":0,"equationsCorrect":4,"averageEquationTime":5}])");
    start();
    equationStats.emit(7.0);
    EXPECT_DOUBLE_EQ(stat("fastestEquationTime"), 7.0);
    EXPECT_DOUBLE_EQ(stat("averageEquationTime"), 27.0 / 5);
}

TEST_F(StatsStoreTest, OnlyRealGuessesCountAsWrongAnswers) {
    start();
    // With false the event is ignored altogether: it counts nothing and does not even create the
    // file.
    badGuess.emit(false);
    EXPECT_FALSE(std::filesystem::exists(dir / "stats.json"));
    badGuess.emit(true);
    badGuess.emit(true);
    EXPECT_EQ(stats.getStat("equationsIncorrect"), 2);
    EXPECT_EQ(savedStats()[0]["equationsIncorrect"], 2);
    equationStats.emit(1.0);
    // The total adds both kinds, one correct and two wrong.
    EXPECT_EQ(stats.getTotalEquations(), 3);
}

TEST_F(StatsStoreTest, GemsGoingDownAreSpentAndGoingUpEarned) {
    start();
    profiles.updateGems(400);
    profiles.updateGems(-350);
    profiles.updateGems(100);
    // Each direction has its own sum and both are kept positive: 400 + 100 earned, 350 spent.
    EXPECT_EQ(stats.getStat("gemsEarned"), 500);
    EXPECT_EQ(stats.getStat("gemsSpent"), 350);
    // Removing the file shows that a change of 0 still saves, while the sums stay as they were.
    std::filesystem::remove(dir / "stats.json");
    profiles.updateGems(0);
    EXPECT_EQ(savedStats()[0]["gemsEarned"], 500);
}

TEST_F(StatsStoreTest, HintsUsedAreCounted) {
    start();
    profiles.Profile_updateHintStats.emit();
    profiles.Profile_updateHintStats.emit();
    EXPECT_EQ(stats.getStat("hintsUsed"), 2);
    EXPECT_EQ(savedStats()[0]["hintsUsed"], 2);
}

TEST_F(StatsStoreTest, TheAverageStreakIsTheTrueMeanWhetherOrNotTheRecordWasReadBack) {
    start();
    streak(3);
    streak(4);
    EXPECT_DOUBLE_EQ(stat("averageStreak"), 3.5);
    EXPECT_EQ(stats.getStat("longestStreak"), 4);
    EXPECT_EQ(stats.getStat("streaks"), 2);

    test::TempDir otherDir;
    // This file describes a single streak of 3. After a streak of 4 the second store must reach
    // the same 3.5 as the one that saw both, so the mean has to be rebuilt from the stored count.
    std::ofstream(otherDir / "stats.json") << R"([{"profile":0,"streaks":1,"averageStreak":3,)"
                                              R"("longestStreak":3}])";
    Database otherDatabase(otherDir.path());
    StatsStore readBack(otherDatabase, global, profiles);
    // From here both stores hear the streaks; only readBack is examined below.
    readBack.start(badGuess, equationStats);
    streak(4);
    EXPECT_DOUBLE_EQ(realOf(readBack.getStat("averageStreak")), 3.5);
    EXPECT_EQ(readBack.getStat("longestStreak"), 4);
    // A shorter streak keeps the longest.
    streak(2);
    EXPECT_EQ(readBack.getStat("longestStreak"), 4);
    // Three streaks of 3, 4 and 2 add up to 9, which gives a mean of 3.
    EXPECT_DOUBLE_EQ(realOf(readBack.getStat("averageStreak")), 3.0);
}

TEST_F(StatsStoreTest, EachProfileKeepsItsOwnRecordByIndex) {
    start();
    badGuess.emit(true);
    global.setCurrentProfile(1);
    // Profile 1 has no record yet and reads as 0, not as the count of profile 0.
    EXPECT_EQ(stats.getStat("equationsIncorrect"), 0);
    streak(5);
    global.setCurrentProfile(0);
    EXPECT_EQ(stats.getStat("equationsIncorrect"), 1);
    EXPECT_EQ(stats.getStat("longestStreak"), 0);

    // The next run finds both records in the file.
    global.setCurrentProfile(1);
    // Profile 1 is current again before this store starts, so the 5 it reports was read from the
    // file; a new record would show 0.
    StatsStore nextRun(database, global, profiles);
    nextRun.start(badGuess, equationStats);
    EXPECT_EQ(nextRun.getStat("longestStreak"), 5);
    EXPECT_EQ(nextRun.fileState.size(), 2u);
}

// Values such as 1e30 lie far beyond the 64-bit limit of about 9.22e18. They are held at that
// limit, and the event that follows must neither wrap them round nor lower them.
TEST_F(StatsStoreTest, AbsurdCountsFromTheFileSaturateInsteadOfWrapping) {
    writeStats(R"([{"profile":0,"equationsCorrect":1e30,"equationsIncorrect":9.3e18,)"
               R"("gemsEarned":9.2233720368547e18,"gemsSpent":1e300,"hintsUsed":1e19,)"
               R"("streaks":-1,"averageStreak":7}])");
    start();
    equationStats.emit(1.0);
    badGuess.emit(true);
    profiles.updateGems(5000);
    profiles.updateGems(-5000);
    profiles.Profile_updateHintStats.emit();
    streak(4);
    EXPECT_EQ(stats.getStat("equationsCorrect"), MAX);
    EXPECT_EQ(stats.getStat("equationsIncorrect"), MAX);
    EXPECT_EQ(stats.getStat("gemsEarned"), MAX);
    EXPECT_EQ(stats.getStat("gemsSpent"), MAX);
    EXPECT_EQ(stats.getStat("hintsUsed"), MAX);
    // Both parts are at the limit already, so the sum has to be capped as well.
    EXPECT_EQ(stats.getTotalEquations(), MAX);
    // A negative count from the file starts again rather than dividing by zero.
    EXPECT_EQ(stats.getStat("streaks"), 1);
    // The saved mean of 7 is dropped together with its count, which leaves the new streak of 4 as
    // the whole mean.
    EXPECT_DOUBLE_EQ(stat("averageStreak"), 4.0);
}

TEST_F(StatsStoreTest, GemChangesAcrossTheWholeRangeSaturate) {
    start();
    // The distance between the two ends is 2^64 - 1, which does not fit a signed 64-bit number, so
    // a plain subtraction would overflow. The first call is a fall and counts as spent, the second
    // a rise and counts as earned.
    stats.handleGemsChanged(MAX, std::numeric_limits<std::int64_t>::min());
    stats.handleGemsChanged(std::numeric_limits<std::int64_t>::min(), MAX);
    EXPECT_EQ(stats.getStat("gemsSpent"), MAX);
    EXPECT_EQ(stats.getStat("gemsEarned"), MAX);
}

TEST_F(StatsStoreTest, ADamagedFileIsKeptAsideReportedOnceAndReplaced) {
    // Damage means text that does not parse as well as good JSON of the wrong shape. One number
    // among the records is enough to set the whole list aside.
    const struct {
        const char* name;
        const char* text;
    } damaged[] = {{"not JSON", "[{\"profile\":0,"},
                   {"a number", "12"},
                   {"a text", "\"stats\""},
                   {"a list of numbers", "[1,2]"},
                   {"a list with one record among numbers", "[{\"profile\":0},3]"}};
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.name);
        // A folder, database and Global for each case, so that no file or toast of one case shows
        // up in the next.
        TempDir folder;
        std::ofstream(folder / "stats.json") << file.text;
        History otherHistory;
        Database otherDatabase(folder.path());
        Global otherGlobal(otherHistory, otherDatabase, random, 7, nullptr);
        otherGlobal.start();
        // Counted after Global has started, so the check below sees just the toast that the store
        // adds.
        const std::size_t toastsBefore = otherGlobal.toasts.size();
        StatsStore damagedStats(otherDatabase, otherGlobal, profiles);
        console::Capture capture;
        damagedStats.start(badGuess, equationStats);

        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains("stats.json"));
        EXPECT_EQ(otherGlobal.toasts.size(), toastsBefore + 1);
        // Both files are read straight from the disk below, so pending writes have to be finished
        // first.
        otherDatabase.flush();
        // The damaged text must survive unchanged beside the new file, which is a proper list
        // again.
        EXPECT_EQ(FileStore::readWhole(folder / "stats.json.corrupt").value_or(""), file.text);
        ASSERT_EQ(damagedStats.fileState.size(), 1u);
        EXPECT_EQ(damagedStats.fileState[0], StatsStore::statsTemplate);
        EXPECT_TRUE(Json::parse(FileStore::readWhole(folder / "stats.json").value()).is_array());
    }
}

} // namespace
} // namespace numbleap::test
