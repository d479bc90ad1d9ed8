/*
 * Turns a position into a number along an axis, a height or a radius, and looks the colour up
 * between sorted stops. The gradients own their stops, since the returned Paint outlives the call.
 */
#include "Paint.h"

#include <cmath>
#include <utility>

namespace numbleap::artgen {

Color sampleStops(const std::vector<GradientStop>& stops, float t) {
    if (stops.empty()) {
        return {};
    }
    if (t <= stops.front().at) {
        return stops.front().color;
    }
    // Earlier stops are already ruled out, so the first match closes the pair around t: stops at 0
    // and 0.5 with t = 0.2 give 0.4.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float local = span > 0 ? (t - stops[i - 1].at) / span : 1;
            return mix(stops[i - 1].color, stops[i].color, local);
        }
    }
    return stops.back().color;
}

Paint linearGradient(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    const Vec2 axis = to - from;
    const float lengthSquared = axis.x * axis.x + axis.y * axis.y;
    return Paint([from, axis, lengthSquared, stops = std::move(stops)](Vec2 p) {
        // Projecting onto the axis and dividing by its squared length gives 0 at `from` and 1 at
        // `to`, which must differ.
        const Vec2 d = p - from;
        return sampleStops(stops, (d.x * axis.x + d.y * axis.y) / lengthSquared);
    });
}

Paint verticalGradient(float top, float bottom, std::vector<GradientStop> stops) {
    return Paint([top, bottom, stops = std::move(stops)](Vec2 p) {
        return sampleStops(stops, (p.y - top) / (bottom - top));
    });
}

Paint radialGradient(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    return Paint([centre, radius, stops = std::move(stops)](Vec2 p) {
        return sampleStops(stops, std::hypot(p.x - centre.x, p.y - centre.y) / radius);
    });
}

} // namespace numbleap::artgen
