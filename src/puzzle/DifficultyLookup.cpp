/*
 * Picks the preset id for a level count from a table keyed by level texts. findPresetId takes the
 * closest level without asking whether its preset exists; findNearestPresetId considers only ids
 * that lead to a usable preset.
 */
#include "puzzle/DifficultyLookup.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace numbleap {

std::optional<std::string> findPresetId(const Json& levelTable, std::int64_t count) {
    if (!levelTable.is_object()) {
        return std::nullopt;
    }
    // A null best means nothing found yet, so the starting bestLevel is never compared. With keys
    // "0", "5" and "10", a count of 7 ends at "5".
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

std::optional<std::string> findNearestPresetId(const Json& levelTable, const Json& presets,
                                               std::int64_t count) {
    if (!levelTable.is_object() || !presets.is_object()) {
        return std::nullopt;
    }
    std::vector<std::pair<std::int64_t, std::string>> below;
    std::vector<std::pair<std::int64_t, std::string>> above;
    for (const auto& [key, presetId] : levelTable.items()) {
        const std::int64_t level = wholeValue(key);
        const auto preset = presets.find(valueText(presetId));
        if (preset != presets.end() && preset->is_object()) {
            (level <= count ? below : above).emplace_back(level, valueText(presetId));
        }
    }
    // Pairs order by level first. If 5 names a lacking preset and 0 and 10 are usable, a count of
    // 7 gives the id under 0; 10 would serve only if below were empty.
    if (!below.empty()) {
        return std::max_element(below.begin(), below.end())->second;
    }
    if (!above.empty()) {
        return std::min_element(above.begin(), above.end())->second;
    }
    return std::nullopt;
}

} // namespace numbleap
