/*
 * Gives a button the standard look or, when emphasized, one filled with the theme's secondary
 * colours, and can switch between the two at run time.
 */
#include "screens/ThemedButton.h"

#include "screens/Theme.h"

namespace numbleap {

ThemedButton::ThemedButton(const Data& data, std::string text, bool emphasize)
    : Button(std::move(text)), data_(data) {
    setEmphasize(emphasize);
}

void ThemedButton::setEmphasize(bool emphasize) {
    emphasize_ = emphasize;
    // Starting from the standard styles on each call is what lets setEmphasize(false) undo an
    // earlier emphasis.
    ButtonStyles styles = ButtonStyles::standard();
    if (emphasize) {
        const BoxStyle normal{theme::color(data_, "secondary", 0), EMPHASIZED_RADIUS, 0,
                              TRANSPARENT, WHITE};
        const BoxStyle lit{theme::color(data_, "secondary", 1), EMPHASIZED_RADIUS, 0, TRANSPARENT,
                           WHITE};
        styles.normal = normal;
        styles.hover = lit;
        styles.pressed = lit;
    }
    setStyles(styles);
}

} // namespace numbleap
