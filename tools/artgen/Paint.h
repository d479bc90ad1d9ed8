#pragma once

#include "Color.h"
#include "Geometry.h"

#include <functional>
#include <vector>

namespace numbleap::artgen {

struct GradientStop {
    float at;
    Color color;
};

// The colour at a position given stops sorted by `at`; clamps outside the first and last stop.
Color sampleStops(const std::vector<GradientStop>& stops, float t);

// What fills a shape: one colour, or a colour per canvas position.
class Paint {
public:
    Paint(Color color) : color_(color) {}
    explicit Paint(std::function<Color(Vec2)> function) : function_(std::move(function)) {}

    Color at(Vec2 position) const { return function_ ? function_(position) : color_; }

private:
    Color color_;
    std::function<Color(Vec2)> function_;
};

Paint linearGradient(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
Paint verticalGradient(float top, float bottom, std::vector<GradientStop> stops);
Paint radialGradient(Vec2 centre, float radius, std::vector<GradientStop> stops);

} // namespace numbleap::artgen
