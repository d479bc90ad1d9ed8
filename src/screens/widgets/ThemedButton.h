#pragma once

#include "ui/Button.h"

#include <string>

namespace numbleap {

class Data;

// The game's text button. Emphasised, it stands out in the orange "secondary" colours of the
// colour table: the first as its normal background, the second when hovered or pressed, with
// its text in deep navy, as white would not read on the orange.
class ThemedButton : public Button {
public:
    static constexpr float EMPHASIZED_RADIUS = 20;
    static constexpr Color EMPHASIZED_TEXT{0x13, 0x1f, 0x3b, 255};

    ThemedButton(const Data& data, std::string text, bool emphasize = false);

    // The emphasised look, for the game's other kinds of buttons that stand out the same way.
    static ButtonStyles emphasizedStyles(const Data& data);

    bool emphasize() const { return emphasize_; }
    void setEmphasize(bool emphasize);

private:
    const Data& data_;
    bool emphasize_ = false;
};

} // namespace numbleap
