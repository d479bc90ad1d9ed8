/*
 * Runs the level carousel of the arcade mode held in the world store. Opening the screen goes in
 * steps: read the mode's data, size the carousel, choose the focused card, work out the places for
 * that size, then create the cards. A card's place comes from its own index, focused_ and
 * dimensions_, so either of the last two must be current before a place is asked for. A change of
 * focus slides the cards, while a change of size puts them down at once.
 */
#include "screens/arcade/ModeWrapper.h"

#include "screens/arcade/ModeLevel.h"
#include "screens/arcade/ModeLook.h"
#include "screens/widgets/MenuStyle.h"
#include "services/Services.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float HEADING_TOP = Screen::HUD_HEIGHT - 10;
constexpr float HEADING_HEIGHT = 120;
constexpr float PROGRESS_HEIGHT = 64;
constexpr float HEADING_TO_CAROUSEL = 40;
constexpr float CAROUSEL_BOTTOM_MARGIN = 70;
// On a tall screen the carousel keeps the cards together and sits in the middle of the room.
constexpr float CAROUSEL_MAX_HEIGHT = 1500;
constexpr float PLATE_WIDTH = 780;
constexpr float PLATE_PADDING = 40;
constexpr float PLATE_LEAST_MARGIN = 30;

} // namespace

ModeWrapper::ModeWrapper(ScreenContext& context)
    : Screen(context), heading_(&emplace<Label>("", FontStyle{"bold", 92})),
      progress_(&emplace<Label>("", menu_style::SUBHEADING, menu_style::TEXT_SOFT)),
      carousel_(&emplace<Node>()) {
    heading_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    progress_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
}

// The mode's name leads the key, so each mode keeps a memory of its own; firstFocus reads it back.
std::string ModeWrapper::focusMemoryKey(std::string_view mode) {
    return std::string(mode) + "LevelFocused";
}

void ModeWrapper::ready() {
    Services& all = services();
    mode_ = all.worldStore.getMode();
    modeData_ = all.modeStore.getMode(mode_);
    heading_->setText(std::string(ModeLook::of(mode_).title));
    // The carousel needs its size before setPositions, which derives the places from it.
    placeCarousel();
    // No card exists yet, so this only stores the index; the cards below are then created at their
    // places for that focus.
    setFocused(firstFocus());
    setPositions();
    const std::int64_t count = wholeOf(valueUnder(modeData_, "levelCount"));
    for (std::int64_t i = 0; i < count; ++i) {
        // Cards count from 0 and levels from 1: card 0 is level 1.
        cards_.push_back(
            &carousel_->emplace<ModeLevel>(context(), *this, i + 1, lockText(i), getDimensions(i)));
    }
    showProgress();
}

// The newest unlocked level, unless the player brought another card into focus in this mode
// earlier in the run; a remembered first card counts as no memory.
std::int64_t ModeWrapper::firstFocus() {
    const std::int64_t count = wholeOf(valueUnder(modeData_, "levelCount"));
    // The profile counts unlocked levels from 1: with 5 unlocked, card 4 gets the focus. Nothing
    // unlocked gives card 0.
    std::int64_t index =
        std::max<std::int64_t>(0, services().profileStore.getModeLevelUnlocked(mode_) - 1);
    const Json remembered = services().session.get(focusMemoryKey(mode_));
    if (!remembered.is_null() && wholeOf(remembered) != 0) {
        index = wholeOf(remembered);
    }
    // Keeps a stored index within the cards there are. The inner maximum keeps the upper bound
    // from falling below 0 when the mode has no levels.
    return std::clamp<std::int64_t>(index, 0, std::max<std::int64_t>(0, count - 1));
}

// The first level shows the mode's description. A later one names the level before it: index 3,
// which is level 4, gives "Beat Level 3 to unlock."
std::string ModeWrapper::lockText(std::int64_t index) const {
    if (index == 0) {
        return valueText(valueUnder(modeData_, "description"));
    }
    std::string text = "Beat Level " + std::to_string(index);
    // The mode's "levels" entry is keyed by the level's number as text, "4" for index 3. When
    // there is one, its description joins the text as a second condition.
    const Json& special = valueUnder(valueUnder(modeData_, "levels"), std::to_string(index + 1));
    if (!special.is_null()) {
        text += " and " + valueText(valueUnder(special, "description"));
    }
    return text + " to unlock.";
}

