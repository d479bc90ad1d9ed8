#pragma once

#include "platform/Geometry.h"

#include <string>
#include <utility>

namespace numbleap {

// One input event of the platform. Mouse and touch are the same single pointer; positions are in
// logical units. Escape, the window's close button and the phone's back button all arrive as
// Back, never as keys.
struct InputEvent {
    enum class Kind {
        PointerPress,   // position
        PointerMove,    // position; also sent while no button is held (hover)
        PointerRelease, // position
        KeyPress,       // key
        KeyRelease,     // key
        Back,           // the platform asks to go back one screen
        Resize,         // size: the new logical size of the screen
    };

    Kind kind = Kind::PointerMove;
    Vec2 position;
    // SDL's name of the key: "A", "Space", "Return", "`" (the backquote key), "F1" ...
    std::string key;
    Vec2 size;

    bool isPointer() const {
        return kind == Kind::PointerPress || kind == Kind::PointerMove ||
               kind == Kind::PointerRelease;
    }

    static InputEvent pointer(Kind kind, Vec2 position) { return {kind, position, {}, {}}; }
    static InputEvent keyEvent(Kind kind, std::string key) {
        return {kind, {}, std::move(key), {}};
    }
    static InputEvent back() { return {Kind::Back, {}, {}, {}}; }
    static InputEvent resize(Vec2 size) { return {Kind::Resize, {}, {}, size}; }
};

} // namespace numbleap
