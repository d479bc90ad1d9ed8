/*
 * Plays the flight of a gem award as a chain of delayed tweens and pays the award out once.
 * ready() sizes the bubble and then calls fly(), which sets up all the tweens together: the gem's
 * and the bubble's phases share the same durations, so they keep step. Arrival and leaving the
 * tree both go through creditOnce(), and the end of the bubble's fade discards the node.
 */
#include "screens/level/GemFlight.h"

#include "ui/ColorText.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/SceneTree.h"
#include "ui/TextureView.h"

namespace numbleap {

namespace {

constexpr float BUBBLE_MARGIN = 10;
constexpr float BUBBLE_RADIUS = 50;
constexpr const char* BUBBLE_FILL = "#9000";
constexpr const char* CLEAR_WHITE = "#0fff";
constexpr const char* OPAQUE_WHITE = "#ffff";

} // namespace

GemFlight::GemFlight(std::int64_t award, std::string gemImage, FontStyle bubbleFont, Path path,
                     std::function<void(std::int64_t)> credit)
    : award_(award), path_(path), credit_(std::move(credit)),
      bubble_(&emplace<Panel>(BoxStyle{colorFromText(BUBBLE_FILL), BUBBLE_RADIUS})),
      bubbleText_(&bubble_->emplace<Label>("+" + std::to_string(award), std::move(bubbleFont))),
      gem_(nullptr) {
    bubble_->setPassesPointer(true);
    bubble_->setFadesAsOne(true);
    bubble_->setModulate(colorFromText(CLEAR_WHITE));
    bubbleText_->setPosition({BUBBLE_MARGIN, BUBBLE_MARGIN});
    gem_ = &emplace<TextureView>();
    gem_->setImage(std::move(gemImage));
    gem_->setSize({0, 0});
    // The gem starts without size 200 below the equation's point; fly() takes this position as its
    // start.
    gem_->setPosition(path_.equation + Vec2{0, 200});
}

// The rises add up: stops 1 to 4 lie 50, 150, 200 and 250 above the first. Higher phases give the
// last stop. The bubble's size enters the sum, so the stops hold only once ready() has set it.
Vec2 GemFlight::bubbleStop(int phase) const {
    const Vec2 size = bubble_->size();
    Vec2 stop = path_.equation + BUBBLE_OFFSET - size * 0.5f;
    for (int i = 0; i < phase && i < 4; ++i) {
        stop.y -= BUBBLE_RISES[i];
    }
    return stop;
}

void GemFlight::ready() {
    // The bubble's text measures once it is in the tree.
    bubble_->setSize(bubbleText_->minimumSize() + Vec2{2 * BUBBLE_MARGIN, 2 * BUBBLE_MARGIN});
    fly();
}

void GemFlight::fly() {
    // Read once, before the tween moves the gem; reading it anew in each step would start from an
    // already moved place.
    const Vec2 start = gem_->position();
    const Vec2 full{GEM_SIZE, GEM_SIZE};
    const double flown = GROW_SECONDS + FLY_SECONDS;

    // The gem: grows out of the equation, flies to the counter, shrinks into it.
    gem_->tween(GROW_SECONDS, Easing::QuadInOut, [this, start, full](float k) {
        gem_->setSize(interpolate(Vec2{}, full, k));
        gem_->setPosition(interpolate(start, path_.equation, k));
    });
    gem_->tweenPosition(path_.equation, path_.icon, FLY_SECONDS, Easing::QuadIn)
        .delay(GROW_SECONDS)
        .onEnd([this] {
            tree()->cueSound(ARRIVAL_SOUND);
            creditOnce();
        });
    gem_->tween(SHRINK_SECONDS, Easing::QuadOut,
                [this, full](float k) {
                    gem_->setSize(interpolate(full, Vec2{}, k));
                    // The corner moves inwards by half of what the size loses, so the gem shrinks
                    // about its centre. Halfway it is 64 wide and 32 further in, its centre still
                    // 64 from the icon's corner.
                    gem_->setPosition(interpolate(path_.icon, path_.icon + full * 0.5f, k));
                })
        .delay(flown)
        .onEnd([this] { gem_->setVisible(false); });

    // The bubble: rises beside the equation, fading in first and out last.
    bubble_->setPosition(bubbleStop(0));
    bubble_->tweenPosition(bubbleStop(0), bubbleStop(1), GROW_SECONDS, Easing::Linear);
    bubble_->tweenModulate(colorFromText(CLEAR_WHITE), colorFromText(OPAQUE_WHITE), GROW_SECONDS,
                           Easing::Linear);
    // Each stretch starts at the stop where the last one ended, and its delay is the sum of the
    // earlier durations, so the rise has no jumps.
    bubble_->tweenPosition(bubbleStop(1), bubbleStop(2), FLY_SECONDS, Easing::Linear)
        .delay(GROW_SECONDS);
    bubble_->tweenPosition(bubbleStop(2), bubbleStop(3), SHRINK_SECONDS, Easing::Linear)
        .delay(flown);
    // The fade runs from 0.8 to 1.2 seconds, well after the award was credited, so discarding the
    // node at its end pays nothing more.
    const double faded = flown + SHRINK_SECONDS;
    bubble_->tweenPosition(bubbleStop(3), bubbleStop(4), FADE_SECONDS, Easing::Linear).delay(faded);
    bubble_
        ->tweenModulate(colorFromText(OPAQUE_WHITE), colorFromText(CLEAR_WHITE), FADE_SECONDS,
                        Easing::Linear)
        .delay(faded)
        .onEnd([this] { discard(); });
}

void GemFlight::creditOnce() {
    if (credited_) {
        return;
    }
    // Set before the call, so that a callback which makes this node leave the tree cannot credit
    // the award again.
    credited_ = true;
    if (credit_) {
        credit_(award_);
    }
}

void GemFlight::exitTree() {
    // Leaving before the gem arrived (the screen goes, the game closes): the award is not lost.
    creditOnce();
}

} // namespace numbleap
