/*
 * Switches a button between the standard styles and a set coloured from the game's table, which is
 * read again each time emphasis is turned on.
 */
#include "screens/widgets/ThemedButton.h"

#include "screens/widgets/Theme.h"

namespace numbleap {

ThemedButton::ThemedButton(const Data& data, std::string text, bool emphasize)
    : Button(std::move(text)), data_(data) {
    // Going through the setter keeps the flag and the styles in step from the start.
    setEmphasize(emphasize);
}

ButtonStyles ThemedButton::emphasizedStyles(const Data& data) {
    // Only three looks are replaced below, so an emphasised button keeps the standard disabled
    // look.
    ButtonStyles styles = ButtonStyles::standard();
    const BoxStyle normal{theme::color(data, "secondary", 0), EMPHASIZED_RADIUS, 0, TRANSPARENT,
                          EMPHASIZED_TEXT};
    const BoxStyle lit{theme::color(data, "secondary", 1), EMPHASIZED_RADIUS, 0, TRANSPARENT,
                       EMPHASIZED_TEXT};
    styles.normal = normal;
    styles.hover = lit;
    styles.pressed = lit;
    return styles;
}

void ThemedButton::setEmphasize(bool emphasize) {
    emphasize_ = emphasize;
    setStyles(emphasize ? emphasizedStyles(data_) : ButtonStyles::standard());
}

} // namespace numbleap
