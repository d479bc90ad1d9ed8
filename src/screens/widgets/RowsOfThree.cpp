/*
 * Places cells by index alone, row by row, and gives the matching total height. Positions count
 * from the top left of the area, and both functions must get the same cell and gap to agree.
 */
#include "screens/widgets/RowsOfThree.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr std::size_t PER_ROW = 3;

float rowWidth(std::size_t cells, Vec2 cell, float gap) {
    // The count is unsigned, so cells - 1 would wrap round at 0.
    return cells == 0 ? 0
                      : static_cast<float>(cells) * cell.x + static_cast<float>(cells - 1) * gap;
}

} // namespace

std::vector<Vec2> rowsOfThree(std::size_t count, Vec2 cell, float gap, float width) {
    std::vector<Vec2> corners;
    corners.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = i / PER_ROW;
        // Five cells of 100 with a gap of 10 in a width of 500: the first row starts at 90, the
        // second, with two cells, at 145.
        const std::size_t cellsInRow = std::min(PER_ROW, count - row * PER_ROW);
        const float left = (width - rowWidth(cellsInRow, cell, gap)) / 2;
        const auto column = static_cast<float>(i % PER_ROW);
        corners.push_back(
            {left + column * (cell.x + gap), static_cast<float>(row) * (cell.y + gap)});
    }
    return corners;
}

float rowsOfThreeHeight(std::size_t count, Vec2 cell, float gap) {
    // Rounds up, so a started row counts whole: 5 cells take (5 + 2) / 3 = 2 rows.
    const std::size_t rows = (count + PER_ROW - 1) / PER_ROW;
    return rows == 0 ? 0 : static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap;
}

} // namespace numbleap
