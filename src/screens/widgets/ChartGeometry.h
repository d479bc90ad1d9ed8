#pragma once

#include "core/JsonValues.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

#include <cstddef>
#include <vector>

namespace numbleap::chart_geometry {

// Room left between neighbouring bars, and between the labels under them.
inline constexpr float GAP = 24;
// Equal steps along the rim of every pie slice, whatever its angle.
inline constexpr int PIE_STEPS = 128;

// The "value" of each entry of chart data, in order; a missing or negative one counts as 0.
std::vector<double> valuesOf(const Json& data);
// The "color" of each entry, in order; one that is no colour text is reported on the console and
// drawn white.
std::vector<Color> colorsOf(const Json& data);

// The share of the full height that a value stands for: value / ceiling, held to 0..1, and 0
// under a ceiling of 0 (a chart whose values are all 0).
float heightShare(double value, double ceiling);

// One bar per value, left to right in the row with GAP between them, standing on the row's
// bottom edge: (w - GAP (n - 1)) / n wide and heightShare of the row's height tall.
std::vector<Rect> barRects(const std::vector<double>& values, double ceiling, const Rect& row);

// The width of each of count labels that share a row of that width with GAP between them, so
// that each stands under its bar.
float labelWidth(std::size_t count, float rowWidth);

// The points of a line chart: the first on the row's left edge and the last on its right, evenly
// apart; a value at the ceiling on the top edge and 0 on the bottom. A single point stands in the
// middle of the row.
std::vector<Vec2> linePoints(const std::vector<double>& values, double ceiling, const Rect& row);

// Where a slice starts and ends, in degrees from straight up, clockwise.
struct SliceAngles {
    float start = 0;
    float end = 0;
    friend bool operator==(const SliceAngles&, const SliceAngles&) = default;
};

// The slices of a pie, one per value, each following the one before from the top clockwise: a
// value's share is value / the larger of 1 and the total. All values 0 give slices of no angle.
std::vector<SliceAngles> pieAngles(const std::vector<double>& values);

// The pie of an area: centred in it, with a radius of 0.9 of half its smaller side.
struct Circle {
    Vec2 centre;
    float radius = 0;
};
Circle pieCircle(const Rect& area);

// The PIE_STEPS + 1 points on the circle from the slice's start to its end, evenly apart.
std::vector<Vec2> sliceRim(const Circle& circle, SliceAngles angles);
// The point at the angle (degrees clockwise from straight up) and that share of the radius.
Vec2 piePoint(const Circle& circle, float degrees, float radiusShare = 1);

} // namespace numbleap::chart_geometry
