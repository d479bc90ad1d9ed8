/*
 * Checks how generateNumbers fills a wheel from a table of weighted numbers. The table is changed
 * by the call, which erases keys of weight 0, so the tests build or copy a table for each call.
 * They cover repeated numbers, the ban on zero, tables that run out, and wheel counts that are far
 * too large or negative. A captured console shows whether a short or capped wheel is reported by
 * exactly one line.
 */
#include "PuzzleFixture.h"
#include "base/Console.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace numbleap {
namespace {

std::map<std::int64_t, int> countsOf(const Json& wheel) {
    std::map<std::int64_t, int> counts;
    for (const Json& number : wheel) {
        ++counts[number.get<std::int64_t>()];
    }
    return counts;
}

// Ten keys of weight 10 total 100 and are equally likely.
Json tenEqualNumbers() {
    Json table = Json::object();
    for (int number = 1; number <= 10; ++number) {
        table[std::to_string(number)] = 10;
    }
    return table;
}

TEST(Wheel, SingleNumberFillsTheWheel) {
    test::PuzzleEngine engine;
    Json table = {{"7", 100}};
    EXPECT_EQ(engine.functions.generateNumbers(3, table), Json::array({7, 7, 7}));
}

// With numbers to spare, a repeat is allowed just for the one in first place: 4, 9, 4 may occur,
// but 4, 9, 9 may not. Three places therefore hold at least two different numbers.
TEST(Wheel, SmallWheelFromManyNumbersRepeatsAtMostTheFirst) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        test::PuzzleEngine engine(seed);
        Json table = tenEqualNumbers();
        const Json wheel = engine.functions.generateNumbers(3, table);
        ASSERT_EQ(wheel.size(), 3u);
        const auto counts = countsOf(wheel);
        EXPECT_GE(counts.size(), 2u);
        for (const auto& [number, count] : counts) {
            EXPECT_LE(count, number == wheel[0].get<std::int64_t>() ? 2 : 1) << wheel.dump();
        }
    }
}

TEST(Wheel, TwoNumbersCanFillSixPlaces) {
    std::set<std::int64_t> twoCounts;
    // The engine stays outside the loop so that its random sequence runs on; creating it anew with
    // the same seed would give the same wheel each time.
    test::PuzzleEngine engine(11);
    for (int wheelNumber = 0; wheelNumber < 1000; ++wheelNumber) {
        Json table = {{"2", 50}, {"4", 50}};
        const Json wheel = engine.functions.generateNumbers(6, table);
        ASSERT_EQ(wheel.size(), 6u);
        // Looking up a missing 2 yields 0, so a wheel of six 4s is counted as well. That makes
        // seven possible counts, 0 to 6.
        twoCounts.insert(countsOf(wheel)[2]);
    }
    // Every mix from no 2 at all to six of them is possible.
    EXPECT_EQ(twoCounts.size(), 7u);
}

TEST(Wheel, ZeroNeverStandsOnTheWheelAndZeroKeysAreErased) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        test::PuzzleEngine engine(seed);
        // The 0 has the largest weight here, so across 200 seeds a wheel that let it through would
        // show up.
        Json table = {{"0", 40}, {"1", 0}, {"3", 20}, {"5", 20}, {"6", 20}, {"9", 0}};
        const Json wheel = engine.functions.generateNumbers(5, table);
        ASSERT_EQ(wheel.size(), 5u);
        for (const Json& number : wheel) {
            EXPECT_NE(number, 0);
        }
        EXPECT_FALSE(table.contains("1"));
        EXPECT_FALSE(table.contains("9"));
    }
}

TEST(Wheel, OnlyZeroLeftEndsTheWheelWithOneLine) {
    const struct {
        std::int64_t wheelCount;
        Json table;
        std::size_t size;
    } cases[] = {
        // 5, 5 and then only "0" is left.
        {3, {{"0", 50}, {"5", 50}}, 2},
        {4, {{"0", 100}}, 0},
        {3, Json::object(), 0},
        {3, Json(), 0},
        // A first key of weight 1 before another can never be rolled.
        {3, {{"5", 1}, {"0", 99}}, 0},
    };
    for (const auto& c : cases) {
        test::PuzzleEngine engine;
        // Copied because the cases are const while generateNumbers edits its table.
        Json table = c.table;
        console::Capture capture;
        const Json wheel = engine.functions.generateNumbers(c.wheelCount, table);
        EXPECT_EQ(wheel.size(), c.size) << c.table.dump();
        // One line per wheel, however many places stay empty: a wheel of 4 with no number at all
        // still reports once.
        EXPECT_EQ(capture.lines().size(), 1u) << c.table.dump();
        EXPECT_TRUE(capture.contains("generateNumbers"));
    }
}

TEST(Wheel, OversizedWheelIsCappedWithOneLine) {
    test::PuzzleEngine engine;
    Json table = {{"7", 50}, {"8", 50}};
    console::Capture capture;
    // The request for a billion places is cut to MAX_WHEEL_COUNT, and the two numbers must repeat
    // to fill it.
    EXPECT_EQ(engine.functions.generateNumbers(1'000'000'000, table).size(),
              static_cast<std::size_t>(Functions::MAX_WHEEL_COUNT));
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(Wheel, ANegativeWheelCountGivesAnEmptyWheel) {
    for (const std::int64_t wheelCount : {std::int64_t{-1}, -INT64_MAX}) {
        test::PuzzleEngine engine;
        Json table = {{"7", 50}, {"8", 50}, {"0", 0}};
        EXPECT_EQ(engine.functions.generateNumbers(wheelCount, table), Json::array()) << wheelCount;
        // The cleaning of the table does not depend on the count: the key of weight 0 goes even
        // when no number is drawn.
        EXPECT_FALSE(table.contains("0"));
    }
}

} // namespace
} // namespace numbleap
