/*
 * Builds a level's equations one after another from a preset's dice tables. The equation count is
 * rolled first, then each round rolls an operand count and passes it to the equation generator
 * with the list so far. The order of these rolls decides which equations a given random sequence
 * produces.
 */
#include "puzzle/LG.h"

#include "base/Console.h"
#include "puzzle/EG.h"
#include "puzzle/Functions.h"

#include <algorithm>

namespace numbleap {

// Both references are borrowed, so the two objects must outlive this one.
LG::LG(EG& eg, Functions& functions) : eg_(eg), functions_(functions) {}

Json LG::generateLevel(const Json& difficultyObj, const Json& numbers) {
    Json equations = Json::array();
    if (!difficultyObj.is_object()) {
        console::printLine("generateLevel: there is no difficulty preset to build the level from");
        return equations;
    }
    // A level without equations could never be played, so a failed roll still gives one.
    const std::int64_t rolledCount =
        wholeOf(functions_.rollDie(valueUnder(difficultyObj, "equationCount")));
    // A roll of 250 becomes 100 with a console line, while 0 or a negative roll becomes 1
    // silently.
    const std::int64_t equationCount = std::clamp<std::int64_t>(rolledCount, 1, MAX_EQUATION_COUNT);
    if (rolledCount > MAX_EQUATION_COUNT) {
        console::printLine("generateLevel: " + std::to_string(rolledCount) +
                           " equations are too many; making " + std::to_string(equationCount));
    }
    const Json& allowNegatives = valueUnder(difficultyObj, "allowNegatives");
    // Only a JSON true permits negatives; a missing entry, a 1 or a text counts as no.
    const bool negativesAllowed = allowNegatives.is_boolean() && allowNegatives.get<bool>();
    for (std::int64_t n = 0; n < equationCount; ++n) {
        const std::int64_t operandCount =
            wholeOf(functions_.rollDie(valueUnder(difficultyObj, "operandCount")));
        equations.push_back(eg_.generateEquation(valueUnder(difficultyObj, "availableOps"),
                                                 operandCount, equations, numbers,
                                                 negativesAllowed));
    }
    return equations;
}

} // namespace numbleap
