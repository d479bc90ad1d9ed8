#pragma once

#include "base/Signal.h"
#include "ui/Node.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace numbleap {

// Follows a finger anywhere on the screen along one axis and turns it into scroll distances, with
// a flick that carries on after a quick release. It sees every press and release through the
// tree's input hooks and lets them pass on, so the controls under the finger still get them.
// Distances are measured from where the press began; moving the finger up (or left) is positive.
class SwipeDetector : public Node {
public:
    static constexpr float DISTANCE_THRESHOLD = 10;
    static constexpr float FLICK_THRESHOLD = 20;
    static constexpr std::size_t MAX_HISTORY = 10;
    // The flick adds (average / FLICK_DIVISOR)^3 * FLICK_FACTOR units.
    static constexpr float FLICK_DIVISOR = 35;
    static constexpr float FLICK_FACTOR = 2;
    static constexpr double MIN_FLICK_SECONDS = 0.4;
    static constexpr double MAX_FLICK_SECONDS = 2.0;
    static constexpr double FLICK_SECONDS_PER_UNIT = 0.001;

    float distanceThreshold = DISTANCE_THRESHOLD;
    float flickThreshold = FLICK_THRESHOLD;
    std::size_t maxHistory = MAX_HISTORY;
    bool isVertical = true;

    Signal<float> scroll;
    Signal<> scroll_start;
    Signal<> scroll_end;

    // Ends the swipe or flick under way for the listeners: publishes scroll_end.
    void finish();

    bool isFlicking() const { return flick_.has_value() && isAnimating(*flick_); }

protected:
    void enterTree() override;
    void process(double dt) override;

private:
    void handleInput(const InputEvent& event);
    void handlePress(Vec2 position);
    void handleRelease();
    float along(Vec2 point) const { return isVertical ? point.y : point.x; }

    bool isThresholdReached_ = false;
    std::deque<float> positionHistory_;
    std::optional<float> swipeStartPosition_;
    std::optional<AnimationId> flick_;
};

} // namespace numbleap
