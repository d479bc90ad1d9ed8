#pragma once

#include "core/JsonValues.h"
#include "ui/Node.h"

#include <string_view>
#include <vector>

namespace numbleap {

class ChartBar;
class ChartLineDrawer;
class ChartPieDrawer;
class Data;
class Label;

// A small chart of chart data: a dictionary whose entries, in order, each have a "value" (0 or
// more), a "color" (a colour text) and a "title". The chart area on top shows the bars, the line
// or the pie; the label row under it names each entry: by its key under a bar or a point, by its
// "title" in its colour under a pie.
class Chart : public Node {
public:
    static constexpr float LABEL_ROW_HEIGHT = 80;

    // The line is drawn in the first "primary" colour of the data's colour table.
    explicit Chart(const Data& data);

    // Draws the data as "bar", "line" or "pie"; percentage makes the ceiling 100, so that the
    // values are percentages of the full height. Any other type is reported on the console and
    // draws nothing.
    void start(const Json& data, std::string_view type, bool percentage);

    // The ceiling rule: the largest value rounded up at its leading digit, where every character
    // of its text counts as a digit (73 gives 80, 101 gives 200, 7.5 gives 100, none above 0
    // gives 0).
    static double getCeiling(const Json& data);

    // The value that a full-height bar stands for; 0 until the first start.
    double ceiling = 0;

    const std::vector<ChartBar*>& bars() const { return bars_; }
    const std::vector<Label*>& labels() const { return labels_; }
    ChartLineDrawer& line() { return *line_; }
    ChartPieDrawer& pie() { return *pie_; }
    // The chart area, in the chart's coordinates: all of it but the label row.
    Rect area() const;

protected:
    void layoutChildren() override;

private:
    enum class Kind { None, Bar, Line, Pie };
    void addLabel(std::string text, Color color);

    Json data_;
    std::vector<Color> colors_;
    Kind kind_ = Kind::None;
    Node* barRow_;
    ChartLineDrawer* line_;
    ChartPieDrawer* pie_;
    Node* labelRow_;
    std::vector<ChartBar*> bars_;
    std::vector<Label*> labels_;
};

} // namespace numbleap
