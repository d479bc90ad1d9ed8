/*
 * Checks the weighted die and the small table helpers around it. A table maps keys to weights, and
 * a roll from 1 to the total picks a key by running sums. Each test builds a puzzle engine, whose
 * random source the die draws from, so a fixed seed repeats the same rolls. The exact test
 * predicts each roll from a copy of that source, while the statistical one only counts results.
 */
#include "PuzzleFixture.h"
#include "base/Console.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace numbleap {
namespace {

// The roll (1 to total) that the next rollDie over a table of that total will use.
std::int64_t nextRoll(const RandomSource& random, std::int64_t total) {
    // Drawing from a copy leaves the engine's own source where it was, so the die then draws the
    // same number. A draw of 249 with a total of 100 gives 249 % 100 + 1 = 50. The total must not
    // be 0.
    RandomSource peek = random;
    return static_cast<std::int64_t>(peek.next() % static_cast<std::uint64_t>(total)) + 1;
}

TEST(Dice, RollsMapToKeysByRunningSums) {
    // For each table, the key that every roll from 1 to 100 must give.
    const struct {
        Json table;
        std::function<Json(std::int64_t)> expected;
    } cases[] = {
        {{{"a", 50}, {"b", 50}}, [](std::int64_t roll) { return roll <= 49 ? "a" : "b"; }},
        {{{"x", 1}, {"y", 99}}, [](std::int64_t) { return "y"; }},
        {{{"a", 30}, {"b", 0}, {"c", 70}},
         [](std::int64_t roll) { return roll <= 29 ? "a" : "c"; }},
        {{{"a", 25}, {"b", 25}, {"c", 25}, {"d", 25}},
         [](std::int64_t roll) {
             // The running sums are 25, 50, 75 and 100, and a roll equal to a sum already belongs
             // to the next key: 25 gives b and 50 gives c. Roll 100 has no next key and stays with
             // d.
             return roll <= 24 ? "a" : roll <= 49 ? "b" : roll <= 74 ? "c" : "d";
         }},
        {{{"+", 100}}, [](std::int64_t) { return "+"; }},
        {{{"3", 0}, {"4", 100}}, [](std::int64_t) { return 4; }},
        {{{"-10", 100}}, [](std::int64_t) { return -10; }},
        {{{"-", 40}, {"2", 60.0}},
         [](std::int64_t roll) { return roll <= 39 ? Json("-") : Json(2); }},
    };
    for (const auto& c : cases) {
        test::PuzzleEngine engine(7);
        std::set<std::int64_t> seen;
        while (seen.size() < 100) {
            // The prediction has to come before rollDie, which moves the source on.
            const std::int64_t roll = nextRoll(engine.random, 100);
            seen.insert(roll);
            const Json rolled = engine.functions.rollDie(c.table);
            ASSERT_EQ(rolled, c.expected(roll)) << c.table.dump() << " roll " << roll;
        }
    }
}

TEST(Dice, RollsFollowTheWeightsOverManyRolls) {
    test::PuzzleEngine engine(2024);
    // Key 2 wins the rolls 1 to 9, key 4 the rolls 10 to 39 and key 5 the rolls 40 to 100.
    const Json table = {{"2", 10}, {"3", 0}, {"4", 30}, {"5", 60}};
    std::map<std::int64_t, int> counts;
    constexpr int ROLLS = 60000;
    for (int i = 0; i < ROLLS; ++i) {
        ++counts[engine.functions.rollDie(table).get<std::int64_t>()];
    }
    // The first key wins one roll in 100 fewer than its weight, the last one more.
    const std::map<std::int64_t, double> expectedShare = {{2, 0.09}, {4, 0.30}, {5, 0.61}};
    // This has to use count, since counts[3] would insert the key it looks for.
    EXPECT_EQ(counts.count(3), 0u);
    for (const auto& [key, share] : expectedShare) {
        EXPECT_NEAR(counts[key] / double(ROLLS), share, 0.004) << key;
    }
}

TEST(Dice, TableWithoutWeightGivesNothingWithOneLine) {
    for (const Json& table :
         {Json::object(), Json({{"a", 0}, {"b", 0}}), Json(), Json({{"a", -5}})}) {
        test::PuzzleEngine engine;
        // A new capture for each table keeps the count at one line per failed roll.
        console::Capture capture;
        EXPECT_TRUE(engine.functions.rollDie(table).is_null()) << table.dump();
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains("rollDie"));
    }
}

TEST(Dice, RngCoversItsBounds) {
    test::PuzzleEngine engine(3);
    EXPECT_EQ(engine.functions.rng(0, 0), 0);
    // With the bounds the wrong way round the result is the second one.
    EXPECT_EQ(engine.functions.rng(5, 3), 3);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 5000; ++i) {
        const std::int64_t value = engine.functions.rng(1, 100);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 100);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_GE(engine.functions.rng(-3, -1), -3);
}

TEST(Dice, TableAndListHelpers) {
    test::PuzzleEngine engine;
    Functions& functions = engine.functions;
    Json table = {{"1", 0}, {"2", 40}, {"3", 60}, {"4", ""}, {"5", nullptr}, {"6", false}};
    // The maximum is the sum of the weights, 0 + 40 + 60; the empty text, null and false add
    // nothing.
    EXPECT_EQ(functions.getMax(table), 100);
    Json& same = functions.filterNullValues(table);
    EXPECT_EQ(&same, &table);
    EXPECT_EQ(table, Json({{"2", 40}, {"3", 60}}));
    EXPECT_EQ(functions.filterMatch(Json::array({5, 5.0, "5", 6, 5}), 5), Json::array({5, 5.0, 5}));
    EXPECT_TRUE(functions.stringNumberSort("9", "10"));
    EXPECT_FALSE(functions.stringNumberSort("10", "9"));
    EXPECT_TRUE(functions.stringNumberSort("-3", "2"));
    // The first key with weight 1 can never win, because roll 1 already equals its running sum. A
    // lone key still wins, being the last.
    EXPECT_EQ(functions.rollableKeys({{"x", 1}, {"y", 99}}), std::vector<std::string>{"y"});
    EXPECT_EQ(functions.rollableKeys({{"x", 1}}), std::vector<std::string>{"x"});
    EXPECT_EQ(functions.rollableKeys({{"x", 0}, {"y", 2}, {"z", 1}}),
              (std::vector<std::string>{"y", "z"}));
}

} // namespace
} // namespace numbleap
