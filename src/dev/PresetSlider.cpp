/*
 * Clamps a slider's movements and formats its value.
 */
#include "dev/PresetSlider.h"

#include <algorithm>

namespace numbleap {

bool PresetSlider::moveTo(std::int64_t newValue) {
    // The inner max keeps the upper bound from dropping below 0, since std::clamp needs ordered
    // bounds.
    newValue = std::clamp<std::int64_t>(newValue, 0, std::max<std::int64_t>(maxValue, 0));
    if (newValue == value) {
        return false;
    }
    value = newValue;
    return true;
}

std::string PresetSlider::valueText() const {
    return std::to_string(value) + (isPercent ? "%" : "");
}

} // namespace numbleap
