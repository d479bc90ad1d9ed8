#pragma once

#include "core/JsonValues.h"
#include "screens/widgets/ChartGeometry.h"
#include "ui/Node.h"

#include <vector>

namespace numbleap {

class IconLabel;
class Label;

// The pie of a pie chart, in the middle of the drawer: a slice per entry in its colour, from the
// top clockwise. The slices' points are worked out when the data or the size change and kept, so
// a frame draws them without any new geometry. An entry with an "icon" (a name of the icon
// font) shows it in its slice, so that the slices differ by more than colour; a slice too thin
// for it leaves it out. With nothing to share out (every value 0) it shows an empty ring and says
// there are no answers yet.
class ChartPieDrawer : public Node {
public:
    static constexpr Color EMPTY_RING{255, 255, 255, 0x70};
    static constexpr float EMPTY_RING_WIDTH = 6;
    static constexpr Color MARK_INK{0x13, 0x1f, 0x3b, 255};
    // The narrowest slice, in degrees, that shows its icon.
    static constexpr float MARKED_SLICE = 24;

    ChartPieDrawer();

    void start(const Json& data);

    struct Slice {
        Color color;
        chart_geometry::SliceAngles angles;
        std::vector<Vec2> rim;
        // Null when the entry has no icon.
        IconLabel* mark = nullptr;
    };
    const std::vector<Slice>& slices() const { return slices_; }
    const chart_geometry::Circle& circle() const { return circle_; }
    // Started, and every value is 0.
    bool isEmpty() const;
    Label& emptyLabel() { return *emptyLabel_; }

protected:
    void layoutChildren() override;
    void draw(Canvas& canvas) override;

private:
    bool started_ = false;
    std::vector<Slice> slices_;
    chart_geometry::Circle circle_;
    Label* emptyLabel_;
    Node* marks_;
};

} // namespace numbleap
