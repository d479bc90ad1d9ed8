#pragma once

#include "ui/Panel.h"

namespace numbleap {

// One bar of a bar chart: a rounded panel in the entry's colour.
class ChartBar : public Panel {
public:
    static constexpr float CORNER_RADIUS = 10;

    // Gives the bar its size, which is also its smallest, and its colour.
    void start(Vec2 size, Color color);
};

} // namespace numbleap
