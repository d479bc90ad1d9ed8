#pragma once

#include "core/JsonValues.h"

namespace numbleap {

// Where the difficulty map and the difficulty presets come from. The game reads the files once, at
// start, so a change to them applies from the next start; lookups hand out copies.
class DifficultyDataSource {
public:
    virtual ~DifficultyDataSource() = default;
    // The parsed difficulty-map.json and difficulty-presets.json.
    virtual const Json& difficultyMap() const = 0;
    virtual const Json& difficultyPresets() const = 0;
};

} // namespace numbleap
