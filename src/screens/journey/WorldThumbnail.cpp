/*
 * Builds and draws one card of the worlds list. The constructor works out the completed levels and
 * the lock once, and stores them in the labels, the progress share and the visibility of the
 * icons, so a card does not follow later progress. Layout and minimum size both rest on the same
 * test of whether name and count fit on one line, which keeps the height a card asks for in step
 * with the rows it places. The card's background and progress bar are drawn directly, not as child
 * nodes.
 */
#include "screens/journey/WorldThumbnail.h"

#include "platform/Canvas.h"
#include "screens/journey/ProgressMarks.h"
#include "screens/journey/WorldPalette.h"
#include "screens/widgets/IconDisc.h"
#include "screens/widgets/TextCase.h"
#include "services/Services.h"
#include "ui/ColorText.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TextureView.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float PADDING = 18;
// 470 - 2 * 18 = 434, a square picture as wide as the card allows.
constexpr float PICTURE = WorldThumbnail::SIZE.x - 2 * PADDING;
constexpr float CORNER = 34;
constexpr float BAR_HEIGHT = 14;
constexpr float LOCK_SIZE = 150;
constexpr float DONE_SIZE = 86;
// 18 + 434 + 12 = 464, so a single text row of 70 ends at 534, above the progress bar.
constexpr float ROW_TOP = PADDING + PICTURE + 12;
constexpr float ROW_HEIGHT = 70;
constexpr float TEXT_INSET = 8;
constexpr float NAME_SHARE = 0.68f;
constexpr Color INK = progress_marks::INK;
constexpr Color BAR_TRACK{0x1c, 0x2a, 0x3c, 0x40};
constexpr Color VEIL{0x0b, 0x12, 0x20, 0x90};

} // namespace

WorldThumbnail::WorldThumbnail(ScreenContext& context, const WorldBase& world, Scroller& list)
    : ListPressable(list), context_(context), worldName_(world.name),
      overlay_(colorFromText(world.thumbnailOverlayColor)),
      progressColor_(WorldPalette::of(world.name).completed), picture_(&emplace<TextureView>()),
      name_(&emplace<Label>(capitalised(world.name), FontStyle{"bold", 52}, INK)),
      count_(&emplace<Label>("", FontStyle{"bold", 44}, INK)),
      veil_(&emplace<Panel>(BoxStyle{VEIL})),
      lock_(&emplace<IconDisc>(progress_marks::LOCK_ICON, INK)),
      done_(&emplace<IconDisc>(progress_marks::DONE_ICON, progress_marks::DONE_FILL)) {
    // Levels before the unlocked one count as completed, held between 0 and the world's total. For
    // 20 levels starting at 21, level 25 unlocked gives 4, level 10 gives -11 and so 0, and level
    // 50 gives 29 and so 20.
    const std::int64_t completed = std::max<std::int64_t>(
        0, std::min(world.numLevels, context.services.profileStore.getLevelUnlocked() -
                                         world.getFirstLevelNumber()));
    count_->setText(std::to_string(completed) + "/" + std::to_string(world.numLevels));
    // A world without levels gets 0 here, which avoids a division by zero.
    progress_ = world.numLevels > 0
                    ? static_cast<float>(completed) / static_cast<float>(world.numLevels)
                    : 0;

    picture_->setImage(world.thumbnailPath);
    picture_->setFit(TextureView::Fit::Cover);
    name_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    veil_->setPassesPointer(true);
    const bool locked = !context.services.worldStore.isWorldUnlocked(worldName_);
    veil_->setVisible(locked);
    lock_->setVisible(locked);
    lock_->setRing(8, WHITE);
    done_->setVisible(completed == world.numLevels);
    done_->setRing(6, WHITE);
    done_->setIconColor(INK);
    setSize(SIZE);
}

// The lock icon's visibility, set in the constructor, is the only record of the lock.
bool WorldThumbnail::isLocked() const {
    return lock_->visible();
}

bool WorldThumbnail::isComplete() const {
    return done_->visible();
}

// Uses the card's own copy of the name; the world passed to the constructor is not kept.
void WorldThumbnail::_on_Button_pressed() {
    context_.services.history.assign("/journey/" + worldName_);
}

