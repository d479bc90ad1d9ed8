#pragma once

#include "screens/shell/Screen.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace numbleap {

class Chart;
class Node;
class Panel;
class Scroller;
class StatBox;

// The current profile's statistics in three panels of one scrolling column: the equations (speed,
// streaks, and a pie of right against wrong answers), the gems and the hints. The figures are
// read once, when the screen is set up.
class StatsScreen : public Screen {
public:
    explicit StatsScreen(ScreenContext& context);
    // Fills in the figures and the pie.
    void enterTree() override;

    // The box of a figure by its name: "averageTime", "total", "fastest", "averageStreak",
    // "longestStreak", "gemsCurrent", "gemsEarned", "gemsSpent", "hintsUsed" or "hintRate".
    StatBox& box(std::string_view name);
    Chart& chart() { return *chart_; }
    Scroller& list() { return *list_; }

protected:
    void layoutChildren() override;

private:
    struct FigureBox {
        std::string_view name;
        std::string_view title;
        std::string_view subtitle;
    };
    // A panel with a heading at y in the column; its rows are added below it.
    Panel& addPanel(std::string_view heading, float y);
    // A titled row of boxes in the panel at y; gives the y under it.
    float addRow(Panel& panel, std::string_view title, float y,
                 std::initializer_list<FigureBox> boxes);
    void fillIn();

    Scroller* list_;
    Chart* chart_ = nullptr;
    std::map<std::string, StatBox*, std::less<>> boxes_;
};

} // namespace numbleap
