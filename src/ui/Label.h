#pragma once

#include "platform/Fonts.h"
#include "ui/Node.h"
#include "ui/TextImage.h"

#include <optional>
#include <string>
#include <utility>

namespace numbleap {

enum class VerticalAlign { Top, Centre, Bottom };

// A text in one font and colour, aligned inside the label's rectangle, on one line or wrapped
// at the label's width. Its texture is rendered again only when the text or the font change.
// It keeps at most TextImage::MAX_CHARACTERS characters of the text it is given.
class Label : public Node {
public:
    explicit Label(std::string text = {}, FontStyle font = {}, Color fontColor = WHITE);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const FontStyle& font() const { return font_; }
    void setFont(FontStyle font);
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color) { fontColor_ = color; }
    void setAlign(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Top);
    TextAlign align() const { return align_; }
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    // Wraps at the label's width; the label then grows downwards to fit.
    void setWrapping(bool wraps);

    // The text's size (only its height when wrapping); zero until the tree has fonts.
    Vec2 minimumSize() const override;
    // The size of the text as last drawn, which under larger text may be less than its minimum
    // size when the layout gave the label less room (fittedFont).
    Vec2 shownTextSize() const { return image_.size(); }
    // Whether the text was last drawn smaller than the larger text asks for, to fit its room.
    bool shownSmaller() const { return shownSmaller_; }
    // How many times the text was rendered, for tests and the frame benchmark.
    int renderCount() const { return renderCount_; }

protected:
    void draw(Canvas& canvas) override;

private:
    void refresh(Fonts& fonts) const;
    // The style drawn: under larger text (Fonts::textScale), a label whose layout gave it a size
    // takes as much of the larger size as fits in it, and at least its style's own.
    FontStyle fittedFont(Fonts& fonts) const;
    float wrapWidth() const { return wraps_ ? size().x : 0; }

    std::string text_;
    FontStyle font_;
    Color fontColor_;
    TextAlign align_ = TextAlign::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    bool wraps_ = false;
    mutable TextImage image_;
    mutable int renderCount_ = 0;
    mutable bool shownSmaller_ = false;
    // The last fitted style, and what it was fitted for.
    struct FitKey {
        std::string text;
        FontStyle font;
        Vec2 room;
        float textScale = 1;
        float pixelScale = 1;
        bool wraps = false;
        friend bool operator==(const FitKey&, const FitKey&) = default;
    };
    mutable std::optional<std::pair<FitKey, FontStyle>> fitted_;
};

} // namespace numbleap
