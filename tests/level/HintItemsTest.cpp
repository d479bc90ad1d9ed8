/*
 * Checks the compass, map and gps items, used through profiles.useHint while a level is being
 * played. A use can change the inventory in memory and on disk, the streak, the level record and
 * the event list, and the tests compare these with each other. The fixture stocks the items and
 * connects the compass signal to the level, so that a revealed box reaches the level record. Tests
 * that need known operands put their own puzzle in place with enterWith.
 */
#include "LevelFixture.h"

#include <algorithm>

namespace numbleap::test {
namespace {

class HintItems : public LevelFixture {
protected:
    HintItems() {
        // The loop over the compass cases shares this stock and uses 1 + 2 + 3 = 6 of the 9, so no
        // refusal there comes from running out.
        profiles.getInventory() = {{"compass", 9}, {"map", 5}, {"gps", 5}};
        profiles.save();
        // What the level screen does with a revealed box.
        profiles.Profile_compassUsed.connect(level,
                                             [this](const std::string& number, std::int64_t index) {
                                                 level.setUsedHint(index, number);
                                                 level.saveLevel(false);
                                             });
    }

    std::int64_t owned(const char* item) { return wholeOf(profiles.getInventory()[item]); }
    // Reads the first profile in the file, so it matches owned only while that profile is the
    // current one.
    std::int64_t ownedOnDisk(const char* item) {
        return wholeOf(saved("profiles.json")[0]["inventory"][item]);
    }

    // The level must be entered first, because the persisted record belongs to the current route.
    // The events of this setup are drained at the end, so that a test starts with an empty list.
    void enterWith(Json equations, Json wheel) {
        enter(4);
        level.getPersistedState() = level.createEmptyLevel();
        level.setEquations(std::move(equations));
        level.setNumbers(std::move(wheel));
        level.saveLevel(false);
        takeEvents();
    }

    std::size_t count(const std::vector<std::string>& events, const std::string& event) {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }
};

TEST_F(HintItems, TheCompassNeverFillsTheLastOpenBox) {
    // The accepted count is one less than the number of operands: 3 + 4 * 2 = 11 has three, so two
    // uses reveal a box and the third is refused.
    const struct {
        Json equation;
        int accepted;
    } cases[] = {{{"3", "+", "4", "=", "7"}, 1},
                 {{"3", "+", "4", "*", "2", "=", "11"}, 2},
                 {{"3", "+", "4", "*", "2", "-", "1", "=", "10"}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation.dump());
        enterWith(Json::array({c.equation}), {3, 4, 2, 1});
        const std::int64_t before = owned("compass");
        for (int use = 0; use <= c.accepted; ++use) {
            // Set again for each use, because a refused compass resets the streak as well. That is
            // why one more "resetStreak 3" is expected than there are accepted uses.
            global.currentStreak = 3;
            global.toasts.clear();
            const bool used = profiles.useHint("compass");
            EXPECT_EQ(used, use < c.accepted) << use;
            EXPECT_EQ(global.currentStreak, 0);
            EXPECT_EQ(global.toasts.size(), used ? 0u : 1u);
        }
        EXPECT_EQ(global.toasts.front()["title"], "Sorry!");
        EXPECT_EQ(global.toasts.front()["desc"],
                  "You cannot use a compass to fill in the last box");
        EXPECT_EQ(owned("compass"), before - c.accepted);
        EXPECT_EQ(ownedOnDisk("compass"), before - c.accepted);
        const std::vector<std::string> events = takeEvents();
        EXPECT_EQ(count(events, "updateHintStats"), static_cast<std::size_t>(c.accepted));
        EXPECT_EQ(count(events, "resetStreak 3"), static_cast<std::size_t>(c.accepted + 1));

        // Each revealed box holds its operand, and stays revealed when the level is shown again.
        const Json hints = level.getHints();
        EXPECT_EQ(hints.size(), static_cast<std::size_t>(c.accepted));
        for (const auto& [position, number] : hints.items()) {
            // Operands stand at the even places of the token list: box 1 of 3 + 4 * 2 is token 2,
            // the 4.
            EXPECT_EQ(number, c.equation[static_cast<std::size_t>(2 * wholeValue(position))]);
        }
        history.reload();
        EXPECT_EQ(level.getHints(), hints);
        history.back();
    }
}

TEST_F(HintItems, TheMapReplacesTheCurrentEquation) {
    enter(6);
    answerRight();
    answerRight();
    const Json before = level.getEquations();
    ASSERT_EQ(before.size(), 5u);
    // Leaves a hint on the current equation, so that its removal by the map can be seen.
    profiles.useHint("compass");
    global.currentStreak = 2;
    takeEvents();
    EXPECT_TRUE(profiles.useHint("map"));
    const Json& after = level.getEquations();
    ASSERT_EQ(after.size(), 5u);
    // After two answers index 2 is current. The map drops that equation, the two behind it move up
    // to indexes 2 and 3, and the total stays 5.
    EXPECT_EQ(after[2], before[3]);
    EXPECT_EQ(after[3], before[4]);
    EXPECT_EQ(level.getCurrentEquation(), before[3]);
    EXPECT_EQ(level.getHints(), Json::object());
    EXPECT_EQ(owned("map"), 4);
    EXPECT_EQ(ownedOnDisk("map"), 4);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"resetStreak 2", "routeChanged /level",
                                                      "updateHintStats"}));

    enter(2, "countdown");
    answerRight();
    const std::int64_t points = level.getPoints();
    const Json solved = level.getSolvedEquations();
    const Json first = level.getEquations()[0];
    EXPECT_TRUE(profiles.useHint("map"));
    // The run has one solved and one open equation. Only the open one is exchanged, so the size
    // stays 2 and the points and solved answers remain.
    EXPECT_EQ(level.getEquations().size(), 2u);
    EXPECT_EQ(level.getEquations()[0], first);
    EXPECT_EQ(level.getPoints(), points);
    EXPECT_EQ(level.getSolvedEquations(), solved);
}

