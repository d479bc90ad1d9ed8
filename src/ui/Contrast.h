#pragma once

#include "platform/Color.h"

namespace numbleap {

// How well one colour reads on another, by the relative luminance of sRGB colours (alpha left
// out): a ratio (L1 + 0.05) / (L2 + 0.05) from 1, the same, to 21, black on white.
namespace contrast {

// Texts of the game read at this ratio against what lies under them at least.
inline constexpr double READABLE = 4.5;
// What a colour chosen to be readable aims at: a little more, for the antialiased edges that
// blend the glyphs' colour with what lies under them.
inline constexpr double AIMED = 5;

double relativeLuminance(Color color);
double ratio(Color a, Color b);
// The fill, darkened no more than it takes for a lighter text to read on it; its alpha kept.
Color darkenedUnder(Color fill, Color text, double least = AIMED);

} // namespace contrast

} // namespace numbleap
