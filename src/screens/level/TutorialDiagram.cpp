/*
 * Draws a wheel of numbers with a trail across it, scaled to the node's size. Both drawing and
 * layout take their places from the same centre and radius helpers, so the number labels and the
 * finger, which are child nodes, stay on the painted discs. The trail holds positions in the list
 * of numbers, not the numbers themselves. When a number is taken back, the last position of the
 * trail counts as dropped: its stretch and disc fade, and the finger rests on the position before
 * it.
 */
#include "screens/level/TutorialDiagram.h"

#include "platform/Canvas.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace numbleap {

namespace {

constexpr Color RIM{255, 255, 255, 0x18};
constexpr Color DISC{255, 255, 255, 0x2c};
constexpr Color DISC_EDGE{255, 255, 255, 0x60};
constexpr Color ARROW{0xff, 0xd5, 0x4a, 255};
constexpr float TRAIL_WIDTH = 12;
constexpr std::uint8_t FADED = 0x50;
constexpr Color SHADOW{0x05, 0x0a, 0x18, 0xa0};
constexpr int FINGER_SIZE = 62;

Vec2 unit(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = std::hypot(d.x, d.y);
    // Two equal points have no direction; the zero vector is returned for them instead of dividing
    // by 0.
    return length > 0 ? d * (1 / length) : Vec2{};
}

} // namespace

TutorialDiagram::TutorialDiagram(std::vector<int> numbers, std::vector<std::size_t> trail,
                                 Color trailColor, bool takesBack)
    : numbers_(std::move(numbers)), trail_(std::move(trail)), trailColor_(trailColor),
      takesBack_(takesBack) {
    // Positions past the end of the numbers are removed first, so the code that follows the trail
    // can use each one without a check. If none is left, the finger and its shadow are hidden.
    std::erase_if(trail_, [this](std::size_t position) { return position >= numbers_.size(); });
    for (int number : numbers_) {
        auto& label = emplace<Label>(std::to_string(number), FontStyle{"bold", 40});
        label.setAlign(TextAlign::Centre, VerticalAlign::Centre);
        labels_.push_back(&label);
    }
    // The shadow is added before the finger so that it lies behind it.
    fingerShadow_ = &emplace<IconLabel>("hand-pointer-o", FINGER_SIZE, SHADOW);
    finger_ = &emplace<IconLabel>("hand-pointer-o", FINGER_SIZE);
    fingerShadow_->setVisible(!trail_.empty());
    finger_->setVisible(!trail_.empty());
}

float TutorialDiagram::discRadius() const {
    return std::min(size().x, size().y) * 0.12f;
}

// Position 0 is at the top, and since y grows downwards the positions go round clockwise, 60
// degrees apart for six numbers. In a square of 260 the discs have a radius of 31.2 and their
// centres lie 130 - 31.2 - 8 = 90.8 from the middle, which keeps the discs 8 inside the rim. The
// count is taken as at least 1 to avoid dividing by 0.
Vec2 TutorialDiagram::centreOf(std::size_t position) const {
    const float wheelRadius = std::min(size().x, size().y) / 2 - discRadius() - 8;
    const double angle =
        -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(position) /
                                    static_cast<double>(std::max<std::size_t>(numbers_.size(), 1));
    return {size().x / 2 + wheelRadius * static_cast<float>(std::cos(angle)),
            size().y / 2 + wheelRadius * static_cast<float>(std::sin(angle))};
}

void TutorialDiagram::layoutChildren() {
    const float radius = discRadius();
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const Vec2 centre = centreOf(i);
        labels_[i]->setPosition({centre.x - radius, centre.y - radius});
        labels_[i]->setSize({2 * radius, 2 * radius});
    }
    // For the trail 0, 2, 4 the finger rests on position 4, or on position 2 when the last number
    // is taken back. A trail of one leaves it on that one in either case.
    if (!trail_.empty()) {
        // The fingertip rests on the last number the finger reached.
        const std::size_t reached =
            takesBack_ && trail_.size() > 1 ? trail_.size() - 2 : trail_.size() - 1;
        // The glyph's fingertip is near the top of its left third; it touches the disc's
        // lower right.
        const Vec2 touch = centreOf(trail_[reached]) + Vec2{radius * 0.35f, radius * 0.45f};
        const Vec2 glyph = finger_->minimumSize();
        // The glyph is moved left by 0.3 of its width, so that its fingertip and not its corner
        // lands on the touch point.
        finger_->setPosition({touch.x - glyph.x * 0.3f, touch.y});
        finger_->setSize(glyph);
        fingerShadow_->setPosition(finger_->position() + Vec2{4, 4});
        fingerShadow_->setSize(glyph);
    }
}

void TutorialDiagram::draw(Canvas& canvas) {
    const Vec2 middle{size().x / 2, size().y / 2};
    const float radius = discRadius();
    canvas.fillCircle(middle, std::min(size().x, size().y) / 2, RIM);

    // The number of trail entries still chosen. For the trail 0, 2, 4 it is 3, or 2 when the last
    // is taken back; then the stretch from 0 to 2 keeps the full colour and the one from 2 to 4
    // fades. The lines are drawn before the discs, which cover their ends.
    const std::size_t kept = takesBack_ && !trail_.empty() ? trail_.size() - 1 : trail_.size();
    for (std::size_t i = 0; i + 1 < trail_.size(); ++i) {
        const Color color = i + 1 < kept ? trailColor_ : trailColor_.withAlpha(FADED);
        canvas.drawLine(centreOf(trail_[i]), centreOf(trail_[i + 1]), TRAIL_WIDTH, color);
    }
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        const Vec2 centre = centreOf(i);
        // The place within the trail, not the position on the wheel, decides whether a disc is
        // chosen, dropped or plain.
        const auto inTrail = std::find(trail_.begin(), trail_.end(), i);
        const bool chosen =
            inTrail != trail_.end() && static_cast<std::size_t>(inTrail - trail_.begin()) < kept;
        const bool dropped = inTrail != trail_.end() && !chosen;
        canvas.fillCircle(centre, radius,
                          chosen ? trailColor_ : (dropped ? trailColor_.withAlpha(FADED) : DISC));
        canvas.strokeCircle(centre, radius, 3, DISC_EDGE);
    }
    if (takesBack_ && trail_.size() > 1) {
        // An arrowhead halfway along the dropped stretch, pointing back to the kept number.
        const Vec2 from = centreOf(trail_.back());
        const Vec2 to = centreOf(trail_[trail_.size() - 2]);
        const Vec2 along = unit(from, to);
        // A quarter turn of the direction gives the line across it. The tip lies 26 ahead of the
        // middle and the base 18 behind it, 24 to each side.
        const Vec2 across{-along.y, along.x};
        const Vec2 mid = (from + to) * 0.5f;
        const std::array<Vec2, 3> head{mid + along * 26, mid - along * 18 + across * 24,
                                       mid - along * 18 - across * 24};
        canvas.fillPolygon(head, ARROW);
    }
}

} // namespace numbleap
