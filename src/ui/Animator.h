#pragma once

#include "ui/Tween.h"

#include <memory>
#include <vector>

namespace numbleap {

// The running tweens and timers of one node. Callbacks may start or stop animations of the same
// animator while it advances: new ones first move on the next frame, stopped ones never again.
class Animator {
public:
    Tween& add(double seconds, Easing easing, Tween::Step step);

    void advance(double dt);

    void stop(AnimationId id);
    void stopAll();
    bool isRunning(AnimationId id) const;
    bool empty() const { return tweens_.empty(); }

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
    AnimationId lastId_ = 0;
    bool advancing_ = false;
};

} // namespace numbleap
