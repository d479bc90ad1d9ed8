/*
 * Blends two values by a fraction, with one overload for each type. Numbers and vectors run past
 * their ends when k leaves [0, 1], while colour channels stop at 0 and 255.
 */
#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <cmath>
#include <cstdint>

namespace numbleap {

// Values that tweens can animate: k is the eased fraction (it may leave [0, 1] for some curves).
inline float interpolate(float from, float to, float k) {
    return from + (to - from) * k;
}
inline double interpolate(double from, double to, float k) {
    return from + (to - from) * k;
}
inline Vec2 interpolate(Vec2 from, Vec2 to, float k) {
    return {interpolate(from.x, to.x, k), interpolate(from.y, to.y, k)};
}
inline Color interpolate(Color from, Color to, float k) {
    const auto channel = [k](std::uint8_t a, std::uint8_t b) {
        // Going from 200 to 250 at k = 1.2 gives 260, held at 255 before the cast, since
        // converting a float outside the target's range is undefined.
        const float value = std::round(interpolate(float(a), float(b), k));
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

// A new type qualifies once it has an overload above; int does not, as float and double match it
// equally well.
template <typename T>
concept Interpolatable = requires(T a, float k) {
    {interpolate(a, a, k)};
};

} // namespace numbleap
