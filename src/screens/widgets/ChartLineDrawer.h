#pragma once

#include "ui/Node.h"

#include <vector>

namespace numbleap {

// The line of a line chart: a dot at every point and a stroke from each point to the next, in
// the chart's colour. The points are kept, so every frame draws the same few shapes.
class ChartLineDrawer : public Node {
public:
    static constexpr float CIRCLE_RADIUS = 12;
    static constexpr float LINE_WIDTH = 10;
    // The dots are twice CIRCLE_RADIUS across their radius, so that they stand out of the line.
    static constexpr float DOT_RADIUS = CIRCLE_RADIUS * 2;

    explicit ChartLineDrawer(Color color) : color_(color) {}

    // The points in the drawer's own coordinates; none draw nothing.
    void start(std::vector<Vec2> positions) { points_ = std::move(positions); }
    const std::vector<Vec2>& points() const { return points_; }
    Color color() const { return color_; }

protected:
    void draw(Canvas& canvas) override;

private:
    Color color_;
    std::vector<Vec2> points_;
};

} // namespace numbleap
