#pragma once

#include "screens/shell/Screen.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class Chart;
class Label;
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
    // One part of a panel, from the top down: a row's title, a row of boxes or the pie.
    struct Part {
        Label* title = nullptr;
        std::vector<StatBox*> boxes;
        Chart* chart = nullptr;
    };
    struct Section {
        Panel* panel;
        Label* heading;
        std::vector<Part> parts;
    };
    // A panel with a heading at the end of the column; its rows are added below it.
    Section& addPanel(std::string_view heading);
    // A row of boxes, under its title unless that is empty, at the end of the section.
    void addRow(Section& section, std::string_view title, std::initializer_list<FigureBox> boxes);
    void addTitle(Section& section, std::string_view title);
    // Stacks the panels and their parts, each as tall as its texts need.
    void placeSections();
    void fillIn();

    Scroller* list_;
    std::vector<Section> sections_;
    Node* end_ = nullptr;
    Chart* chart_ = nullptr;
    std::map<std::string, StatBox*, std::less<>> boxes_;
};

} // namespace numbleap
