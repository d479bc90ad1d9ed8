/*
 * Draws the edge that answers the pointer on a preview card, brighter while held than while
 * hovered, and leaves the card untouched in the other control states.
 */
#include "screens/arcade/FocusControl.h"

#include "platform/Canvas.h"

namespace numbleap {

namespace {

constexpr Color EDGE_HOVER{255, 255, 255, 0x90};
constexpr Color EDGE_HELD{255, 255, 255, 0xf0};
constexpr float EDGE_WIDTH = 14;

} // namespace

void FocusControl::draw(Canvas& canvas) {
    const ControlState now = state();
    if (now != ControlState::Hover && now != ControlState::Pressed) {
        return;
    }
    canvas.strokeRoundedRect({0, 0, size().x, size().y}, cornerRadius_, EDGE_WIDTH,
                             now == ControlState::Pressed ? EDGE_HELD : EDGE_HOVER);
}

} // namespace numbleap
