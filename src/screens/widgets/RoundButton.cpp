/*
 * A pressable that paints nothing itself: each draw translates the control state into a fill and
 * ring for its child disc. The original fill is kept here, since the disc's own is overwritten.
 */
#include "screens/widgets/RoundButton.h"

#include "screens/widgets/IconDisc.h"
#include "ui/Palette.h"

namespace numbleap {

namespace {

constexpr float RING_WIDTH = 6;

Color lighter(Color color) {
    const auto lift = [](std::uint8_t channel) {
        // Moves a channel a fifth of the way to 255, in whole numbers: 100 becomes 100 + 155 / 5 =
        // 131. 255 stays as it is, so the result always fits the byte.
        return static_cast<std::uint8_t>(channel + (255 - channel) / 5);
    };
    return {lift(color.r), lift(color.g), lift(color.b), color.a};
}

} // namespace

RoundButton::RoundButton(std::string icon, Color fill)
    : disc_(&emplace<IconDisc>(std::move(icon), fill)), fill_(fill) {}

const std::string& RoundButton::icon() const {
    return disc_->icon();
}

void RoundButton::layoutChildren() {
    disc_->setPosition({0, 0});
    disc_->setSize(size());
}

// The disc is drawn after the button, so it shows the state of this frame.
void RoundButton::draw(Canvas& /*canvas*/) {
    switch (state()) {
    case ControlState::Normal:
        disc_->setFill(fill_);
        disc_->setRing(RING_WIDTH, palette::FAINT);
        break;
    case ControlState::Hover:
        // The lighter colour is worked out from fill_, not from the disc's current fill, or it
        // would grow paler with every frame.
        disc_->setFill(lighter(fill_));
        disc_->setRing(RING_WIDTH, palette::FAINT);
        break;
    case ControlState::Pressed:
        disc_->setFill(lighter(fill_));
        disc_->setRing(RING_WIDTH, palette::HALF_WHITE);
        break;
    case ControlState::Disabled:
        disc_->setFill(palette::INACTIVE);
        // A width of 0 makes the disc leave its ring out.
        disc_->setRing(0, TRANSPARENT);
        break;
    }
}

} // namespace numbleap
