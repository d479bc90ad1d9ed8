#pragma once

#include "ui/CharacterLabel.h"

namespace numbleap {

// What the level's clocks share: a label in the clocks' font that ticks by the frame time while
// it is told to, and whose colour the level screen may set. Its digits are rendered once each.
class TimeLabel : public CharacterLabel {
public:
    TimeLabel();

    // Goes on from the time it holds.
    void resume() { isTicking_ = true; }
    void stop() { isTicking_ = false; }
    bool isTicking() const { return isTicking_; }

    using Label::setFont;
    // The colour of the text.
    void setFont(Color colour) { setFontColor(colour); }

private:
    bool isTicking_ = false;
};

} // namespace numbleap
