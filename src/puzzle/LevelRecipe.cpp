/*
 * Turns a preset into wheel numbers and equations. generateLevel draws the wheel first because the
 * equations are made from its numbers, then asks for a single equation in arcade mode or leaves
 * the whole list to the level generator. Swapping these steps would also change what a seed
 * produces, since they share one dice sequence.
 */
#include "puzzle/LevelRecipe.h"

#include "puzzle/EG.h"
#include "puzzle/Functions.h"
#include "puzzle/LG.h"

namespace numbleap {

LevelRecipe::LevelRecipe(Functions& functions, EG& eg, LG& lg)
    : functions_(functions), eg_(eg), lg_(lg) {}

Json LevelRecipe::generateWheel(const Json& preset) {
    if (!preset.is_object()) {
        return Json::array();
    }
    // A copy, because generateNumbers takes the table by mutable reference and the preset must
    // stay intact for later calls.
    Json numbersTable = valueUnder(preset, "numbers");
    const std::int64_t wheelCount = wholeOf(functions_.rollDie(valueUnder(preset, "wheelCount")));
    return functions_.generateNumbers(wheelCount, numbersTable);
}

Json LevelRecipe::generateEquation(const Json& preset, const Json& recent, const Json& numbers) {
    if (!preset.is_object()) {
        return Json::array();
    }
    const Json& allowNegatives = valueUnder(preset, "allowNegatives");
    const std::int64_t operandCount =
        wholeOf(functions_.rollDie(valueUnder(preset, "operandCount")));
    return eg_.generateEquation(valueUnder(preset, "availableOps"), operandCount, recent, numbers,
                                allowNegatives.is_boolean() && allowNegatives.get<bool>());
}

LevelRecipe::Level LevelRecipe::generateLevel(const Json& preset, bool arcade) {
    Level level;
    if (!preset.is_object()) {
        // Returned before any die is rolled, with both members still empty arrays.
        return level;
    }
    level.numbers = generateWheel(preset);
    if (arcade) {
        // The empty array means that this equation has no earlier ones to avoid.
        level.equations.push_back(generateEquation(preset, Json::array(), level.numbers));
    } else {
        level.equations = lg_.generateLevel(preset, level.numbers);
    }
    return level;
}

} // namespace numbleap
