#pragma once

#include "core/JsonValues.h"

namespace numbleap {

// Where the difficulty map and the difficulty presets come from. Lookups read them afresh every
// time, so a change made by the difficulty editor applies to the next level.
class DifficultyDataSource {
public:
    virtual ~DifficultyDataSource() = default;
    // The parsed difficulty-map.json and difficulty-presets.json; nothing when a file is missing.
    virtual Json readDifficultyMap() const = 0;
    virtual Json readDifficultyPresets() const = 0;
};

} // namespace numbleap
