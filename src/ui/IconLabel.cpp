/*
 * Shows an icon as ordinary label text, by setting its glyph in the "icons" font.
 */
#include "ui/IconLabel.h"

#include "platform/IconGlyphs.h"

namespace numbleap {

IconLabel::IconLabel(std::string icon, int size, Color color) : Label({}, {"icons", size}, color) {
    setIcon(std::move(icon));
}

void IconLabel::setIcon(std::string icon) {
    // A repeated name skips the glyph lookup; an empty one goes on and sets an empty text.
    if (icon == icon_ && !icon.empty()) {
        return;
    }
    icon_ = std::move(icon);
    setText(icon_.empty() ? std::string{} : iconGlyph(icon_));
}

void IconLabel::setIconSize(int size) {
    setFont({"icons", size});
}

} // namespace numbleap
