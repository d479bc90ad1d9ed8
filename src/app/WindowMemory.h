#pragma once

#include "base/Subscriber.h"

namespace numbleap {

class Global;
class SceneTree;
class Window;

// The desktop window as the player left it: its size and full screen go into the savegame at
// each change and come back at the next start, held within the display. F11 turns full screen on
// and off. Where the game does not place its window (a page), only the key is heard.
class WindowMemory : public Subscriber {
public:
    static constexpr const char* FULLSCREEN_KEY = "F11";

    // restore: take the saved placement now (not when the command line gave a size).
    WindowMemory(Window& window, Global& global, SceneTree& tree, bool restore);

private:
    void remember();

    Window& window_;
    Global& global_;
};

} // namespace numbleap
