/*
 * Starts one real chart with different data and types and checks what it leaves in the tree: bars,
 * line points, pie slices and the labels that go with them. The chart is kept for the length of a
 * test, so a second start also shows that what the earlier type had built is cleared. Positions
 * can be read only after the fixture's start helper has flushed deletions and laid out the tree.
 * The expected numbers rest on a drawing area of 600 by 300.
 */
#include "screens/widgets/Chart.h"

#include "../ScreenProbe.h"
#include "base/Console.h"
#include "screens/widgets/ChartBar.h"
#include "screens/widgets/ChartLineDrawer.h"
#include "screens/widgets/ChartPieDrawer.h"
#include "ui/ColorText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap::test {
namespace {

// A chart whose area is 600 x 300, under the label row, in a tree of its own.
class ChartTest : public ::testing::Test, protected ScreenProbe {
protected:
    // The height of the label row is added on top, so that exactly 300 is left for the drawing.
    static constexpr Vec2 SIZE{600, 300 + Chart::LABEL_ROW_HEIGHT};

    // The chart is made on first use and then reused, so repeated starts in one test act on the
    // same node. Its size is set before any start.
    Chart& chart() {
        if (chart_ == nullptr) {
            chart_ = &tree.root().emplace<Chart>(services->data);
            chart_->setSize(SIZE);
        }
        return *chart_;
    }

    // Deletions are flushed before layout, so nodes of an earlier chart are gone when positions
    // are worked out and searches run.
    void start(const Json& data, std::string_view type, bool percentage = false) {
        chart().start(data, type, percentage);
        tree.flushDeletions();
        tree.layout();
    }

    // One colour has a leading # and the others do not; the bar test expects both forms to give
    // the same kind of colour.
    static Json threeEntries() {
        return {{"Mon", {{"color", "7f7"}, {"value", 40}, {"title", "Monday"}}},
                {"Tue", {{"color", "#f77"}, {"value", 80}, {"title", "Tuesday"}}},
                {"Wed", {{"color", "77f"}, {"value", 20}, {"title", "Wednesday"}}}};
    }

    std::vector<std::string> labelTexts() {
        std::vector<std::string> texts;
        for (Label* label : chart().labels()) {
            texts.push_back(label->text());
        }
        return texts;
    }

    // These rectangles are relative to the label's parent. Their y is therefore 0, although the
    // row lies at 300 on the screen.
    std::vector<Rect> labelRects() {
        std::vector<Rect> rects;
        for (Label* label : chart().labels()) {
            rects.push_back(
                {label->position().x, label->position().y, label->size().x, label->size().y});
        }
        return rects;
    }

private:
    // The tree owns the chart; this only points to it.
    Chart* chart_ = nullptr;
};

TEST_F(ChartTest, ABarChartStandsEachEntryOnTheRowUnderItsKey) {
    // Before the first start there are no values, and the ceiling is 0.
    EXPECT_EQ(chart().ceiling, 0);
    start(threeEntries(), "bar");
    EXPECT_EQ(chart().ceiling, 80);
    const std::vector<ChartBar*>& bars = chart().bars();
    ASSERT_EQ(bars.size(), 3u);
    // With the ceiling 80, the value 40 gives a bar 150 high. The width is (600 - 2 * 24) / 3 =
    // 184, and the labels below use the same columns.
    const std::vector<Rect> expected{{0, 150, 184, 150}, {208, 0, 184, 300}, {416, 225, 184, 75}};
    const std::vector<Color> colors{*parseColorText("7f7"), *parseColorText("f77"),
                                    *parseColorText("77f")};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->globalRect(), expected[i]) << "bar " << i;
        EXPECT_EQ(bars[i]->minimumSize(), expected[i].size()) << "bar " << i;
        EXPECT_EQ(bars[i]->style().fill, colors[i]) << "bar " << i;
    }
    EXPECT_EQ(labelTexts(), (std::vector<std::string>{"Mon", "Tue", "Wed"}));
    EXPECT_EQ(labelRects(), (std::vector<Rect>{{0, 0, 184, Chart::LABEL_ROW_HEIGHT},
                                               {208, 0, 184, Chart::LABEL_ROW_HEIGHT},
                                               {416, 0, 184, Chart::LABEL_ROW_HEIGHT}}));
    EXPECT_EQ(chart().labels()[0]->globalRect().y, 300);
    // The line and pie drawers are part of a bar chart too, but one holds no points and the other
    // is hidden.
    EXPECT_TRUE(chart().line().points().empty());
    EXPECT_FALSE(chart().pie().isVisibleInTree());
}

