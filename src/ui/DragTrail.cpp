/*
 * Paints the trail in one pass over the stored points, each circle followed by the line that
 * leaves it.
 */
#include "ui/DragTrail.h"

#include "platform/Canvas.h"

namespace numbleap {

void DragTrail::draw(Canvas& canvas) {
    for (std::size_t i = 0; i < points_.size(); ++i) {
        canvas.fillCircle(points_[i], look_.pointRadius, look_.color);
        // Only the last point can run on to the pointer, so without points a set pointer draws
        // nothing.
        if (i + 1 < points_.size()) {
            canvas.drawLine(points_[i], points_[i + 1], look_.lineWidth, look_.color);
        } else if (pointer_) {
            canvas.drawLine(points_[i], *pointer_, look_.lineWidth, look_.color);
            canvas.fillCircle(*pointer_, look_.pointerRadius, look_.color);
        }
    }
}

} // namespace numbleap
