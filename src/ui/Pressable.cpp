/*
 * Turns pointer events into hover and held flags, from which state() picks with disabled first,
 * then held, then hover. A press inside sets held, and the release clears it and goes on to
 * firePress() if still inside; the focus keys call firePress() directly.
 */
#include "ui/Pressable.h"

#include "ui/SceneTree.h"

namespace numbleap {

void Pressable::setDisabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) {
        // Without this, a control disabled and enabled again before the release would still fire.
        held_ = false;
    }
}

ControlState Pressable::state() const {
    if (disabled_) {
        return ControlState::Disabled;
    }
    if (held_) {
        return ControlState::Pressed;
    }
    return hovered_ ? ControlState::Hover : ControlState::Normal;
}

void Pressable::exitTree() {
    held_ = false;
    hovered_ = false;
}

void Pressable::firePress() {
    activate();
    // Asked after activate(), which may have taken the control out of the tree.
    if (SceneTree* live = tree()) {
        live->cueSound(TAP_SOUND);
    }
    pressed.emit();
}

bool Pressable::focusedKey(const std::string& key) {
    if (disabled_ || (key != "Return" && key != "Space" && key != "Keypad Enter")) {
        return false;
    }
    firePress();
    return true;
}

bool Pressable::input(const InputEvent& event) {
    if (!event.isPointer()) {
        return false;
    }
    const bool inside = containsScreenPoint(event.position);
    switch (event.kind) {
    case InputEvent::Kind::PointerMove:
        hovered_ = inside;
        return false;
    case InputEvent::Kind::PointerPress:
        hovered_ = inside;
        if (!inside) {
            return false;
        }
        held_ = !disabled_;
        return true;
    case InputEvent::Kind::PointerRelease: {
        hovered_ = inside;
        const bool wasHeld = held_;
        held_ = false;
        if (wasHeld && inside && !disabled_) {
            firePress();
        }
        // A release that ends a hold is used up even outside the control.
        return wasHeld;
    }
    default:
        return false;
    }
}

} // namespace numbleap
