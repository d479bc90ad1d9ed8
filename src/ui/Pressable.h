#pragma once

#include "base/Signal.h"
#include "ui/Node.h"

namespace numbleap {

enum class ControlState { Normal, Hover, Pressed, Disabled };

// What every button shares: a press that starts inside it and is released inside it fires
// pressed (on the release), with the tree's "tap" sound; hovering and holding show as states. A
// disabled control keeps presses from what lies under it but never fires; one disabled while held
// fires nothing.
class Pressable : public Node {
public:
    static constexpr const char* TAP_SOUND = "tap";

    Signal<> pressed;

    bool disabled() const { return disabled_; }
    // Enter and Space press the focused control, as a click does.
    bool acceptsFocus() const override { return !disabled_; }
    bool focusedKey(const std::string& key) override;
    void setDisabled(bool disabled);
    ControlState state() const;
    // Forgets a press under way, so that its release fires nothing (a list that starts scrolling
    // under the finger).
    void cancelPress() { held_ = false; }

protected:
    bool input(const InputEvent& event) override;
    // Completes a press: activate(), the tap sound, then pressed.
    void firePress();
    // A control that leaves the screen while held forgets the press.
    void exitTree() override;
    // Runs when a press completes, before pressed fires; toggles use it.
    virtual void activate() {}

private:
    bool disabled_ = false;
    bool hovered_ = false;
    bool held_ = false;
};

} // namespace numbleap
