#include "ui/PopupPanel.h"

#include "ui/SceneTree.h"

namespace numbleap {

PopupPanel::PopupPanel(BoxStyle style) : Panel(style) {
    setVisible(false);
    // While open, the keyboard's ring stays on the pop-up's controls.
    setFocusScope(true);
}

void PopupPanel::open() {
    setVisible(true);
}

void PopupPanel::close() {
    if (visible()) {
        setVisible(false);
        closed.emit();
    }
}

void PopupPanel::enterTree() {
    // A hook sees the press before any node could use it up, and leaves it to them afterwards.
    tree()->inputHooks().connect(*this, [this](const InputEvent& event) {
        if (event.kind != InputEvent::Kind::PointerPress || !isVisibleInTree()) {
            return;
        }
        if (!coversScreenPoint(event.position)) {
            close();
        }
    });
}

bool PopupPanel::coversScreenPoint(Vec2 point) const {
    const Rect area = globalRect();
    return point.x >= area.x && point.y >= area.y && point.x <= area.right() &&
           point.y <= area.bottom();
}

bool PopupPanel::input(const InputEvent& event) {
    return event.kind == InputEvent::Kind::PointerPress && coversScreenPoint(event.position);
}

} // namespace numbleap
