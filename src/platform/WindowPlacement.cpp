/*
 * Lets the game size its own window, so place() and setFullscreen() take effect.
 */
#include "platform/Window.h"

namespace numbleap {

bool Window::placesItself() {
    return true;
}

} // namespace numbleap
