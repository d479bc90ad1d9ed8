#pragma once

#include "core/FormatFunctions.h"
#include "core/JsonValues.h"
#include "core/StorageFunctions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class DifficultyDataSource;
class DifficultySource;
class RandomSource;

// The shared functions of the game: record shapes and copies, display texts, and the puzzle
// engine's dice, difficulty lookup, wheel generation, equation text helpers and scoring.
class Functions : public StorageFunctions, public FormatFunctions {
public:
    // For the tools and tests, whose difficulty source exists first.
    Functions(RandomSource& random, const DifficultyDataSource& difficultyData,
              const DifficultySource& difficultySource);

    // In the game the current player's difficulty comes from the profiles, which are built after
    // the shared functions because they use them; they are handed over in start(), before any
    // level is built.
    Functions(RandomSource& random, const DifficultyDataSource& difficultyData);
    void start(const DifficultySource& difficultySource);

    // Equation texts.
    // True when the two values differ by at most 0.01.
    bool isBasicallyEqual(double num1, double num2) const;
    // The one-character texts of a text, in order.
    std::vector<std::string> split(std::string_view text) const;
    // The digits of the last operand of an equation text, without its sign, whether or not the
    // text ends with an operator: "12+3-" gives "3", "4*-7" gives "7".
    std::string getLastNum(std::string_view eq) const;
    // The number of operands and operators before "=": operandCount × 2 − 1.
    std::int64_t getEquationLength(std::int64_t operandCount) const;

    // Dice. A weight table maps key texts to whole weights; a weight of 0 (or below) never rolls.
    // A whole number from minN to maxN inclusive; maxN when minN >= maxN.
    std::int64_t rng(std::int64_t minN, std::int64_t maxN);
    // A key rolled with a chance that follows its weight: the first non-zero key wins one roll
    // fewer than its weight and the last one roll more. Keys that spell a whole number come back
    // as whole numbers, other keys as texts. A table without any non-zero weight gives nothing,
    // with one console line.
    Json rollDie(const Json& table);
    // The sum of the weights.
    std::int64_t getMax(const Json& obj) const;
    // The keys of a table that some roll can give: every non-zero key, except a first key of
    // weight 1 when another non-zero key follows it.
    std::vector<std::string> rollableKeys(const Json& table) const;
    // Erases, in the caller's dictionary, every key whose value is 0, false, an empty text or
    // nothing.
    Json& filterNullValues(Json& obj) const;
    // The elements of arr equal to mat by value (5 matches 5.0), in order.
    Json filterMatch(const Json& arr, const Json& mat) const;
    // Orders number texts by whole value.
    bool stringNumberSort(std::string_view a, std::string_view b) const;

    // Wheel. wheelCount numbers rolled from wheelNums, never 0, with a limited allowance of
    // repeats. Consumes wheelNums: its zero keys and the keys of numbers that may not come up
    // again are erased. When no number but 0 can be rolled any more, the wheel stays short and
    // one console line says so. A damaged preset asking for more than MAX_WHEEL_COUNT numbers
    // gets that many, with one console line.
    static constexpr std::int64_t MAX_WHEEL_COUNT = 20;
    Json generateNumbers(std::int64_t wheelCount, Json& wheelNums);

    // The difficulty preset that applies at count (a journey level, or ten times an arcade level)
    // for the current difficulty, as a fresh copy; nothing, with one console line, when the data
    // have none.
    Json getDifficulty(std::int64_t count) const;

    // Scoring.
    // Seconds per point of equation difficulty allowed to keep a streak, and the divisor of the
    // arcade points targets: {"beginner": 4, "easy": 2, "moderate": 1, "hard": 0.5, "insane":
    // 0.25}.
    static const Json& difficultyMultipliers();
    // {"+": 1, "-": 4, "*": 10, "/": 12}.
    static const Json& operatorDifficultyMap();
    // At least 4: small, even and round numbers are easy, primes, negatives and large ones hard.
    std::int64_t getNumberDifficulty(std::int64_t num) const;
    // Equation tokens: the sum over operands and operators before "=". A plain list of numbers
    // (the numbers a player chose): the sum of their difficulties times half their count.
    std::int64_t getEquationDifficulty(const Json& eq) const;
    // The bonus of a streak: from about 0.46 at streak 0 through 8 at streak 20 toward 16.
    double streakBonus(std::int64_t streak) const;
    // The equation's difficulty plus the streak bonus, rounded down.
    std::int64_t calculateGemsAward(const Json& eq, std::int64_t streak) const;
    // Whether an answer time keeps the streak: under the difficulty × 2 × the current difficulty's
    // multiplier, in seconds.
    bool shouldExtendStreak(const Json& eq, double time) const;

private:
    // The difficulty name of the player; "" with one console line before start().
    std::string currentDifficulty() const;

    RandomSource& random_;
    const DifficultyDataSource& difficultyData_;
    const DifficultySource* difficultySource_ = nullptr;
};

} // namespace numbleap
