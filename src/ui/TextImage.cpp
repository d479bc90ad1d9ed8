/*
 * Caches one rendered text: update() compares its arguments and the combined font scale with those
 * of the last call and renders again only when something differs.
 */
#include "ui/TextImage.h"

#include "base/Utf8Prefix.h"
#include "platform/Texture.h"

namespace numbleap {

TextImage::TextImage() = default;
TextImage::TextImage(TextImage&&) noexcept = default;
TextImage& TextImage::operator=(TextImage&&) noexcept = default;
TextImage::~TextImage() = default;

bool TextImage::update(Fonts& fonts, std::string_view text, const FontStyle& style, float wrapWidth,
                       TextAlign align) {
    // Cut before comparing, so a change past the limit causes no render.
    text = utf8Prefix(text, MAX_CHARACTERS);
    // Either scale makes the old texture out of date.
    const float scale = fonts.scale() * fonts.textScale();
    if (scale_ != 0 && text == text_ && style == style_ && wrapWidth == wrapWidth_ &&
        align == align_ && scale == scale_) {
        return false;
    }
    text_ = text;
    style_ = style;
    wrapWidth_ = wrapWidth;
    align_ = align;
    scale_ = scale;
    if (text.empty()) {
        texture_.reset();
        size_ = {};
        return false;
    }
    auto [texture, size] = fonts.render(text, style, wrapWidth, align);
    texture_ = std::move(texture);
    // A null texture gets size zero; as the inputs are already stored, the same call does not try
    // again.
    size_ = texture_ ? size : Vec2{};
    return true;
}

} // namespace numbleap
