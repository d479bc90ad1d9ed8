/*
 * Builds a level card and takes it from locked to playable. The constructor stacks the parts and
 * shows the level as locked; process then asks the profile store each frame until unlock removes
 * the overlay and reveals the chips and play control. Moves go through shiftPos to placeAt, while
 * presses reach the carousel and session through focus, or the history through the play handler.
 * Once unlocked, overlay_ is null, so code using it must check first.
 */
#include "screens/arcade/ModeLevel.h"

#include "platform/Canvas.h"
#include "screens/arcade/FocusControl.h"
#include "screens/arcade/LockOverlay.h"
#include "screens/arcade/ModeLook.h"
#include "screens/arcade/ModeWrapper.h"
#include "screens/arcade/SettingChip.h"
#include "screens/widgets/RoundButton.h"
#include "services/Services.h"
#include "ui/Label.h"

#include <algorithm>
#include <optional>

namespace numbleap {

namespace {

constexpr float CORNER_RADIUS = 72;
constexpr float SHADOW_DROP = 22;
constexpr Color SHADOW{0, 0, 0, 0x48};
// The face stands on a base of the mode's darker shade, like a tile.
constexpr float BASE_DEPTH = 18;
constexpr Color EDGE{255, 255, 255, 0x40};
constexpr Color MODE_NAME = WHITE;
constexpr Color LOCKED_TITLE{255, 255, 255, 0xe0};
constexpr float NAME_TOP = 56;
constexpr float NAME_HEIGHT = 80;
// The title's box starts a little above the name's end: both texts sit in the middle of theirs.
constexpr float TITLE_OVERLAP = 8;
constexpr float TITLE_HEIGHT = 210;
constexpr float CHIP_TOP = 372;
constexpr float CHIP_GAP = 30;
constexpr float TITLE_TO_CHIPS = 34;
constexpr float PLAY_SIZE = 250;
constexpr float PLAY_TOP = 568;
constexpr float CHIPS_TO_PLAY = 40;
constexpr float PLAY_BOTTOM_MARGIN = 30;

} // namespace

// settingsFor reads num and services_, so both members have to be initialised before settings_.
ModeLevel::ModeLevel(ScreenContext& context, ModeWrapper& carousel, std::int64_t levelNumber,
                     std::string lockText, CardPlace place)
    : num(levelNumber), desc(std::move(lockText)), services_(context.services), carousel_(carousel),
      settings_(settingsFor(carousel.mode())) {
    const ModeLook& look = ModeLook::of(carousel.mode());
    for (const auto& [key, value] : settings_.items()) {
        chips_.push_back(&emplace<SettingChip>(key, value, look.shade.withAlpha(0xb8)));
    }
    play_ = &emplace<RoundButton>("play", look.play);
    play_->pressed.connect(*this, [this] { _on_Play_pressed(); });
    overlay_ = &emplace<LockOverlay>(desc, look.lock);
    // The names stay readable over the cover, the title dimmed while the level is locked; the
    // settings and the play control wait under it until the level opens.
    modeName_ = &emplace<Label>(std::string(look.title), FontStyle{"medium", 52}, MODE_NAME);
    modeName_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    title_ = &emplace<Label>("Level " + std::to_string(num), FontStyle{"bold", 170}, LOCKED_TITLE);
    title_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    // Added last to lie above the overlay too, so a locked preview can still be brought into
    // focus.
    focusControl_ = &emplace<FocusControl>(CORNER_RADIUS);
    focusControl_->pressed.connect(*this, [this] { focus(); });
    // Each card starts out locked, even for a level opened long ago; the first process call then
    // unlocks it.
    showPlayable(false);
    setSize({SIDE, SIDE});
    placeAt(place);
    // At full size the control must be gone, or it would take the presses meant for the play
    // control.
    focusControl_->setVisible(place.scale < 1);
}

// The mode decides which settings appear and the level's row supplies their values. A level
// without a row gets an empty object, and so no chips.
Json ModeLevel::settingsFor(const std::string& mode) const {
    Json settings = Json::object();
    const auto row = services_.data.modeDifficultyMap.find(num);
    if (row == services_.data.modeDifficultyMap.end()) {
        return settings;
    }
    for (const auto& [key, options] : valueUnder(services_.data.modeSettings, mode).items()) {
        settings[key] = valueUnder(row->second, key);
    }
    return settings;
}

void ModeLevel::shiftPos(Vec2 newPos, float newScale) {
    // Switched at once and not after the animation, so a card coming into focus can be played
    // while it is still moving.
    focusControl_->setVisible(newScale < 1);
    // Ends the previous shift, which would otherwise keep placing the card along its old path.
    stopAnimation(shift_);
    const CardPlace to{newPos, newScale};
    // The start is read on the first step, not here, because the card may still move during the
    // delay. from keeps that first reading for the remaining steps, which is why the lambda is
    // mutable.
    shift_ = tween(SHIFT_SECONDS, Easing::QuadOut,
                   [this, to, from = std::optional<CardPlace>()](float k) mutable {
                       from = from.value_or(CardPlace{position(), scale()});
                       placeAt({interpolate(from->position, to.position, k),
                                interpolate(from->scale, to.scale, k)});
                   })
                 .delay(SHIFT_DELAY)
                 .id();
}

// A card shrunk to nothing is not drawn at all.
void ModeLevel::placeAt(const CardPlace& place) {
    setPosition(place.position);
    setScale(place.scale);
    setVisible(place.scale > 0);
}

// Levels count from 1 and carousel places from 0, so level 3 is focused as index 2. The same index
// goes into the session under the mode's key.
void ModeLevel::focus() {
    carousel_.setFocused(num - 1);
    services_.session.set(ModeWrapper::focusMemoryKey(carousel_.mode()), num - 1);
}

void ModeLevel::_on_Play_pressed() {
    // The route carries the settings shown on the card, so the level starts with what the player
    // saw.
    services_.history.assign(
        "/level", Json{{"mode", carousel_.mode()}, {"settings", settings_}, {"level", num}});
}

void ModeLevel::process(double /*dt*/) {
    // locked_ is tested first, so the store is no longer asked once the level is open.
    if (locked_ && services_.profileStore.isModeLevelUnlocked(carousel_.mode(), num)) {
        unlock();
    }
}

void ModeLevel::unlock() {
    locked_ = false;
    overlay_->discard();
    // Cleared along with the discard because layoutChildren would otherwise go on using the
    // removed overlay.
    overlay_ = nullptr;
    title_->setFontColor(WHITE);
    showPlayable(true);
}

void ModeLevel::showPlayable(bool shown) {
    for (SettingChip* chip : chips_) {
        chip->setVisible(shown);
    }
    play_->setVisible(shown);
}

// Under larger text the names take the height they need and push what lies below them down;
// the play control then gives up some of its size to stay on the card's face.
void ModeLevel::layoutChildren() {
    const float nameHeight = std::max(NAME_HEIGHT, modeName_->minimumSize().y);
    modeName_->setPosition({0, NAME_TOP});
    modeName_->setSize({SIDE, nameHeight});
    // At normal text sizes the title starts at 56 + 80 - 8 = 128 and ends at 338; adding 34 gives
    // exactly CHIP_TOP, 372. Taller names push everything below them down from there.
    const float titleTop = NAME_TOP + nameHeight - TITLE_OVERLAP;
    const float titleHeight = std::max(TITLE_HEIGHT, title_->minimumSize().y);
    title_->setPosition({0, titleTop});
    title_->setSize({SIDE, titleHeight});
    const float titleBottom = titleTop + titleHeight;
    // The gaps lie between chips, one fewer than there are chips: widths of 200 and 300 make a row
    // of 530, which is then centred.
    float rowWidth = static_cast<float>(chips_.size() - 1) * CHIP_GAP;
    float chipHeight = SettingChip::SIZE.y;
    for (const SettingChip* chip : chips_) {
        rowWidth += chip->minimumSize().x;
        // The tallest chip sets the height for the whole row, so the chips line up.
        chipHeight = std::max(chipHeight, chip->minimumSize().y);
    }
    const float chipTop = std::max(CHIP_TOP, titleBottom + TITLE_TO_CHIPS);
    float x = (SIDE - rowWidth) / 2;
    for (SettingChip* chip : chips_) {
        chip->setPosition({x, chipTop});
        chip->setSize({chip->minimumSize().x, chipHeight});
        x += chip->minimumSize().x + CHIP_GAP;
    }
    const float playTop = std::max(PLAY_TOP, chipTop + chipHeight + CHIPS_TO_PLAY);
    // On a card 900 tall with chips 200 tall, playTop is 372 + 200 + 40 = 612 and the room left is
    // 900 - 18 - 30 - 612 = 240, so the control shrinks from 250 to 240.
    const float playSize =
        std::min(PLAY_SIZE, size().y - BASE_DEPTH - PLAY_BOTTOM_MARGIN - playTop);
    play_->setPosition({(SIDE - playSize) / 2, playTop});
    play_->setSize({playSize, playSize});
    if (overlay_ != nullptr) {
        // The names are drawn above the cover, so the overlay has to know where they end to keep
        // its lock clear of them.
        overlay_->setContentTop(titleBottom);
    }
    for (Node* cover : {static_cast<Node*>(overlay_), static_cast<Node*>(focusControl_)}) {
        if (cover != nullptr) {
            cover->setPosition({0, 0});
            cover->setSize(size());
        }
    }
}

// Paints from back to front: the shadow, the full card in the darker shade, then a face 18
// shorter, which leaves the shade visible as a strip along the bottom.
void ModeLevel::draw(Canvas& canvas) {
    const ModeLook& look = ModeLook::of(carousel_.mode());
    const Rect face{0, 0, size().x, size().y};
    canvas.fillRoundedRect(face.translated({0, SHADOW_DROP}), CORNER_RADIUS, SHADOW);
    canvas.fillRoundedRect(face, CORNER_RADIUS, look.shade);
    const Rect top{0, 0, face.w, face.h - BASE_DEPTH};
    canvas.fillRoundedRect(top, CORNER_RADIUS, look.face);
    canvas.strokeRoundedRect(top, CORNER_RADIUS, 4, EDGE);
}

} // namespace numbleap
