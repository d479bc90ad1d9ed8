/*
 * Cuts a polygon into triangles by walking round its corners and clipping ears, that is, corners
 * whose triangle holds no other remaining corner. The sign of the area gives the winding, and
 * multiplying the cross products by it lets the same tests serve both directions.
 */
#include "platform/Triangulation.h"

#include <cmath>
#include <cstddef>

namespace numbleap {

namespace {

// Positive when a, b, c turn the same way as a polygon of positive area, negative for the other
// way, zero when they lie on one line.
float cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Inside or on the edge of triangle a, b, c, whose winding has the sign orientation.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float orientation) {
    return cross(a, b, p) * orientation >= 0 && cross(b, c, p) * orientation >= 0 &&
           cross(c, a, p) * orientation >= 0;
}

} // namespace

// Shoelace sum over the edges, the last one wrapping to the first point. The unit square (0,0),
// (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, twice its area.
float doubledSignedArea(std::span<const Vec2> points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

std::vector<int> triangulate(std::span<const Vec2> points) {
    std::vector<int> triangles;
    const float area = doubledSignedArea(points);
    if (points.size() < 3 || area == 0) {
        return triangles;
    }
    const float orientation = area > 0 ? 1.0f : -1.0f;
    // Holds indices into points, not points, so that the triangles refer to the caller's order
    // however many corners are gone.
    std::vector<int> remaining(points.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        remaining[i] = static_cast<int>(i);
    }
    triangles.reserve((points.size() - 2) * 3);
    std::size_t sinceLastEar = 0;
    std::size_t current = 0;
    while (remaining.size() > 3) {
        const std::size_t count = remaining.size();
        const int previous = remaining[(current + count - 1) % count];
        const int here = remaining[current % count];
        const int next = remaining[(current + 1) % count];
        const Vec2 a = points[previous];
        const Vec2 b = points[here];
        const Vec2 c = points[next];
        // A reflex or straight corner fails here, which also skips the search below.
        bool isEar = cross(a, b, c) * orientation > 0;
        for (std::size_t k = 0; isEar && k < count; ++k) {
            const int other = remaining[k];
            if (other != previous && other != here && other != next &&
                inTriangle(points[other], a, b, c, orientation)) {
                isEar = false;
            }
        }
        // A polygon that is not simple (or has collinear runs) may run out of proper ears:
        // then any corner is cut, so that the walk always ends.
        if (isEar || sinceLastEar > count) {
            triangles.insert(triangles.end(), {previous, here, next});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(current % count));
            sinceLastEar = 0;
            // After the erase the same position already names the next corner; only when the last
            // one was cut does it wrap to 0.
            current = current % remaining.size();
        } else {
            ++sinceLastEar;
            current = (current + 1) % count;
        }
    }
    // Each cut removed one corner, so exactly three are left: with 5 points, two cuts and this
    // triangle make 3.
    triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    return triangles;
}

} // namespace numbleap
