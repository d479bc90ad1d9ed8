/*
 * Checks the winding road of a world map against a second calculation of the same curve.
 * curvePoint gives a position on a bend, and lengthAlong adds up short chords between such
 * positions to turn a Place back into a distance. The tests go from the number of points, through
 * the shape of one bend and the spacing of the buttons, to the polyline that is drawn. RIGHT_EDGE
 * is the one constant taken from WorldMapPath, so a change to the curve there has to be repeated
 * here.
 */
#include "screens/journey/WorldMapPath.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace numbleap {
namespace {

// The road's curve worked out afresh here, and measured along it by small steps.
Vec2 curvePoint(std::size_t bend, double t) {
    const double edge = WorldMapPath::RIGHT_EDGE;
    // Even bends run from left to right and odd ones back, each starting where the one before
    // ended: bend 1 goes from (845, 845) to (0, 1690).
    const double x0 = bend % 2 == 0 ? 0 : edge;
    const double x1 = edge - x0;
    const double y0 = static_cast<double>(bend) * edge;
    const double y1 = y0 + edge;
    const double u = 1 - t;
    // Each inner control point has the x of its nearer end, so the four cubic weights fold into
    // two. That shared x makes the road vertical at both ends of a bend, and so smooth where two
    // bends meet.
    const double x = x0 * (u * u * u + 3 * u * u * t) + x1 * (3 * u * t * t + t * t * t);
    const double y =
        y0 * u * u * u + (y0 + 500) * 3 * u * u * t + (y1 - 500) * 3 * u * t * t + y1 * t * t * t;
    return {static_cast<float>(x), static_cast<float>(y)};
}

double lengthAlong(const WorldMapPath::Place& to) {
    constexpr int STEPS = 20000;
    double length = 0;
    for (std::size_t bend = 0; bend <= to.bend; ++bend) {
        // Bends before the last count in full, the last one only up to its t.
        const double end = bend == to.bend ? to.t : 1.0;
        Vec2 from = curvePoint(bend, 0);
        for (int i = 1; i <= STEPS; ++i) {
            const Vec2 next = curvePoint(bend, end * i / STEPS);
            length += std::hypot(next.x - from.x, next.y - from.y);
            from = next;
        }
    }
    return length;
}

TEST(WorldMapPathTest, AWorldGetsAPointForEveryFourLevelsAndOneMore) {
    const struct {
        std::int64_t levels;
        std::size_t points;
    } cases[] = {{10, 3}, {20, 6}, {30, 8}, {40, 11}, {50, 13}, {1, 1}, {4, 2}};
    // The count is a whole division by four, plus one: 10 levels give 2 + 1 = 3 points, and a
    // single level still gets one.
    for (const auto& [levels, points] : cases) {
        const WorldMapPath path(levels);
        EXPECT_EQ(WorldMapPath::pointCount(levels), points) << levels;
        ASSERT_EQ(path.points().size(), points) << levels;
        for (std::size_t i = 0; i < points; ++i) {
            EXPECT_EQ(path.points()[i],
                      (Vec2{i % 2 == 0 ? 0.0f : 845.0f, static_cast<float>(i) * 845}))
                << levels << " point " << i;
        }
    }
}

TEST(WorldMapPathTest, TheFirstBendLeavesStraightDownAndArrivesFromStraightAbove) {
    const WorldMapPath path(10);
    EXPECT_EQ(path.bendPoint(0, 0), (Vec2{0, 0}));
    EXPECT_EQ(path.bendPoint(0, 1), (Vec2{845, 845}));
    // Control points (0, 500) and (845, 345): the middle of the bend is their mean, weighted.
    const Vec2 middle = path.bendPoint(0, 0.5f);
    EXPECT_NEAR(middle.x, 422.5f, 0.01f);
    // The start adds nothing, being (0, 0), which leaves (1500 + 1035 + 845) / 8 = 422.5.
    EXPECT_NEAR(middle.y, (3 * 500 + 3 * 345 + 845) / 8.0f, 0.01f);
    // Near the start y grows with t, to about 3 * 500 * 0.001 = 1.5, but x only with its square,
    // to about 0.0025.
    const Vec2 leaving = path.bendPoint(0, 0.001f);
    EXPECT_LT(std::abs(leaving.x), 0.01f);
    EXPECT_GT(leaving.y, 1.0f);
}

TEST(WorldMapPathTest, ButtonsSit250UnitsApartMeasuredAlongTheCurve) {
    for (const std::int64_t levels : {10, 20, 30, 40, 50}) {
        const WorldMapPath path(levels);
        ASSERT_EQ(path.buttonCentres().size(), static_cast<std::size_t>(levels));
        EXPECT_EQ(path.buttonCentres().front(), (Vec2{0, 0}));
        // Every bend is longer than four buttons' spacing, so the road holds them all.
        EXPECT_GT(path.length() / static_cast<float>(path.bendCount()), 1000.0f);
        // The check per bend is not enough alone: ten levels have two bends, and 2000 units would
        // fall short of the 2250 their last button needs.
        EXPECT_GE(path.length(), 250.0f * static_cast<float>(levels - 1));
        for (std::int64_t k = 1; k < levels; k += 3) {
            const WorldMapPath::Place place = path.placeAt(250.0f * static_cast<float>(k));
            EXPECT_NEAR(lengthAlong(place), 250.0 * static_cast<double>(k), 0.5)
                << levels << " levels, button " << k;
            const Vec2 centre = path.buttonCentres()[static_cast<std::size_t>(k)];
            const Vec2 onCurve = curvePoint(place.bend, place.t);
            EXPECT_NEAR(centre.x, onCurve.x, 0.01f);
            EXPECT_NEAR(centre.y, onCurve.y, 0.01f);
        }
    }
    // Ten levels: the tenth button is nine spacings along, in the second bend.
    const WorldMapPath ten(10);
    const WorldMapPath::Place tenth = ten.placeAt(9 * 250);
    EXPECT_EQ(tenth.bend, 1u);
    EXPECT_NEAR(lengthAlong(tenth), 2250.0, 0.5);
}

TEST(WorldMapPathTest, TheDrawnRoadFollowsTheCurveDownwardsBetweenTheAskedDistances) {
    const WorldMapPath path(20);
    const std::vector<Vec2> line = path.polyline(0, 250 * 19);
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.front(), path.buttonCentres().front());
    const Vec2 last = line.back();
    EXPECT_NEAR(last.x, path.buttonCentres().back().x, 0.01f);
    EXPECT_NEAR(last.y, path.buttonCentres().back().y, 0.01f);
    // Strictly growing y rules out repeated points, and the limit of 40 units keeps the straight
    // pieces short enough to pass for a curve.
    for (std::size_t i = 1; i < line.size(); ++i) {
        EXPECT_GT(line[i].y, line[i - 1].y) << i;
        EXPECT_LT(std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y), 40.0f) << i;
    }
    // An empty or backwards stretch of road gives no points at all, not a single one.
    EXPECT_TRUE(path.polyline(300, 300).empty());
    EXPECT_TRUE(path.polyline(500, 100).empty());
}

} // namespace
} // namespace numbleap
