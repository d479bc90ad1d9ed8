/*
 * Checks the figures, percentages and pie of the statistics screen against numbers written
 * straight into the store, without playing a level. The constructor completes the profile and goes
 * to the route, a test fills the record with setStats(), and only then does it call show(),
 * because the screen reads its figures once. labels() and values() turn what is shown into plain
 * strings, so that a whole screen can be compared at a time.
 */
#include "screens/records/StatsScreen.h"

#include "../ScreenProbe.h"
#include "../level/LevelPlay.h"
#include "screens/records/StatBox.h"
#include "screens/widgets/Chart.h"
#include "screens/widgets/ChartPieDrawer.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace numbleap::test {
namespace {

class StatsScreenTest : public ::testing::Test, protected ScreenProbe {
protected:
    StatsScreenTest() {
        completeProfile(*services);
        services->history.assign("/stats");
    }

    // Writes through the reference into the current profile's own record. Keys that are not given
    // keep their earlier values, so a test that calls this repeatedly must set each figure it
    // relies on.
    void setStats(const Json& values) {
        Json& record = services->statsStore.getProfileStats();
        for (const auto& [key, value] : values.items()) {
            record[key] = value;
        }
    }
    static std::vector<std::string> labels(StatsScreen& screen) {
        std::vector<std::string> texts;
        for (Label* label : screen.chart().labels()) {
            texts.push_back(label->text());
        }
        return texts;
    }
    // A map, so that the comparison does not depend on the order of the boxes on the screen.
    static std::map<std::string, std::string> values(StatsScreen& screen) {
        std::map<std::string, std::string> shown;
        for (const char* name :
             {"averageTime", "total", "fastest", "averageStreak", "longestStreak", "gemsCurrent",
              "gemsEarned", "gemsSpent", "hintsUsed", "hintRate"}) {
            shown[name] = screen.box(name).value().text();
        }
        return shown;
    }
};

TEST_F(StatsScreenTest, ANewProfileShowsZerosAndAnEmptyPie) {
    auto& screen = show<StatsScreen>();
    for (const auto& [name, text] : values(screen)) {
        EXPECT_EQ(text, "0") << name;
    }
    EXPECT_EQ(labels(screen), (std::vector<std::string>{"0% Correct", "0% Incorrect"}));
    EXPECT_TRUE(screen.chart().pie().isEmpty());
    EXPECT_TRUE(screen.chart().pie().emptyLabel().isVisibleInTree());
}

TEST_F(StatsScreenTest, EveryBoxShowsItsFigureOfTheCurrentProfile) {
    setStats({{"averageEquationTime", 3.14159},
              {"averageStreak", 10.0 / 3},
              {"equationsCorrect", 9},
              {"equationsIncorrect", 3},
              {"fastestEquationTime", 1.5},
              {"gemsEarned", 500},
              {"gemsSpent", 350},
              {"hintsUsed", 3},
              {"longestStreak", 7.0}});
    auto& screen = show<StatsScreen>();
    // Some figures are derived: total is 9 + 3 = 12, the current gems are 500 - 350 = 150, and the
    // hint rate is 3 hints over 12 answers, 0.25. A whole number such as 7.0 is shown without a
    // fraction, while the average streak of 10/3 keeps six decimals.
    EXPECT_EQ(values(screen), (std::map<std::string, std::string>{{"averageTime", "3.14"},
                                                                  {"total", "12"},
                                                                  {"fastest", "1.5"},
                                                                  {"averageStreak", "3.333333"},
                                                                  {"longestStreak", "7"},
                                                                  {"gemsCurrent", "150"},
                                                                  {"gemsEarned", "500"},
                                                                  {"gemsSpent", "350"},
                                                                  {"hintsUsed", "3"},
                                                                  {"hintRate", "0.25"}}));
    EXPECT_EQ(labels(screen), (std::vector<std::string>{"75% Correct", "25% Incorrect"}));
    const Chart& chart = screen.chart();
    EXPECT_EQ(chart.ceiling, 9);
    // Nine of twelve answers are right, so their slice covers 0.75 * 360 = 270 degrees.
    EXPECT_EQ(screen.chart().pie().slices().at(0).angles.end, 270);
}

TEST_F(StatsScreenTest, TimesAreRoundedAtTwoDecimalsAndPercentagesToWholeNumbers) {
    struct Case {
        double averageTime;
        int right;
        int wrong;
        const char* shownTime;
        std::vector<std::string> labels;
    };
    // The two percentages are rounded separately: 1 of 8 is 12.5 and 7 of 8 is 87.5, both rounded
    // up, so 13 and 88 add up to 101. Times behave differently by their decimals: 9.996 becomes
    // "10.00" with its zeros, a whole 3 stays "3", and 0.125, an exact half in binary, goes up to
    // "0.13".
    const std::vector<Case> cases{
        {1.235, 2, 1, "1.24", {"67% Correct", "33% Incorrect"}},
        {9.996, 1, 7, "10.00", {"13% Correct", "88% Incorrect"}},
        {1.2049, 1, 1, "1.20", {"50% Correct", "50% Incorrect"}},
        {3, 5, 0, "3", {"100% Correct", "0% Incorrect"}},
        {0.125, 0, 4, "0.13", {"0% Correct", "100% Incorrect"}},
    };
    for (const Case& c : cases) {
        setStats({{"averageEquationTime", c.averageTime},
                  {"fastestEquationTime", c.averageTime},
                  {"equationsCorrect", c.right},
                  {"equationsIncorrect", c.wrong}});
        // A new screen for each case, since one already open would keep the figures of the case
        // before.
        auto& screen = show<StatsScreen>();
        EXPECT_EQ(screen.box("averageTime").value().text(), c.shownTime) << c.averageTime;
        EXPECT_EQ(screen.box("fastest").value().text(), c.shownTime) << c.averageTime;
        EXPECT_EQ(labels(screen), c.labels) << c.right << " right, " << c.wrong << " wrong";
    }
}

TEST_F(StatsScreenTest, TheFiguresAreTheCurrentProfilesAndReadOnce) {
    setStats({{"equationsCorrect", 4}, {"hintsUsed", 2}});
    auto& screen = show<StatsScreen>();
    EXPECT_EQ(screen.box("total").value().text(), "4");
    EXPECT_EQ(screen.box("hintRate").value().text(), "0.5");
    // The store counts another hint, but the open screen must stay at 2.
    services->statsStore.handleUpdateHintStats();
    EXPECT_EQ(screen.box("hintsUsed").value().text(), "2");

    services->profileStore.newProfile(
        Json{{"avatar", "dog"}, {"difficulty", "easy"}, {"created", "1/2/2026"}});
    // The fixture's profile has index 0 and the one just added index 1; its record is still empty.
    services->global.setCurrentProfile(1);
    auto& other = show<StatsScreen>();
    EXPECT_EQ(other.box("total").value().text(), "0");
    EXPECT_EQ(other.box("hintsUsed").value().text(), "0");
}

} // namespace
} // namespace numbleap::test
