#include "screens/widgets/ChartLineDrawer.h"

#include "platform/Canvas.h"

namespace numbleap {

void ChartLineDrawer::draw(Canvas& canvas) {
    // The strokes first, one after the other so that they share their joints, then the dots over
    // them.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        canvas.drawLine(points_[i], points_[i + 1], LINE_WIDTH, color_);
    }
    for (Vec2 point : points_) {
        canvas.fillCircle(point, DOT_RADIUS, color_);
    }
}

} // namespace numbleap
