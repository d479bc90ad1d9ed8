/*
 * Describes the page as data first and positions it later. The constructor creates the widgets and
 * records them in sections_, each section holding its parts from top to bottom; placeSections
 * walks that record on every layout and turns it into positions. The figure boxes are also indexed
 * by name in boxes_, which is how fillIn reaches them when the screen enters the tree. Adding a
 * figure therefore takes an entry in an addRow call and a matching setStat in fillIn.
 */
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
constexpr float HEADING_TOP = 10;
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
    // Sections are built in place and kept by reference while their parts are added.
    sections_.reserve(3);
    Section& equations = addPanel("Equations");
    addRow(equations, "Speed",
           {{"averageTime", "Average", "seconds each"},
            {"total", "Total", "answered"},
            {"fastest", "Fastest", "seconds"}});
    addRow(equations, "Streaks",
           {{"averageStreak", "Average", "in a row"}, {"longestStreak", "Longest", "in a row"}});
    addTitle(equations, "Right and wrong");
    chart_ = &equations.panel->emplace<Chart>(services().data);
    // The chart gets a part of its own, so that placeSections puts it straight after the title
    // added above.
    equations.parts.push_back({.title = nullptr, .boxes = {}, .chart = chart_});

    // With an empty title no title part is made, and the boxes follow directly under the panel's
    // heading.
    addRow(addPanel("Gems"), "",
           {{"gemsCurrent", "Current", "earned less spent"},
            {"gemsEarned", "Earned", "all told"},
            {"gemsSpent", "Spent", "in the store"}});
    addRow(addPanel("Hints"), "",
           {{"hintsUsed", "Used", "maps, compasses, GPS"}, {"hintRate", "Rate", "per equation"}});
    // Room under the last panel, so that the list scrolls it clear of the screen's edge.
    end_ = &list_->content().emplace<Node>();
}

void StatsScreen::enterTree() {
    Screen::enterTree();
    // In the tree, so that the pie takes the tree's colours of right and wrong.
    fillIn();
}

// The reference returned points into sections_, so it holds only until the vector reallocates. A
// further panel needs a larger reserve in the constructor.
StatsScreen::Section& StatsScreen::addPanel(std::string_view heading) {
    auto& panel = list_->content().emplace<Panel>(menu_style::glass());
    panel.setPassesPointer(true);
    auto& label = panel.emplace<Label>(std::string(heading), FontStyle{"bold", 64});
    label.setAlign(TextAlign::Left, VerticalAlign::Centre);
    return sections_.emplace_back(Section{&panel, &label, {}});
}

void StatsScreen::addTitle(Section& section, std::string_view title) {
    auto& label = section.panel->emplace<Label>(std::string(title), menu_style::SUBHEADING,
                                                menu_style::TEXT_SOFT);
    section.parts.push_back({.title = &label, .boxes = {}, .chart = nullptr});
}

void StatsScreen::addRow(Section& section, std::string_view title,
                         std::initializer_list<FigureBox> boxes) {
    if (!title.empty()) {
        addTitle(section, title);
    }
    Part row;
    for (const FigureBox& figure : boxes) {
        auto& box = section.panel->emplace<StatBox>(std::string(figure.title),
                                                    std::string(figure.subtitle));
        // Names must be unique across all rows: emplace keeps the first box under a name, so a
        // second one would be shown but never filled in.
        boxes_.emplace(std::string(figure.name), &box);
        row.boxes.push_back(&box);
    }
    section.parts.push_back(std::move(row));
}

// Positions inside a panel are relative to that panel, so inner starts afresh for each one while y
// runs down the column. With every text at its least height the equations panel is 110 + 344 + 344
// + 64 + 590 = 1452 tall and the other two are 390 each, which puts them at 0, 1492 and 1922.
void StatsScreen::placeSections() {
    float y = 0;
    for (const Section& section : sections_) {
        section.panel->setPosition({0, y});
        const float headingHeight =
            std::max(HEADING_HEIGHT, HEADING_TOP + section.heading->minimumSize().y);
        section.heading->setPosition({PADDING, HEADING_TOP});
        section.heading->setSize({INNER_WIDTH, headingHeight - HEADING_TOP});
        float inner = headingHeight;
        for (const Part& part : section.parts) {
            if (part.title != nullptr) {
                const float height = std::max(ROW_TITLE_HEIGHT, part.title->minimumSize().y);
                part.title->setPosition({PADDING, inner});
                part.title->setSize({INNER_WIDTH, height});
                inner += height;
            } else if (part.chart != nullptr) {
                part.chart->setPosition({PADDING, inner});
                part.chart->setSize({INNER_WIDTH, CHART_HEIGHT});
                inner += CHART_HEIGHT + PADDING;
            } else {
                const auto count = static_cast<float>(part.boxes.size());
                // The boxes of a row share the 900 units of inner width after the gaps are taken
                // out: two boxes are 440 wide each, three about 286.7.
                const float width = (INNER_WIDTH - BOX_GAP * (count - 1)) / count;
                // The tallest box sets the height of the whole row, so that neighbours stay level
                // when only one of them needs more room.
                float height = StatBox::HEIGHT;
                for (const StatBox* box : part.boxes) {
                    height = std::max(height, box->minimumSize().y);
                }
                float x = PADDING;
                for (StatBox* box : part.boxes) {
                    box->setPosition({x, inner});
                    box->setSize({width, height});
                    x += width + BOX_GAP;
                }
                inner += height + ROW_GAP;
            }
        }
        section.panel->setSize({COLUMN_WIDTH, inner});
        y += inner + PANEL_GAP;
    }
    // y already includes a gap after the last panel, and the end node fills just that gap. In the
    // example above it spans 2312 to 2352.
    end_->setPosition({0, y - PANEL_GAP});
    end_->setSize({COLUMN_WIDTH, PANEL_GAP});
}

// Takes only names that addRow has registered. The map's transparent comparison lets the view be
// looked up without building a string.
StatBox& StatsScreen::box(std::string_view name) {
    return *boxes_.find(name)->second;
}

void StatsScreen::fillIn() {
    Services& all = services();
    StatsStore& stats = all.statsStore;
    const auto real = [&stats](std::string_view key) { return realOf(stats.getStat(key)); };
    const double right = real("equationsCorrect");
    const double wrong = real("equationsIncorrect");
    // Answered equations are not read as a statistic of their own but summed here, so the total
    // box, the hint rate and both percentages rest on the same number.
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
    // Six hints over 20 answers show 0.3. Before the first answer the divisor is 1, so the rate
    // equals the number of hints used.
    box("hintRate").setStat(real("hintsUsed") / std::max(1.0, total));

    const FeedbackColors& colors = feedbackColors();
    // The slices carry the raw counts as their values; only the titles use the rounded
    // percentages, so rounding does not distort the pie.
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
    placeSections();
    list_->setPosition({(WIDTH - COLUMN_WIDTH) / 2, LIST_TOP});
    list_->setSize({COLUMN_WIDTH, std::max(0.0f, size().y - LIST_TOP)});
}

} // namespace numbleap
