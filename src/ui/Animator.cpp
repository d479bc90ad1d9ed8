/*
 * Owns a list of tweens and moves them all forward by the frame's time, dropping the finished ones
 * afterwards. While advance runs, a flag makes the stop methods leave the list intact, because the
 * call may come from a tween's own callback.
 */
#include "ui/Animator.h"

#include <utility>

namespace numbleap {

Tween& Animator::add(double seconds, Easing easing, Tween::Step step) {
    // Each tween has its own heap allocation, so the returned reference survives growth of the
    // list, until the finished tween is erased.
    tweens_.push_back(std::make_unique<Tween>(++lastId_, seconds, easing, std::move(step)));
    return *tweens_.back();
}

void Animator::advance(double dt) {
    advancing_ = true;
    // The count is taken once, so tweens added by callbacks wait for the next advance.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Index, not iterator: callbacks may append to the list.
        Tween* tween = tweens_[i].get();
        tween->advance(dt);
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return tween->finished(); });
}

void Animator::stop(AnimationId id) {
    for (const std::unique_ptr<Tween>& tween : tweens_) {
        if (tween->id() == id) {
            tween->stop();
        }
    }
    // Erasing during advance would destroy the tween whose callback is running and shift the
    // indexes of the loop; advance erases it at its end instead.
    if (!advancing_) {
        std::erase_if(tweens_,
                      [](const std::unique_ptr<Tween>& tween) { return tween->finished(); });
    }
}

void Animator::stopAll() {
    if (advancing_) {
        for (const std::unique_ptr<Tween>& tween : tweens_) {
            tween->stop();
        }
        return;
    }
    tweens_.clear();
}

bool Animator::isRunning(AnimationId id) const {
    for (const std::unique_ptr<Tween>& tween : tweens_) {
        if (tween->id() == id && !tween->finished()) {
            return true;
        }
    }
    return false;
}

} // namespace numbleap
