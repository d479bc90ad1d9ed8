/*
 * Sizes and draws a text button around one cached text image. Both minimumSize and draw bring that
 * image up to date, so the text is measured with the same font that it is drawn in. Changes of
 * text, font or padding announce a new minimum size.
 */
#include "ui/Button.h"

#include "platform/Canvas.h"
#include "ui/SceneTree.h"

#include <algorithm>

namespace numbleap {

Button::Button(std::string text, FontStyle font, ButtonStyles styles)
    : text_(std::move(text)), font_(std::move(font)), styles_(styles) {}

void Button::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        minimumSizeChanged();
    }
}

void Button::setFont(FontStyle font) {
    if (!(font == font_)) {
        font_ = std::move(font);
        minimumSizeChanged();
    }
}

void Button::setPadding(Vec2 padding) {
    padding_ = padding;
    minimumSizeChanged();
}

Vec2 Button::minimumSize() const {
    Vec2 textSize;
    // Text can be measured only once the tree has fonts; until then the padding alone counts, 80
    // by 48 by default.
    if (tree() && tree()->fonts()) {
        image_.update(*tree()->fonts(), text_, font_);
        textSize = image_.size();
    }
    return atLeastCustomMinimum(textSize + padding_ * 2);
}

void Button::draw(Canvas& canvas) {
    const BoxStyle& style = styles_.forState(state());
    style.draw(canvas, {0, 0, size().x, size().y});
    // An image renewed here may have another size than the last layout used, so the minimum is
    // announced again.
    if (image_.update(canvas.fonts(), text_, font_)) {
        minimumSizeChanged();
    }
    if (const Texture* texture = image_.texture()) {
        const Vec2 textSize = image_.size();
        // Text 100 wide on a button 180 wide starts at x 40.
        const Rect textArea{(size().x - textSize.x) / 2, (size().y - textSize.y) / 2, textSize.x,
                            textSize.y};
        canvas.drawText(*texture, textArea, style.fontColor);
        styles_.strikeIfDisabled(canvas, textArea, state());
    }
}

} // namespace numbleap
