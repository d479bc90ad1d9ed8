/*
 * Turns one setting of a level into a pill: the key picks the icon and the way the value is
 * written, and the text's measured width decides how far the pill must grow and where icon and
 * text sit.
 */
#include "screens/arcade/SettingChip.h"

#include "platform/Canvas.h"
#include "screens/widgets/TextCase.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float ICON_WIDTH = 64;
constexpr float GAP = 18;
// Room kept at each end of a pill that grew for its text.
constexpr float END_MARGIN = 30;

std::string_view iconFor(std::string_view key) {
    if (key == "time allowed") {
        return "clock-o";
    }
    if (key == "speed") {
        return "bolt";
    }
    return "star";
}

// Pads values from 0 to 9, so 5 becomes "05"; longer numbers stay as they are.
std::string twoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

SettingChip::SettingChip(std::string_view key, const Json& value, Color fill)
    : icon_(&emplace<IconLabel>(std::string(iconFor(key)), 50)),
      value_(&emplace<Label>(valueText(key, value), FontStyle{"bold", 54})), fill_(fill) {
    icon_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    value_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    setSize(SIZE);
}

std::string SettingChip::valueText(std::string_view key, const Json& value) {
    if (key == "time allowed") {
        const std::int64_t seconds = wholeOf(value);
        // 95 seconds give "01:35". There is no hours part: 6000 seconds give "100:00".
        return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
    }
    // The qualifier is needed because this member hides the free function of the same name.
    return capitalised(numbleap::valueText(value));
}

Vec2 SettingChip::minimumSize() const {
    const Vec2 text = value_->minimumSize();
    // The pill outgrows its usual 370 once the text is wider than 228: a text of 300 asks for 442.
    return atLeastCustomMinimum(
        {std::max(SIZE.x, ICON_WIDTH + GAP + text.x + 2 * END_MARGIN), std::max(SIZE.y, text.y)});
}

// The icon and the value together sit in the middle of the pill.
void SettingChip::layoutChildren() {
    // The text gets at most what the icon and gap leave. In a pill of 370, a text 200 wide puts
    // the icon's left edge at 44.
    const float textWidth = std::min(value_->minimumSize().x, size().x - ICON_WIDTH - GAP);
    const float left = std::max(0.0f, (size().x - ICON_WIDTH - GAP - textWidth) / 2);
    icon_->setPosition({left, 0});
    icon_->setSize({ICON_WIDTH, size().y});
    value_->setPosition({left + ICON_WIDTH + GAP, 0});
    value_->setSize({textWidth, size().y});
}

void SettingChip::draw(Canvas& canvas) {
    // A radius of half the height makes the ends full half circles.
    canvas.fillRoundedRect({0, 0, size().x, size().y}, size().y / 2, fill_);
}

} // namespace numbleap
