#pragma once

#include <cstdint>

namespace numbleap {

// Where the arcade targets learn which level is being played: the level service, which reads it
// from the current route.
class CurrentLevelSource {
public:
    virtual ~CurrentLevelSource() = default;
    virtual std::int64_t getCurrentLevel() const = 0;
};

} // namespace numbleap
