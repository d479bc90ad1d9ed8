/*
 * Carries the window's placement between the Window and the saved values in global_.fileState. The
 * constructor places the window first and only then subscribes to key presses and resizes. Both
 * handlers end in remember(), which alone writes the values.
 */
#include "app/WindowMemory.h"

#include "core/Global.h"
#include "core/JsonValues.h"
#include "platform/Window.h"
#include "ui/SceneTree.h"

namespace numbleap {

WindowMemory::WindowMemory(Window& window, Global& global, SceneTree& tree, bool restore)
    : window_(window), global_(global) {
    const Json& saved = global_.fileState;
    const auto width = static_cast<int>(wholeOf(valueUnder(saved, "windowWidth")));
    const auto height = static_cast<int>(wholeOf(valueUnder(saved, "windowHeight")));
    if (restore && width > 0 && height > 0) {
        window_.place({width, height, valueUnder(saved, "fullscreen") == true});
    }
    tree.inputHooks().connect(*this, [this](const InputEvent& event) {
        if (event.kind == InputEvent::Kind::KeyPress && event.key == FULLSCREEN_KEY) {
            window_.setFullscreen(!window_.placement().fullscreen);
            remember();
        }
    });
    tree.resized().connect(*this, [this](Vec2) { remember(); });
}

void WindowMemory::remember() {
    if (!Window::placesItself()) {
        return;
    }
    const Window::Placement now = window_.placement();
    Json& saved = global_.fileState;
    // Saves only on a real change, so a resize event that leaves 1280 by 720 as it was writes
    // nothing. Anything but true under "fullscreen" counts as false.
    if (wholeOf(valueUnder(saved, "windowWidth")) == now.width &&
        wholeOf(valueUnder(saved, "windowHeight")) == now.height &&
        (valueUnder(saved, "fullscreen") == true) == now.fullscreen) {
        return;
    }
    saved["windowWidth"] = now.width;
    saved["windowHeight"] = now.height;
    saved["fullscreen"] = now.fullscreen;
    global_.save();
}

} // namespace numbleap
