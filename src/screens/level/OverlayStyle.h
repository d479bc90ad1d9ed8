#pragma once

#include "platform/Color.h"
#include "ui/BoxStyle.h"
#include "ui/ButtonStyles.h"
#include "ui/Palette.h"

namespace numbleap::overlay_style {

// The look of what the level screen lays over the puzzle: deep blue cards with a light edge,
// gold for what the player earned.
inline constexpr Color CARD{0x13, 0x1f, 0x3b, 0xfc};
inline constexpr Color CARD_EDGE{255, 255, 255, 0x40};
inline constexpr Color STRIP{255, 255, 255, 0x14};
inline constexpr Color GOLD{0xff, 0xd5, 0x4a, 255};
inline constexpr Color TEXT_SOFT{0xd6, 0xe0, 0xf0, 255};
inline constexpr float CORNER_RADIUS = 44;
inline constexpr float PADDING = 56;

inline constexpr BoxStyle card() {
    return {CARD, CORNER_RADIUS, 3, CARD_EDGE, WHITE};
}

// A calm strip inside a card: a row of a list, a line of figures.
inline constexpr BoxStyle strip() {
    return {STRIP, 24, 0, TRANSPARENT, WHITE};
}

// The quieter of two buttons side by side: clear glass with a light edge.
inline ButtonStyles glassButton() {
    constexpr float RADIUS = 20;
    const BoxStyle normal{{255, 255, 255, 0x1c}, RADIUS, 3, {255, 255, 255, 0x70}, WHITE};
    const BoxStyle lit{{255, 255, 255, 0x34}, RADIUS, 3, WHITE, WHITE};
    const BoxStyle off{
        {255, 255, 255, 0x0c}, RADIUS, 3, {255, 255, 255, 0x30}, palette::INACTIVE_TEXT};
    return {normal, lit, lit, off};
}

} // namespace numbleap::overlay_style
