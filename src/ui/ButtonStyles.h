#pragma once

#include "ui/BoxStyle.h"
#include "ui/Pressable.h"

namespace numbleap {

// A box style for each state of a button.
struct ButtonStyles {
    BoxStyle normal;
    BoxStyle hover;
    BoxStyle pressed;
    BoxStyle disabled;

    const BoxStyle& forState(ControlState state) const;
    // The game's plain button: a blue rounded box with white text.
    static ButtonStyles standard();
};

} // namespace numbleap
