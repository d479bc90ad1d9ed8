#pragma once

#include "core/JsonValues.h"

#include <string>
#include <vector>

namespace numbleap {

// Checks the difficulty presets and the difficulty map against what the generators and the
// lookup rely on; one line per fault, none when the data are sound.
// Presets: every table has every key of its range, whole weights of at least 0 adding up to 100;
// no weight on the number 0; an operator other than "/" weighted; no operand count above the
// smallest weighted wheel size; unique names. Map: a level table for every difficulty, each with
// the level "0", whole level keys from 0 to 398, and only preset ids that exist.
std::vector<std::string> lintDifficultyData(const Json& presets, const Json& map);

} // namespace numbleap
