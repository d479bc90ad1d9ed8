#pragma once

#include "core/JsonValues.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbleap {

// The player's difficulties, easiest first; the difficulty map has a level table for each.
inline constexpr std::array<std::string_view, 5> DIFFICULTY_NAMES = {"beginner", "easy", "moderate",
                                                                     "hard", "insane"};

// The preset id that a level table gives at count: the one under the largest level key whose
// value is at most count (keys compare by value, so "10" comes after "9"). Nothing when every
// key is above count or the table is not a dictionary.
std::optional<std::string> findPresetId(const Json& levelTable, std::int64_t count);

// The preset id that a level plays when findPresetId gives none, or one that presets lacks: the
// id under the largest key at most count that presets holds, else the one under the smallest key
// that presets holds. Nothing when presets holds no id of the table.
std::optional<std::string> findNearestPresetId(const Json& levelTable, const Json& presets,
                                               std::int64_t count);

} // namespace numbleap
