#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace numbleap {

// The winding road of a world map, in the map's units (the road's first point is (0, 0)):
// points alternately at x 0 and at RIGHT_EDGE, each RIGHT_EDGE further down than the one before,
// joined by cubic bends whose handles leave each point HANDLE units straight down and reach the
// next one from HANDLE units straight up. The level buttons sit BUTTON_SPACING apart along it,
// measured along the curve.
class WorldMapPath {
public:
    static constexpr float RIGHT_EDGE = 1080 - 235;
    static constexpr float HANDLE = 500;
    static constexpr float BUTTON_SPACING = 250;

    explicit WorldMapPath(std::int64_t numLevels);

    // numLevels / 4 + 1 points (whole-number division): one bend holds four buttons and more.
    static std::size_t pointCount(std::int64_t numLevels);

    const std::vector<Vec2>& points() const { return points_; }
    std::size_t bendCount() const { return points_.empty() ? 0 : points_.size() - 1; }
    // The point at parameter t (0 to 1) of a bend.
    Vec2 bendPoint(std::size_t bend, float t) const;

    // Where a distance along the road lies: its bend and the parameter on it.
    struct Place {
        std::size_t bend = 0;
        float t = 0;
    };
    // Distances beyond the road's ends give its ends.
    Place placeAt(float distance) const;
    Vec2 pointAt(float distance) const;
    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }

    // The centre of the button of each of the world's levels, in level order.
    const std::vector<Vec2>& buttonCentres() const { return buttonCentres_; }
    // The road from one distance to another as a line of short straight pieces, for drawing.
    std::vector<Vec2> polyline(float from, float to) const;

private:
    // Chords per bend in the table of lengths.
    static constexpr std::size_t STEPS_PER_BEND = 256;
    // Chords per bend when the road is drawn.
    static constexpr std::size_t DRAWN_STEPS_PER_BEND = 48;

    std::vector<Vec2> points_;
    // The length along the road at each step of the table, from 0 at the start.
    std::vector<float> lengths_;
    std::vector<Vec2> buttonCentres_;
};

} // namespace numbleap
