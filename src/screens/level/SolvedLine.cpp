#include "screens/level/SolvedLine.h"

#include "screens/level/OverlayStyle.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/VerticalBox.h"

namespace numbleap {

namespace {

constexpr float LINE_HEIGHT = 104;
constexpr float INSIGHT_HEIGHT = 52;
constexpr float INDEX_WIDTH = 90;
constexpr float ANSWER_GAP = 6;
constexpr float BOTTOM_PADDING = 14;
constexpr float TICK_WIDTH = 70;

std::string otherAnswers(std::size_t count) {
    if (count == 0) {
        return "The only answer";
    }
    return std::to_string(count) + (count == 1 ? " other answer" : " other answers");
}

} // namespace

SolvedLine::SolvedLine(int number, std::string line, std::optional<std::vector<std::string>> others,
                       float width)
    : others_(std::move(others)), width_(width),
      background_(&emplace<Panel>(overlay_style::strip())),
      number_(&emplace<Label>(std::to_string(number), FontStyle{"bold", 44}, overlay_style::GOLD)),
      line_(&emplace<Label>(std::move(line), FontStyle{"bold", 60})),
      insight_(&emplace<Label>("", FontStyle{"medium", 38}, overlay_style::TEXT_SOFT)),
      answers_(&emplace<VerticalBox>(ANSWER_GAP)), tick_(&emplace<IconLabel>("check", 44)) {
    tick_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    background_->setPassesPointer(true);
    number_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    line_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    insight_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    insight_->setVisible(others_.has_value());
    answers_->setVisible(false);
    if (others_) {
        const std::vector<std::string>& all = *others_;
        for (std::size_t i = 0; i < all.size() && i < MAX_SHOWN; ++i) {
            answers_->emplace<Label>(all[i], FontStyle{"bold", 46}, overlay_style::TEXT_SOFT);
        }
        if (all.size() > MAX_SHOWN) {
            answers_->emplace<Label>("and " + std::to_string(all.size() - MAX_SHOWN) + " more",
                                     FontStyle{"medium", 38}, overlay_style::TEXT_SOFT);
        }
    }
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
        texts.push_back(static_cast<const Label&>(*child).text());
    }
    return texts;
}

Vec2 SolvedLine::minimumSize() const {
    float height = LINE_HEIGHT;
    if (others_) {
        height += INSIGHT_HEIGHT;
    }
    if (expanded_) {
        height += answers_->minimumSize().y;
    }
    return {width_, height + BOTTOM_PADDING};
}

void SolvedLine::layoutChildren() {
    background_->setSize(size());
    number_->setSize({INDEX_WIDTH, LINE_HEIGHT});
    const float textLeft = INDEX_WIDTH + 10;
    const float textWidth = size().x - textLeft - TICK_WIDTH - 20;
    tick_->setPosition({size().x - TICK_WIDTH - 10, 0});
    tick_->setSize({TICK_WIDTH, LINE_HEIGHT});
    line_->setPosition({textLeft, 0});
    line_->setSize({textWidth, LINE_HEIGHT});
    insight_->setPosition({textLeft, LINE_HEIGHT - 8});
    insight_->setSize({textWidth, INSIGHT_HEIGHT});
    answers_->setPosition({textLeft, LINE_HEIGHT + INSIGHT_HEIGHT});
    answers_->setSize({textWidth, answers_->minimumSize().y});
}

} // namespace numbleap
