#pragma once

#include "platform/Color.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace numbleap {

class Canvas;
class Texture;

// The rendered texture of one text, as a label holds it. update() renders again only when the
// text, the style, the wrapping or the canvas's scale changed since the last render; the colour
// is applied when drawing and never causes a render.
class TextTexture {
public:
    TextTexture();
    TextTexture(TextTexture&&) noexcept;
    TextTexture& operator=(TextTexture&&) noexcept;
    ~TextTexture();

    // Returns whether it rendered.
    bool update(Fonts& fonts, std::string_view text, const FontStyle& style, float wrapWidth = 0,
                TextAlign align = TextAlign::Left);
    // Size in logical units of the last render (zero before the first and for empty text).
    Vec2 size() const { return size_; }
    // Draws the text with its top-left corner at position.
    void draw(Canvas& canvas, Vec2 position, Color color) const;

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
