#include "ui/Label.h"

#include "base/Utf8Prefix.h"
#include "platform/Canvas.h"
#include "ui/SceneTree.h"

#include <algorithm>
#include <utility>

namespace numbleap {

namespace {

std::string shapedPart(std::string text) {
    text.resize(utf8Prefix(text, TextImage::MAX_CHARACTERS).size());
    return text;
}

} // namespace

Label::Label(std::string text, FontStyle font, Color fontColor)
    : text_(shapedPart(std::move(text))), font_(std::move(font)), fontColor_(fontColor) {}

void Label::setText(std::string text) {
    text = shapedPart(std::move(text));
    if (text != text_) {
        text_ = std::move(text);
        minimumSizeChanged();
    }
}

void Label::setFont(FontStyle font) {
    if (!(font == font_)) {
        font_ = std::move(font);
        minimumSizeChanged();
    }
}

void Label::setAlign(TextAlign horizontal, VerticalAlign vertical) {
    align_ = horizontal;
    verticalAlign_ = vertical;
}

void Label::setWrapping(bool wraps) {
    if (wraps != wraps_) {
        wraps_ = wraps;
        minimumSizeChanged();
    }
}

void Label::refresh(Fonts& fonts) const {
    if (image_.update(fonts, text_, font_, wrapWidth(), align_)) {
        ++renderCount_;
    }
}

Vec2 Label::minimumSize() const {
    if (!tree() || !tree()->fonts()) {
        return atLeastCustomMinimum({});
    }
    refresh(*tree()->fonts());
    const Vec2 textSize = image_.size();
    return atLeastCustomMinimum(wraps_ ? Vec2{0, textSize.y} : textSize);
}

void Label::draw(Canvas& canvas) {
    const Vec2 before = image_.size();
    refresh(canvas.fonts());
    if (image_.size() != before) {
        // A wrapped text measures anew once its width is known; the layout follows next frame.
        minimumSizeChanged();
    }
    const Texture* texture = image_.texture();
    if (!texture) {
        return;
    }
    const Vec2 textSize = image_.size();
    const Vec2 area{std::max(size().x, textSize.x), std::max(size().y, textSize.y)};
    float x = 0;
    if (align_ == TextAlign::Centre) {
        x = (area.x - textSize.x) / 2;
    } else if (align_ == TextAlign::Right) {
        x = area.x - textSize.x;
    }
    float y = 0;
    if (verticalAlign_ == VerticalAlign::Centre) {
        y = (area.y - textSize.y) / 2;
    } else if (verticalAlign_ == VerticalAlign::Bottom) {
        y = area.y - textSize.y;
    }
    canvas.drawText(*texture, {x, y, textSize.x, textSize.y}, fontColor_);
}

} // namespace numbleap
