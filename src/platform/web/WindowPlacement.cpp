#include "platform/Window.h"

namespace numbleap {

// The page lays out its canvas; the game leaves its size and full screen to the page.
bool Window::placesItself() {
    return false;
}

} // namespace numbleap
