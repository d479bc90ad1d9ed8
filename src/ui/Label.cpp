/*
 * Measures, fits and draws a text through a cached image. draw calls refresh, which takes a font
 * from fittedFont and passes it to the image with the current text, width and alignment.
 * minimumSize measures the unreduced font instead, so that the layout learns what the text would
 * like and not what it was cut down to.
 */
#include "ui/Label.h"

#include "base/Utf8Prefix.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "ui/SceneTree.h"

#include <algorithm>
#include <utility>

namespace numbleap {

namespace {

std::string shapedPart(std::string text) {
    // The limit counts characters but resize takes bytes, hence the byte size of the prefix.
    text.resize(utf8Prefix(text, TextImage::MAX_CHARACTERS).size());
    return text;
}

} // namespace

Label::Label(std::string text, FontStyle font, Color fontColor)
    : text_(shapedPart(std::move(text))), font_(std::move(font)), fontColor_(fontColor) {}

void Label::setText(std::string text) {
    // Cut before comparing, so that setting the same overlong text again counts as no change.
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

// Alignment plays no part in minimumSize, so no size change is reported; the next draw uses the
// new values.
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
    const FontStyle fitted = fittedFont(fonts);
    shownSmaller_ = !(fitted == font_);
    if (image_.update(fonts, text_, fitted, wrapWidth(), align_)) {
        ++renderCount_;
    }
}

FontStyle Label::fittedFont(Fonts& fonts) const {
    const float textScale = fonts.textScale();
    const Vec2 room = size();
    if (textScale <= 1 || room.x <= 0 || room.y <= 0 || text_.empty()) {
        return font_;
    }
    // Larger text grows as far as the label's room lets it, and never below the style's size.
    const Vec2 needed = fonts.measure(text_, font_, wrapWidth());
    // The share of the needed size that the room allows: a text 200 wide in a room of 150 gives
    // 0.75. A wrapped text already follows the room's width, so only its height counts.
    const float fit = std::min(wraps_ ? 1.0f : room.x / std::max(needed.x, 1.0f),
                               room.y / std::max(needed.y, 1.0f));
    if (fit >= 1) {
        return font_;
    }
    // The search below may measure several sizes, so its result is kept until one of these inputs
    // changes.
    const FitKey key{text_, font_, room, textScale, fonts.scale(), wraps_};
    if (fitted_ && fitted_->first == key) {
        return fitted_->second;
    }
    FontStyle fitted = font_;
    // At text scale 2 and size 40, a fit of 0.75 gives 30; a fit of 0.3 is raised to 0.5 and gives
    // 20, the floor that the scale brings back to the style's own size.
    const float factor = std::max(1 / textScale, fit);
    fitted.size = std::max(1, static_cast<int>(static_cast<float>(font_.size) * factor));
    // Sizes fall on whole pixels, so the proportional size may still be a pixel too large.
    const int least = std::max(1, static_cast<int>(static_cast<float>(font_.size) / textScale));
    // Steps down until the text fits or the floor is reached, where it may still overflow.
    while (fitted.size > least) {
        const Vec2 shown = fonts.measure(text_, fitted, wrapWidth());
        if ((wraps_ || shown.x <= room.x) && shown.y <= room.y) {
            break;
        }
        --fitted.size;
    }
    fitted_.emplace(key, fitted);
    return fitted;
}

Vec2 Label::minimumSize() const {
    if (!tree() || !tree()->fonts()) {
        return atLeastCustomMinimum({});
    }
    // The text at its full size, so that a layout that grows gives it the room it needs.
    const Vec2 textSize = tree()->fonts()->measure(text_, font_, wrapWidth());
    // A wrapped text asks for no width, since its measured width follows from the label's own.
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
    // Never smaller than the text, so the offsets below cannot be negative: a text too large for
    // the label starts at its top left corner and runs over the right and bottom.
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
    // The colour is applied here and not in the image, so changing it needs no new rendering.
    canvas.drawText(*texture, {x, y, textSize.x, textSize.y}, fontColor_);
}

} // namespace numbleap
