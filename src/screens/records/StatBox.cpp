#include "screens/records/StatBox.h"

#include "screens/widgets/MenuStyle.h"
#include "ui/Label.h"

namespace numbleap {

namespace {

constexpr float RADIUS = 22;
constexpr float VALUE_TOP = 26;
constexpr float VALUE_HEIGHT = 110;
constexpr float TITLE_HEIGHT = 56;
constexpr float SUBTITLE_HEIGHT = 46;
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
}

void StatBox::setStat(const Json& stat) {
    value_->setText(valueText(stat));
}

void StatBox::layoutChildren() {
    const float width = size().x;
    value_->setPosition({0, VALUE_TOP});
    value_->setSize({width, VALUE_HEIGHT});
    title_->setPosition({0, VALUE_TOP + VALUE_HEIGHT});
    title_->setSize({width, TITLE_HEIGHT});
    subtitle_->setPosition({0, VALUE_TOP + VALUE_HEIGHT + TITLE_HEIGHT});
    subtitle_->setSize({width, SUBTITLE_HEIGHT});
}

} // namespace numbleap
