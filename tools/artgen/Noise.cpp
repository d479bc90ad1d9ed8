/*
 * Computes smooth pseudo-random values by hashing the corners of integer cells with the seed,
 * blending the four corners around a point and summing finer layers. The result depends on the
 * arguments and the seed alone, so calls can come in whatever order.
 */
#include "Noise.h"

#include <cmath>

namespace numbleap::artgen {
namespace {

// The slope is zero at t = 0 and t = 1, so neighbouring cells join without a crease.
float smooth(float t) {
    return t * t * (3 - 2 * t);
}

} // namespace

std::uint32_t hashBits(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352du;
    value ^= value >> 15;
    value *= 0x846ca68bu;
    value ^= value >> 16;
    return value;
}

float Noise::lattice(int x, int y) const {
    const std::uint32_t h = hashBits(static_cast<std::uint32_t>(x) * 0x9e3779b1u ^
                                     hashBits(static_cast<std::uint32_t>(y) + seed_ * 0x85ebca6bu));
    // 24 bits fit a float exactly; 0 becomes -1 and 0xffffff becomes 1.
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff) * 2 - 1;
}

float Noise::at(float x) const {
    return at(x, 0.5f);
}

float Noise::at(float x, float y) const {
    // Floor, unlike a cast, keeps the fraction positive for negative input: -0.25 gives cell -1
    // and fraction 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = smooth(x - fx);
    const float ty = smooth(y - fy);
    const float top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const float bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fractal(float x, int octaves) const {
    return fractal(x, 0.5f, octaves);
}

float Noise::fractal(float x, float y, int octaves) const {
    float sum = 0;
    float weight = 1;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that lattice points of the octaves do not line up.
        sum += at(x + static_cast<float>(octave) * 17.3f, y + static_cast<float>(octave) * 5.1f) *
               weight;
        total += weight;
        weight *= 0.5f;
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the range; octaves must be at
    // least 1.
    return sum / total;
}

} // namespace numbleap::artgen
