/*
 * Defines the colour type and the small arithmetic the painting code builds on: hexadecimal input,
 * mixing, and clamped or smoothed ramps.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace numbleap::artgen {

// A straight (not premultiplied) colour with channels from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Mixes alpha as well. t is not clamped, so values outside 0 to 1 run past the two colours.
constexpr Color mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// Moves a colour toward white (amount > 0) or black (amount < 0), keeping its alpha.
constexpr Color shade(const Color& color, float amount) {
    const Color target = amount > 0 ? Color{1, 1, 1, color.a} : Color{0, 0, 0, color.a};
    return mix(color, target, amount > 0 ? amount : -amount);
}

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The edges must differ, as their distance is the divisor. Given in falling order they make a
// falling step: edges 0.08 and 0 yield 1 at value 0 and 0 from 0.08 on.
inline float smoothstep(float edge0, float edge1, float value) {
    const float t = clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

} // namespace numbleap::artgen
