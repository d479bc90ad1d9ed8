/*
 * Splits the text into UTF-8 characters and keeps a rendered image of each, keyed by its bytes.
 * Measuring and drawing both walk the text through forEachCharacter, which fills the cache as
 * needed, so they agree on every width. The cache holds one font at a time.
 */
#include "ui/CharacterLabel.h"

#include "platform/Canvas.h"
#include "ui/SceneTree.h"

#include <algorithm>
#include <string_view>

namespace numbleap {

namespace {

// The bytes of the UTF-8 character that starts at text[at].
std::size_t characterLength(std::string_view text, std::size_t at) {
    // Continuation bytes have the form 10xxxxxx and belong to the character before them, so a
    // two-byte "é" gives 2. The result is at least 1 even for malformed text, which keeps the
    // caller's loop moving.
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end - at;
}

} // namespace

template <typename Visit> void CharacterLabel::forEachCharacter(Fonts& fonts, Visit&& visit) const {
    // Images in the old font are of no use after a change, so the whole cache is dropped before
    // the walk.
    if (!(renderedFont_ == font())) {
        characters_.clear();
        renderedFont_ = font();
    }
    const std::string_view shown = text();
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t length = characterLength(shown, at);
        const std::string character(shown.substr(at, length));
        // A character not seen before gets an empty image here, which update then renders.
        TextImage& image = characters_[character];
        if (image.update(fonts, character, font())) {
            ++characterRenders_;
        }
        visit(image);
        at += length;
    }
}

Vec2 CharacterLabel::textSize(Fonts& fonts) const {
    Vec2 size;
    forEachCharacter(fonts, [&size](const TextImage& image) {
        size.x += image.size().x;
        size.y = std::max(size.y, image.size().y);
    });
    return size;
}

Vec2 CharacterLabel::minimumSize() const {
    if (!tree() || !tree()->fonts()) {
        return atLeastCustomMinimum({});
    }
    return atLeastCustomMinimum(textSize(*tree()->fonts()));
}

void CharacterLabel::draw(Canvas& canvas) {
    const Vec2 total = textSize(canvas.fonts());
    // Text larger than the label counts as the area, so its offset is 0 rather than negative and
    // it overflows to the right and below.
    const Vec2 area{std::max(size().x, total.x), std::max(size().y, total.y)};
    float x = 0;
    if (align() == TextAlign::Centre) {
        x = (area.x - total.x) / 2;
    } else if (align() == TextAlign::Right) {
        x = area.x - total.x;
    }
    float y = 0;
    if (verticalAlign() == VerticalAlign::Centre) {
        y = (area.y - total.y) / 2;
    } else if (verticalAlign() == VerticalAlign::Bottom) {
        y = area.y - total.y;
    }
    forEachCharacter(canvas.fonts(), [&](const TextImage& image) {
        if (const Texture* texture = image.texture()) {
            canvas.drawText(*texture, {x, y, image.size().x, image.size().y}, fontColor());
        }
        // The position moves on even when a character has no texture, to match the width that
        // textSize added up.
        x += image.size().x;
    });
}

} // namespace numbleap
