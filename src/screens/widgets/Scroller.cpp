/*
 * Links a swipe detector to the scroll position and tells listeners when scrolling starts and
 * ends.
 */
#include "screens/widgets/Scroller.h"

namespace numbleap {

Scroller::Scroller() : detector_(&emplace<SwipeDetector>()) {
    detectorConnections_.push_back(detector_->scroll_start.connect([this] {
        scrollStartPos_ = scroll().y;
        scrollEvent.emit(true);
    }));
    detectorConnections_.push_back(detector_->scroll.connect([this](float distance) {
        // Distances count from the press, not from the last frame, so they are added to the
        // remembered start.
        setScroll({scroll().x, scrollStartPos_ + distance});
    }));
    detectorConnections_.push_back(
        detector_->scroll_end.connect([this] { scrollEvent.emit(false); }));
}

} // namespace numbleap
