#include "screens/records/StatsScreen.h"

#include "screens/records/StatBox.h"
#include "screens/widgets/Chart.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/Scroller.h"
#include "services/Services.h"
#include "ui/ColorText.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float COLUMN_WIDTH = 960;
constexpr float LIST_TOP = Screen::HUD_HEIGHT + 20;
constexpr float PANEL_GAP = 40;
constexpr float PADDING = 30;
constexpr float HEADING_HEIGHT = 110;
constexpr float ROW_TITLE_HEIGHT = 64;
constexpr float BOX_GAP = 20;
constexpr float ROW_GAP = 30;
constexpr float CHART_HEIGHT = 560;
constexpr float INNER_WIDTH = COLUMN_WIDTH - 2 * PADDING;

// The whole percentage of part in the total, rounded half away from zero; 0 with no total.
double percentOf(double part, double total) {
    return std::round(part / std::max(1.0, total) * 100);
}

} // namespace

StatsScreen::StatsScreen(ScreenContext& context) : Screen(context), list_(&emplace<Scroller>()) {
    float y = 0;
    Panel& equations = addPanel("Equations", y);
    float inner = addRow(equations, "Speed", HEADING_HEIGHT,
                         {{"averageTime", "Average", "seconds each"},
                          {"total", "Total", "answered"},
                          {"fastest", "Fastest", "seconds"}});
    inner = addRow(
        equations, "Streaks", inner,
        {{"averageStreak", "Average", "in a row"}, {"longestStreak", "Longest", "in a row"}});
    auto& answers =
        equations.emplace<Label>("Right and wrong", menu_style::SUBHEADING, menu_style::TEXT_SOFT);
    answers.setPosition({PADDING, inner});
    answers.setSize({INNER_WIDTH, ROW_TITLE_HEIGHT});
    chart_ = &equations.emplace<Chart>(services().data);
    chart_->setPosition({PADDING, inner + ROW_TITLE_HEIGHT});
    chart_->setSize({INNER_WIDTH, CHART_HEIGHT});
    equations.setSize({COLUMN_WIDTH, inner + ROW_TITLE_HEIGHT + CHART_HEIGHT + PADDING});
    y += equations.size().y + PANEL_GAP;

    Panel& gems = addPanel("Gems", y);
    inner = addRow(gems, "", HEADING_HEIGHT,
                   {{"gemsCurrent", "Current", "earned less spent"},
                    {"gemsEarned", "Earned", "all told"},
                    {"gemsSpent", "Spent", "in the store"}});
    gems.setSize({COLUMN_WIDTH, inner});
    y += gems.size().y + PANEL_GAP;

    Panel& hints = addPanel("Hints", y);
    inner = addRow(
        hints, "", HEADING_HEIGHT,
        {{"hintsUsed", "Used", "maps, compasses, GPS"}, {"hintRate", "Rate", "per equation"}});
    hints.setSize({COLUMN_WIDTH, inner});
    // Room under the last panel, so that the list scrolls it clear of the screen's edge.
    auto& end = list_->content().emplace<Node>();
    end.setPosition({0, y + hints.size().y});
    end.setSize({COLUMN_WIDTH, PANEL_GAP});
}

void StatsScreen::enterTree() {
    Screen::enterTree();
    // In the tree, so that the pie takes the tree's colours of right and wrong.
    fillIn();
}

Panel& StatsScreen::addPanel(std::string_view heading, float y) {
    auto& panel = list_->content().emplace<Panel>(menu_style::glass());
    panel.setPassesPointer(true);
    panel.setPosition({0, y});
    auto& label = panel.emplace<Label>(std::string(heading), FontStyle{"bold", 64});
    label.setAlign(TextAlign::Left, VerticalAlign::Centre);
    label.setPosition({PADDING, 10});
    label.setSize({INNER_WIDTH, HEADING_HEIGHT - 10});
    return panel;
}

float StatsScreen::addRow(Panel& panel, std::string_view title, float y,
                          std::initializer_list<FigureBox> boxes) {
    if (!title.empty()) {
        auto& label =
            panel.emplace<Label>(std::string(title), menu_style::SUBHEADING, menu_style::TEXT_SOFT);
        label.setPosition({PADDING, y});
        label.setSize({INNER_WIDTH, ROW_TITLE_HEIGHT});
        y += ROW_TITLE_HEIGHT;
    }
    const auto count = static_cast<float>(boxes.size());
    const float width = (INNER_WIDTH - BOX_GAP * (count - 1)) / count;
    float x = PADDING;
    for (const FigureBox& figure : boxes) {
        auto& box = panel.emplace<StatBox>(std::string(figure.title), std::string(figure.subtitle));
        box.setPosition({x, y});
        box.setSize({width, StatBox::HEIGHT});
        boxes_.emplace(std::string(figure.name), &box);
        x += width + BOX_GAP;
    }
    return y + StatBox::HEIGHT + ROW_GAP;
}

StatBox& StatsScreen::box(std::string_view name) {
    return *boxes_.find(name)->second;
}

void StatsScreen::fillIn() {
    Services& all = services();
    StatsStore& stats = all.statsStore;
    const auto real = [&stats](std::string_view key) { return realOf(stats.getStat(key)); };
    const double right = real("equationsCorrect");
    const double wrong = real("equationsIncorrect");
    const double total = right + wrong;

    box("averageTime").setStat(all.functions.roundTo(real("averageEquationTime"), 2));
    box("total").setStat(total);
    box("fastest").setStat(all.functions.roundTo(real("fastestEquationTime"), 2));
    box("averageStreak").setStat(stats.getStat("averageStreak"));
    box("longestStreak").setStat(stats.getStat("longestStreak"));
    box("gemsCurrent").setStat(real("gemsEarned") - real("gemsSpent"));
    box("gemsEarned").setStat(stats.getStat("gemsEarned"));
    box("gemsSpent").setStat(stats.getStat("gemsSpent"));
    box("hintsUsed").setStat(stats.getStat("hintsUsed"));
    box("hintRate").setStat(real("hintsUsed") / std::max(1.0, total));

    const FeedbackColors& colors = feedbackColors();
    const Json pie{
        {"Correct",
         {{"color", colorText(colors.right)},
          {"icon", "check"},
          {"value", right},
          {"title", numberText(percentOf(right, total)) + "% Correct"}}},
        {"Incorrect",
         {{"color", colorText(colors.wrong)},
          {"icon", "times"},
          {"value", wrong},
          {"title", numberText(percentOf(wrong, total)) + "% Incorrect"}}},
    };
    chart_->start(pie, "pie", false);
}

void StatsScreen::layoutChildren() {
    list_->setPosition({(WIDTH - COLUMN_WIDTH) / 2, LIST_TOP});
    list_->setSize({COLUMN_WIDTH, std::max(0.0f, size().y - LIST_TOP)});
}

} // namespace numbleap
