#include "../GameFixture.h"
#include "../level/LevelPlay.h"
#include "screens/shell/BackgroundLayers.h"
#include "screens/shell/Wrapper.h"
#include "screens/widgets/Chart.h"
#include "screens/widgets/ChartBar.h"
#include "screens/widgets/ChartLineDrawer.h"
#include "screens/widgets/MenuStyle.h"
#include "ui/Panel.h"

namespace numbleap::test {
namespace {

// The kinds of chart on glass over a screen of the game, for people to look at; no screen of the
// game shows bars or a line yet.
class ChartShots : public GameFixture {
protected:
    void SetUp() override {
        startGame();
        completeProfile(services());
        // A route without a screen leaves the page empty for the charts.
        services().history.assign("/nowhere");
        seconds(BackgroundLayers::FADE_SECONDS + 0.05);
    }

    Chart& addChart(Node& panel, float y, const Json& data, std::string_view type) {
        auto& chart = panel.emplace<Chart>(services().data);
        chart.setPosition({40, y});
        chart.setSize({880, 340});
        chart.start(data, type, false);
        return chart;
    }
};

TEST_F(ChartShots, BarsAndLines) {
    auto& panel = shell().pageArea().emplace<Panel>(menu_style::glass());
    panel.setPosition({60, 240});
    panel.setSize({960, 1640});
    const Json week{{"Mon", {{"color", "7f7"}, {"value", 12}}},
                    {"Tue", {{"color", "f77"}, {"value", 73}}},
                    {"Wed", {{"color", "77f"}, {"value", 40}}},
                    {"Thu", {{"color", "fd5"}, {"value", 55}}},
                    {"Fri", {{"color", "#0ff"}, {"value", 5}}}};
    const Chart& bars = addChart(panel, 30, week, "bar");
    const Chart& line = addChart(panel, 430, week, "line");
    const Chart& single =
        addChart(panel, 830, {{"Only", {{"color", "7f7"}, {"value", 3}}}}, "line");
    const Chart& zeros = addChart(
        panel, 1230,
        {{"None", {{"color", "7f7"}, {"value", 0}}}, {"Zero", {{"color", "f77"}, {"value", 0}}}},
        "bar");
    shot("chart-bars-and-lines");
    EXPECT_EQ(bars.ceiling, 80);
    EXPECT_EQ(bars.bars().size(), 5u);
    EXPECT_EQ(line.ceiling, 80);
    EXPECT_EQ(single.ceiling, 3);
    EXPECT_EQ(zeros.ceiling, 0);
}

} // namespace
} // namespace numbleap::test
