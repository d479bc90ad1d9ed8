/*
 * Paints a box as a fill with an optional border over it, skipping whatever would be invisible.
 */
#include "ui/BoxStyle.h"

#include "platform/Canvas.h"

#include <algorithm>

namespace numbleap {

void BoxStyle::draw(Canvas& canvas, const Rect& area) const {
    // The radius is held to half the shorter side: a 200 by 30 box with radius 20 is drawn with
    // 15.
    const float radius = std::min({cornerRadius, area.w / 2, area.h / 2});
    if (fill.a > 0) {
        if (radius > 0) {
            canvas.fillRoundedRect(area, radius, fill);
        } else {
            canvas.fillRect(area, fill);
        }
    }
    if (borderWidth > 0 && border.a > 0) {
        canvas.strokeRoundedRect(area, radius, borderWidth, border);
    }
}

} // namespace numbleap
