#pragma once

#include <cstdint>

namespace numbleap::artgen {

// A small deterministic random source for placing things (the standard distributions differ
// between libraries, so we draw our own).
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}

    float unit();
    float range(float low, float high) { return low + (high - low) * unit(); }
    int below(int count) { return static_cast<int>(unit() * static_cast<float>(count)) % count; }

private:
    std::uint64_t state_;
};

} // namespace numbleap::artgen
