#include "ui/Tween.h"

#include <algorithm>
#include <utility>

namespace numbleap {

namespace {
// Sums of frame times drift: six frames of 1/60 s add up to a hair under 0.1 s.
constexpr double TIME_TOLERANCE = 1e-9;
} // namespace

Tween::Tween(AnimationId id, double seconds, Easing easing, Step step)
    : id_(id), duration_(std::max(0.0, seconds)), easing_(easing), step_(std::move(step)) {}

Tween& Tween::delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::onEnd(std::function<void()> callback) {
    onEnd_ = std::move(callback);
    return *this;
}

void Tween::advance(double dt) {
    if (finished_) {
        return;
    }
    elapsed_ += std::max(0.0, dt);
    const double active = elapsed_ - delay_;
    if (active < -TIME_TOLERANCE) {
        return;
    }
    const bool done = active >= duration_ - TIME_TOLERANCE;
    if (step_) {
        const double progress = done ? 1.0 : std::max(0.0, active) / duration_;
        step_(ease(easing_, static_cast<float>(progress)));
        if (finished_) {
            return; // the step stopped its own tween
        }
    }
    if (done) {
        finished_ = true;
        if (onEnd_) {
            // The callback may start new animations on the same node; keep it alive meanwhile.
            std::function<void()> callback = std::move(onEnd_);
            callback();
        }
    }
}

} // namespace numbleap
