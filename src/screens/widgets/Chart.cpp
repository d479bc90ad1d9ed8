/*
 * Turns a dictionary of entries into bars, a line or a pie with a row of labels. start keeps a
 * copy of the data, makes the children for the chosen kind and asks for a layout; layoutChildren
 * then works out the geometry, since that needs the chart's size. Bars, colours, values and labels
 * are matched by index, so all of them must follow the order of the entries.
 */
#include "screens/widgets/Chart.h"

#include "base/Console.h"
#include "screens/widgets/ChartBar.h"
#include "screens/widgets/ChartGeometry.h"
#include "screens/widgets/ChartLineDrawer.h"
#include "screens/widgets/ChartPieDrawer.h"
#include "screens/widgets/Theme.h"
#include "ui/Label.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace numbleap {

namespace {

const FontStyle LABEL_FONT{"medium", 42};

} // namespace

Chart::Chart(const Data& data)
    : barRow_(&emplace<Node>()), line_(&emplace<ChartLineDrawer>(theme::color(data, "primary", 0))),
      pie_(&emplace<ChartPieDrawer>()), labelRow_(&emplace<Node>()) {}

// The power of ten comes from the length of the number's text: 250 has three characters, so the
// base is 100, and 250 / 100 rounds up to 3, giving 300. A value already on a step, such as 80,
// stays as it is. With no values the largest counts as 0, which also avoids reading the maximum of
// an empty list.
double Chart::getCeiling(const Json& data) {
    const std::vector<double> values = chart_geometry::valuesOf(data);
    const double big = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    const double base = std::pow(10.0, static_cast<double>(numberText(big).size()) - 1);
    return base * std::ceil(big / base);
}

void Chart::start(const Json& data, std::string_view type, bool percentage) {
    ceiling = percentage ? 100 : getCeiling(data);
    // Anything but an object becomes an empty one, so the loops here and in the layout find no
    // entries.
    data_ = data.is_object() ? data : Json::object();
    barRow_->discardChildren();
    labelRow_->discardChildren();
    // These lists point at the children just discarded, so they have to be emptied with them.
    bars_.clear();
    labels_.clear();
    // Clears the points of an earlier line, which would otherwise stay behind a bar or pie chart.
    line_->start({});
    colors_ = chart_geometry::colorsOf(data_);
    if (type == "bar") {
        kind_ = Kind::Bar;
        for (const auto& [key, entry] : data_.items()) {
            bars_.push_back(&barRow_->emplace<ChartBar>());
            addLabel(key, WHITE);
        }
    } else if (type == "line") {
        kind_ = Kind::Line;
        for (const auto& [key, entry] : data_.items()) {
            addLabel(key, WHITE);
        }
    } else if (type == "pie") {
        kind_ = Kind::Pie;
        pie_->start(data_);
        std::size_t i = 0;
        for (const auto& [key, entry] : data_.items()) {
            addLabel(valueText(valueUnder(entry, "title")), colors_[i++]);
        }
    } else {
        kind_ = Kind::None;
        console::printLine("why are we hitting this line?");
    }
    // The pie keeps its last data, so it is hidden for the other kinds.
    pie_->setVisible(kind_ == Kind::Pie);
    requestLayout();
}

void Chart::addLabel(std::string text, Color color) {
    auto& label = labelRow_->emplace<Label>(std::move(text), LABEL_FONT, color);
    label.setAlign(TextAlign::Centre, VerticalAlign::Centre);
    labels_.push_back(&label);
}

Rect Chart::area() const {
    // A chart lower than the label row gets an area of height 0, not a negative one.
    return {0, 0, size().x, std::max(0.0f, size().y - LABEL_ROW_HEIGHT)};
}

void Chart::layoutChildren() {
    const Rect chartArea = area();
    // The parts are already placed at the area's corner, so shapes inside them are measured from
    // 0, 0.
    const Rect row{0, 0, chartArea.w, chartArea.h};
    for (Node* part :
         {static_cast<Node*>(barRow_), static_cast<Node*>(line_), static_cast<Node*>(pie_)}) {
        part->setPosition(chartArea.position());
        part->setSize(chartArea.size());
    }
    const std::vector<double> values = chart_geometry::valuesOf(data_);
    if (kind_ == Kind::Bar) {
        const std::vector<Rect> rects = chart_geometry::barRects(values, ceiling, row);
        for (std::size_t i = 0; i < bars_.size(); ++i) {
            bars_[i]->setPosition(rects[i].position());
            bars_[i]->start(rects[i].size(), colors_[i]);
        }
    } else if (kind_ == Kind::Line) {
        line_->start(chart_geometry::linePoints(values, ceiling, row));
    }

    labelRow_->setPosition({0, chartArea.bottom()});
    labelRow_->setSize({size().x, LABEL_ROW_HEIGHT});
    const std::size_t count = labels_.size();
    // Under bars and points each label stands under its entry; under a pie they share the row.
    const float gap = kind_ == Kind::Pie ? 0 : chart_geometry::GAP;
    // Under a pie, three labels on a width of 900 get 300 each; counting at least one avoids a
    // division by zero.
    const float width = kind_ == Kind::Pie
                            ? size().x / static_cast<float>(std::max<std::size_t>(1, count))
                            : chart_geometry::labelWidth(count, size().x);
    for (std::size_t i = 0; i < count; ++i) {
        labels_[i]->setMinimumSize({width, 0});
        labels_[i]->setPosition({static_cast<float>(i) * (width + gap), 0});
        labels_[i]->setSize({width, LABEL_ROW_HEIGHT});
    }
}

} // namespace numbleap
