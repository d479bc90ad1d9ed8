/*
 * Keeps one rendered text together with the inputs it was rendered from. update() compares those
 * inputs with the new ones and asks Fonts for a texture only on a difference; draw() then tints
 * whatever texture is held.
 */
#include "platform/TextTexture.h"

#include "platform/Canvas.h"
#include "platform/Texture.h"

namespace numbleap {

// Defaulted here, where Texture is a complete type, as destroying the unique_ptr requires; the
// header only declares Texture.
TextTexture::TextTexture() = default;
TextTexture::TextTexture(TextTexture&&) noexcept = default;
TextTexture& TextTexture::operator=(TextTexture&&) noexcept = default;
TextTexture::~TextTexture() = default;

bool TextTexture::update(Fonts& fonts, std::string_view text, const FontStyle& style,
                         float wrapWidth, TextAlign align) {
    // scale_ starts at 0, so the first call at a nonzero scale renders even for empty text.
    if (scale_ == fonts.scale() && text == text_ && style == style_ && wrapWidth == wrapWidth_ &&
        align == align_) {
        return false;
    }
    text_ = text;
    style_ = style;
    wrapWidth_ = wrapWidth;
    align_ = align;
    scale_ = fonts.scale();
    auto [texture, size] = fonts.render(text, style, wrapWidth, align);
    texture_ = std::move(texture);
    size_ = size;
    return true;
}

void TextTexture::draw(Canvas& canvas, Vec2 position, Color color) const {
    // Null until update() has rendered, and then nothing is drawn.
    if (texture_ != nullptr) {
        canvas.drawTexture(*texture_, {position.x, position.y, size_.x, size_.y}, color);
    }
}

} // namespace numbleap
