#pragma once

#include <cstdint>

namespace numbleap {

// A colour with straight (not premultiplied) alpha, 0 to 255 per channel.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Channel-wise product, as a parent's colour modulation tints what it draws.
    Color modulated(Color by) const {
        return {multiply(r, by.r), multiply(g, by.g), multiply(b, by.b), multiply(a, by.a)};
    }
    friend bool operator==(Color, Color) = default;

    // The product of two channels or opacities, 255 standing for one, rounded.
    static std::uint8_t multiply(std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    }
};

inline constexpr Color WHITE{255, 255, 255, 255};
inline constexpr Color BLACK{0, 0, 0, 255};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

} // namespace numbleap
