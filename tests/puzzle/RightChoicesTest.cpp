/*
 * Checks the search for number choices that solve an equation with blanks. RightChoices takes the
 * tokens, with an empty text for each blank, and the wheel, and returns the choices in the order
 * of the blanks. One object serves a whole test, so results must not depend on earlier calls.
 */
#include "puzzle/RightChoices.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// The choices as texts, "3 4 2", for readable failures.
std::vector<std::string> texts(const std::vector<Json>& choices) {
    std::vector<std::string> out;
    for (const Json& choice : choices) {
        std::string line;
        for (const Json& number : choice) {
            line += (line.empty() ? "" : " ") + valueText(number);
        }
        out.push_back(line);
    }
    return out;
}

// Expected choices follow the places on the wheel, not the size of the numbers. On the wheel 3, 4,
// 2 the choice 3 4 2 comes before 3 2 4, and both make 11. For 5, 1, 5 the second 5 only repeats
// choices already found, so two remain.
TEST(RightChoicesTest, FindsEveryRightChoiceOnHandMadeWheels) {
    const struct {
        const char* what;
        Json tokens;
        Json wheel;
        std::vector<std::string> right;
    } cases[] = {
        {"both orders of both pairs",
         {"", "+", "", "=", "5"},
         {1, 2, 3, 4},
         {"1 4", "2 3", "3 2", "4 1"}},
        {"products before sums", {"", "+", "", "*", "", "=", "11"}, {3, 4, 2}, {"3 4 2", "3 2 4"}},
        {"a wheel entry is used once", {"", "*", "", "=", "4"}, {2, 3, 1}, {}},
        {"two equal entries may both be used", {"", "*", "", "=", "4"}, {2, 3, 2}, {"2 2"}},
        {"equal entries at two places make one choice",
         {"", "+", "", "=", "6"},
         {5, 1, 5},
         {"5 1", "1 5"}},
        {"negative numbers", {"", "*", "", "=", "-15"}, {-3, 5, 2}, {"-3 5", "5 -3"}},
        {"within 0.01 of the result", {"", "/", "", "=", "0.33"}, {1, 3}, {"1 3"}},
        {"numbers read back from a save as texts",
         {"", "-", "", "=", "1"},
         {"4", "3", "9"},
         {"4 3"}},
    };
    GlobalMath math;
    RightChoices choices(math);
    for (const auto& wheelCase : cases) {
        EXPECT_EQ(texts(choices.of(wheelCase.tokens, wheelCase.wheel)), wheelCase.right)
            << wheelCase.what;
    }
}

TEST(RightChoicesTest, SevenNumbersAndFourBlanksCountAsManyChoicesAsTheWheelHolds) {
    GlobalMath math;
    RightChoices choices(math);
    // Any four distinct numbers sum to their total in every order: 4! orders of each.
    const Json sum = {"", "+", "", "+", "", "+", "", "=", "10"};
    // Only 1, 2, 3 and 4 add up to 10 here, since each of the other numbers is already too large.
    EXPECT_EQ(choices.of(sum, {1, 2, 3, 4, 20, 30, 40}).size(), 24u);
    // With 1 twice on the wheel, 1+1+3+5 makes 4!/2! distinct orders, 1+2+3+4 makes 4!.
    EXPECT_EQ(choices.of(sum, {1, 1, 2, 3, 4, 5, 40}).size(), 12u + 24u);
}

// Tokens must be a filled list and the wheel must be a list. A whole equation given as text is not
// split here, though splitString would accept one.
TEST(RightChoicesTest, NothingForWhatIsNoEquation) {
    GlobalMath math;
    RightChoices choices(math);
    EXPECT_TRUE(choices.of(Json::array(), {1, 2}).empty());
    EXPECT_TRUE(choices.of("1+2=3", {1, 2}).empty());
    EXPECT_TRUE(choices.of({"", "+", "", "=", "3"}, Json::object()).empty());
}

} // namespace
} // namespace numbleap
