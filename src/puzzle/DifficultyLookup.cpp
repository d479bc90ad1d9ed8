#include "puzzle/DifficultyLookup.h"

namespace numbleap {

std::optional<std::string> findPresetId(const Json& levelTable, std::int64_t count) {
    if (!levelTable.is_object()) {
        return std::nullopt;
    }
    const Json* best = nullptr;
    std::int64_t bestLevel = 0;
    for (const auto& [key, presetId] : levelTable.items()) {
        const std::int64_t level = wholeValue(key);
        if (level <= count && (best == nullptr || level > bestLevel)) {
            best = &presetId;
            bestLevel = level;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return valueText(*best);
}

} // namespace numbleap
