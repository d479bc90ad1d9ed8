#pragma once

#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace numbleap {

class Texture;

// A text rendered once into a white texture that widgets tint and scale when they draw.
// update() renders again only when the text, the style, the wrapping or the canvas's pixel
// scale changed; colours never cause a render.
class TextImage {
public:
    // The most characters a text image shapes: text past them is left out, so that no text, however
    // long, can hold up a frame. Far more than any text of the game.
    static constexpr std::size_t MAX_CHARACTERS = 1000;

    TextImage();
    TextImage(TextImage&&) noexcept;
    TextImage& operator=(TextImage&&) noexcept;
    ~TextImage();

    // Renders at most MAX_CHARACTERS characters of text. Returns whether it rendered.
    bool update(Fonts& fonts, std::string_view text, const FontStyle& style, float wrapWidth = 0,
                TextAlign align = TextAlign::Left);
    // Size in logical units of the last render; zero before the first and for empty text.
    Vec2 size() const { return size_; }
    // Null before the first render and for empty text.
    const Texture* texture() const { return texture_.get(); }

private:
    std::unique_ptr<Texture> texture_;
    Vec2 size_;
    std::string text_;
    FontStyle style_;
    float wrapWidth_ = 0;
    TextAlign align_ = TextAlign::Left;
    float scale_ = 0;
};

} // namespace numbleap
