/*
 * Checks the arithmetic behind the charts without drawing anything: the ceiling of a set of
 * values, then bars, line points and pie slices computed from plain numbers and a rectangle. The
 * ceiling is what bars and line points are scaled against, so a value equal to it reaches the top
 * of the row. Pies use no ceiling and share out 360 degrees instead. Most checks are tables of
 * cases, with empty, single and all-zero input beside the ordinary ones.
 */
#include "screens/widgets/ChartGeometry.h"

#include "screens/widgets/Chart.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace numbleap {
namespace {

using namespace chart_geometry;

// Keys are numbered so that equal values stay separate entries. An empty list gives an empty
// object, not null.
Json chartOf(const std::vector<Json>& values) {
    Json data = Json::object();
    for (std::size_t i = 0; i < values.size(); ++i) {
        data["entry " + std::to_string(i)] = {{"color", "7f7"}, {"value", values[i]}};
    }
    return data;
}

// The tolerance of 0.01 absorbs float rounding, which matters most for points found with sines and
// cosines.
void expectNear(Vec2 seen, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(seen.x, expected.x, 0.01) << what;
    EXPECT_NEAR(seen.y, expected.y, 0.01) << what;
}

TEST(ChartGeometryTest, TheCeilingRoundsTheLargestValueUpAtItsLeadingCharacter) {
    struct Case {
        std::vector<Json> values;
        double ceiling;
    };
    // The step is ten to the power of the number of characters less one, and the largest value is
    // rounded up to a multiple of it. 73 has two characters, so the step is 10 and the ceiling 80;
    // 100 is already a multiple of its step and stays. 7.5 has three characters, so its step is
    // 100.
    const std::vector<Case> cases{
        {{12, 73, 40}, 80},
        {{0, 0}, 0},
        {{}, 0},
        {{100}, 100},
        {{101}, 200},
        {{7}, 7},
        {{999}, 1000},
        {{1234}, 2000},
        // A value read back from a file as a real counts as whole when it is.
        {{73.0}, 80},
        // The point and the decimals count as characters too.
        {{7.5}, 100},
        {{0.5}, 100},
        {{-5, 0}, 0},
    };
    for (const Case& c : cases) {
        const Json data = chartOf(c.values);
        EXPECT_DOUBLE_EQ(Chart::getCeiling(data), c.ceiling) << data.dump();
    }
}

TEST(ChartGeometryTest, BarsShareTheRowAndStandOnItsBottomEdge) {
    struct Case {
        std::vector<double> values;
        double ceiling;
        Rect row;
        std::vector<Rect> bars;
    };
    // Bars are 24 apart. Three in a width of 600 get (600 - 2 * 24) / 3 = 184 each, so the second
    // starts at 208. A value of 40 under a ceiling of 80 fills half of 300, and its top is at 150
    // because y grows downwards. The second case moves the row off the origin to show that its
    // corner is added.
    const std::vector<Case> cases{
        {{40, 80, 20},
         80,
         {0, 0, 600, 300},
         {{0, 150, 184, 150}, {208, 0, 184, 300}, {416, 225, 184, 75}}},
        {{40, 80}, 80, {10, 20, 424, 100}, {{10, 70, 200, 50}, {234, 20, 200, 100}}},
        // All values 0, so the ceiling is 0 too: bars of no height, nothing divided by zero.
        {{0, 0}, 0, {0, 0, 424, 100}, {{0, 100, 200, 0}, {224, 100, 200, 0}}},
        // A percentage above 100 stays in the row.
        {{150}, 100, {0, 0, 100, 100}, {{0, 0, 100, 100}}},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> bars = barRects(c.values, c.ceiling, c.row);
        // The sizes must match before the loop indexes both lists.
        ASSERT_EQ(bars.size(), c.bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i], c.bars[i]) << "bar " << i << " of " << c.values.size();
        }
    }
    // Labels share the width by the same rule as bars: 184 for three, the full width for one, and
    // 0 for none.
    EXPECT_FLOAT_EQ(labelWidth(3, 600), 184);
    EXPECT_FLOAT_EQ(labelWidth(1, 600), 600);
    EXPECT_FLOAT_EQ(labelWidth(0, 600), 0);
}

