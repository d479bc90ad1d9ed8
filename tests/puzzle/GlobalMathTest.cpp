/*
 * Pins the arithmetic of GlobalMath: evaluating a text, splitting texts and token lists into
 * numbers and operators, applying one operator, and testing for primes. Splitting leaves its
 * result in the object's own nums, ops and newStr, so the table tests start each case with a new
 * object.
 */
#include "puzzle/GlobalMath.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

// Products and quotients come first, then sums from left to right: 2-3-4 is -5. The quotient
// inside 1/3*3 is not rounded midway, so that term comes back as 1.
TEST(GlobalMath, EvaluatesWithPrecedenceThroughText) {
    // A real when the text holds "+" or "-" between terms, else the text of the value.
    const struct {
        const char* solution;
        Json value;
    } cases[] = {
        {"3+4*2", 11.0},
        {"2-3-4", -5.0},
        {"8/4/2", "1"},
        {"3*4", "12"},
        {"7", "7"},
        {"5*-3", "-15"},
        {"5--3", 8.0},
        {"-3+2", -1.0},
        {"5-2*-3", 11.0},
        {"1+2*-3", -5.0},
        {"2/3", "0.666667"},
        {"1/3*3", "1"},
        {"12+3*4", 24.0},
        {"-7", "-7"},
        {"10*10*10*10*10*10*10*10*10*10*10*10*10*10*10*10*10*10*10*10", "100000000000000000000"},
    };
    for (const auto& c : cases) {
        GlobalMath math;
        const Json value = math.checkSolution(c.solution);
        // The type is compared on its own because valueText writes the real 11.0 and the text 11
        // alike.
        EXPECT_EQ(value.type(), c.value.type()) << c.solution;
        EXPECT_EQ(valueText(value), valueText(c.value)) << c.solution;
    }
}

// 1/3 becomes 0.333333, and twice that is 0.666666 rather than 0.666667. 1/3000000 rounds to zero,
// so adding 1 leaves 1.
TEST(GlobalMath, TermsAreRoundedToSixDecimalsBeforeTheSum) {
    GlobalMath math;
    const Json value = math.checkSolution("1/3+1/3");
    ASSERT_TRUE(value.is_number());
    EXPECT_DOUBLE_EQ(value.get<double>(), 0.666666);
    EXPECT_EQ(valueText(math.checkSolution("1/3000000+1")), "1");
}

TEST(GlobalMath, SplitsTextsAndTokens) {
    const struct {
        Json input;
        std::vector<std::string> nums;
        std::vector<std::string> ops;
    } cases[] = {
        {"12+3*4", {"12", "3", "4"}, {"+", "*"}},
        {"5*-3", {"5", "-3"}, {"*"}},
        {"-3+2", {"-3", "2"}, {"+"}},
        {"", {""}, {}},
        {Json::array({"12", "+", "3", "*", "4", "=", "24"}),
         {"12", "3", "4", "24"},
         {"+", "*", "="}},
        {Json::array({12, "+", 3.0, "*", "4", "=", "24"}), {"12", "3", "4", "24"}, {"+", "*", "="}},
        {Json::array({"2", "-", "5", "=", "-3"}), {"2", "5", "-3"}, {"-", "="}},
        {Json::array({"10", "/", "2", "=", "5"}), {"10", "2", "5"}, {"/", "="}},
    };
    for (const auto& c : cases) {
        GlobalMath math;
        // Text already in newStr must neither leak into the first number nor survive the call.
        math.newStr = "left over";
        math.splitString(c.input);
        EXPECT_EQ(math.nums, c.nums) << c.input.dump();
        EXPECT_EQ(math.ops, c.ops) << c.input.dump();
        EXPECT_TRUE(math.newStr.empty());
    }
}

TEST(GlobalMath, DoMathKnowsOnlyTheFourOperators) {
    const GlobalMath math;
    EXPECT_EQ(math.doMath("6", 4, "*"), 24.0);
    EXPECT_EQ(math.doMath("6", "4", "/"), 1.5);
    EXPECT_EQ(math.doMath(6, "-4", "+"), 2.0);
    EXPECT_EQ(math.doMath("6", "4", "-"), 2.0);
    // splitString lists = among the operators, but it has no arithmetic, so doMath returns no
    // value for it.
    EXPECT_EQ(math.doMath("6", "4", "="), std::nullopt);
}

// Numbers below 2, negatives included, count as prime here. The last composite has both factors
// just under the square root of the largest signed 64-bit value, so a divisor search that stops
// early would call it prime.
TEST(GlobalMath, IsPrimeCountsSmallNumbersAsPrime) {
    for (const std::int64_t prime :
         {std::int64_t{-100}, std::int64_t{-7}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1},
          std::int64_t{2}, std::int64_t{3}, std::int64_t{5}, std::int64_t{7}, std::int64_t{11},
          std::int64_t{13}, std::int64_t{17}, std::int64_t{19}, std::int64_t{7919},
          std::int64_t{1'000'000'007}, std::int64_t{9'223'372'036'854'775'783}}) {
        EXPECT_TRUE(GlobalMath::isPrime(prime)) << prime;
    }
    for (const std::int64_t composite :
         {std::int64_t{4}, std::int64_t{6}, std::int64_t{8}, std::int64_t{9}, std::int64_t{10},
          std::int64_t{12}, std::int64_t{15}, std::int64_t{25}, std::int64_t{49},
          std::int64_t{7917}, std::int64_t{1'000'000'007} * 3,
          std::int64_t{3'037'000'493} * 3'037'000'453}) {
        EXPECT_FALSE(GlobalMath::isPrime(composite)) << composite;
    }
}

} // namespace
} // namespace numbleap
