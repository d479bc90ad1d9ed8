/*
 * Lays out a heading and a line on glass whose height follows the wrapped text. The labels'
 * minimum heights give the glass height, that gives the bottom edge, and the top is then counted
 * back from the bottom. The public bottom and the layout share this path, so they agree.
 */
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
    heading_->setWrapping(true);
    line_ = &emplace<Label>(std::move(line), FontStyle{"medium", 60}, menu_style::TEXT_SOFT);
    line_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    line_->setWrapping(true);
    // Their widths are known from the start, so their wrapped heights are.
    heading_->setSize({WIDTH, 0});
    line_->setSize({WIDTH, 0});
}

float HeadingPanel::headingHeight() const {
    return std::max(HEADING_HEIGHT, heading_->minimumSize().y);
}

float HeadingPanel::lineHeight() const {
    return std::max(LINE_HEIGHT, line_->minimumSize().y);
}

float HeadingPanel::glassHeight() const {
    // Only the growth beyond the normal heights is added: a heading 150 high and a line of 80 give
    // 250 + 40 = 290.
    return HEIGHT + (headingHeight() - HEADING_HEIGHT) + (lineHeight() - LINE_HEIGHT);
}

float HeadingPanel::bottom() const {
    // Up to a height of 330 the bottom stays at 360 and the top moves up. A glass 400 high has its
    // top held at 30 and ends at 430.
    return std::max(BOTTOM, LEAST_TOP + glassHeight());
}

void HeadingPanel::layoutChildren() {
    // Larger text makes the glass taller, and wraps a line wider than the glass.
    const float height = glassHeight();
    setPosition({MARGIN, bottom() - height});
    setSize({WIDTH, height});
    heading_->setPosition({0, 24});
    heading_->setSize({WIDTH, headingHeight()});
    // The line moves down by as much as the heading has grown, so the two never overlap through
    // that growth.
    line_->setPosition({0, LINE_TOP + headingHeight() - HEADING_HEIGHT});
    line_->setSize({WIDTH, lineHeight()});
}

} // namespace numbleap
