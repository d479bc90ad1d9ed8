/*
 * Draws a journey level's round button in one of two ways: from a picture made beforehand while it
 * is at rest, or piece by piece in other states and whenever the picture does not fit the canvas.
 * The constructor settles from the profile whether the level is completed, next or locked, which
 * fixes the styles, size and badge. The number and the badge's icon are child nodes, so they are
 * hidden whenever the picture, which already holds them, is shown.
 */
#include "screens/journey/LevelButton.h"

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "screens/journey/ProgressMarks.h"
#include "screens/journey/WorldPalette.h"
#include "services/Services.h"
#include "ui/ColorText.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/SceneTree.h"

namespace numbleap {

namespace {

// Round at any size.
constexpr float ROUND = 200;
constexpr float RING = 8;
constexpr float SHADOW_DROP = 10;
const FontStyle NUMBER_FONT{"bold", 62};
const FontStyle NEXT_FONT{"bold", 80};
// The badge of a completed or locked level, in the top right corner of the button's square.
constexpr float BADGE_RADIUS = 25;
constexpr int BADGE_ICON_SIZE = 28;

// White numbers throughout: a text drawn in its own colour needs no tinted copy. Rings only where
// they say something: on the next level, and under the pointer.
ButtonStyles levelStyles(const WorldPalette& colours) {
    // Completed levels use the first three styles and locked ones the last, so one set serves
    // both.
    return {
        .normal = {colours.completed, ROUND, 0, TRANSPARENT, WHITE},
        .hover = {colours.completed, ROUND, RING, colours.walked, WHITE},
        .pressed = {colours.completedPressed, ROUND, RING, colours.walked, WHITE},
        .disabled = {colours.locked, ROUND, 0, TRANSPARENT, WHITE},
    };
}

// The next level's own look: "#fa6", and "#f95" under the pointer and while held.
ButtonStyles nextStyles() {
    const Color normal = colorFromText("#fa6");
    const Color pressed = colorFromText("#f95");
    // White would not read on the light orange.
    constexpr Color NUMBER{0x4a, 0x22, 0x00, 255};
    return {
        .normal = {normal, ROUND, RING, WHITE, NUMBER},
        .hover = {pressed, ROUND, RING, WHITE, NUMBER},
        .pressed = {pressed, ROUND, RING * 1.5f, WHITE, NUMBER},
        .disabled = {normal, ROUND, RING, WHITE, NUMBER},
    };
}

} // namespace

LevelButton::LevelButton(ScreenContext& context, std::int64_t levelNum, const WorldPalette& colours,
                         Scroller& list)
    : ListPressable(list), context_(context), levelNum_(levelNum), styles_(levelStyles(colours)),
      shadow_(colours.roadRim),
      number_(&emplace<Label>(std::to_string(levelNum + 1), NUMBER_FONT, WHITE)) {
    // Levels count from 0 here and the label adds 1. With 4 unlocked, levels 0 to 3 are completed,
    // 4 is next and 5 onwards are disabled.
    const std::int64_t unlocked = context.services.profileStore.getLevelUnlocked();
    isNext_ = levelNum == unlocked;
    setDisabled(levelNum > unlocked);
    if (isNext_) {
        styles_ = nextStyles();
        number_->setFont(NEXT_FONT);
    }
    number_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    if (!isNext_) {
        // Relies on setDisabled above: a level that is not next is either locked or completed.
        const bool locked = disabled();
        badgeFill_ = locked ? progress_marks::INK : progress_marks::DONE_FILL;
        badge_ = &emplace<IconLabel>(locked ? progress_marks::LOCK_ICON : progress_marks::DONE_ICON,
                                     BADGE_ICON_SIZE, locked ? WHITE : progress_marks::INK);
        badge_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    }
    const float side = isNext_ ? NEXT_SIZE : SIZE;
    setSize({side, side});
}

const std::string& LevelButton::text() const {
    return number_->text();
}

void LevelButton::_on_Button_pressed() {
    // The route carries the level counted from 0, one less than the number on the button.
    context_.services.history.assign("/level", Json{{"level", levelNum_}, {"mode", "journey"}});
}

// Defined here, where Picture is a complete type; the header only declares it, and the unique_ptr
// needs the whole type to delete it.
LevelButton::~LevelButton() = default;

void LevelButton::layoutChildren() {
    number_->setPosition({0, 0});
    number_->setSize(size());
    if (badge_) {
        badge_->setPosition(badgeCentre() - Vec2{BADGE_RADIUS, BADGE_RADIUS});
        badge_->setSize({2 * BADGE_RADIUS, 2 * BADGE_RADIUS});
    }
}

// The badge touches the top and right edges of the square: on a button of 140 its centre is at
// 115, 25.
Vec2 LevelButton::badgeCentre() const {
    return {size().x - BADGE_RADIUS, BADGE_RADIUS};
}

LevelButton::PictureKey LevelButton::keyFor(Canvas& canvas) {
    // A picture is made for one canvas scale and one text size; a change of either makes it stale.
    return {canvas.scale(), canvas.fonts().textScale()};
}

// Leaves out hover and press, so a picture made while the pointer is on the button still shows it
// at rest.
const BoxStyle& LevelButton::restingStyle() const {
    return styles_.forState(disabled() ? ControlState::Disabled : ControlState::Normal);
}

Vec2 LevelButton::drawnSize() const {
    // The shadow reaches 10 below the discs, so an open button of 140 needs a picture 150 high. A
    // disabled one casts no shadow.
    return {size().x, size().y + (disabled() ? 0 : SHADOW_DROP)};
}

void LevelButton::preparePicture(Canvas& canvas) {
    if (picture_ && pictureKey_ == keyFor(canvas)) {
        return;
    }
    const bool childrenShown = number_->visible();
    // An earlier draw may have hidden the children, and the picture needs them; their former state
    // comes back at the end.
    setChildrenVisible(true);
    // The label is created white, so the next level's dark number has to be set before the picture
    // is made.
    number_->setFontColor(restingStyle().fontColor);
    picture_ = canvas.makePicture(drawnSize(), [this](Canvas& picture) {
        drawDiscs(picture, restingStyle());
        SceneTree::drawNode(*number_, picture);
        if (badge_) {
            SceneTree::drawNode(*badge_, picture);
        }
    });
    pictureKey_ = keyFor(canvas);
    setChildrenVisible(childrenShown);
}

// With a missing or stale picture, the button draws its pieces itself until preparePicture makes a
// new one.
bool LevelButton::showsPicture(Canvas& canvas) const {
    const ControlState shown = state();
    return picture_ && pictureKey_ == keyFor(canvas) &&
           (shown == ControlState::Normal || shown == ControlState::Disabled);
}

void LevelButton::draw(Canvas& canvas) {
    // Most of a long world's buttons lie outside the screen: they and their numbers are skipped.
    const Rect area{0, 0, size().x, size().y + SHADOW_DROP};
    const bool shown = !canvas.clip().intersection(area.translated(globalPosition())).empty();
    const bool pictured = showsPicture(canvas);
    // Set before either return: off screen the children have nothing to show, and over the picture
    // they would be drawn twice.
    setChildrenVisible(shown && !pictured);
    if (!shown) {
        return;
    }
    if (pictured) {
        canvas.drawPicture(*picture_, {0, 0});
        return;
    }
    const BoxStyle& style = styles_.forState(state());
    number_->setFontColor(style.fontColor);
    drawDiscs(canvas, style);
}

void LevelButton::drawDiscs(Canvas& canvas, const BoxStyle& style) const {
    const float radius = size().x / 2;
    const Vec2 centre{radius, radius};
    if (!disabled()) {
        canvas.fillCircle(centre + Vec2{0, SHADOW_DROP}, radius, shadow_);
    }
    if (style.borderWidth > 0) {
        // The ring is a full disc that the smaller fill then covers: with radius 95 and a ring of
        // 8, the fill has radius 87. The fill must therefore come second.
        canvas.fillCircle(centre, radius, style.border);
    }
    canvas.fillCircle(centre, radius - style.borderWidth, style.fill);
    if (badge_) {
        // Drawn last, so that the badge lies over the edge of the button.
        canvas.fillCircle(badgeCentre(), BADGE_RADIUS, badgeFill_);
    }
}

void LevelButton::setChildrenVisible(bool visible) {
    number_->setVisible(visible);
    if (badge_) {
        badge_->setVisible(visible);
    }
}

} // namespace numbleap
