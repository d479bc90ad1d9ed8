#pragma once

#include "ui/Pressable.h"

namespace numbleap {

class Scroller;

// A control inside a scrolling list that a swipe must not press: it follows the list's
// scrollEvent and does nothing for a press while the list scrolls. A press under way when the
// list starts to scroll is forgotten, so the control stops showing it held.
class ListPressable : public Pressable {
public:
    explicit ListPressable(Scroller& list);

    bool enabled() const { return enabled_; }
    void toggleEnabled(bool scrolling);

    // What a press does while the list is still.
    virtual void _on_Button_pressed() = 0;

private:
    bool enabled_ = true;
};

} // namespace numbleap
