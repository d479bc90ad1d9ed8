/*
 * Draws its style over its whole size and uses up presses inside it unless passesPointer_ is set.
 */
#include "ui/Panel.h"

namespace numbleap {

void Panel::draw(Canvas& canvas) {
    style_.draw(canvas, {0, 0, size().x, size().y});
}

bool Panel::input(const InputEvent& event) {
    return !passesPointer_ && event.kind == InputEvent::Kind::PointerPress &&
           containsScreenPoint(event.position);
}

} // namespace numbleap
