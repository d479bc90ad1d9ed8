#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <vector>

namespace numbleap {

// Top-left corners of count cells laid out in rows of three, each row centred in width, with gap
// units between cells and between rows. A short last row is centred too.
std::vector<Vec2> rowsOfThree(std::size_t count, Vec2 cell, float gap, float width);

// The height that rowsOfThree needs for count cells.
float rowsOfThreeHeight(std::size_t count, Vec2 cell, float gap);

} // namespace numbleap
