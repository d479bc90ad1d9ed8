/*
 * Checks where the box, grid, centre and margin containers put their children and how large the
 * containers become. Each test builds a small tree, calls layout() and then compares positions and
 * sizes, given relative to the parent. A change to a child is followed by another layout() before
 * the result is read.
 */
#include "ui/CentreContainer.h"
#include "ui/GridContainer.h"
#include "ui/HorizontalBox.h"
#include "ui/MarginContainer.h"
#include "ui/SceneTree.h"
#include "ui/VerticalBox.h"

#include <gtest/gtest.h>
#include <vector>

namespace numbleap {
namespace {

Node& addBlock(Node& parent, Vec2 size) {
    Node& block = parent.emplace<Node>();
    block.setSize(size);
    return block;
}

Rect rectOf(const Node& node) {
    return {node.position().x, node.position().y, node.size().x, node.size().y};
}

TEST(BoxContainer, ColumnsAndRowsStackAtMinimumSizesWithGaps) {
    SceneTree tree;
    VerticalBox& column = tree.root().emplace<VerticalBox>(10);
    column.setSize({300, 0});
    Node& a = addBlock(column, {100, 50});
    Node& hidden = addBlock(column, {100, 50});
    hidden.setVisible(false);
    Node& b = addBlock(column, {200, 70});
    tree.layout();
    EXPECT_EQ(rectOf(a), (Rect{0, 0, 300, 50}));
    // The hidden block takes neither height nor gap: 50 + 10 + 70 = 130. Both visible blocks are
    // widened to the column's 300.
    EXPECT_EQ(rectOf(b), (Rect{0, 60, 300, 70}));
    EXPECT_EQ(column.size(), (Vec2{300, 130}));

    HorizontalBox& row = tree.root().emplace<HorizontalBox>(20);
    row.setSize({500, 100});
    row.setAlign(BoxAlign::Centre);
    row.setFillsAcross(false);
    Node& c = addBlock(row, {100, 40});
    Node& d = addBlock(row, {100, 60});
    tree.layout();
    // 100 + 20 + 100 = 220 of the 500 is used, so the centred row starts at 140. Without filling
    // across, each block keeps its height and is centred: (100 - 40) / 2 = 30.
    EXPECT_EQ(rectOf(c), (Rect{140, 30, 100, 40}));
    EXPECT_EQ(rectOf(d), (Rect{260, 20, 100, 60}));
}

TEST(BoxContainer, NestedContainersFollowAGrowingChild) {
    SceneTree tree;
    VerticalBox& outer = tree.root().emplace<VerticalBox>(0);
    HorizontalBox& inner = outer.emplace<HorizontalBox>(0);
    Node& block = addBlock(inner, {100, 100});
    Node& below = addBlock(outer, {10, 10});
    tree.layout();
    EXPECT_EQ(below.position().y, 100);
    // The new height has to pass through inner before outer can move below.
    block.setMinimumSize({100, 300});
    tree.layout();
    EXPECT_EQ(below.position().y, 300);
}

TEST(GridContainer, ColumnsTakeTheirWidestAndRowsTheirTallest) {
    SceneTree tree;
    GridContainer& grid = tree.root().emplace<GridContainer>(2, Vec2{10, 5});
    std::vector<Node*> cells;
    for (Vec2 size : {Vec2{50, 20}, Vec2{80, 30}, Vec2{60, 40}}) {
        cells.push_back(&addBlock(grid, size));
    }
    tree.layout();
    // The first column is as wide as its third cell, 60, and the first row as tall as its second,
    // 30.
    EXPECT_EQ(rectOf(*cells[0]), (Rect{0, 0, 60, 30}));
    EXPECT_EQ(rectOf(*cells[1]), (Rect{70, 0, 80, 30}));
    EXPECT_EQ(rectOf(*cells[2]), (Rect{0, 35, 60, 40}));
    EXPECT_EQ(grid.size(), (Vec2{150, 75}));
}

TEST(CentreAndMarginContainers, PlaceTheirChildren) {
    SceneTree tree;
    CentreContainer& centre = tree.root().emplace<CentreContainer>();
    centre.setSize({1000, 500});
    Node& centred = addBlock(centre, {200, 100});
    MarginContainer& margin =
        tree.root().emplace<MarginContainer>(MarginContainer::Margins{10, 20, 30, 40});
    margin.setSize({500, 500});
    Node& inset = addBlock(margin, {1, 1});
    tree.layout();
    EXPECT_EQ(rectOf(centred), (Rect{400, 200, 200, 100}));
    // The margins are left, top, right, bottom: 500 - 10 - 30 = 460 wide and 500 - 20 - 40 = 440
    // high.
    EXPECT_EQ(rectOf(inset), (Rect{10, 20, 460, 440}));
}

} // namespace
} // namespace numbleap