TEST_F(ChartTest, APercentageChartHasTheCeiling100WhateverItsValues) {
    start(threeEntries(), "bar", true);
    EXPECT_EQ(chart().ceiling, 100);
    // 80 of 100 fills 240 of the 300 units. Under the ceiling taken from the values, 80, this bar
    // would fill the whole height.
    EXPECT_FLOAT_EQ(chart().bars()[1]->size().y, 240);
}

TEST_F(ChartTest, ALineGoesFromTheLeftEdgeToTheRightInThePrimaryColour) {
    start(threeEntries(), "line");
    const std::vector<Vec2> points = chart().line().points();
    // Three points split the width into two steps of 300. The largest value equals the ceiling and
    // lies at y 0; 20 of 80 lies at 300 - 75 = 225.
    EXPECT_EQ(points, (std::vector<Vec2>{{0, 150}, {300, 0}, {600, 225}}));
    EXPECT_EQ(chart().line().color(), *parseColorText("#02dafd"));
    EXPECT_EQ(ChartLineDrawer::CIRCLE_RADIUS, 12);
    EXPECT_EQ(ChartLineDrawer::LINE_WIDTH, 10);
    EXPECT_TRUE(chart().bars().empty());
    EXPECT_EQ(labelTexts(), (std::vector<std::string>{"Mon", "Tue", "Wed"}));
}

TEST_F(ChartTest, ASingleEntryOrAllZeroValuesDrawWithoutDividingByZero) {
    start({{"Only", {{"color", "7f7"}, {"value", 40}}}}, "line");
    // A lone point has no step to take, so it goes in the middle. The ceiling for 40 is 40 itself,
    // which puts the point at the top.
    EXPECT_EQ(chart().line().points(), (std::vector<Vec2>{{300, 0}}));
    EXPECT_EQ(labelRects(), (std::vector<Rect>{{0, 0, 600, Chart::LABEL_ROW_HEIGHT}}));

    const Json zeros{{"a", {{"color", "7f7"}, {"value", 0}}},
                     {"b", {{"color", "f77"}, {"value", 0}}}};
    // The same chart is started again with other data and then another type, without any cleaning
    // up by the test.
    start(zeros, "line");
    EXPECT_EQ(chart().ceiling, 0);
    EXPECT_EQ(chart().line().points(), (std::vector<Vec2>{{0, 300}, {600, 300}}));
    start(zeros, "bar");
    ASSERT_EQ(chart().bars().size(), 2u);
    for (ChartBar* bar : chart().bars()) {
        // Two bars share 600 less one gap of 24, which is 288 each. With no height they lie on the
        // bottom edge at 300.
        EXPECT_EQ(bar->size(), (Vec2{288, 0}));
        EXPECT_EQ(bar->position().y, 300);
    }
}

