#pragma once

#include <vector>

namespace numbleap::artgen {

struct Vec2 {
    float x = 0;
    float y = 0;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

// A closed outline; the last point joins the first.
using Polygon = std::vector<Vec2>;
// Several outlines filled together by the non-zero rule; an outline wound the other way cuts a
// hole.
using Shape = std::vector<Polygon>;

Polygon ellipse(Vec2 centre, float radiusX, float radiusY);
inline Polygon circle(Vec2 centre, float radius) {
    return ellipse(centre, radius, radius);
}
Polygon rectangle(float left, float top, float right, float bottom);
Polygon roundedRectangle(float left, float top, float right, float bottom, float radius);
// A strip of the given width along a polyline, with round ends; for stems, branches and ropes.
Polygon thickLine(const std::vector<Vec2>& points, float width);
// Points of a quadratic Bezier curve from a to c pulled toward b, without the first point.
void appendQuadratic(Polygon& polygon, Vec2 a, Vec2 b, Vec2 c, int steps = 16);

Polygon rotated(const Polygon& polygon, Vec2 pivot, float radians);

} // namespace numbleap::artgen
