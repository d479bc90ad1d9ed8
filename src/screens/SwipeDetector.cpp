/*
 * Turns a pointer drag into scroll offsets and lets a fast release coast on. A press records the
 * start, and process then measures the pointer against it each frame, emitting once the drag has
 * passed distanceThreshold. The release judges the recent offsets in position_history and may
 * start a flick, which keeps emitting scroll until finish reports the end.
 */
#include "screens/SwipeDetector.h"

#include "ui/SceneTree.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

void SwipeDetector::enterTree() {
    tree()->inputHooks().connect(*this, [this](const InputEvent& event) { handleInput(event); });
}

void SwipeDetector::finish() {
    scroll_end.emit();
}

void SwipeDetector::handleInput(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::PointerPress) {
        handlePress(event.position);
    } else if (event.kind == InputEvent::Kind::PointerRelease) {
        handleRelease();
    }
}

void SwipeDetector::handlePress(Vec2 position) {
    // Emitted on each press, even when nothing was scrolling, so listeners must accept a
    // scroll_end without a scroll_start.
    finish();
    if (flick_) {
        stopAnimation(*flick_);
        flick_.reset();
    }
    position_history.clear();
    is_threshold_reached = false;
    swipe_start_position = along(position);
}

void SwipeDetector::process(double /*dt*/) {
    if (!swipe_start_position) {
        return;
    }
    // The sign is turned round: a drag from 500 to 400 scrolls by +100.
    const float offset = -(along(tree()->pointerPosition()) - *swipe_start_position);
    if (!is_threshold_reached) {
        if (std::abs(offset) < distanceThreshold) {
            return;
        }
        is_threshold_reached = true;
        scroll_start.emit();
    }
    scroll.emit(offset);
    position_history.push_back(offset);
    // Old samples drop out so that the release is judged by the last moments of the drag, not by
    // its whole length.
    while (position_history.size() > maxHistory) {
        position_history.pop_front();
    }
}

void SwipeDetector::handleRelease() {
    is_threshold_reached = false;
    swipe_start_position.reset();
    // A press that never passed the threshold recorded no samples and ends here as a plain tap.
    if (position_history.empty()) {
        return;
    }
    const float first = position_history.front();
    float sum = 0;
    for (float sample : position_history) {
        sum += sample - first;
    }
    // The mean distance from the oldest sample stands for speed: offsets 100, 110 and 130 give (0
    // + 10 + 30) / 3, about 13.3.
    const float average = sum / static_cast<float>(position_history.size());
    const float last = position_history.back();
    position_history.clear();
    if (std::abs(average) < flickThreshold) {
        return;
    }
    // Cubing keeps the direction and favours fast swipes: twice the average coasts eight times as
    // far.
    const float target = last + std::pow(average / FLICK_DIVISOR, 3.0f) * FLICK_FACTOR;
    const double seconds =
        std::min(MAX_FLICK_SECONDS,
                 std::max(MIN_FLICK_SECONDS, FLICK_SECONDS_PER_UNIT * std::abs(target - last)));
    flick_ = tweenValue(last, target, seconds, Easing::CubicOut, [this](float value) {
                 scroll.emit(value);
             }).onEnd([this] {
                   finish();
               }).id();
}

} // namespace numbleap
