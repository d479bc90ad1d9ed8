/*
 * Finds an answer to the equation on screen by trying the wheel's numbers in every order until the
 * game's own maths gives the verdict asked for. The equation supplies the operators and the
 * result, and its own operands are ignored.
 */
#pragma once

#include "core/JsonValues.h"
#include "puzzle/EquationText.h"
#include "services/Services.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace numbleap::test {

// Wheel positions, all different, whose numbers chosen in this order make the current equation
// true (right) or false (wrong), as the level service judges them; empty when there are none.
inline std::vector<std::int64_t> answerFor(Services& services, bool right) {
    LevelStore& level = services.levelStore;
    const Json equation = level.getCurrentEquation();
    const Json numbers = level.getNumbers();
    if (equation.size() < 3) {
        return {};
    }
    // Operands and operators alternate and the result comes last: five entries mean two operands,
    // with the operator between them at index 1.
    const std::size_t operands = equation.size() / 2;
    const double result = realOf(equation.back());
    std::vector<std::int64_t> chosen;
    // Marks positions, not values, so two equal numbers on the wheel can both be used.
    std::vector<bool> used(numbers.size(), false);
    std::function<bool()> search = [&]() -> bool {
        if (chosen.size() == operands) {
            std::string text;
            for (std::size_t i = 0; i < chosen.size(); ++i) {
                text += numberText(realOf(numbers[static_cast<std::size_t>(chosen[i])]));
                if (i + 1 < chosen.size()) {
                    text += valueText(equation[2 * i + 1]);
                }
            }
            const Json value = services.globalMath.checkSolution(text);
            // Text that does not work out to a number counts as wrong, so it can be returned when
            // right is false.
            const bool isRight = value.is_number() && isBasicallyEqual(realOf(value), result);
            return isRight == right;
        }
        for (std::size_t at = 0; at < numbers.size(); ++at) {
            if (used[at]) {
                continue;
            }
            used[at] = true;
            chosen.push_back(static_cast<std::int64_t>(at));
            if (search()) {
                return true;
            }
            // Undone only after a failed branch; on success chosen must stay as it is, since it is
            // the answer.
            chosen.pop_back();
            used[at] = false;
        }
        return false;
    };
    return search() ? chosen : std::vector<std::int64_t>{};
}

} // namespace numbleap::test
