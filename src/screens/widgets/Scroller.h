#pragma once

#include "base/Connection.h"
#include "base/Signal.h"
#include "screens/widgets/SwipeDetector.h"
#include "ui/ScrollArea.h"

#include <vector>

namespace numbleap {

// A list that scrolls vertically by swiping and flicking anywhere on the screen. Buttons inside
// listen to scrollEvent and stay disabled while it is true, so that a swipe presses nothing.
class Scroller : public ScrollArea {
public:
    Scroller();

    // True when a swipe starts, false when it (or its flick) ends.
    Signal<bool> scrollEvent;

private:
    float scrollStartPos_ = 0;
    SwipeDetector* detector_;
    // Held apart from the node's subscriptions, which end whenever the list leaves the tree.
    std::vector<Connection> detectorConnections_;
};

} // namespace numbleap
