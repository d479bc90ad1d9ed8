/*
 * Weighs each colour into one brightness figure and compares two of them; ratio sorts the pair
 * itself, so swapping its arguments changes nothing.
 */
#include "ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace numbleap::contrast {

double relativeLuminance(Color color) {
    auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double ratio(Color a, Color b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Black on black gives 0.05 / 0.05 = 1, so the divisor cannot be zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace numbleap::contrast
