#pragma once

#include <cstdint>

namespace numbleap {

// How far the current player has come on the journey: what the worlds need of the profiles to
// tell which of them are open.
class JourneyProgress {
public:
    virtual ~JourneyProgress() = default;

    // The highest journey level the current player may play, counted from 0.
    virtual std::int64_t getLevelUnlocked() const = 0;
};

} // namespace numbleap
