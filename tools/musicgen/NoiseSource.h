/*
 * Turns a seed into a repeatable run of samples.
 */
#pragma once

#include <cstdint>

namespace numbleap::musicgen {

// A small deterministic white noise.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, giving -1 up to just below 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

} // namespace numbleap::musicgen
