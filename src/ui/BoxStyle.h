#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace numbleap {

class Canvas;

// The look of a box: fill colour, rounded corners and a border inside the edge; also the colour
// of the text on it, for the buttons.
struct BoxStyle {
    Color fill = TRANSPARENT;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color border = TRANSPARENT;
    Color fontColor = WHITE;

    void draw(Canvas& canvas, const Rect& area) const;
    friend bool operator==(const BoxStyle&, const BoxStyle&) = default;
};

} // namespace numbleap
