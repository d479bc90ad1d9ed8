#include "ui/DragTrail.h"

#include "ui/Painter.h"

namespace numbleap {

void DragTrail::draw(Painter& painter) {
    for (std::size_t i = 0; i < points_.size(); ++i) {
        painter.fillCircle(points_[i], look_.pointRadius, look_.color);
        if (i + 1 < points_.size()) {
            painter.drawLine(points_[i], points_[i + 1], look_.lineWidth, look_.color);
        } else if (pointer_) {
            painter.drawLine(points_[i], *pointer_, look_.lineWidth, look_.color);
            painter.fillCircle(*pointer_, look_.pointerRadius, look_.color);
        }
    }
}

} // namespace numbleap
