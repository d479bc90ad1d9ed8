/*
 * Finds the preset for a count in two steps: the difficulty map gives the level table of the
 * current difficulty, and that table gives a preset id to look up among the presets. If the second
 * step fails, the nearest preset is used. Both documents are read again on each call, so the
 * caller may change the result freely.
 */
#include "base/Console.h"
#include "puzzle/DifficultyDataSource.h"
#include "puzzle/DifficultyLookup.h"
#include "puzzle/Functions.h"

namespace numbleap {

Json Functions::getDifficulty(std::int64_t count) const {
    const std::string difficulty = currentDifficulty();
    const Json map = difficultyData_.readDifficultyMap();
    const auto levelTable = map.is_object() ? map.find(difficulty) : map.end();
    if (levelTable == map.end()) {
        console::printLine("getDifficulty: the difficulty map has no levels for \"" + difficulty +
                           "\"");
        return nullptr;
    }
    Json presets = difficultyData_.readDifficultyPresets();
    const std::optional<std::string> presetId = findPresetId(*levelTable, count);
    // The id is tested before it is dereferenced; a missing id and presets that are not an object
    // both end at presets.end().
    const auto preset = presetId && presets.is_object() ? presets.find(*presetId) : presets.end();
    if (preset != presets.end() && preset->is_object()) {
        // Moving is possible because presets is a local value that is dropped on return.
        return std::move(*preset);
    }
    // A level must still be playable: it takes the nearest preset of its difficulty instead.
    const std::string problem =
        presetId ? "the difficulty presets have no preset \"" + *presetId + "\""
                 : "no preset of \"" + difficulty + "\" applies at " + std::to_string(count);
    const std::optional<std::string> nearestId = findNearestPresetId(*levelTable, presets, count);
    if (!nearestId) {
        console::printLine("getDifficulty: " + problem);
        return nullptr;
    }
    console::printLine("getDifficulty: " + problem + "; playing preset \"" + *nearestId +
                       "\" instead");
    return std::move(presets[*nearestId]);
}

} // namespace numbleap
