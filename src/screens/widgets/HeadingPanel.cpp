#include "screens/widgets/HeadingPanel.h"

#include "screens/widgets/MenuStyle.h"
#include "ui/Label.h"

namespace numbleap {

namespace {

constexpr float MARGIN = 50;
constexpr float WIDTH = 1080 - 2 * MARGIN;

} // namespace

HeadingPanel::HeadingPanel(std::string heading, std::string line) : Panel(menu_style::glass()) {
    setPosition({MARGIN, TOP});
    setSize({WIDTH, HEIGHT});
    heading_ = &emplace<Label>(std::move(heading), FontStyle{"bold", 80});
    heading_->setPosition({0, 24});
    heading_->setSize({WIDTH, 110});
    heading_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    line_ = &emplace<Label>(std::move(line), FontStyle{"medium", 60}, menu_style::TEXT_SOFT);
    line_->setPosition({0, 140});
    line_->setSize({WIDTH, 80});
    line_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
}

} // namespace numbleap
