/*
 * Turns chart data into plain shapes in two stages. The JSON is first read into parallel lists of
 * values and colours, both in the entries' order, so one index fits both. The values then become
 * bars, line points or slice angles, with heights going through the same clamped share. A pie
 * takes a further step, from angles to rim points on its circle. The functions keep no state.
 */
#include "screens/widgets/ChartGeometry.h"

#include "ui/ColorText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace numbleap::chart_geometry {

std::vector<double> valuesOf(const Json& data) {
    std::vector<double> values;
    // Data that is no object gives an empty list, as in colorsOf, so the two lists stay equally
    // long.
    if (!data.is_object()) {
        return values;
    }
    for (const auto& [key, entry] : data.items()) {
        values.push_back(std::max(0.0, realOf(valueUnder(entry, "value"))));
    }
    return values;
}

std::vector<Color> colorsOf(const Json& data) {
    std::vector<Color> colors;
    if (!data.is_object()) {
        return colors;
    }
    for (const auto& [key, entry] : data.items()) {
        const Json& color = valueUnder(entry, "color");
        colors.push_back(colorFromText(color.is_string() ? color.get<std::string>() : ""));
    }
    return colors;
}

float heightShare(double value, double ceiling) {
    // Returning early also keeps the division below from dividing by zero.
    if (ceiling <= 0) {
        return 0;
    }
    return static_cast<float>(std::clamp(value / ceiling, 0.0, 1.0));
}

float labelWidth(std::size_t count, float rowWidth) {
    if (count == 0) {
        return 0;
    }
    const auto n = static_cast<float>(count);
    // n labels have n - 1 gaps between them: three in a row of 648 get (648 - 48) / 3 = 200 each.
    // The width stops at 0 when the gaps alone are wider than the row.
    return std::max(0.0f, (rowWidth - GAP * (n - 1)) / n);
}

std::vector<Rect> barRects(const std::vector<double>& values, double ceiling, const Rect& row) {
    std::vector<Rect> bars;
    const float width = labelWidth(values.size(), row.w);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Screen y grows downwards, so a bar's top is the row's bottom less its height. With bars
        // 200 wide, the left edges lie at 0, 224 and 448 from the row's.
        const float height = heightShare(values[i], ceiling) * row.h;
        bars.push_back(
            {row.x + static_cast<float>(i) * (width + GAP), row.bottom() - height, width, height});
    }
    return bars;
}

std::vector<Vec2> linePoints(const std::vector<double>& values, double ceiling, const Rect& row) {
    std::vector<Vec2> points;
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A single point is handled apart because n - 1 would be a division by zero. Three points
        // in a row of 200 lie at 0, 100 and 200.
        const float x =
            n == 1 ? row.w / 2 : row.w / static_cast<float>(n - 1) * static_cast<float>(i);
        const float y = (1 - heightShare(values[i], ceiling)) * row.h;
        points.push_back({row.x + x, row.y + y});
    }
    return points;
}

std::vector<SliceAngles> pieAngles(const std::vector<double>& values) {
    double total = 0;
    for (double value : values) {
        total += value;
    }
    std::vector<SliceAngles> slices;
    double start = 0;
    for (double value : values) {
        // Each slice starts at the exact end of the one before, so there is no seam. Values 1 and
        // 3 give 0 to 90 and 90 to 360. The divisor is at least 1, so a total of 0 is no division
        // by zero.
        const double end = start + 360 * value / std::max(1.0, total);
        slices.push_back({static_cast<float>(start), static_cast<float>(end)});
        start = end;
    }
    return slices;
}

Circle pieCircle(const Rect& area) {
    return {area.centre(), std::min(area.w, area.h) / 2 * 0.9f};
}

std::vector<Vec2> sliceRim(const Circle& circle, SliceAngles angles) {
    std::vector<Vec2> rim;
    rim.reserve(PIE_STEPS + 1);
    // The loop includes PIE_STEPS itself, so both edges of the slice get a point.
    for (int k = 0; k <= PIE_STEPS; ++k) {
        rim.push_back(
            piePoint(circle, angles.start + static_cast<float>(k) * (angles.end - angles.start) /
                                                static_cast<float>(PIE_STEPS)));
    }
    return rim;
}

Vec2 piePoint(const Circle& circle, float degrees, float radiusShare) {
    constexpr float DEGREES = std::numbers::pi_v<float> / 180;
    // 0 degrees is straight up; screen y grows downwards, so the angles run clockwise.
    const float radians = (degrees - 90) * DEGREES;
    const float radius = circle.radius * radiusShare;
    return {circle.centre.x + radius * std::cos(radians),
            circle.centre.y + radius * std::sin(radians)};
}

} // namespace numbleap::chart_geometry
