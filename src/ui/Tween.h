#pragma once

#include "ui/Easing.h"

#include <cstdint>
#include <functional>

namespace numbleap {

using AnimationId = std::uint64_t;

// One animation of a node, in seconds: it waits out its start delay, then calls its step with the
// eased fraction on every frame until the duration has passed, then calls its end callback once.
// A tween without a step is a one-shot timer. Nodes create them (Node::tween, Node::startTimer);
// a reference to one is good for setting it up right away, its id for stopping it later.
class Tween {
public:
    using Step = std::function<void(float easedFraction)>;

    Tween(AnimationId id, double seconds, Easing easing, Step step);

    Tween& delay(double seconds);
    Tween& onEnd(std::function<void()> callback);

    AnimationId id() const { return id_; }
    bool finished() const { return finished_; }

    // Moves time on by dt seconds. Time left over from the delay goes into the animation, so
    // fixed steps land on the same values whatever the delay. The last step always gets 1.
    void advance(double dt);
    // Ends the tween where it is, without its last step or its end callback.
    void stop() { finished_ = true; }

private:
    AnimationId id_;
    double duration_;
    double delay_ = 0;
    double elapsed_ = 0;
    Easing easing_;
    Step step_;
    std::function<void()> onEnd_;
    bool finished_ = false;
};

} // namespace numbleap
