#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <string_view>

namespace numbleap {

// The scoring rules: how hard a number and an equation are, the gems a right answer earns and
// the time an answer may take to keep the streak.
class Scoring {
public:
    // Seconds per point of equation difficulty allowed to keep a streak, and the divisor of the
    // arcade points targets: {"beginner": 4, "easy": 2, "moderate": 1, "hard": 0.5, "insane":
    // 0.25}.
    static const Json& difficultyMultipliers();

    // {"+": 1, "-": 4, "*": 10, "/": 12}.
    static const Json& operatorDifficultyMap();

    // At least 4: small, even and round numbers are easy, primes, negatives and large ones hard.
    static std::int64_t getNumberDifficulty(std::int64_t num);

    // Equation tokens: the sum over operands and operators before "=". A plain list of numbers
    // (the numbers a player chose): the sum of their difficulties times half their count.
    static std::int64_t getEquationDifficulty(const Json& eq);

    // The bonus of a streak: from about 0.46 at streak 0 through 8 at streak 20 toward 16.
    static double streakBonus(std::int64_t streak);

    // The equation's difficulty plus the streak bonus, rounded down.
    static std::int64_t calculateGemsAward(const Json& eq, std::int64_t streak);

    // Whether an answer time keeps the streak: under the difficulty × 2 × the multiplier of the
    // player's difficulty, in seconds. An unknown difficulty times as "moderate".
    static bool shouldExtendStreak(const Json& eq, double time, std::string_view difficulty);
};

} // namespace numbleap
