#pragma once

#include <cstdint>

namespace numbleap::artgen {

// Smooth value noise from a seed: the same seed always draws the same hills and clouds.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // Values from -1 to 1 that change smoothly with the position; one unit is one feature.
    float at(float x) const;
    float at(float x, float y) const;
    // Several octaves, each twice as fine and half as strong; still within -1 to 1.
    float fractal(float x, int octaves) const;
    float fractal(float x, float y, int octaves) const;

private:
    float lattice(int x, int y) const;

    std::uint32_t seed_;
};

// A well mixed 32-bit hash, for per-pixel grain.
std::uint32_t hashBits(std::uint32_t value);

} // namespace numbleap::artgen
