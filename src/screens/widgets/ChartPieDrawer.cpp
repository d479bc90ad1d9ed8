#include "screens/widgets/ChartPieDrawer.h"

#include "platform/Canvas.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr int MARK_SIZE = 64;
// How far out from the centre a slice's icon sits, as a share of the radius.
constexpr float MARK_DISTANCE = 0.58f;
// The empty ring's words keep to this share of the inner diameter, wrapping onto more lines when
// larger text needs them, so that they never run over the ring.
constexpr float EMPTY_TEXT_WIDTH = 0.85f;

} // namespace

ChartPieDrawer::ChartPieDrawer()
    : emptyLabel_(
          &emplace<Label>("no answers yet", FontStyle{"medium", 44}, Color{255, 255, 255, 0xd0})),
      marks_(&emplace<Node>()) {
    emptyLabel_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    emptyLabel_->setWrapping(true);
    emptyLabel_->setVisible(false);
}

void ChartPieDrawer::start(const Json& data) {
    started_ = true;
    slices_.clear();
    const std::vector<chart_geometry::SliceAngles> angles =
        chart_geometry::pieAngles(chart_geometry::valuesOf(data));
    const std::vector<Color> colors = chart_geometry::colorsOf(data);
    marks_->discardChildren();
    // valuesOf gave one angle per entry of a dictionary, and none for anything else.
    std::size_t i = 0;
    for (const auto& entry : angles.empty() ? Json::object() : data) {
        Slice slice{colors[i], angles[i], {}};
        const Json& icon = valueUnder(entry, "icon");
        if (icon.is_string()) {
            slice.mark = &marks_->emplace<IconLabel>(icon.get<std::string>(), MARK_SIZE, MARK_INK);
            slice.mark->setVisible(angles[i].end - angles[i].start >= MARKED_SLICE);
        }
        slices_.push_back(std::move(slice));
        ++i;
    }
    emptyLabel_->setVisible(isEmpty());
    requestLayout();
}

bool ChartPieDrawer::isEmpty() const {
    return started_ && std::all_of(slices_.begin(), slices_.end(), [](const Slice& slice) {
               return slice.angles.end <= slice.angles.start;
           });
}

void ChartPieDrawer::layoutChildren() {
    circle_ = chart_geometry::pieCircle({0, 0, size().x, size().y});
    for (Slice& slice : slices_) {
        slice.rim = chart_geometry::sliceRim(circle_, slice.angles);
        if (slice.mark) {
            const Vec2 mark = slice.mark->minimumSize();
            const float middle = (slice.angles.start + slice.angles.end) / 2;
            slice.mark->setSize(mark);
            slice.mark->setPosition(chart_geometry::piePoint(circle_, middle, MARK_DISTANCE) -
                                    mark * 0.5f);
        }
    }
    const float inner = std::max(0.0f, circle_.radius - EMPTY_RING_WIDTH);
    const float textWidth = 2 * inner * EMPTY_TEXT_WIDTH;
    emptyLabel_->setPosition(circle_.centre - Vec2{textWidth / 2, inner});
    emptyLabel_->setSize({textWidth, 2 * inner});
}

void ChartPieDrawer::draw(Canvas& canvas) {
    if (isEmpty()) {
        canvas.strokeCircle(circle_.centre, circle_.radius, EMPTY_RING_WIDTH, EMPTY_RING);
        return;
    }
    for (const Slice& slice : slices_) {
        if (slice.angles.end > slice.angles.start) {
            canvas.fillFan(circle_.centre, slice.rim, slice.color);
        }
    }
}

} // namespace numbleap
