/*
 * Scores equations and answer times from a difficulty summed over an equation's tokens.
 * getEquationDifficulty adds up getNumberDifficulty for the operands and a table weight for the
 * operators. calculateGemsAward adds the streak curve to that sum, while shouldExtendStreak turns
 * it into a time limit. Nothing is kept between calls except two constant tables, each built on
 * first use.
 */
#include "puzzle/Scoring.h"

#include "base/Console.h"
#include "base/Saturating.h"
#include "puzzle/EquationTokens.h"
#include "puzzle/GlobalMath.h"

#include <cmath>
#include <string>

namespace numbleap {

const Json& Scoring::difficultyMultipliers() {
    static const Json table = {
        {"beginner", 4}, {"easy", 2}, {"moderate", 1}, {"hard", 0.5}, {"insane", 0.25}};
    return table;
}

const Json& Scoring::operatorDifficultyMap() {
    static const Json table = {{"+", 1}, {"-", 4}, {"*", 10}, {"/", 12}};
    return table;
}

// Starts from 5 and adjusts: 10 loses 1 for being even and 1 as a multiple of 5, then gains 10 / 5
// = 2, giving 5. For 0 the deductions leave 1, which the floor lifts to 4.
std::int64_t Scoring::getNumberDifficulty(std::int64_t num) {
    std::int64_t difficulty = 5;
    if (num >= -2 && num <= 2) {
        difficulty -= 2;
    }
    if (num % 2 == 0) {
        difficulty -= 1;
    }
    if (num % 5 == 0) {
        difficulty -= 1;
    }
    if (GlobalMath::isPrime(num)) {
        difficulty += 1;
    }
    if (num < 0) {
        difficulty += 2;
    }
    // Integer division drops the fraction, so 4 adds nothing and 12 adds 2.
    difficulty += num / 5;
    return std::max<std::int64_t>(4, difficulty);
}

std::int64_t Scoring::getEquationDifficulty(const Json& eq) {
    if (!eq.is_array()) {
        return 0;
    }
    // Saturating sums: a damaged save with enormous numbers gives a large award, not overflow.
    std::int64_t total = 0;
    for (const Json& element : eq) {
        const std::string text = valueText(element);
        // Returning here leaves the right side out and skips the count factor below: 6 + 4 = 10
        // scores 5 + 1 + 4 = 10.
        if (text == "=") {
            return total;
        }
        if (isNumberToken(text)) {
            total = saturatingAdd(total, getNumberDifficulty(wholeValue(text)));
        } else if (const auto op = operatorDifficultyMap().find(text);
                   op != operatorDifficultyMap().end()) {
            total = saturatingAdd(total, op->get<std::int64_t>());
        }
    }
    // Reached when no "=" was met. The list 6, 4, 10, 12 scores (5 + 4 + 5 + 6) × 2 = 40; an odd
    // count rounds down, so a single number scores 0.
    return saturatingMultiply(total, static_cast<std::int64_t>(eq.size() / 2));
}

double Scoring::streakBonus(std::int64_t streak) {
    const double past = static_cast<double>(streak) - 20.0;
    // The fraction stays between -1 and 1 whatever the streak, which keeps the bonus within 0 to
    // 16. A streak of 25 gives 8 × 5 / √75 + 8, about 12.6.
    return 8.0 * past / std::sqrt(50.0 + past * past) + 8.0;
}

std::int64_t Scoring::calculateGemsAward(const Json& eq, std::int64_t streak) {
    const double difficulty = static_cast<double>(getEquationDifficulty(eq));
    // Through wholeOf, which holds reals past 64 bits at the limit: a saturated difficulty is
    // 2^63 as a real, and a plain cast of that is undefined.
    return wholeOf(Json(std::floor(difficulty + streakBonus(streak))));
}

bool Scoring::shouldExtendStreak(const Json& eq, double time, std::string_view difficulty) {
    double multiplier = 1.0;
    if (const auto found = difficultyMultipliers().find(difficulty);
        found != difficultyMultipliers().end()) {
        multiplier = found->get<double>();
    } else {
        console::printLine("shouldExtendStreak: unknown difficulty \"" + std::string(difficulty) +
                           "\"; timing the streak as \"moderate\"");
    }
    const double target = static_cast<double>(getEquationDifficulty(eq)) * 2.0 * multiplier;
    // The limit itself is too late: difficulty 10 on "easy" allows 10 × 2 × 2 = 40 seconds, and
    // exactly 40 ends the streak.
    return time < target;
}

} // namespace numbleap