// The name may take 434 * 0.68 - 8, about 287 units, and the count about 131. If either is wider,
// both rows are stacked.
bool WorldThumbnail::textsSideBySide() const {
    return name_->minimumSize().x <= PICTURE * NAME_SHARE - TEXT_INSET &&
           count_->minimumSize().x <= PICTURE * (1 - NAME_SHARE) - TEXT_INSET;
}

// Each text takes at least ROW_HEIGHT. Texts 80 and 75 high need 80 side by side, but 155 when
// stacked.
float WorldThumbnail::textsHeight() const {
    const float name = std::max(ROW_HEIGHT, name_->minimumSize().y);
    const float count = std::max(ROW_HEIGHT, count_->minimumSize().y);
    return textsSideBySide() ? std::max(name, count) : name + count;
}

// SIZE already includes one row of 70, so only the excess is added: 155 of text gives 590 + 155 -
// 70 = 675.
Vec2 WorldThumbnail::minimumSize() const {
    return atLeastCustomMinimum({SIZE.x, SIZE.y + textsHeight() - ROW_HEIGHT});
}

void WorldThumbnail::layoutChildren() {
    picture_->setPosition({PADDING, PADDING});
    picture_->setSize({PICTURE, PICTURE});
    veil_->setPosition(picture_->position());
    veil_->setSize(picture_->size());
    lock_->setSize({LOCK_SIZE, LOCK_SIZE});
    lock_->setPosition({PADDING + (PICTURE - LOCK_SIZE) / 2, PADDING + (PICTURE - LOCK_SIZE) / 2});
    done_->setSize({DONE_SIZE, DONE_SIZE});
    done_->setPosition({PADDING + PICTURE - DONE_SIZE - 16, PADDING + 16});
    // Under larger text the count goes under the name when they no longer fit side by side.
    if (textsSideBySide()) {
        const float height = textsHeight();
        name_->setPosition({PADDING + TEXT_INSET, ROW_TOP});
        name_->setSize({PICTURE * NAME_SHARE, height});
        count_->setPosition({PADDING + PICTURE * NAME_SHARE, ROW_TOP});
        count_->setSize({PICTURE * (1 - NAME_SHARE) - TEXT_INSET, height});
        count_->setAlign(TextAlign::Right, VerticalAlign::Centre);
    } else {
        // The same height that textsHeight() counts for the name, so the stacked rows fill exactly
        // the room that minimumSize() asked for.
        const float nameHeight = std::max(ROW_HEIGHT, name_->minimumSize().y);
        name_->setPosition({PADDING + TEXT_INSET, ROW_TOP});
        name_->setSize({PICTURE - 2 * TEXT_INSET, nameHeight});
        count_->setPosition({PADDING + TEXT_INSET, ROW_TOP + nameHeight});
        count_->setSize({PICTURE - 2 * TEXT_INSET, std::max(ROW_HEIGHT, count_->minimumSize().y)});
        count_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    }
}

void WorldThumbnail::draw(Canvas& canvas) {
    const Rect card{0, 0, size().x, size().y};
    canvas.fillRoundedRect(card, CORNER, overlay_);
    if (state() == ControlState::Pressed) {
        canvas.strokeRoundedRect(card, CORNER, 6, WHITE);
    }
    // Measured from the bottom edge, so the bar moves down with a taller card: at a height of 590
    // its top is at 552.
    const Rect track{PADDING + 8, size().y - PADDING - BAR_HEIGHT - 6, PICTURE - 16, BAR_HEIGHT};
    canvas.fillRoundedRect(track, BAR_HEIGHT / 2, BAR_TRACK);
    if (progress_ > 0) {
        // At least as wide as the bar is high, so that its ends stay round: 1 level of 100 would
        // be only 4.18 of 418 units, and is drawn as 14.
        canvas.fillRoundedRect(
            {track.x, track.y, std::max(BAR_HEIGHT, track.w * progress_), track.h}, BAR_HEIGHT / 2,
            progressColor_);
    }
}

} // namespace numbleap
