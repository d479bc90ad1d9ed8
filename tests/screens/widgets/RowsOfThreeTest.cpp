/*
 * Checks the corners and total height of cells laid out three to a row, each row centred by
 * itself.
 */
#include "screens/widgets/RowsOfThree.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

TEST(RowsOfThreeTest, RowsStartAtTheFirstFourthAndSeventhCellAndAreEachCentred) {
    constexpr Vec2 CELL{100, 50};
    constexpr float GAP = 32;
    constexpr float WIDTH = 1000;
    struct Case {
        std::size_t count;
        std::vector<Vec2> corners;
        float height;
    };
    // A full row takes 3 * 100 + 2 * 32 = 364 and starts at (1000 - 364) / 2 = 318. The next row
    // is 50 + 32 = 82 lower.
    const std::vector<Case> cases{
        {0, {}, 0},
        {1, {{450, 0}}, 50},
        {2, {{384, 0}, {516, 0}}, 50},
        {4, {{318, 0}, {450, 0}, {582, 0}, {450, 82}}, 132},
        {7, {{318, 0}, {450, 0}, {582, 0}, {318, 82}, {450, 82}, {582, 82}, {450, 164}}, 214},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(rowsOfThree(entry.count, CELL, GAP, WIDTH), entry.corners) << entry.count;
        EXPECT_FLOAT_EQ(rowsOfThreeHeight(entry.count, CELL, GAP), entry.height) << entry.count;
    }
}

} // namespace
} // namespace numbleap
