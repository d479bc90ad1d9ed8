#include "puzzle/GlobalMath.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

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
        EXPECT_EQ(value.type(), c.value.type()) << c.solution;
        EXPECT_EQ(valueText(value), valueText(c.value)) << c.solution;
    }
}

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
    EXPECT_EQ(math.doMath("6", "4", "="), std::nullopt);
}

TEST(GlobalMath, IsPrimeCountsSmallNumbersAsPrime) {
    for (const std::int64_t prime : {-100, -7, -1, 0, 1, 2, 3, 5, 7, 11, 13, 17, 19, 7919}) {
        EXPECT_TRUE(GlobalMath::isPrime(prime)) << prime;
    }
    for (const std::int64_t composite : {4, 6, 8, 9, 10, 12, 15, 25, 49, 7917}) {
        EXPECT_FALSE(GlobalMath::isPrime(composite)) << composite;
    }
}

} // namespace
} // namespace numbleap