void ModeWrapper::setFocused(std::int64_t count) {
    if (count == focused_) {
        return;
    }
    // getDimensions reads focused_, so it has to change before the cards ask for their places.
    focused_ = count;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const CardPlace& place = getDimensions(static_cast<std::int64_t>(i));
        cards_[i]->shiftPos(place.position, place.scale);
    }
}

void ModeWrapper::setPositions() {
    dimensions_ = CarouselPlaces::forSize(carousel_->size());
}

const CardPlace& ModeWrapper::getDimensions(std::int64_t count) const {
    return dimensions_.of(count, focused_);
}

float ModeWrapper::headingHeight() const {
    return std::max(HEADING_HEIGHT, heading_->minimumSize().y);
}

// Like the heading, the line keeps a least height and grows with its text, so the plate and the
// carousel can be placed from both.
float ModeWrapper::progressHeight() const {
    return std::max(PROGRESS_HEIGHT, progress_->minimumSize().y);
}

// Larger text makes the heading taller and the carousel starts lower.
void ModeWrapper::placeCarousel() {
    const float top = HEADING_TOP + headingHeight() + progressHeight() + HEADING_TO_CAROUSEL;
    const float room = size().y - top - CAROUSEL_BOTTOM_MARGIN;
    // With 1700 of room the carousel is 1500 high and starts 100 below top. With 800 it stays 880
    // high, so that a full card fits, and runs 80 past the room instead of moving up under the
    // heading.
    const float height = std::clamp(room, ModeLevel::SIDE, CAROUSEL_MAX_HEIGHT);
    carousel_->setPosition(
        {(WIDTH - ModeLevel::SIDE) / 2, top + std::max(0.0f, room - height) / 2});
    carousel_->setSize({ModeLevel::SIDE, height});
}

// A taller or shorter screen moves the places; the cards go straight to theirs.
void ModeWrapper::layoutChildren() {
    heading_->setPosition({0, HEADING_TOP});
    heading_->setSize({WIDTH, headingHeight()});
    progress_->setPosition({0, HEADING_TOP + headingHeight()});
    progress_->setSize({WIDTH, progressHeight()});
    const Vec2 before = carousel_->size();
    placeCarousel();
    // The places depend on the carousel's size alone, so a carousel that only moved needs nothing
    // more.
    if (carousel_->size() == before) {
        return;
    }
    setPositions();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // A shift still under way would go on easing towards the old place after the card was put
        // at the new one.
        cards_[i]->stopAnimations();
        cards_[i]->placeAt(getDimensions(static_cast<std::int64_t>(i)));
    }
}

// The heading sits on dark glass, so that it reads over the bright sky; the glass widens for
// larger text.
void ModeWrapper::draw(Canvas& canvas) {
    const float textWidth = std::max(heading_->minimumSize().x, progress_->minimumSize().x);
    // A text 900 wide gives a plate of 980. The plate never gets narrower than 780 or wider than
    // 1020, which leaves 30 free at each side.
    const float plateWidth =
        std::clamp(textWidth + 2 * PLATE_PADDING, PLATE_WIDTH, WIDTH - 2 * PLATE_LEAST_MARGIN);
    menu_style::glass().draw(canvas, {(WIDTH - plateWidth) / 2, HEADING_TOP + 8, plateWidth,
                                      headingHeight() + progressHeight() + 8});
}

void ModeWrapper::process(double /*dt*/) {
    // The text is made afresh on every frame, so a level that opens while the screen is up is
    // counted at once.
    showProgress();
}

void ModeWrapper::showProgress() {
    // The data is null until ready has loaded it.
    if (modeData_.is_null()) {
        return;
    }
    const std::int64_t count = wholeOf(valueUnder(modeData_, "levelCount"));
    // The profile's number is capped at the levels the mode has, so the line cannot read "21 /
    // 20".
    const std::int64_t unlocked =
        std::min(count, services().profileStore.getModeLevelUnlocked(mode_));
    progress_->setText(std::to_string(unlocked) + " / " + std::to_string(count) +
                       " levels unlocked");
}

} // namespace numbleap
