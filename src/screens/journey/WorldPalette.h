#pragma once

#include "platform/Color.h"

#include <string_view>

namespace numbleap {

// The colours a world's map is drawn in, picked to sit on that world's painted background: the
// road and its rim, the stretch of it already walked, and the buttons of completed and locked
// levels. Every colour is opaque, so the map costs little to draw while it scrolls.
struct WorldPalette {
    Color roadRim;
    Color road;
    Color walked;
    Color completed;
    Color completedPressed;
    // Muted enough for a white number.
    Color locked;

    // The palette of a journey world by name; an unknown name gives the first world's.
    static const WorldPalette& of(std::string_view worldName);
};

} // namespace numbleap
