/*
 * Checks the targets that ModeStore works out for arcade levels, and the table of what opens each
 * mode. For a target, a test sets the profile's difficulty and the route and then asks the store,
 * which gets the level of the route through RouteLevel. The route must therefore be assigned
 * before the question is put. Console output is captured to show that unknown names are reported
 * once and known ones not at all.
 */
#include "progression/ModeStore.h"

#include "ProgressionFixture.h"
#include "base/Console.h"
#include "progression/CurrentLevelSource.h"

#include <array>

namespace numbleap::test {
namespace {

// The level of the current route, as the level service gives it.
class RouteLevel : public CurrentLevelSource {
public:
    explicit RouteLevel(const History& history) : history_(history) {}
    std::int64_t getCurrentLevel() const override {
        return wholeOf(history_.currentRoute().get("level"));
    }

private:
    // A reference, so a route assigned later is seen at the next call, and the history must
    // outlive this object.
    const History& history_;
};

class ModeStoreTest : public ProgressionFixture {
protected:
    ModeStoreTest() {
        startAll();
        // routeLevel is declared after modes and does not exist yet when modes is constructed, so
        // it is handed over here.
        modes.start(routeLevel);
    }

    // The target of an arcade level as the level service asks for it, on that level's route.
    double targetOf(const char* difficulty, const char* mode, std::int64_t level) {
        // The difficulty and the route are not arguments of getPointsReq(), so both have to be in
        // place before the call.
        profiles.getCurrentProfile()["difficulty"] = difficulty;
        history.assign("/level", {{"level", level}, {"mode", mode}});
        return modes.getPointsReq(mode, level);
    }

    ModeStore modes{data, profiles, worlds};
    RouteLevel routeLevel{history};
};

// The order matters: targets in the table below are matched to these names by index.
constexpr std::array<const char*, 5> DIFFICULTIES = {"beginner", "easy", "moderate", "hard",
                                                     "insane"};

// In the gauntlet and Sudden Death the target grows with the level and doubles from one difficulty
// to the next. Level 7 gives 7 * 15 = 105 for beginner and 7 * 240 = 1680 for insane.
TEST_F(ModeStoreTest, TargetsFollowTheLevelAndTheDifficulty) {
    // Countdown level 9 worked through: the time allowed is 180, and 9 / 4 and 9 / 2 are cut to 2
    // and 4, which gives 182 and 184. Moderate adds the 9 itself, hard twice and insane four times
    // as much: 189, 198 and 216.
    const struct {
        const char* mode;
        std::int64_t level;
        std::array<double, 5> targets;
    } cases[] = {
        {"gauntlet", 1, {15, 30, 60, 120, 240}},
        {"suddenDeath", 1, {15, 30, 60, 120, 240}},
        {"gauntlet", 4, {60, 120, 240, 480, 960}},
        {"suddenDeath", 7, {105, 210, 420, 840, 1680}},
        // Countdown: the time allowed, plus the level divided by the multiplier; a whole
        // multiplier cuts the quotient toward zero.
        {"countdown", 1, {300, 300, 301, 302, 304}},
        {"countdown", 3, {300, 301, 303, 306, 312}},
        {"countdown", 4, {301, 302, 304, 308, 316}},
        {"countdown", 5, {301, 302, 305, 310, 320}},
        {"countdown", 8, {302, 304, 308, 316, 332}},
        {"countdown", 9, {182, 184, 189, 198, 216}},
        {"countdown", 15, {63, 67, 75, 90, 120}},
        {"countdown", 20, {65, 70, 80, 100, 140}},
    };
    console::Capture capture;
    for (const auto& c : cases) {
        for (std::size_t d = 0; d < DIFFICULTIES.size(); ++d) {
            EXPECT_EQ(targetOf(DIFFICULTIES[d], c.mode, c.level), c.targets[d])
                << c.mode << " " << c.level << " " << DIFFICULTIES[d];
        }
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ModeStoreTest, CountdownTakesTheTimeAllowedOfTheRoutesLevel) {
    targetOf("moderate", "countdown", 9);
    // The route is still countdown level 9. The answer is its 180 plus the 4 passed in, not the
    // 240 that the gauntlet gives for level 4 on its own route.
    EXPECT_EQ(modes.getPointsReq("gauntlet", 4), 184);
}

TEST_F(ModeStoreTest, AnUnknownDifficultyCountsAsModerateWithOneLine) {
    console::Capture capture;
    // The game still gets a usable target: 60 a level at moderate makes 120 for level 2.
    EXPECT_EQ(targetOf("", "suddenDeath", 2), 120);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(ModeStoreTest, TheModeTableNamesWhatOpensEachMode) {
    const Json& gauntlet = modes.getMode("gauntlet");
    EXPECT_EQ(gauntlet["levelCount"], 20);
    EXPECT_EQ(gauntlet["description"],
              "Complete Countdown/Sudden Death modes and Journey level 200 to unlock");
    // Requirements are data, a function name with the value it needs. The comparison covers their
    // order too.
    EXPECT_EQ(gauntlet["requirements"],
              (Json{{{"function", "journeyLevelCompleted"}, {"req", 200}},
                    {{"function", "countdownLevelCompleted"}, {"req", 15}},
                    {{"function", "suddenDeathLevelCompleted"}, {"req", 10}}}));
    // Special levels are keyed by the level as text, so the lookup takes "15" and not a number.
    EXPECT_EQ(gauntlet["levels"]["15"],
              (Json{{"description", "earn \"Equation Expert\" achievement"},
                    {"requirements",
                     {{{"function", "isAchievementAchieved"}, {"req", "Equation Expert"}}}}}));

    std::vector<std::string> order;
    std::size_t specialLevels = 0;
    for (const auto& [mode, entry] : modes.arcadeData.items()) {
        order.push_back(mode);
        EXPECT_FALSE(entry["levels"].contains("1")) << mode;
        for (const auto& [level, special] : entry["levels"].items()) {
            EXPECT_EQ(special["requirements"].size(), 1u) << mode << " " << level;
            ++specialLevels;
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"countdown", "gauntlet", "suddenDeath"}));
    // Three for countdown, four for the gauntlet and three for Sudden Death.
    EXPECT_EQ(specialLevels, 10u);
    EXPECT_EQ(modes.getMode("countdown")["levels"]["8"]["requirements"][0]["req"], 50);
    EXPECT_EQ(modes.getMode("suddenDeath")["requirements"][1]["req"], 10);

    // The journey is a mode but has no entry in the arcade table. Asking for it gives null and one
    // console line instead of an exception.
    console::Capture capture;
    EXPECT_TRUE(modes.getMode("journey").is_null());
    EXPECT_EQ(capture.lines().size(), 1u);
}

} // namespace
} // namespace numbleap::test
