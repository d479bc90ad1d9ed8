/*
 * Compares, splits and builds equation texts with free functions that keep no state between calls.
 */
#include "puzzle/EquationText.h"

#include "core/JsonValues.h"
#include "puzzle/EquationTokens.h"

#include <cmath>

namespace numbleap {

bool isBasicallyEqual(double num1, double num2) {
    // The tolerance includes its upper bound, and a NaN on either side compares false, so it never
    // counts as equal.
    return std::fabs(num1 - num2) <= 0.01;
}

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    characters.reserve(text.size());
    for (const char c : text) {
        characters.emplace_back(1, c);
    }
    return characters;
}

std::string getLastNum(std::string_view eq) {
    std::string run;
    for (std::size_t i = 0; i < eq.size(); ++i) {
        if (isDigit(eq[i])) {
            run += eq[i];
        } else if (i + 1 == eq.size()) {
            // A closing operator must not clear the run, or "12+3-" would give an empty text
            // instead of "3".
            return run;
        } else {
            run.clear();
        }
    }
    return run;
}

std::int64_t getEquationLength(std::int64_t operandCount) {
    return operandCount * 2 - 1;
}

std::string answerText(const std::vector<double>& numbers, const std::vector<std::string>& ops) {
    std::string answer;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        answer += numberText(numbers[i]);
        // An operator is written only when another number follows, so a trailing "=" in ops stays
        // out.
        if (i + 1 < numbers.size() && i < ops.size()) {
            answer += ops[i];
        }
    }
    return answer;
}

} // namespace numbleap
