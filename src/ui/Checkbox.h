#pragma once

#include "platform/Fonts.h"
#include "ui/Pressable.h"
#include "ui/TextImage.h"

#include <string>

namespace numbleap {

// A tick box with an optional text beside it; a press anywhere on it flips the tick.
class Checkbox : public Pressable {
public:
    static constexpr float BOX_SIZE = 64;

    explicit Checkbox(std::string text = {}, bool checked = false, FontStyle font = {"medium", 50});

    Signal<bool> toggled;

    bool checked() const { return checked_; }
    const std::string& text() const { return text_; }
    // Sets the tick without publishing toggled.
    void setChecked(bool checked) { checked_ = checked; }

    Vec2 minimumSize() const override;

protected:
    void activate() override;
    void draw(Canvas& canvas) override;

private:
    std::string text_;
    FontStyle font_;
    bool checked_;
    mutable TextImage image_;
};

} // namespace numbleap
