/*
 * Drives the level, profile and history services the way a player's actions would. Solving goes
 * through checkSolution with an answer made from the equation's own tokens, and skipping a journey
 * level repeats that until the level is complete.
 */
#include "dev/LevelActions.h"

#include "services/Services.h"

#include <cstddef>

namespace numbleap {

void LevelActions::_on_RegenLevel_pressed() {
    // The new level has to exist before the reset, which then also reloads the route for it.
    services_.levelStore.createLevel();
    _on_ResetLevel_pressed();
}

void LevelActions::_on_ResetLevel_pressed() {
    services_.levelStore.resetLevel();
    services_.history.reload();
}

void LevelActions::_on_SkipLevel_pressed() {
    LevelStore& level = services_.levelStore;
    if (services_.worldStore.getMode() != "journey") {
        services_.profileStore.completeLevel(level.getCurrentLevel());
        services_.history.back();
        return;
    }
    // Each right answer moves the current equation on by one; the count bounds the walk should
    // an answer not be taken.
    const std::size_t remaining = level.getEquations().size();
    for (std::size_t i = 0; i < remaining && level.isLevelLoaded() && !level.isLevelComplete();
         ++i) {
        solveEquation();
    }
}

void LevelActions::_on_SolveEquation_pressed() {
    solveEquation();
}

void LevelActions::_on_UnlockModes_pressed() {
    for (const char* mode : {"countdown", "suddenDeath", "gauntlet"}) {
        services_.profileStore.unlockModeLevel(mode, 20);
    }
}

std::string LevelActions::answerOf(const Json& equation) {
    const std::size_t operandCount = equation.size() / 2;
    std::string answer;
    // Operands and the operators between them: the tokens before the last operand's "=".
    for (std::size_t i = 0; i + 1 < 2 * operandCount && i < equation.size(); ++i) {
        answer += valueText(equation[i]);
    }
    return answer;
}

Json LevelActions::operandsOf(const Json& equation) {
    const std::size_t operandCount = equation.size() / 2;
    Json operands = Json::array();
    for (std::size_t i = 0; i < operandCount; ++i) {
        // Operands stand at the even places: 0, 2 and 4 in that example. The result at place 6 is
        // not reached.
        operands.push_back(wholeOf(equation[2 * i]));
    }
    return operands;
}

void LevelActions::solveEquation() {
    LevelStore& level = services_.levelStore;
    // Kept as a copy, since a right answer moves the level on to its next equation. An empty one
    // means there is nothing to answer.
    const Json equation = level.getCurrentEquation();
    if (equation.empty()) {
        return;
    }
    level.checkSolution(answerOf(equation), operandsOf(equation));
}

} // namespace numbleap
