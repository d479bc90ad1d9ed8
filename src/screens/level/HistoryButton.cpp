#include "screens/level/HistoryButton.h"

#include "platform/Canvas.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/Palette.h"

#include <algorithm>
#include <string>

namespace numbleap {

HistoryButton::HistoryButton()
    : icon_(&emplace<IconLabel>(ICON, 58)), count_(&emplace<Label>("0", FontStyle{"bold", 44})) {
    icon_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    count_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
}

void HistoryButton::setCount(std::int64_t solved) {
    count_->setText(std::to_string(solved));
}

void HistoryButton::setLook(Color content, Color glass) {
    icon_->setFontColor(content);
    count_->setFontColor(content);
    glass_ = glass;
}

void HistoryButton::layoutChildren() {
    const Vec2 half{size().x, size().y * 0.5f};
    icon_->setPosition({0, size().y * 0.14f});
    icon_->setSize(half);
    count_->setPosition({0, size().y * 0.52f});
    count_->setSize({size().x, size().y * 0.34f});
}

void HistoryButton::draw(Canvas& canvas) {
    const float radius = std::min(size().x, size().y) / 2;
    const Vec2 centre = size() * 0.5f;
    canvas.fillCircle(centre, radius, glass_);
    const bool lit = state() == ControlState::Hover || state() == ControlState::Pressed;
    canvas.strokeCircle(centre, radius - 3, 6, lit ? palette::HALF_WHITE : palette::FAINT);
}

} // namespace numbleap
