/*
 * Pins the numbers behind scoring: the difficulty of numbers and equations, the award with its
 * streak bonus, and the time limit for extending a streak. The later tests build on the earlier
 * ones, since the award adds the bonus to the equation difficulty. The choice of 3 and 4, with a
 * difficulty of 10, is reused to keep the sums easy to follow.
 */
#include "PuzzleFixture.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

TEST(Scoring, NumberDifficultyTable) {
    test::PuzzleEngine engine;
    const std::int64_t expected[] = {4, 7, 6, 7, 6, 6, 7, 8, 5, 6, 4, // -10 to 0
                                     4, 4, 6, 4, 6, 5, 7, 5, 6, 5,    // 1 to 10
                                     8, 6, 8, 6, 7, 7, 9, 7, 9, 7};   // 11 to 20
    // The table starts at -10, so adding 10 turns a number into its index: -3 is found at index 7
    // and has difficulty 8.
    for (std::int64_t number = -10; number <= 20; ++number) {
        EXPECT_EQ(engine.functions.getNumberDifficulty(number), expected[number + 10]) << number;
    }
}

// For tokens, operands and operators are added and the result is ignored: 3+4=7 gives 6+1+4, which
// is 11. For bare numbers the sum is multiplied by 1 for two or three numbers and by 2 for four,
// so 3, 4, 5, 6 give 21*2.
TEST(Scoring, EquationDifficultyOfTokensAndOfChosenNumbers) {
    test::PuzzleEngine engine;
    const struct {
        Json eq;
        std::int64_t difficulty;
    } cases[] = {
        {{"3", "+", "4", "=", "7"}, 11},
        {{3, "+", 4.0, "=", "7"}, 11},
        {{"12", "/", "-3", "*", "2", "=", "-8"}, 6 + 12 + 8 + 10 + 4},
        {{3, 4}, 10},
        {{3.0, 4.0}, 10},
        {{3, 4, 5}, (6 + 4 + 6) * 1},
        {{3, 4, 5, 6}, (6 + 4 + 6 + 5) * 2},
        {{0, -3}, (4 + 8) * 1},
        {Json::array(), 0},
        // Numbers no wheel holds, as a damaged save might: the sum saturates.
        {{1e30, 1e30, -1e30, 9223372036854775783.0}, INT64_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.functions.getEquationDifficulty(c.eq), c.difficulty) << c.eq.dump();
    }
}

TEST(Scoring, GemsAwardAddsTheStreakBonus) {
    test::PuzzleEngine engine;
    const Json tokens = {"3", "+", "4", "=", "7"};
    const Json chosen = {3, 4};
    // The sum is rounded down: 10 plus a bonus of 0.5024 still awards 10.
    EXPECT_EQ(engine.functions.calculateGemsAward(tokens, 0), 11);
    EXPECT_EQ(engine.functions.calculateGemsAward(tokens, 20), 19);
    EXPECT_EQ(engine.functions.calculateGemsAward(chosen, 1), 10);
    const struct {
        std::int64_t streak;
        double bonus;
    } bonuses[] = {{0, 0.4575},   {1, 0.5024},   {5, 0.7637},  {10, 1.4680},
                   {15, 3.3812},  {19, 6.8798},  {20, 8.0},    {21, 9.1202},
                   {25, 12.6188}, {30, 14.5320}, {40, 15.5425}};
    // The bonus curve is symmetric about a streak of 20, where it is 8: the values for 19 and 21
    // add up to 16. It is still below 16 at a streak of 1000, hence the award of 15 further down.
    for (const auto& b : bonuses) {
        EXPECT_NEAR(engine.functions.streakBonus(b.streak), b.bonus, 0.00005) << b.streak;
    }
    EXPECT_EQ(engine.functions.calculateGemsAward(Json::array(), 20), 8);
    EXPECT_EQ(engine.functions.calculateGemsAward(Json::array(), 1000), 15);
    // Where the bonus sits between two whole numbers, a difficulty of 10 shows its fraction.
    EXPECT_EQ(engine.functions.calculateGemsAward(chosen, 5), 10);  // 10.7637
    EXPECT_EQ(engine.functions.calculateGemsAward(chosen, 19), 16); // 16.8798
    // A saturated difficulty stays the largest award instead of wrapping round to a negative one.
    EXPECT_EQ(engine.functions.calculateGemsAward({1e30, 1e30, -1e30, 1e30}, 20), INT64_MAX);
}

// For this choice the limit is 20 times the multiplier of the difficulty, so beginner gets 20*4=80
// and insane 20*0.25=5. Reaching the limit exactly is already too slow. The engine is shared by
// the cases, so the current difficulty must be read anew on each call.
TEST(Scoring, StreakTargetFollowsTheDifficulty) {
    test::PuzzleEngine engine;
    const Json chosen = {3, 4};
    const struct {
        const char* difficulty;
        double fastEnough;
        double tooSlow;
    } cases[] = {
        {"moderate", 19.9, 20.0}, {"insane", 4.99, 5.0}, {"beginner", 79.9, 80.0},
        {"easy", 39.9, 40.0},     {"hard", 9.99, 10.0},
    };
    for (const auto& c : cases) {
        engine.difficulty.difficulty = c.difficulty;
        EXPECT_TRUE(engine.functions.shouldExtendStreak(chosen, c.fastEnough)) << c.difficulty;
        EXPECT_FALSE(engine.functions.shouldExtendStreak(chosen, c.tooSlow)) << c.difficulty;
    }
}

TEST(Scoring, ConstantTables) {
    // Comparing the dumped text pins the order of the keys and the whole numbers as well as the
    // values; a real 4 would be written as 4.0.
    EXPECT_EQ(Functions::difficultyMultipliers().dump(),
              R"({"beginner":4,"easy":2,"moderate":1,"hard":0.5,"insane":0.25})");
    EXPECT_EQ(Functions::operatorDifficultyMap().dump(), R"({"+":1,"-":4,"*":10,"/":12})");
    EXPECT_TRUE(Functions::difficultyMultipliers()["moderate"].is_number_integer());
}

} // namespace
} // namespace numbleap
