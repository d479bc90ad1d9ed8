#include "screens/widgets/ChartPieDrawer.h"

#include "platform/Canvas.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap {

ChartPieDrawer::ChartPieDrawer()
    : emptyLabel_(
          &emplace<Label>("no answers yet", FontStyle{"medium", 44}, Color{255, 255, 255, 0xd0})) {
    emptyLabel_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    emptyLabel_->setVisible(false);
}

void ChartPieDrawer::start(const Json& data) {
    started_ = true;
    slices_.clear();
    const std::vector<chart_geometry::SliceAngles> angles =
        chart_geometry::pieAngles(chart_geometry::valuesOf(data));
    const std::vector<Color> colors = chart_geometry::colorsOf(data);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        slices_.push_back({colors[i], angles[i], {}});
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
    }
    emptyLabel_->setPosition({0, 0});
    emptyLabel_->setSize(size());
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
