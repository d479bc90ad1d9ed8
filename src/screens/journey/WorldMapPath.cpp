/*
 * Lays out a winding road as a chain of curves and finds points on it by distance travelled. The
 * constructor sets the bends' end points, then measures the curves into a table of running
 * lengths, and only then places the buttons, since pointAt looks distances up in that table.
 */
#include "screens/journey/WorldMapPath.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace numbleap {

// One point to start with and one more for every 4 levels: 10 levels give 3 points. A negative
// number counts as 0.
std::size_t WorldMapPath::pointCount(std::int64_t numLevels) {
    return static_cast<std::size_t>(std::max<std::int64_t>(0, numLevels) / 4 + 1);
}

WorldMapPath::WorldMapPath(std::int64_t numLevels) {
    const std::size_t count = pointCount(numLevels);
    for (std::size_t i = 0; i < count; ++i) {
        // The points alternate between the left and right edge, each lower than the last by the
        // road's width.
        points_.push_back({i % 2 == 0 ? 0 : RIGHT_EDGE, static_cast<float>(i) * RIGHT_EDGE});
    }
    // Entry n is the length of the road after n steps, added up over all bends, so the table never
    // falls and can be searched.
    lengths_.push_back(0);
    for (std::size_t bend = 0; bend < bendCount(); ++bend) {
        Vec2 from = points_[bend];
        for (std::size_t step = 1; step <= STEPS_PER_BEND; ++step) {
            const Vec2 to =
                bendPoint(bend, static_cast<float>(step) / static_cast<float>(STEPS_PER_BEND));
            lengths_.push_back(lengths_.back() + std::hypot(to.x - from.x, to.y - from.y));
            from = to;
        }
    }
    for (std::int64_t k = 0; k < numLevels; ++k) {
        buttonCentres_.push_back(pointAt(BUTTON_SPACING * static_cast<float>(k)));
    }
}

// A cubic Bézier curve. Its handles lie straight below the start and straight above the end, so
// the road runs vertically through each joint and neighbouring bends meet without a kink.
Vec2 WorldMapPath::bendPoint(std::size_t bend, float t) const {
    const Vec2 start = points_.at(bend);
    const Vec2 end = points_.at(bend + 1);
    const Vec2 startHandle = start + Vec2{0, HANDLE};
    const Vec2 endHandle = end - Vec2{0, HANDLE};
    const float u = 1 - t;
    return start * (u * u * u) + startHandle * (3 * u * u * t) + endHandle * (3 * u * t * t) +
           end * (t * t * t);
}

WorldMapPath::Place WorldMapPath::placeAt(float distance) const {
    if (bendCount() == 0 || distance <= 0) {
        return {0, 0};
    }
    if (distance >= length()) {
        // Also keeps the search below from running past the table's end.
        return {bendCount() - 1, 1};
    }
    // The first step of the table that reaches the distance, and the share of its chord.
    const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // At least 1, since the table starts at 0 and the distance is above 0. With lengths 0, 10 and
    // 30, a distance of 15 gives step 2 and a share of 0.25.
    const auto step = static_cast<std::size_t>(std::distance(lengths_.begin(), after));
    const float chordStart = lengths_[step - 1];
    const float share = (distance - chordStart) / (lengths_[step] - chordStart);
    const std::size_t bend = (step - 1) / STEPS_PER_BEND;
    const float stepInBend = static_cast<float>((step - 1) % STEPS_PER_BEND) + share;
    return {bend, stepInBend / static_cast<float>(STEPS_PER_BEND)};
}

Vec2 WorldMapPath::pointAt(float distance) const {
    if (bendCount() == 0) {
        return points_.empty() ? Vec2{} : points_.front();
    }
    const Place place = placeAt(distance);
    return bendPoint(place.bend, place.t);
}

std::vector<Vec2> WorldMapPath::polyline(float from, float to) const {
    std::vector<Vec2> line;
    from = std::clamp(from, 0.0f, length());
    to = std::clamp(to, 0.0f, length());
    // A range that is empty, reversed or wholly off the road gives no points.
    if (bendCount() == 0 || to <= from) {
        return line;
    }
    const float stepLength = length() / static_cast<float>(bendCount() * DRAWN_STEPS_PER_BEND);
    // Rounded up, so the last point falls on the end: from 0 to 25 in steps of 10, the points lie
    // at 0, 10, 20 and 25.
    const auto steps = static_cast<std::size_t>(std::ceil((to - from) / stepLength));
    for (std::size_t i = 0; i <= steps; ++i) {
        line.push_back(pointAt(std::min(to, from + static_cast<float>(i) * stepLength)));
    }
    return line;
}

} // namespace numbleap
