/*
 * Cuts polygons into triangles and checks the result by area and winding instead of by exact
 * indices, so a different but equally valid cut also passes.
 */
#include "platform/Triangulation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

float triangleArea(Vec2 a, Vec2 b, Vec2 c) {
    // Half the cross product of two edges, made positive so that winding does not matter: (0, 0),
    // (10, 0), (0, 10) gives 100 / 2 = 50.
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// The triangles must tile the polygon exactly: n - 2 of them, their areas adding up to the
// polygon's, none of them facing the other way (which would mean a cut outside the shape).
TEST(TriangulationTest, TrianglesTileConvexAndConcavePolygonsInEitherWinding) {
    struct Case {
        std::string name;
        std::vector<Vec2> points;
    };
    const std::vector<Case> cases{
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}},
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"square reversed", {{0, 10}, {10, 10}, {10, 0}, {0, 0}}},
        {"L shape", {{0, 0}, {2, 0}, {2, 4}, {6, 4}, {6, 6}, {0, 6}}},
        {"arrow", {{0, 2}, {6, 2}, {6, 0}, {10, 4}, {6, 8}, {6, 6}, {0, 6}}},
        {"star",
         {{5, 0}, {6, 4}, {10, 4}, {7, 6}, {8, 10}, {5, 7.5f}, {2, 10}, {3, 6}, {0, 4}, {4, 4}}},
        {"collinear run", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}},
    };
    for (const Case& c : cases) {
        const std::vector<int> indices = triangulate(c.points);
        // Three indices for each triangle: the L shape has 6 points, so 4 triangles and 12
        // indices.
        ASSERT_EQ(indices.size(), (c.points.size() - 2) * 3) << c.name;
        const float polygonArea = std::abs(doubledSignedArea(c.points)) / 2;
        // The sign of the polygon's own area gives its winding. Multiplying a triangle's signed
        // area by it is positive when both turn the same way.
        const float orientation = doubledSignedArea(c.points) > 0 ? 1.0f : -1.0f;
        float sum = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec2 a = c.points[indices[i]];
            const Vec2 b = c.points[indices[i + 1]];
            const Vec2 d = c.points[indices[i + 2]];
            const std::vector<Vec2> triangle{a, b, d};
            // Zero is allowed, because a polygon with points in a row, such as the collinear run,
            // may yield a flat triangle.
            EXPECT_GE(doubledSignedArea(triangle) * orientation, 0) << c.name;
            sum += triangleArea(a, b, d);
        }
        EXPECT_NEAR(sum, polygonArea, 1e-3) << c.name;
    }
}

TEST(TriangulationTest, DegeneratePolygonsGiveNoTriangles) {
    EXPECT_TRUE(triangulate(std::vector<Vec2>{}).empty());
    EXPECT_TRUE(triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
    // Three points on one line enclose no area, so the result is empty although n - 2 would be 1.
    EXPECT_TRUE(triangulate(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}).empty());
}

} // namespace
} // namespace numbleap
