#include "ui/Tween.h"

#include <algorithm>
#include <utility>

namespace numbleap {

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
    if (active < 0) {
        return;
    }
    const bool done = active >= duration_;
    if (step_) {
        const double progress = done ? 1.0 : active / duration_;
        step_(ease(easing_, static_cast<float>(progress)));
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
