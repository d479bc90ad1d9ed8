/*
 * Pins how the puzzle engine turns equation text into tokens, operator skeletons, last operands
 * and results. The tests call the eg and functions parts of a fresh PuzzleEngine, largely over
 * small tables of inputs and expected outputs. Several cases turn on whether a minus is read as
 * the sign of a number or as an operator of its own.
 */
#include "PuzzleFixture.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

TEST(EquationText, SplitEquationKeepsSignedNumbersWhole) {
    test::PuzzleEngine engine;
    const struct {
        const char* text;
        Json tokens;
    } cases[] = {
        {"12+3*4=24", {"12", "+", "3", "*", "4", "=", "24"}},
        {"5+-3=2", {"5", "+", "-3", "=", "2"}},
        {"2-5=-3", {"2", "-", "5", "=", "-3"}},
        {"-4*-2=8", {"-4", "*", "-2", "=", "8"}},
        {"7=7", {"7", "=", "7"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.eg.splitEquation(c.text), c.tokens) << c.text;
    }
}

// A text loses its digits, so the sign of -3 stays: 5+-3=2 gives +-=2. In a token list -3 is one
// number and drops out whole, leaving +=2.
TEST(EquationText, SkeletonOfTextsAndTokens) {
    test::PuzzleEngine engine;
    const struct {
        Json equation;
        const char* skeleton;
    } cases[] = {
        {"12+3*4=24", "+*=24"},
        {Json::array({"12", "+", "3", "*", "4", "=", "24"}), "+*=24"},
        {Json::array({12, "+", 3, "*", 4.0, "=", "24"}), "+*=24"},
        {"5+-3=2", "+-=2"},
        {Json::array({"5", "+", "-3", "=", "2"}), "+=2"},
        {"10-10=0", "-=0"},
        {Json::array({"10", "-", "10", "=", "0"}), "-=0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.eg.stripEquation(c.equation), c.skeleton) << c.equation.dump();
    }
}

// One trailing operator is passed over before the digits are read, and a sign is left out: 4*-7/
// gives 7.
TEST(EquationText, LastOperandDigits) {
    test::PuzzleEngine engine;
    const struct {
        const char* text;
        const char* digits;
    } cases[] = {{"12+3", "3"}, {"12+3-", "3"}, {"4*-7", "7"}, {"4*-7/", "7"},
                 {"", ""},      {"15", "15"},   {"-", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine.functions.getLastNum(c.text), c.digits) << c.text;
    }
}

TEST(EquationText, ComparisonLengthAndCharacters) {
    test::PuzzleEngine engine;
    const Functions& functions = engine.functions;
    EXPECT_TRUE(functions.isBasicallyEqual(24, 24));
    // The tolerance is 0.01 and double arithmetic decides the edge: 2.01-2 comes out just below
    // it, 1.01-1 just above.
    EXPECT_TRUE(functions.isBasicallyEqual(2.01, 2));
    EXPECT_TRUE(functions.isBasicallyEqual(-3, -3.005));
    EXPECT_FALSE(functions.isBasicallyEqual(1.01, 1));
    EXPECT_FALSE(functions.isBasicallyEqual(3, 4));
    EXPECT_EQ(functions.getEquationLength(3), 5);
    EXPECT_EQ(functions.getEquationLength(2), 3);
    EXPECT_EQ(Json::array({"1", "+", "2", "+", "3", "=", "6"}).size() / 2, 3u);
    EXPECT_EQ(functions.split("5*-3"), (std::vector<std::string>{"5", "*", "-", "3"}));
}

TEST(EquationText, SolutionAndRunValues) {
    test::PuzzleEngine engine;
    EXPECT_EQ(engine.eg.getSolution("12+3*4"), "=24");
    EXPECT_EQ(engine.eg.getSolution("2-5"), "=-3");
    // Just the last term counts, without the trailing operator: 12+6*4/ gives 6*4, which is 24. A
    // leading minus is not kept as a sign, so -6/ gives 6.
    EXPECT_EQ(engine.eg.getMicroSolution("12+6*4/"), "24");
    EXPECT_EQ(engine.eg.getMicroSolution("-6/"), "6");
    EXPECT_EQ(engine.eg.getMicroSolution("12/3/"), "4");
}

} // namespace
} // namespace numbleap
