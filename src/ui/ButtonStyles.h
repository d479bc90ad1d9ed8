#pragma once

#include "ui/BoxStyle.h"
#include "ui/Pressable.h"

namespace numbleap {

class Canvas;

// A box style for each state of a button.
struct ButtonStyles {
    BoxStyle normal;
    BoxStyle hover;
    BoxStyle pressed;
    BoxStyle disabled;

    const BoxStyle& forState(ControlState state) const;
    // While disabled, a button whose disabled look differs from its normal one strikes its
    // content (text, icon) through in the disabled text colour, so that the state shows by more
    // than greyer colours. Buttons that only pause while a list scrolls keep one look and no line.
    void strikeIfDisabled(Canvas& canvas, const Rect& content, ControlState state) const;
    // The game's plain button: a blue rounded box with white text.
    static ButtonStyles standard();
};

} // namespace numbleap
