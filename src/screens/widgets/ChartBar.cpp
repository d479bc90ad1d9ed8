/*
 * Sets a bar's size, its equal minimum and its rounded fill.
 */
#include "screens/widgets/ChartBar.h"

namespace numbleap {

void ChartBar::start(Vec2 size, Color color) {
    setMinimumSize(size);
    setSize(size);
    setStyle({color, CORNER_RADIUS});
}

} // namespace numbleap
