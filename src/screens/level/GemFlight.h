#pragma once

#include "platform/Fonts.h"
#include "ui/Node.h"

#include <cstdint>
#include <functional>
#include <string>

namespace numbleap {

class Label;
class Panel;
class TextureView;

// The gems of a right answer on their way to the gem counter: a gem grows out of the equation,
// flies to the counter's icon and shrinks into it, while a bubble with "+award" rises beside the
// equation and fades. The award is credited once, when the gem reaches the counter (0.6 s after
// the start); a flight that leaves the screen before then credits it at once, so no award is
// lost and none is counted twice. Its points are in its parent's coordinates, top-left corners.
class GemFlight : public Node {
public:
    static constexpr float GEM_SIZE = 128;
    // Heard as the gem reaches the counter.
    static constexpr const char* ARRIVAL_SOUND = "gem";
    static constexpr double GROW_SECONDS = 0.2;
    static constexpr double FLY_SECONDS = 0.4;
    static constexpr double SHRINK_SECONDS = 0.2;
    static constexpr double FADE_SECONDS = 0.4;
    // Where the bubble's centre starts, from the equation's point.
    static constexpr Vec2 BUBBLE_OFFSET{164, 114};
    // How far the bubble rises in each of the four phases.
    static constexpr float BUBBLE_RISES[4] = {50, 100, 50, 50};

    struct Path {
        // On the equation's left edge at half its height.
        Vec2 equation;
        // The gem counter's icon.
        Vec2 icon;
    };

    GemFlight(std::int64_t award, std::string gemImage, FontStyle bubbleFont, Path path,
              std::function<void(std::int64_t)> credit);

    std::int64_t award() const { return award_; }
    bool credited() const { return credited_; }
    const TextureView& gem() const { return *gem_; }
    const Panel& bubble() const { return *bubble_; }
    // The bubble's top-left corner at the start of each phase and at the end.
    Vec2 bubbleStop(int phase) const;

protected:
    void ready() override;
    void exitTree() override;

private:
    void fly();
    void creditOnce();

    std::int64_t award_;
    Path path_;
    std::function<void(std::int64_t)> credit_;
    Panel* bubble_;
    Label* bubbleText_;
    // Over the bubble.
    TextureView* gem_;
    bool credited_ = false;
};

} // namespace numbleap
