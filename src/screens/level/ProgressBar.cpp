/*
 * Draws a value's share of a maximum as a rounded fill over a full-width track.
 */
#include "screens/level/ProgressBar.h"

#include "platform/Canvas.h"

#include <algorithm>

namespace numbleap {

float ProgressBar::fraction() const {
    // Avoids dividing by zero and leaves the bar empty. Other values are clamped, so 12 of 10
    // fills the bar exactly.
    if (maxValue_ <= 0) {
        return 0;
    }
    return static_cast<float>(std::clamp(value_ / maxValue_, 0.0, 1.0));
}

void ProgressBar::setColors(Color track, Color fill) {
    track_ = track;
    fill_ = fill;
}

void ProgressBar::draw(Canvas& canvas) {
    const float radius = size().y / 2;
    canvas.fillRoundedRect({0, 0, size().x, size().y}, radius, track_);
    const float filled = size().x * fraction();
    if (filled > 0) {
        // Never thinner than its round ends.
        canvas.fillRoundedRect({0, 0, std::max(filled, size().y), size().y}, radius, fill_);
    }
}

} // namespace numbleap
