/*
 * Checks the equation generator, from its choice of divisors and subtractors up to whole levels.
 * Most rules are tested by generating over many seeds and comparing the set of distinct texts,
 * which shows both that nothing forbidden appears and that each allowed equation does. Other tests
 * call the helper steps directly with a half-built equation. The rest cover the ways generation
 * must come to an end: the cap on repeats, the fallback to a plain sum and the cap on the number
 * of equations.
 */
#include "EquationCheck.h"
#include "PuzzleFixture.h"
#include "base/Console.h"

#include <gtest/gtest.h>
#include <set>

namespace numbleap {
namespace {

// Many equations, each generated on its own (no earlier equations to avoid).
std::set<std::string> generateMany(const Json& ops, std::int64_t operandCount, const Json& wheel,
                                   bool allowNegatives = false, int count = 300) {
    std::set<std::string> texts;
    for (std::uint64_t seed = 0; seed < static_cast<std::uint64_t>(count); ++seed) {
        // A new engine for each seed makes a failure repeatable and carries no repeat count over.
        test::PuzzleEngine engine(seed);
        const Json tokens =
            engine.eg.generateEquation(ops, operandCount, Json::array(), wheel, allowNegatives);
        // Each equation is checked against the general rules here, so a caller may ignore the
        // returned set and still have a test.
        EXPECT_EQ(test::equationFault(tokens, wheel), "");
        std::string text;
        for (const Json& token : tokens) {
            text += token.get<std::string>();
        }
        texts.insert(text);
    }
    return texts;
}

TEST(EquationGenerator, DivisionWithoutDivisorFallsBackToTheOtherOperators) {
    // Only 8/2 is a whole division on this wheel. Starting with 2 or 5 leaves no divisor, so plus
    // takes over, and 8 can also draw plus directly.
    const std::set<std::string> texts = generateMany({{"/", 50}, {"+", 50}}, 2, {8, 2, 5});
    const std::set<std::string> expected = {"8/2=4", "8+2=10", "8+5=13", "2+8=10",
                                            "2+5=7", "5+8=13", "5+2=7"};
    EXPECT_EQ(texts, expected);
}

TEST(EquationGenerator, OnlySubtractionKeepsTheLargerNumberFirst) {
    // Starting with 2 leaves nothing to subtract, so only 9 can come first. With four operands
    // each one may not exceed the one before it, which leaves 4, 3, 2, 1. The running total is not
    // limited and ends at -2.
    EXPECT_EQ(generateMany({{"-", 100}}, 2, {2, 9}), std::set<std::string>{"9-2=7"});
    EXPECT_EQ(generateMany({{"-", 100}}, 4, {1, 2, 3, 4}, false, 50),
              std::set<std::string>{"4-3-2-1=-2"});
}

TEST(EquationGenerator, EachWheelEntryServesOnce) {
    // The 4 is on the wheel twice and may meet itself, while 3*3 would need a second 3.
    EXPECT_EQ(generateMany({{"*", 100}}, 2, {4, 4, 3}),
              (std::set<std::string>{"4*4=16", "4*3=12", "3*4=12"}));
}

TEST(EquationGenerator, DivisionsDivideTheRunBeforeThem) {
    const std::set<std::string> texts = generateMany({{"/", 50}, {"+", 50}}, 3, {12, 3, 2});
    EXPECT_TRUE(texts.count("12/3/2=2") + texts.count("12/2/3=2") > 0);
    // In 2+12/3 the divisor has to divide 12, the run since the plus, and not the sum 14.
    EXPECT_EQ(texts.count("12/3+2=6") + texts.count("2+12/3=6"), 2u);
}

TEST(EquationGenerator, NegativeOperandInsideDivisionsKeepsResultsWhole) {
    // A divisor has to pass both tests: 3 is left out as well, because it divides -3 but not 4.
    test::PuzzleEngine engine;
    // The run after the sign of -4 is 4, which 2 divides, but 12/-4 is -3, which it does not.
    EXPECT_EQ(engine.eg.getPossibleDivisors("12/-4/", {2, 1, -1, 4, 3}),
              (std::vector<std::int64_t>{1, -1}));
    // The run is -12, or 12 after the sign. The 4 and the 12 divide it although neither divides
    // the 6 or the 2 alone, and 13 does not.
    EXPECT_EQ(engine.eg.getPossibleDivisors("-6*2/", {2, 4, 3, -3, 12, 13}),
              (std::vector<std::int64_t>{2, 4, 3, -3, 12}));
    // Zero is never a divisor, 24 is larger than 12 and 5 leaves a remainder.
    EXPECT_EQ(engine.eg.getPossibleDivisors("5+12/", {0, 6, -6, 24, 5}),
              (std::vector<std::int64_t>{6, -6}));
    generateMany({{"/", 70}, {"*", 20}, {"+", 10}}, 4, {12, -4, 2, -3, 6, -1, 8}, true, 600);
}

TEST(EquationGenerator, SubtractorsAreBoundedByTheLastOperandsMagnitude) {
    test::PuzzleEngine engine;
    EXPECT_EQ(engine.eg.getPossibleSubtractors("3", {5, 3, -3, 2, 4}),
              (std::vector<std::int64_t>{3, -3, 2}));
    // The minus of a negative operand is not part of the last number, which is why the limit works
    // on magnitudes.
    EXPECT_EQ(engine.functions.getLastNum("5*-3"), "3");
}

TEST(EquationGenerator, AllowNegativesKeepsTheMinusButNeverTakesMore) {
    // Even with negatives allowed 2-9 must not appear; a start with 2 goes on with plus.
    const std::set<std::string> texts = generateMany({{"-", 50}, {"+", 50}}, 2, {2, 9}, true, 300);
    EXPECT_EQ(texts, (std::set<std::string>{"9-2=7", "2+9=11", "9+2=11"}));
}

TEST(EquationGenerator, RepeatsAreRefusedTwentyTimesInARow) {
    test::PuzzleEngine engine;
    // 1+5 and 2+4 count as repeats of each other, so the second is refused until the cap is
    // reached. The call after that accepts it and sets the counter back to 0.
    const Json earlier = Json::array({Json::array({"1", "+", "5", "=", "6"})});
    for (int i = 1; i <= EG::MAX_STRAIGHT_REPEATS; ++i) {
        EXPECT_TRUE(engine.eg.checkEquation("2+4=6", earlier).is_null());
        EXPECT_EQ(engine.eg.straightRepeats, i);
    }
    EXPECT_EQ(engine.eg.checkEquation("2+4=6", earlier), Json::array({"2", "+", "4", "=", "6"}));
    EXPECT_EQ(engine.eg.straightRepeats, 0);
    // Another skeleton, or no earlier equations, is taken at once.
    EXPECT_FALSE(engine.eg.checkEquation("2*3=6", earlier).is_null());
    EXPECT_FALSE(engine.eg.checkEquation("2+4=6", Json::array()).is_null());
}

TEST(EquationGenerator, LevelOfOneSkeletonEnds) {
    test::PuzzleEngine engine;
    const Json preset = {{"availableOps", {{"+", 100}}},
                         {"equationCount", {{"5", 100}}},
                         {"operandCount", {{"2", 100}}}};
    // This wheel allows only 3+3=6, so from the second equation on each one is a repeat. Five
    // equations can be reached only because the cap on repeats lets them through.
    const Json wheel = {3, 3, 3};
    const Json equations = engine.lg.generateLevel(preset, wheel);
    ASSERT_EQ(equations.size(), 5u);
    for (const Json& tokens : equations) {
        EXPECT_EQ(tokens, Json::array({"3", "+", "3", "=", "6"}));
    }
    EXPECT_EQ(engine.eg.straightRepeats, 0);
    EXPECT_EQ(wheel, Json::array({3, 3, 3}));
}

TEST(EquationGenerator, ImpossibleRequestsEndWithASumAndOneLine) {
    const struct {
        const char* what;
        Json ops;
        std::int64_t operandCount;
        Json wheel;
        // The fallback adds the first wheel entries in their order, as many as were asked for but
        // at least one and at most the whole wheel. Four operands from 2, 3, 5 give 2+3+5=10, and
        // none from 4, 6 gives 4=4. An empty wheel gives an empty array.
        Json expected;
    } cases[] = {
        {"more operands than wheel entries",
         {{"*", 100}},
         4,
         {2, 3, 5},
         {"2", "+", "3", "+", "5", "=", "10"}},
        {"no divisor for the only operator",
         {{"/", 100}},
         2,
         {7, 11, 13},
         {"7", "+", "11", "=", "18"}},
        {"no weighted operator",
         {{"+", 0}, {"-", 0}},
         3,
         {4, -2, 6},
         {"4", "+", "-2", "+", "6", "=", "8"}},
        {"no operator table", nullptr, 2, {4, 6}, {"4", "+", "6", "=", "10"}},
        {"unknown operators", {{"%", 100}}, 2, {4, 6}, {"4", "+", "6", "=", "10"}},
        {"no operands", {{"+", 100}}, 0, {4, 6}, {"4", "=", "4"}},
        {"an empty wheel", {{"+", 100}}, 2, Json::array(), Json::array()},
    };
    for (const auto& c : cases) {
        test::PuzzleEngine engine;
        console::Capture capture;
        // Copied before the call, so the comparison below shows that the operator table was left
        // alone.
        const Json ops = c.ops;
        EXPECT_EQ(engine.eg.generateEquation(c.ops, c.operandCount, Json::array(), c.wheel, false),
                  c.expected)
            << c.what;
        EXPECT_EQ(capture.lines().size(), 1u) << c.what;
        EXPECT_TRUE(capture.contains("generateEquation")) << c.what;
        EXPECT_EQ(c.ops, ops) << c.what;
        EXPECT_EQ(engine.eg.straightRepeats, 0);
    }
}

TEST(EquationGenerator, LevelWithoutPresetOrCountsStillEnds) {
    test::PuzzleEngine engine;
    console::Capture capture;
    EXPECT_EQ(engine.lg.generateLevel(nullptr, {1, 2, 3}), Json::array());
    // Without a count of equations the level gets one. The number of operands is not fixed here,
    // so only the general rules are checked.
    const Json equations = engine.lg.generateLevel({{"availableOps", {{"+", 100}}}}, {1, 2, 3});
    ASSERT_EQ(equations.size(), 1u);
    EXPECT_EQ(test::equationFault(equations[0], {1, 2, 3}), "");
    EXPECT_GE(capture.lines().size(), 3u);
    // A count of a thousand million is cut to the cap, since generating that many would
    // practically never end.
    const Json many = engine.lg.generateLevel({{"availableOps", {{"+", 100}}},
                                               {"equationCount", {{"1000000000", 100}}},
                                               {"operandCount", {{"2", 100}}}},
                                              {1, 2, 3});
    EXPECT_EQ(many.size(), static_cast<std::size_t>(LG::MAX_EQUATION_COUNT));
    EXPECT_TRUE(capture.contains("too many"));
}

} // namespace
} // namespace numbleap
