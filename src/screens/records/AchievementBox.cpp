/*
 * Lays out one achievement in two columns: mark, title and description on the left, progress over
 * reward and gem on the right. The constructor reads the record and the current statistic once, so
 * the box is a snapshot and does not follow later progress. The right column is sized first, from
 * its own texts, and the left one wraps in what remains. minimumSize() and layoutChildren() share
 * the same size helpers, so a change to the spacing has to be made in both.
 */
#include "screens/records/AchievementBox.h"

#include "progression/StatsStore.h"
#include "screens/widgets/MenuStyle.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/TextureView.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float PADDING = 36;
// The right-hand column: the progress over the reward.
constexpr float SIDE_WIDTH = 270;
constexpr float TITLE_LINE = 64;
constexpr float LINE_GAP = 8;
constexpr float GEM_SIZE = 44;
constexpr float REWARD_LINE = 60;
constexpr float PROGRESS_TO_REWARD = 16;
constexpr float SIDE_BOTTOM = 10;
constexpr float GEM_GAP = 12;
constexpr float MARK_WIDTH = 64;
constexpr Color GOLD{0xff, 0xd1, 0x5c, 255};
constexpr Color EARNED_BORDER{0xff, 0xd1, 0x5c, 0x90};

} // namespace

// A missing or non-boolean "achieved" counts as not earned. achieved_ is declared before mark_,
// whose initialiser picks the icon and colour from it, so that order has to stay.
AchievementBox::AchievementBox(const Json& record, StatsStore& stats)
    : achieved_(valueUnder(record, "achieved").is_boolean() &&
                valueUnder(record, "achieved").get<bool>()),
      title_(&emplace<Label>(valueText(valueUnder(record, "title")), FontStyle{"bold", 50})),
      description_(&emplace<Label>(valueText(valueUnder(record, "description")),
                                   FontStyle{"medium", 38}, menu_style::TEXT_SOFT)),
      progress_(&emplace<Label>(valueText(stats.getStat(valueText(valueUnder(record, "stat")))) +
                                    "/" + valueText(valueUnder(record, "requirement")),
                                FontStyle{"bold", 50})),
      reward_(
          &emplace<Label>(valueText(valueUnder(record, "reward")), FontStyle{"bold", 44}, GOLD)),
      gem_(&emplace<TextureView>()),
      mark_(&emplace<IconLabel>(achieved_ ? "trophy" : "circle-o", 44,
                                achieved_ ? GOLD : menu_style::TEXT_SOFT)) {
    showBackground();
    title_->setWrapping(true);
    // Width only: the height follows from wrapping at this width and is set in layoutChildren().
    title_->setSize({titleWidth(), 0});
    description_->setWrapping(true);
    description_->setSize({textWidth(), 0});
    progress_->setAlign(TextAlign::Right, VerticalAlign::Centre);
    reward_->setAlign(TextAlign::Right, VerticalAlign::Centre);
    gem_->setImage("ui/icons/gem-blue.png");
    gem_->setSize({GEM_SIZE, GEM_SIZE});
    mark_->setAlign(TextAlign::Left, VerticalAlign::Centre);
}

void AchievementBox::enterTree() {
    // The colour for an unearned box comes from the tree, so the one chosen in the constructor is
    // looked up again once the box has joined it.
    showBackground();
}

void AchievementBox::showBackground() {
    setStyle(achieved_ ? BoxStyle{menu_style::GLASS, INCOMPLETE_RADIUS * 2, 3, EARNED_BORDER}
                       : BoxStyle{feedbackColors().wrongPanel, INCOMPLETE_RADIUS});
}

// Never narrower than SIDE_WIDTH, but a long progress text, or a reward with its gap and gem, can
// widen it at the expense of the text column.
float AchievementBox::sideWidth() const {
    return std::max(
        {SIDE_WIDTH, progress_->minimumSize().x, reward_->minimumSize().x + GEM_GAP + GEM_SIZE});
}

float AchievementBox::progressHeight() const {
    return std::max(TITLE_LINE, progress_->minimumSize().y);
}

float AchievementBox::rewardHeight() const {
    return std::max(REWARD_LINE, reward_->minimumSize().y);
}

float AchievementBox::textWidth() const {
    // The three paddings are the left edge, the space between the columns and the right edge. At
    // the usual side width this gives 960 - 108 - 270 = 582, and 518 for the title after its mark.
    return WIDTH - 3 * PADDING - sideWidth();
}

float AchievementBox::titleWidth() const {
    return textWidth() - MARK_WIDTH;
}

Vec2 AchievementBox::minimumSize() const {
    const float textHeight =
        std::max(TITLE_LINE, title_->minimumSize().y) + LINE_GAP + description_->minimumSize().y;
    const float sideHeight = progressHeight() + PROGRESS_TO_REWARD + rewardHeight() + SIDE_BOTTOM;
    // The taller column decides. With normal text the side needs 64 + 16 + 60 + 10 = 150, so a box
    // is at least 222 high even with a very short description.
    return atLeastCustomMinimum({WIDTH, 2 * PADDING + std::max(textHeight, sideHeight)});
}

void AchievementBox::layoutChildren() {
    // Widths go first, because larger text may have widened the side column, and the wrapped
    // heights measured below depend on them.
    title_->setSize({titleWidth(), title_->size().y});
    description_->setSize({textWidth(), description_->size().y});
    const float titleHeight = std::max(TITLE_LINE, title_->minimumSize().y);
    mark_->setPosition({PADDING, PADDING});
    mark_->setSize({MARK_WIDTH, TITLE_LINE});
    title_->setPosition({PADDING + MARK_WIDTH, PADDING});
    title_->setSize({titleWidth(), titleHeight});
    description_->setPosition({PADDING, PADDING + titleHeight + LINE_GAP});
    description_->setSize({textWidth(), description_->minimumSize().y});

    const float side = sideWidth();
    const float sideLeft = WIDTH - PADDING - side;
    progress_->setPosition({sideLeft, PADDING});
    progress_->setSize({side, progressHeight()});
    const float rewardTop = PADDING + progressHeight() + PROGRESS_TO_REWARD;
    // Centres the gem on the reward line: at a height of 60 it sits (60 - 44) / 2 = 8 below the
    // line's top.
    gem_->setPosition({WIDTH - PADDING - GEM_SIZE, rewardTop + (rewardHeight() - GEM_SIZE) / 2});
    reward_->setPosition({sideLeft, rewardTop});
    // Stops short of the gem, so the right-aligned number ends 12 before it.
    reward_->setSize({side - GEM_SIZE - GEM_GAP, rewardHeight()});
}

} // namespace numbleap
