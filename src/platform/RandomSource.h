#pragma once

#include <cstdint>
#include <random>

namespace numbleap {

// The game's random source: unsigned 32-bit draws. The live game has one, seeded at start from a
// changing source or from --seed; tests make their own with a fixed seed.
class RandomSource {
public:
    RandomSource();
    explicit RandomSource(std::uint64_t seed) : engine_(lowBits(seed)) {}

    // The engine takes the seed's low 32 bits, the same on every platform, whatever width its
    // seed type has there.
    void seed(std::uint64_t seed) { engine_.seed(lowBits(seed)); }
    // Seeds from the operating system's entropy and the clock, so every run differs.
    void seedFromChangingSource();

    std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

private:
    static std::uint32_t lowBits(std::uint64_t seed) { return static_cast<std::uint32_t>(seed); }

    std::mt19937 engine_;
};

} // namespace numbleap
