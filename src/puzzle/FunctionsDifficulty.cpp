#include "base/Console.h"
#include "puzzle/DifficultyDataSource.h"
#include "puzzle/DifficultyLookup.h"
#include "puzzle/Functions.h"

namespace numbleap {

Json Functions::getDifficulty(std::int64_t count) const {
    const std::string difficulty = currentDifficulty();
    const Json& map = difficultyData_.difficultyMap();
    const auto levelTable = map.is_object() ? map.find(difficulty) : map.end();
    if (levelTable == map.end()) {
        console::printLine("getDifficulty: the difficulty map has no levels for \"" + difficulty +
                           "\"");
        return nullptr;
    }
    const std::optional<std::string> presetId = findPresetId(*levelTable, count);
    if (!presetId) {
        console::printLine("getDifficulty: no preset of \"" + difficulty + "\" applies at " +
                           std::to_string(count));
        return nullptr;
    }
    const Json& presets = difficultyData_.difficultyPresets();
    const auto preset = presets.is_object() ? presets.find(*presetId) : presets.end();
    if (preset == presets.end() || !preset->is_object()) {
        console::printLine("getDifficulty: the difficulty presets have no preset \"" + *presetId +
                           "\"");
        return nullptr;
    }
    return *preset;
}

} // namespace numbleap
