#include "screens/journey/LevelButton.h"

#include "platform/Canvas.h"
#include "screens/journey/WorldPalette.h"
#include "screens/widgets/Scroller.h"
#include "services/Services.h"
#include "ui/ColorText.h"

#include <string>

namespace numbleap {

namespace {

// Round at any size.
constexpr float ROUND = 200;
constexpr float RING = 8;
constexpr float SHADOW_DROP = 10;
const FontStyle NUMBER_FONT{"bold", 64};
const FontStyle NEXT_FONT{"bold", 80};

ButtonStyles levelStyles(const WorldPalette& colours) {
    const BoxStyle locked{colours.locked, ROUND, RING / 2, colours.roadRim, colours.lockedText};
    return {
        .normal = {colours.completed, ROUND, RING, WHITE, WHITE},
        .hover = {colours.completed, ROUND, RING, colours.walked, WHITE},
        .pressed = {colours.completedPressed, ROUND, RING, colours.walked, WHITE},
        .disabled = locked,
    };
}

// The next level's own look: "#fa6", and "#f95" under the pointer and while held.
ButtonStyles nextStyles() {
    const Color normal = colorFromText("#fa6");
    const Color pressed = colorFromText("#f95");
    return {
        .normal = {normal, ROUND, RING, WHITE, WHITE},
        .hover = {pressed, ROUND, RING, WHITE, WHITE},
        .pressed = {pressed, ROUND, RING * 1.5f, WHITE, WHITE},
        .disabled = {normal, ROUND, RING, WHITE, WHITE},
    };
}

} // namespace

LevelButton::LevelButton(ScreenContext& context, std::int64_t levelNum, const WorldPalette& colours,
                         Scroller& list)
    : Button(std::to_string(levelNum + 1), NUMBER_FONT, levelStyles(colours)), context_(context),
      levelNum_(levelNum), shadow_(colours.roadRim) {
    const std::int64_t unlocked = context.services.profileStore.getLevelUnlocked();
    isNext_ = levelNum == unlocked;
    setDisabled(levelNum > unlocked);
    if (isNext_) {
        setStyles(nextStyles());
        setFont(NEXT_FONT);
    }
    const float side = isNext_ ? NEXT_SIZE : SIZE;
    setSize({side, side});
    setMinimumSize({side, side});
    setPadding({0, 0});
    list.scrollEvent.connect(*this, [this](bool scrolling) { toggleEnabled(scrolling); });
    pressed.connect(*this, [this] { _on_Button_pressed(); });
}

void LevelButton::toggleEnabled(bool scrolling) {
    enabled_ = !scrolling;
    if (scrolling) {
        cancelPress();
    }
}

void LevelButton::_on_Button_pressed() {
    if (enabled_) {
        context_.services.history.assign("/level", Json{{"level", levelNum_}, {"mode", "journey"}});
    }
}

void LevelButton::draw(Canvas& canvas) {
    const float radius = size().x / 2;
    canvas.fillCircle({radius, radius + SHADOW_DROP}, radius, shadow_);
    Button::draw(canvas);
}

} // namespace numbleap
