#pragma once

#include "core/JsonValues.h"

#include <string>

namespace numbleap {

class Services;

// The developer panel's shortcuts on the level being played, and the raise of every arcade
// mode's unlocked level.
class LevelActions {
public:
    explicit LevelActions(Services& services) : services_(services) {}

    // A brand-new level in place of the current one, then the reset.
    void _on_RegenLevel_pressed();
    // The level from its start, and the level screen built anew.
    void _on_ResetLevel_pressed();
    // Arcade: the level completed and left; journey: every remaining equation solved in order.
    void _on_SkipLevel_pressed();
    void _on_SolveEquation_pressed();
    // Every arcade mode's levels up to 20 unlocked.
    void _on_UnlockModes_pressed();

    // The answer string of an equation's given operands and its operators, as the player's
    // complete selection would give it: "3+4*2" for 3, "+", 4, "*", 2, "=", 11.
    static std::string answerOf(const Json& equation);
    // The operands as whole numbers, in order.
    static Json operandsOf(const Json& equation);

private:
    // Answers the current equation with its own operands.
    void solveEquation();

    Services& services_;
};

} // namespace numbleap
