/*
 * Shows one solved equation as a strip that can open downwards. The constructor makes the labels
 * for the other answers once, and opening or closing changes just their visibility, the wording of
 * the insight and the row's height. The same height helpers serve both the reported minimum size
 * and the layout, so the space asked for matches the space used. A row without known answers
 * leaves out the insight and its height.
 */
#include "screens/level/SolvedLine.h"

#include "screens/level/OverlayStyle.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/VerticalBox.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float LINE_HEIGHT = 104;
constexpr float INSIGHT_HEIGHT = 52;
constexpr float INDEX_WIDTH = 90;
constexpr float ANSWER_GAP = 6;
constexpr float BOTTOM_PADDING = 14;
constexpr float TICK_WIDTH = 70;
constexpr float TEXT_GAP = 10;
// The insight starts a little above the line's box, whose text sits in its middle.
constexpr float INSIGHT_RISE = 8;

std::string otherAnswers(std::size_t count) {
    if (count == 0) {
        return "The only answer";
    }
    return std::to_string(count) + (count == 1 ? " other answer" : " other answers");
}

} // namespace

// The width is fixed for the row's life and must be set before the body runs, since textWidth() is
// computed from it.
SolvedLine::SolvedLine(int number, std::string line, std::optional<std::vector<std::string>> others,
                       float width)
    : others_(std::move(others)), width_(width),
      background_(&emplace<Panel>(overlay_style::strip())),
      number_(&emplace<Label>(std::to_string(number), FontStyle{"bold", 44}, overlay_style::GOLD)),
      line_(&emplace<Label>(std::move(line), FontStyle{"bold", 60})),
      insight_(&emplace<Label>("", FontStyle{"medium", 38}, overlay_style::TEXT_SOFT)),
      answers_(&emplace<VerticalBox>(ANSWER_GAP)), tick_(&emplace<IconLabel>("check", 44)) {
    tick_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    // The panel covers the whole row, so it lets the pointer through for the row itself to take
    // the tap.
    background_->setPassesPointer(true);
    number_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    line_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    insight_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    insight_->setVisible(others_.has_value());
    insight_->setWrapping(true);
    // The insight wraps, so its height depends on its width. The width is given here so that
    // minimumSize() can measure the text before the first layout.
    insight_->setSize({textWidth(), INSIGHT_HEIGHT});
    answers_->setVisible(false);
    if (others_) {
        const std::vector<std::string>& all = *others_;
        // With 15 other answers, 12 are written out and a last label says "and 3 more"; with
        // exactly 12 there is no such label.
        for (std::size_t i = 0; i < all.size() && i < MAX_SHOWN; ++i) {
            answers_->emplace<Label>(all[i], FontStyle{"bold", 46}, overlay_style::TEXT_SOFT);
        }
        if (all.size() > MAX_SHOWN) {
            answers_->emplace<Label>("and " + std::to_string(all.size() - MAX_SHOWN) + " more",
                                     FontStyle{"medium", 38}, overlay_style::TEXT_SOFT);
        }
    }
    // This writes the first insight text, so it has to come after the labels are made.
    setExpanded(false);
}

void SolvedLine::enterTree() {
    tick_->setFontColor(feedbackColors().right);
}

const std::string& SolvedLine::line() const {
    return line_->text();
}

std::string SolvedLine::insight() const {
    return others_ ? otherAnswers(others_->size()) : std::string();
}

// A request to open is ignored when there is nothing to show, so expanded_ is true only with at
// least one other answer. For two answers the insight reads "2 other answers (tap to see)" when
// closed and "2 other answers:" when open. The open state changes the row's height, so the new
// minimum size is announced as well as a layout requested.
void SolvedLine::setExpanded(bool expanded) {
    const bool canOpen = others_ && !others_->empty();
    expanded_ = expanded && canOpen;
    std::string text = insight();
    if (canOpen) {
        text += expanded_ ? ":" : " (tap to see)";
    }
    insight_->setText(std::move(text));
    answers_->setVisible(expanded_);
    minimumSizeChanged();
    requestLayout();
}

std::vector<std::string> SolvedLine::shownAnswers() const {
    std::vector<std::string> texts;
    if (!expanded_) {
        return texts;
    }
    for (const auto& child : answers_->children()) {
        // The cast holds because the constructor puts nothing but Labels into answers_. The
        // closing "and 3 more" label is among the texts returned.
        texts.push_back(static_cast<const Label&>(*child).text());
    }
    return texts;
}

float SolvedLine::lineHeight() const {
    return std::max({LINE_HEIGHT, line_->minimumSize().y, number_->minimumSize().y});
}

float SolvedLine::insightHeight() const {
    return std::max(INSIGHT_HEIGHT, insight_->minimumSize().y);
}

// What is left between the number and the tick. For a row 860 wide this is 860 - 90 - 10 - 70 - 20
// = 670, so the text runs from 100 to 770 and the tick starts at 780.
float SolvedLine::textWidth() const {
    return width_ - INDEX_WIDTH - TEXT_GAP - TICK_WIDTH - 2 * TEXT_GAP;
}

// Larger text makes the line and its insight taller; the insight wraps.
Vec2 SolvedLine::minimumSize() const {
    float height = lineHeight();
    if (others_) {
        height += insightHeight();
    }
    if (expanded_) {
        height += answers_->minimumSize().y;
    }
    return {width_, height + BOTTOM_PADDING};
}

void SolvedLine::layoutChildren() {
    background_->setSize(size());
    const float top = lineHeight();
    number_->setSize({INDEX_WIDTH, top});
    const float textLeft = INDEX_WIDTH + TEXT_GAP;
    const float width = textWidth();
    tick_->setPosition({size().x - TICK_WIDTH - TEXT_GAP, 0});
    tick_->setSize({TICK_WIDTH, top});
    line_->setPosition({textLeft, 0});
    line_->setSize({width, top});
    insight_->setPosition({textLeft, top - INSIGHT_RISE});
    insight_->setSize({width, insightHeight()});
    // The answers start below the insight's full height, without the rise, so they stand 8 lower
    // than the insight's box ends.
    answers_->setPosition({textLeft, top + insightHeight()});
    answers_->setSize({width, answers_->minimumSize().y});
}

} // namespace numbleap
