/*
 * Chooses the box style for a control's state, marks disabled content with a line, and supplies
 * the standard set of looks.
 */
#include "ui/ButtonStyles.h"

#include "platform/Canvas.h"
#include "ui/Palette.h"

namespace numbleap {

const BoxStyle& ButtonStyles::forState(ControlState state) const {
    switch (state) {
    case ControlState::Hover:
        return hover;
    case ControlState::Pressed:
        return pressed;
    case ControlState::Disabled:
        return disabled;
    case ControlState::Normal:
        // Normal leaves the switch for the shared return below, which also covers a value outside
        // the enumeration.
        break;
    }
    return normal;
}

void ButtonStyles::strikeIfDisabled(Canvas& canvas, const Rect& content, ControlState state) const {
    constexpr float OVERHANG = 12;
    constexpr float WIDTH = 5;
    // Equal normal and disabled looks mean that the button should not appear disabled, and content
    // without width has nothing to strike.
    if (state != ControlState::Disabled || disabled == normal || content.w <= 0) {
        return;
    }
    const float y = content.y + content.h / 2;
    // The line runs through the middle of the content and past both ends: content from 40 to 140
    // is struck from 28 to 152.
    canvas.drawLine({content.x - OVERHANG, y}, {content.right() + OVERHANG, y}, WIDTH,
                    disabled.fontColor);
}

ButtonStyles ButtonStyles::standard() {
    constexpr float RADIUS = 20;
    return {
        .normal = {palette::ACCENT, RADIUS, 0, TRANSPARENT, WHITE},
        .hover = {palette::ACCENT_LIGHT, RADIUS, 0, TRANSPARENT, WHITE},
        .pressed = {palette::ACCENT_DARK, RADIUS, 4, palette::HALF_WHITE, WHITE},
        .disabled = {palette::INACTIVE, RADIUS, 0, TRANSPARENT, palette::INACTIVE_TEXT},
    };
}

} // namespace numbleap