TEST(ChartGeometryTest, LinePointsRunFromEdgeToEdgeAndFromBottomToCeiling) {
    struct Case {
        const char* name;
        std::vector<double> values;
        double ceiling;
        std::vector<Vec2> points;
    };
    // The row starts away from the origin, so a missing offset would show. Its bottom is at 350
    // and its right edge at 700; 20 of 80 is a quarter of the height, which gives 350 - 75 = 275.
    const Rect row{100, 50, 600, 300};
    const std::vector<Case> cases{
        {"three", {0, 40, 80}, 80, {{100, 350}, {400, 200}, {700, 50}}},
        {"two", {80, 20}, 80, {{100, 50}, {700, 275}}},
        {"one in the middle", {40}, 80, {{400, 200}}},
        {"all zero on the bottom", {0, 0, 0}, 0, {{100, 350}, {400, 350}, {700, 350}}},
        {"a single zero", {0}, 0, {{400, 350}}},
        {"none", {}, 0, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> points = linePoints(c.values, c.ceiling, row);
        ASSERT_EQ(points.size(), c.points.size()) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            expectNear(points[i], c.points[i], std::string(c.name) + " point " + std::to_string(i));
        }
    }
}

TEST(ChartGeometryTest, SlicesFollowEachOtherFromTheTopClockwise) {
    struct Case {
        std::vector<double> values;
        std::vector<SliceAngles> slices;
    };
    // Angles are degrees from the top. With the values 2 and 1 the first slice gets 2 / 3 of 360,
    // which is 240, and the second starts where it ends.
    const std::vector<Case> cases{
        {{2, 1}, {{0, 240}, {240, 360}}},
        {{1, 1, 2}, {{0, 90}, {90, 180}, {180, 360}}},
        {{3}, {{0, 360}}},
        {{0, 5}, {{0, 0}, {0, 360}}},
        // Nothing to share out: slices of no angle, never a division by zero.
        {{0, 0}, {{0, 0}, {0, 0}}},
        // Shares are of the larger of 1 and the total, so values below 1 leave part of the pie.
        {{0.25, 0.25}, {{0, 90}, {90, 180}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pieAngles(c.values), c.slices) << c.values.size() << " values";
    }
}

TEST(ChartGeometryTest, ASliceRimHas129PointsFromItsStartAngleToItsEnd) {
    const Circle circle = pieCircle({0, 0, 880, 480});
    expectNear(circle.centre, {440, 240}, "centre");
    // The radius is 0.45 of the smaller side: 0.45 * 480 = 216.
    EXPECT_FLOAT_EQ(circle.radius, 216);

    const Circle unit{{500, 500}, 100};
    const std::vector<Vec2> rim = sliceRim(unit, {0, 240});
    ASSERT_EQ(rim.size(), static_cast<std::size_t>(PIE_STEPS + 1));
    // This is the sideways distance from the centre, about 86.6, at 60, 120 and 240 degrees alike.
    // The height differs from the centre by half the radius, 50.
    const float sin60 = 100 * std::sqrt(3.0f) / 2;
    expectNear(rim[0], {500, 400}, "the start, straight up");
    // Clockwise on the screen: the first step goes right.
    EXPECT_GT(rim[1].x, 500);
    expectNear(rim[32], {500 + sin60, 450}, "a quarter of the way, at 60 degrees");
    expectNear(rim[64], {500 + sin60, 550}, "half way, at 120 degrees");
    expectNear(rim[128], {500 - sin60, 550}, "the end, at 240 degrees");
    // Each step turns by 240 / 128 degrees, so each chord is as long as every other.
    const float chord = 2 * 100 * std::sin(240.0f / 128 / 2 * std::numbers::pi_v<float> / 180);
    // Starts at 1 because a chord needs the point before it. Points bunched together between the
    // spots checked above would fail here.
    for (std::size_t k = 1; k < rim.size(); ++k) {
        const Vec2 step = rim[k] - rim[k - 1];
        EXPECT_NEAR(std::hypot(step.x, step.y), chord, 0.01) << "step " << k;
    }

    const std::vector<Vec2> second = sliceRim(unit, {240, 360});
    expectNear(second.front(), rim.back(), "the next slice starts where the first ends");
    expectNear(second.back(), {500, 400}, "and ends at the top again");

    // A slice of no angle still has its points, all at the same place; 90 degrees is straight
    // right of the centre.
    for (Vec2 point : sliceRim(unit, {90, 90})) {
        expectNear(point, {600, 500}, "a slice of no angle");
    }
}

} // namespace
} // namespace numbleap
