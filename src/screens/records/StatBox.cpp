/*
 * Stacks a value, a title and a subtitle in one panel and lets each line grow past its fixed
 * height when its text asks for more. The three height helpers serve both minimumSize and
 * layoutChildren, so the height the box asks for and the places it gives its labels follow the
 * same rule.
 */
#include "screens/records/StatBox.h"

#include "screens/widgets/MenuStyle.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float RADIUS = 22;
constexpr float VALUE_TOP = 26;
constexpr float VALUE_HEIGHT = 110;
constexpr float TITLE_HEIGHT = 56;
constexpr float SUBTITLE_HEIGHT = 46;
// What the fixed heights leave over: 250 - 26 - 110 - 56 - 46 = 12, so a box whose lines all fit
// asks for exactly HEIGHT.
constexpr float BOTTOM_PADDING =
    StatBox::HEIGHT - VALUE_TOP - VALUE_HEIGHT - TITLE_HEIGHT - SUBTITLE_HEIGHT;
constexpr Color VALUE_COLOR{0xff, 0xf4, 0xd6, 255};

} // namespace

StatBox::StatBox(std::string title, std::string subtitle)
    : Panel({menu_style::GLASS_LIGHT, RADIUS}),
      value_(&emplace<Label>("", FontStyle{"bold", 80}, VALUE_COLOR)),
      title_(&emplace<Label>(std::move(title), FontStyle{"bold", 42})),
      subtitle_(
          &emplace<Label>(std::move(subtitle), FontStyle{"medium", 32}, menu_style::TEXT_SOFT)) {
    for (Label* label : {value_, title_, subtitle_}) {
        label->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    }
    title_->setWrapping(true);
    subtitle_->setWrapping(true);
}

float StatBox::valueHeight() const {
    return std::max(VALUE_HEIGHT, value_->minimumSize().y);
}

float StatBox::titleHeight() const {
    return std::max(TITLE_HEIGHT, title_->minimumSize().y);
}

float StatBox::subtitleHeight() const {
    return std::max(SUBTITLE_HEIGHT, subtitle_->minimumSize().y);
}

Vec2 StatBox::minimumSize() const {
    return atLeastCustomMinimum(
        {size().x, VALUE_TOP + valueHeight() + titleHeight() + subtitleHeight() + BOTTOM_PADDING});
}

void StatBox::setStat(const Json& stat) {
    value_->setText(valueText(stat));
}

void StatBox::layoutChildren() {
    const float width = size().x;
    value_->setSize({width, valueHeight()});
    // The height of a wrapping label depends on its width, so both get the new width first and
    // keep their old height; titleHeight and subtitleHeight then measure text wrapped for this
    // width.
    title_->setSize({width, title_->size().y});
    subtitle_->setSize({width, subtitle_->size().y});
    const float titleTop = VALUE_TOP + valueHeight();
    value_->setPosition({0, VALUE_TOP});
    title_->setPosition({0, titleTop});
    title_->setSize({width, titleHeight()});
    subtitle_->setPosition({0, titleTop + titleHeight()});
    subtitle_->setSize({width, subtitleHeight()});
}

} // namespace numbleap
