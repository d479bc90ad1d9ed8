#pragma once

#include "platform/Color.h"

namespace numbleap {

// How well one colour reads on another, by the relative luminance of sRGB colours (alpha left
// out): a ratio (L1 + 0.05) / (L2 + 0.05) from 1, the same, to 21, black on white.
namespace contrast {

// Texts of the game read at this ratio against what lies under them at least.
inline constexpr double READABLE = 4.5;

double relativeLuminance(Color color);
double ratio(Color a, Color b);

} // namespace contrast

} // namespace numbleap
