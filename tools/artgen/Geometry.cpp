/*
 * Builds the closed outlines that the painting code fills, each returned or appended with no state
 * kept between calls. Points are in pixels with y growing downward. The ellipse and both
 * rectangles run clockwise on screen, so overlapping ones merge in a Shape, while thickLine runs
 * the other way round and would cut a hole where it overlaps them in the same Shape.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace numbleap::artgen {

Polygon ellipse(Vec2 centre, float radiusX, float radiusY) {
    // Enough segments that the edge stays round at any size we draw.
    const int segments = std::clamp(static_cast<int>(std::max(radiusX, radiusY) * 1.5f), 24, 720);
    Polygon points;
    points.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(
            {centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle)});
    }
    return points;
}

Polygon rectangle(float left, float top, float right, float bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Polygon roundedRectangle(float left, float top, float right, float bottom, float radius) {
    // A radius past half the shorter side is cut to that half, so opposite corners cannot cross: a
    // bar 6 high asked for radius 5 gets 3.
    radius = std::min({radius, (right - left) / 2, (bottom - top) / 2});
    const Vec2 corners[] = {{right - radius, top + radius},
                            {right - radius, bottom - radius},
                            {left + radius, bottom - radius},
                            {left + radius, top + radius}};
    constexpr int STEPS = 16;
    Polygon points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= STEPS; ++i) {
            // Corner 0 sweeps from -90 to 0 degrees, the top right, and each next corner carries
            // on a quarter turn later, so the order of corners[] must match.
            const float angle = std::numbers::pi_v<float> / 2 *
                                (static_cast<float>(corner) - 1 + static_cast<float>(i) / STEPS);
            points.push_back({corners[corner].x + radius * std::cos(angle),
                              corners[corner].y + radius * std::sin(angle)});
        }
    }
    return points;
}

Polygon thickLine(const std::vector<Vec2>& points, float width) {
    if (points.size() < 2) {
        return {};
    }
    const float half = width / 2;
    auto normalAt = [&](std::size_t i) {
        const Vec2 before = points[i == 0 ? 0 : i - 1];
        // End points use their single neighbour, inner ones the line from neighbour to neighbour.
        // The index size - 1 relies on the check for two points above.
        const Vec2 after = points[std::min(i + 1, points.size() - 1)];
        const Vec2 direction = after - before;
        // Coincident neighbours give length 0; the floor keeps the division finite.
        const float length = std::max(std::hypot(direction.x, direction.y), 1e-6f);
        return Vec2{-direction.y / length, direction.x / length};
    };
    Polygon left;
    Polygon right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 normal = normalAt(i);
        left.push_back(points[i] + normal * half);
        right.push_back(points[i] - normal * half);
    }
    Polygon outline = left;
    // Round cap at the far end, then back along the other side, then the cap at the start.
    constexpr int CAP_STEPS = 8;
    // Sweeps half a turn by falling angle, which passes outside the line's end. Steps 1 to 7 leave
    // out both end points because left and right already hold them.
    const auto cap = [&](Vec2 centre, Vec2 from) {
        const float start = std::atan2(from.y - centre.y, from.x - centre.x);
        for (int i = 1; i < CAP_STEPS; ++i) {
            const float angle =
                start - std::numbers::pi_v<float> * static_cast<float>(i) / CAP_STEPS;
            outline.push_back(
                {centre.x + half * std::cos(angle), centre.y + half * std::sin(angle)});
        }
    };
    cap(points.back(), left.back());
    outline.insert(outline.end(), right.rbegin(), right.rend());
    cap(points.front(), right.front());
    return outline;
}

void appendQuadratic(Polygon& polygon, Vec2 a, Vec2 b, Vec2 c, int steps) {
    // Starts at 1 so that curves can be chained without doubling the joint; the caller puts a into
    // the polygon first.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        polygon.push_back(lerp(lerp(a, b, t), lerp(b, c, t), t));
    }
}

Polygon rotated(const Polygon& polygon, Vec2 pivot, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    Polygon result;
    result.reserve(polygon.size());
    for (const Vec2 point : polygon) {
        const Vec2 d = point - pivot;
        // Positive angles turn clockwise on screen: a quarter turn takes a point right of the
        // pivot to below it.
        result.push_back(
            {pivot.x + d.x * cosine - d.y * sine, pivot.y + d.x * sine + d.y * cosine});
    }
    return result;
}

} // namespace numbleap::artgen
