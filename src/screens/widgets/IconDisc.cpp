/*
 * Draws a disc, and a ring if one is set, with an icon label as a child over them. Layout sizes
 * the icon from the node's smaller side, and drawing takes the disc's radius from the same side,
 * so both keep their proportion in a node that is not square.
 */
#include "screens/widgets/IconDisc.h"

#include "platform/Canvas.h"
#include "ui/IconLabel.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

IconDisc::IconDisc(std::string icon, Color fill)
    : icon_(&emplace<IconLabel>(std::move(icon))), fill_(fill) {
    icon_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
}

void IconDisc::setIcon(std::string icon) {
    icon_->setIcon(std::move(icon));
}

const std::string& IconDisc::icon() const {
    return icon_->icon();
}

void IconDisc::setIconColor(Color color) {
    icon_->setFontColor(color);
}

void IconDisc::setRing(float width, Color color) {
    ringWidth_ = width;
    ring_ = color;
}

void IconDisc::layoutChildren() {
    const float diameter = std::min(size().x, size().y);
    // A disc 100 across gets an icon of size 50. The size never falls below 1, even while the node
    // has no size yet.
    icon_->setIconSize(std::max(1, static_cast<int>(std::lround(diameter * ICON_SHARE))));
    icon_->setPosition({0, 0});
    icon_->setSize(size());
}

void IconDisc::draw(Canvas& canvas) {
    const float radius = std::min(size().x, size().y) / 2;
    const Vec2 centre{size().x / 2, size().y / 2};
    canvas.fillCircle(centre, radius, fill_);
    if (ringWidth_ > 0) {
        // The stroke's radius is drawn in by half the ring's width, so that the ring stays inside
        // the disc.
        canvas.strokeCircle(centre, radius - ringWidth_ / 2, ringWidth_, ring_);
    }
}

} // namespace numbleap
