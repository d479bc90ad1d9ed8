#pragma once

#include "platform/Fonts.h"
#include "ui/ButtonStyles.h"
#include "ui/Pressable.h"
#include "ui/TextImage.h"

#include <string>

namespace numbleap {

// A text button. It is at least as large as its text with padding around it.
class Button : public Pressable {
public:
    explicit Button(std::string text = {}, FontStyle font = {"bold", 50},
                    ButtonStyles styles = ButtonStyles::standard());

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setFont(FontStyle font);
    const ButtonStyles& styles() const { return styles_; }
    void setStyles(const ButtonStyles& styles) { styles_ = styles; }
    void setPadding(Vec2 padding);

    Vec2 minimumSize() const override;
    // The size of the text as last drawn, centred on the button.
    Vec2 shownTextSize() const { return image_.size(); }

protected:
    void draw(Canvas& canvas) override;

private:
    std::string text_;
    FontStyle font_;
    ButtonStyles styles_;
    Vec2 padding_{40, 24};
    mutable TextImage image_;
};

} // namespace numbleap