TEST_F(HintItems, TheGpsSolvesTheEquationBeforeItIsCounted) {
    // The level being played is the highest unlocked one, so completing it raises the value to 5.
    profiles.getCurrentProfile()["levelUnlocked"] = 4;
    enterWith({{"3", "+", "4", "=", "7"}, {"4", "*", "4", "-", "2", "=", "14"}}, {2, 4, 9, 3});
    std::vector<std::int64_t> gpsAtAnswer;
    level.Level_equationSolved.connect(level, [this, &gpsAtAnswer](const Json&) {
        gpsAtAnswer.push_back(owned("gps"));
        gpsAtAnswer.push_back(ownedOnDisk("gps"));
    });
    EXPECT_TRUE(profiles.useHint("gps"));
    EXPECT_EQ(level.getSolvedEquations()["0"], (Json{3, 4}));
    global.currentStreak = 5;
    EXPECT_TRUE(profiles.useHint("gps"));
    // The operand that stands twice is found at the same place twice.
    EXPECT_EQ(level.getSolvedEquations()["1"], (Json{4, 4, 2}));
    // Each answer adds a pair, memory then disk. The first answer still sees 5 and the second 4,
    // so an item is taken off after its answer has been announced.
    EXPECT_EQ(gpsAtAnswer, (std::vector<std::int64_t>{5, 5, 4, 4}));
    EXPECT_TRUE(level.isLevelComplete());
    EXPECT_EQ(profiles.getLevelUnlocked(), 5);
    EXPECT_EQ(owned("gps"), 3);
    EXPECT_EQ(ownedOnDisk("gps"), 3);
    const std::vector<std::string> events = takeEvents();
    EXPECT_EQ(count(events, "updateHintStats"), 2u);
    EXPECT_EQ(count(events, "resetStreak 5"), 1u);
    EXPECT_TRUE(level.state.selectedNumberDescriptors.empty());

    // Nothing is left to solve, so nothing is used.
    console::Capture capture;
    EXPECT_FALSE(profiles.useHint("gps"));
    EXPECT_EQ(owned("gps"), 3);
}

TEST_F(HintItems, TheGpsPlaysASuddenDeathRunWithoutRisk) {
    enter(9, "suddenDeath");
    for (int use = 0; use < 3; ++use) {
        EXPECT_TRUE(profiles.useHint("gps"));
    }
    // Each answer adds another equation, so the gps has something to solve every time.
    EXPECT_EQ(level.getSolvedEquations().size(), 3u);
    EXPECT_FALSE(level.getFailed());
    EXPECT_GT(level.getPoints(), 0);
}

TEST_F(HintItems, WithoutTheItemNothingHappens) {
    enter(4);
    profiles.getInventory()["gps"] = 0;
    global.currentStreak = 3;
    const Json record = level.getPersistedState();
    takeEvents();
    EXPECT_FALSE(profiles.useHint("gps"));
    // Five maps are in stock, so this is refused because of the capital letter in the name.
    EXPECT_FALSE(profiles.useHint("Map"));
    // Unlike the refused compass on the last box, these refusals leave the streak alone.
    EXPECT_EQ(global.currentStreak, 3);
    EXPECT_EQ(level.getPersistedState(), record);
    EXPECT_TRUE(takeEvents().empty());
}

} // namespace
} // namespace numbleap::test
