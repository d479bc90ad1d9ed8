#include "screens/level/HistoryButton.h"

#include "platform/Canvas.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/Palette.h"

#include <algorithm>
#include <string>

namespace numbleap {

namespace {

// Shares of the button's side: the icon's box and where it starts, the count's box and its middle.
constexpr float ICON_SHARE = 0.5f;
constexpr float ICON_TOP_SHARE = 0.14f;
constexpr float COUNT_SHARE = 0.34f;
constexpr float COUNT_MIDDLE_SHARE = 0.69f;
// The icon and the count stacked take this share of the side of a button grown for them, so
// that they stay clear of the round edge.
constexpr float STACK_SHARE = 0.77f;

} // namespace

HistoryButton::HistoryButton()
    : icon_(&emplace<IconLabel>(ICON, ICON_SIZE)),
      count_(&emplace<Label>("0", FontStyle{"bold", 44})) {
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

Vec2 HistoryButton::minimumSize() const {
    const float side = (ICON_SIZE + count_->minimumSize().y) / STACK_SHARE;
    return atLeastCustomMinimum({side, side});
}

void HistoryButton::layoutChildren() {
    const float side = size().y;
    icon_->setPosition({0, side * ICON_TOP_SHARE});
    icon_->setSize({size().x, side * ICON_SHARE});
    const float countHeight = std::max(side * COUNT_SHARE, count_->minimumSize().y);
    count_->setPosition({0, side * COUNT_MIDDLE_SHARE - countHeight / 2});
    count_->setSize({size().x, countHeight});
}

void HistoryButton::draw(Canvas& canvas) {
    const float radius = std::min(size().x, size().y) / 2;
    const Vec2 centre = size() * 0.5f;
    canvas.fillCircle(centre, radius, glass_);
    const bool lit = state() == ControlState::Hover || state() == ControlState::Pressed;
    canvas.strokeCircle(centre, radius - 3, 6, lit ? palette::HALF_WHITE : palette::FAINT);
}

} // namespace numbleap
