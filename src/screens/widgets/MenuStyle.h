#pragma once

#include "platform/Color.h"
#include "platform/Fonts.h"
#include "ui/BoxStyle.h"
#include "ui/Pressable.h"

namespace numbleap::menu_style {

// The look that the title, settings and profile screens share: white text over the painted
// backgrounds, on dark glass where it needs a calm surface.
inline constexpr Color GLASS{0x0e, 0x1a, 0x2e, 0xb4};
inline constexpr Color GLASS_LIGHT{0x24, 0x36, 0x56, 0xc0};
inline constexpr Color GLASS_BORDER{255, 255, 255, 0x60};
inline constexpr Color TEXT_SOFT{0xe4, 0xec, 0xf6, 255};
inline constexpr float CORNER_RADIUS = 30;

inline const FontStyle SUBHEADING{"medium", 50};

inline constexpr BoxStyle glass() {
    return {GLASS, CORNER_RADIUS, 0, TRANSPARENT, WHITE};
}

// A card the player presses (a difficulty, a profile): lighter glass under the pointer, and a
// light edge while it is held.
inline constexpr BoxStyle glassCard(ControlState state) {
    BoxStyle style = glass();
    if (state == ControlState::Hover || state == ControlState::Pressed) {
        style.fill = GLASS_LIGHT;
    }
    if (state == ControlState::Pressed) {
        style.borderWidth = 4;
        style.border = GLASS_BORDER;
    }
    return style;
}

// The top of every screen's heading, clear of the phone's status bar.
inline constexpr float HEADING_TOP = 150;
// Room kept free under the lowest buttons.
inline constexpr float BOTTOM_MARGIN = 110;

} // namespace numbleap::menu_style
