#include "screens/widgets/HeadingPanel.h"

#include "screens/widgets/MenuStyle.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float MARGIN = 50;
constexpr float WIDTH = 1080 - 2 * MARGIN;
constexpr float HEADING_HEIGHT = 110;
constexpr float LINE_HEIGHT = 80;
constexpr float LINE_TOP = 140;

} // namespace

HeadingPanel::HeadingPanel(std::string heading, std::string line) : Panel(menu_style::glass()) {
    setPosition({MARGIN, TOP});
    setSize({WIDTH, HEIGHT});
    heading_ = &emplace<Label>(std::move(heading), FontStyle{"bold", 80});
    heading_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    line_ = &emplace<Label>(std::move(line), FontStyle{"medium", 60}, menu_style::TEXT_SOFT);
    line_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
}

void HeadingPanel::layoutChildren() {
    // Larger text makes the glass taller upwards: the screens lay out their parts below BOTTOM.
    const float headingHeight = std::max(HEADING_HEIGHT, heading_->minimumSize().y);
    const float lineHeight = std::max(LINE_HEIGHT, line_->minimumSize().y);
    const float height = HEIGHT + (headingHeight - HEADING_HEIGHT) + (lineHeight - LINE_HEIGHT);
    setPosition({MARGIN, BOTTOM - height});
    setSize({WIDTH, height});
    heading_->setPosition({0, 24});
    heading_->setSize({WIDTH, headingHeight});
    line_->setPosition({0, LINE_TOP + headingHeight - HEADING_HEIGHT});
    line_->setSize({WIDTH, lineHeight});
}

} // namespace numbleap
