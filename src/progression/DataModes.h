#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <map>

namespace numbleap {

// The arcade level table: arcade level (1 to 20) -> {"difficulty", "time allowed", "speed"}.
std::map<std::int64_t, Json> makeModeDifficultyMap();
// Arcade mode -> the entries of a level's row that its route carries, each with its options.
Json makeModeSettings();

} // namespace numbleap
