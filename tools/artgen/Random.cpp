#include "Random.h"

namespace numbleap::artgen {

float Random::unit() {
    // 64-bit linear congruential step, top bits out.
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
}

} // namespace numbleap::artgen
