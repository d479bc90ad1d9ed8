/*
 * Passes a press on to the subclass only while the list is still. The list's scrollEvent sets the
 * flag that the press handler checks.
 */
#include "screens/widgets/ListPressable.h"

#include "screens/widgets/Scroller.h"

namespace numbleap {

ListPressable::ListPressable(Scroller& list) {
    list.scrollEvent.connect(*this, [this](bool scrolling) { toggleEnabled(scrolling); });
    pressed.connect(*this, [this] {
        if (enabled_) {
            _on_Button_pressed();
        }
    });
}

void ListPressable::toggleEnabled(bool scrolling) {
    enabled_ = !scrolling;
    if (scrolling) {
        cancelPress();
    }
}

} // namespace numbleap
