#include "ui/BoxStyle.h"

#include "ui/Painter.h"

#include <algorithm>

namespace numbleap {

void BoxStyle::draw(Painter& painter, const Rect& area) const {
    const float radius = std::min({cornerRadius, area.w / 2, area.h / 2});
    if (fill.a > 0) {
        if (radius > 0) {
            painter.fillRoundedRect(area, radius, fill);
        } else {
            painter.fillRect(area, fill);
        }
    }
    if (borderWidth > 0 && border.a > 0) {
        painter.strokeRoundedRect(area, radius, borderWidth, border);
    }
}

} // namespace numbleap
