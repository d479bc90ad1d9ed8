#pragma once

#include "ui/Button.h"
#include "ui/Pressable.h"

#include <string>

namespace numbleap {

class IconLabel;
class Label;
class HorizontalBox;

// A button showing an icon of the icon font and a text side by side ("arrow-left" and "Back").
// Each part shows only while its value is not empty; screens may change both at any time.
class ButtonWrapper : public Pressable {
public:
    explicit ButtonWrapper(std::string buttonText = {}, std::string buttonIcon = {},
                           ButtonStyles styles = ButtonStyles::standard());

    const std::string& buttonText() const { return buttonText_; }
    void setButtonText(std::string text);
    const std::string& buttonIcon() const { return buttonIcon_; }
    void setButtonIcon(std::string icon);
    void setStyles(const ButtonStyles& styles) { styles_ = styles; }

    Vec2 minimumSize() const override;

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    std::string buttonText_;
    std::string buttonIcon_;
    ButtonStyles styles_;
    HorizontalBox* row_;
    IconLabel* icon_;
    Label* label_;
};

} // namespace numbleap
