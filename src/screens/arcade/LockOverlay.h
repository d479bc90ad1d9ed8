#pragma once

#include "ui/Node.h"

#include <string>

namespace numbleap {

class IconDisc;
class Label;

// What covers a locked level card: a deep cover over the whole card, a lock icon and the text
// that tells the player how to open the level. Presses on it stop here, so a locked level's play
// control cannot be reached.
class LockOverlay : public Node {
public:
    LockOverlay(std::string text, Color cover);

    const Label& text() const { return *text_; }
    // Where the card's own texts end: the lock and its text stay below, the lock giving up some
    // of its size when larger text needs the room.
    void setContentTop(float top);

protected:
    void draw(Canvas& canvas) override;
    bool input(const InputEvent& event) override;
    void layoutChildren() override;

private:
    Color cover_;
    float contentTop_ = 0;
    IconDisc* lock_;
    Label* text_;
};

} // namespace numbleap
