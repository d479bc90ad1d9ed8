/*
 * Turns pointer input into scroll distances. A press notes the start, each processed frame
 * publishes the offset once the threshold is passed, and a release may start an animation that
 * goes on publishing on the same scale.
 */
#include "screens/widgets/SwipeDetector.h"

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
    // Every press publishes scroll_end, even with no scroll under way, so listeners must accept an
    // end without a start.
    finish();
    if (flick_) {
        stopAnimation(*flick_);
        flick_.reset();
    }
    positionHistory_.clear();
    isThresholdReached_ = false;
    swipeStartPosition_ = along(position);
}

void SwipeDetector::process(double /*dt*/) {
    if (!swipeStartPosition_) {
        return;
    }
    const float offset = -(along(tree()->pointerPosition()) - *swipeStartPosition_);
    if (!isThresholdReached_) {
        if (std::abs(offset) < distanceThreshold) {
            return;
        }
        isThresholdReached_ = true;
        scroll_start.emit();
    }
    scroll.emit(offset);
    // A sample is added each frame, even for a resting finger, so a pause before release fills the
    // history with equal offsets and no flick follows.
    positionHistory_.push_back(offset);
    while (positionHistory_.size() > maxHistory) {
        positionHistory_.pop_front();
    }
}

void SwipeDetector::handleRelease() {
    isThresholdReached_ = false;
    swipeStartPosition_.reset();
    // Empty when the press never passed the threshold, as with a tap.
    if (positionHistory_.empty()) {
        return;
    }
    const float first = positionHistory_.front();
    float sum = 0;
    for (float sample : positionHistory_) {
        sum += sample - first;
    }
    const float average = sum / static_cast<float>(positionHistory_.size());
    const float last = positionHistory_.back();
    positionHistory_.clear();
    if (std::abs(average) < flickThreshold) {
        return;
    }
    // The cube keeps the direction and favours fast swipes: an average of 70 adds 16 units over
    // the least 0.4 seconds, one of 350 adds 2000 over 2 seconds.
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
