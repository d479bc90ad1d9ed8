#pragma once

#include "platform/Geometry.h"

#include <span>
#include <vector>

namespace numbleap {

// Twice the signed area of the polygon: positive when its points run clockwise on the screen
// (y pointing down).
float doubledSignedArea(std::span<const Vec2> points);

// Splits a simple polygon (convex or concave, either winding) into triangles by ear clipping:
// three indices into points per triangle, n - 2 triangles for n points. Fewer than three points,
// or a polygon without area, give no triangles.
std::vector<int> triangulate(std::span<const Vec2> points);

} // namespace numbleap