TEST_F(ChartTest, APieIsLabelledByTheTitlesInTheEntriesColours) {
    // The percentages are part of the titles passed in; the chart shows them as they are and works
    // out only the angles, 2 / 3 of 360 being 240.
    const Json data{{"Correct", {{"color", "7f7"}, {"value", 2}, {"title", "67% Correct"}}},
                    {"Incorrect", {{"color", "f77"}, {"value", 1}, {"title", "33% Incorrect"}}}};
    start(data, "pie");
    ChartPieDrawer& pie = chart().pie();
    ASSERT_EQ(pie.slices().size(), 2u);
    EXPECT_EQ(pie.slices()[0].angles, (chart_geometry::SliceAngles{0, 240}));
    EXPECT_EQ(pie.slices()[1].angles, (chart_geometry::SliceAngles{240, 360}));
    EXPECT_EQ(pie.slices()[0].color, *parseColorText("7f7"));
    EXPECT_EQ(pie.slices()[1].color, *parseColorText("f77"));
    // The pie fills 0.9 of the area's smaller side, in its middle, and its slices are kept.
    EXPECT_EQ(pie.circle().centre, (Vec2{300, 150}));
    EXPECT_FLOAT_EQ(pie.circle().radius, 135);
    EXPECT_EQ(pie.slices()[0].rim.size(), 129u);
    // The rim starts straight above the centre, at 150 - 135 = 15.
    EXPECT_NEAR(pie.slices()[0].rim.front().y, 15, 0.01);
    EXPECT_FALSE(pie.isEmpty());
    EXPECT_FALSE(pie.emptyLabel().visible());

    EXPECT_EQ(labelTexts(), (std::vector<std::string>{"67% Correct", "33% Incorrect"}));
    EXPECT_EQ(chart().labels()[0]->fontColor(), *parseColorText("7f7"));
    EXPECT_EQ(chart().labels()[1]->fontColor(), *parseColorText("f77"));
    // Pie labels are set without a gap, so two of them take 300 each, where bar labels would take
    // 288.
    EXPECT_EQ(labelRects(), (std::vector<Rect>{{0, 0, 300, Chart::LABEL_ROW_HEIGHT},
                                               {300, 0, 300, Chart::LABEL_ROW_HEIGHT}}));
}

TEST_F(ChartTest, APieOfNothingShowsAnEmptyRingAndSaysSo) {
    start({{"Correct", {{"color", "7f7"}, {"value", 0}, {"title", "0% Correct"}}},
           {"Incorrect", {{"color", "f77"}, {"value", 0}, {"title", "0% Incorrect"}}}},
          "pie");
    ChartPieDrawer& pie = chart().pie();
    EXPECT_TRUE(pie.isEmpty());
    EXPECT_TRUE(pie.emptyLabel().isVisibleInTree());
    EXPECT_EQ(pie.emptyLabel().text(), "no answers yet");
    // With nothing to share out, a slice ends at the angle where it starts.
    for (const ChartPieDrawer::Slice& slice : pie.slices()) {
        EXPECT_EQ(slice.angles.end, slice.angles.start);
    }
    EXPECT_EQ(labelTexts(), (std::vector<std::string>{"0% Correct", "0% Incorrect"}));
}

TEST_F(ChartTest, AnUnknownTypeIsReportedAndDrawsNothing) {
    start(threeEntries(), "bar");
    // The bar chart comes first so that there is something to clear. The capture begins after it
    // and holds only what the unknown type prints.
    console::Capture console;
    start(threeEntries(), "donut");
    EXPECT_EQ(console.lines(), (std::vector<std::string>{"why are we hitting this line?"}));
    EXPECT_TRUE(chart().bars().empty());
    EXPECT_TRUE(chart().labels().empty());
    EXPECT_TRUE(chart().line().points().empty());
    EXPECT_FALSE(chart().pie().isVisibleInTree());
    // What the bar chart had built is gone too; only the hidden pie's note is left.
    EXPECT_TRUE(findAll<ChartBar>(chart()).empty());
    // The pie's note belongs to the chart itself, so a search finds it even while it is hidden.
    EXPECT_EQ(findAll<Label>(chart()), (std::vector<Label*>{&chart().pie().emptyLabel()}));
}

} // namespace
} // namespace numbleap::test
