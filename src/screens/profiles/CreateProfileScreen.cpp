/*
 * Builds one strip two screen widths wide, with the picture grid on its left half and the
 * difficulty list on its right, and moves that strip sideways to change step. A tile press reaches
 * selectAvatar(), which records the name in state_ and slides the strip left; a difficulty press
 * reaches selectDifficulty(), which hands state_ to the profile store and goes to "/". The
 * constructor fixes isEdit_, which decides both the store call and whether a Cancel button exists.
 * slide_ and fade_ hold the latest animations, so a quick change of step replaces them instead of
 * competing with them.
 */
#include "screens/profiles/CreateProfileScreen.h"

#include "platform/Date.h"
#include "progression/ProfileStore.h"
#include "screens/profiles/DifficultyChoice.h"
#include "screens/profiles/ProfilePic.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/HeadingPanel.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/RowsOfThree.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"

#include <algorithm>
#include <string_view>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float TILE_SIDE = 300;
constexpr float TILE_GAP = 32;
constexpr Vec2 CHOICE_SIZE{920, 190};
constexpr float CHOICE_GAP = 16;
constexpr Vec2 STEP_BACK_SIZE{340, 120};
constexpr Vec2 CANCEL_SIZE{420, 130};

// Has to add up to what buildDifficultyPanel() lays out: the choices with a gap between them, a
// double gap, then the step-back button. With five offers that is 5 * 190 + 4 * 16 + 2 * 16 + 120
// = 1166.
float difficultyPanelHeight() {
    const auto count = static_cast<float>(DifficultyChoice::offers().size());
    return count * CHOICE_SIZE.y + (count - 1) * CHOICE_GAP + 2 * CHOICE_GAP + STEP_BACK_SIZE.y;
}

float picturesHeight() {
    return rowsOfThreeHeight(CreateProfileScreen::pictures.size(), {TILE_SIDE, TILE_SIDE},
                             TILE_GAP);
}

// The taller step sets the height of both panels, so the strip can keep its vertical position
// while it slides.
float lowerPartHeight() {
    return std::max(picturesHeight(), difficultyPanelHeight());
}

bool usedByAnyProfile(const Json& profiles, std::string_view imageName) {
    return std::any_of(profiles.begin(), profiles.end(), [imageName](const Json& profile) {
        return valueText(profile.value("avatar", Json(""))) == imageName;
    });
}

} // namespace

CreateProfileScreen::CreateProfileScreen(ScreenContext& context) : Screen(context) {
    Services& all = services();
    const Date today = Date::today();
    // The creation date is taken when the screen opens, not when the profile is saved.
    state_ =
        Json{{"avatar", ""},
             {"created", all.functions.getDateString(Json{
                             {"year", today.year}, {"month", today.month}, {"day", today.day}})},
             {"difficulty", ""}};
    isEdit_ = !ProfileStore::isComplete(all.profileStore.getCurrentProfile());

    // The difficulty step waits beside the screen; on a window wider than the game, presses
    // beside the game must not reach it.
    setClipsChildren(true);

    heading_ = &emplace<HeadingPanel>(isEdit_ ? "Welcome to Numbleap!" : "New Profile",
                                      "Select a Profile Picture");
    instruction_ = &heading_->line();
    instruction_->setFontColor(WHITE);

    lowerPart_ = &emplace<Node>();
    lowerPart_->setSize({2 * WIDTH, lowerPartHeight()});
    auto& picturePanel = lowerPart_->emplace<Node>();
    picturePanel.setSize({WIDTH, lowerPartHeight()});
    buildPicturePanel(picturePanel);
    auto& difficultyPanel = lowerPart_->emplace<Node>();
    // One screen width to the right, which matches SLIDE_DISTANCE: with the strip at x = -1080
    // this panel sits exactly at the left edge of the screen.
    difficultyPanel.setPosition({WIDTH, 0});
    difficultyPanel.setSize({WIDTH, lowerPartHeight()});
    buildDifficultyPanel(difficultyPanel);

    // A player completing the current profile may not leave before it is complete.
    if (!isEdit_) {
        cancelButton_ = &emplace<ThemedButton>(all.data, "Cancel");
        cancelButton_->setSize(CANCEL_SIZE);
        cancelButton_->pressed.connect(*this, [this] { cancel(); });
    }
}

void CreateProfileScreen::buildPicturePanel(Node& panel) {
    const Json& profiles = services().profileStore.getProfiles();
    const std::vector<Vec2> corners =
        rowsOfThree(pictures.size(), {TILE_SIDE, TILE_SIDE}, TILE_GAP, WIDTH);
    // The grid is shorter than the difficulty list beside it: it keeps to the middle.
    const float top = (panel.size().y - picturesHeight()) / 2;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string name(pictures[i]);
        // Whether a picture is taken is decided once, while the grid is built.
        auto& tile = panel.emplace<ProfilePic>(name, !usedByAnyProfile(profiles, name), TILE_SIDE);
        tile.setPosition(corners[i] + Vec2{0, top});
        tile.select.connect(*this, [this](const std::string& picked) { selectAvatar(picked); });
    }
}

void CreateProfileScreen::buildDifficultyPanel(Node& panel) {
    const float left = (WIDTH - CHOICE_SIZE.x) / 2;
    float y = 0;
    for (const DifficultyChoice::Offer& offer : DifficultyChoice::offers()) {
        auto& choice = panel.emplace<DifficultyChoice>(offer, CHOICE_SIZE);
        choice.setPosition({left, y});
        choice.select.connect(*this, [this](const std::string& diff) { selectDifficulty(diff); });
        y += CHOICE_SIZE.y + CHOICE_GAP;
    }
    // After the loop, y already includes the gap below the last choice, and the second gap sets
    // this button apart: 5 * 206 + 16 = 1046, and its height of 120 ends the panel at 1166.
    auto& stepBack = panel.emplace<ButtonWrapper>("Back", "arrow-left");
    stepBack.setPosition({left, y + CHOICE_GAP});
    stepBack.setSize(STEP_BACK_SIZE);
    stepBack.pressed.connect(*this, [this] { back(); });
}

void CreateProfileScreen::layoutChildren() {
    const float height = size().y;
    const float top = heading_->bottom() + 40;
    // Without a Cancel button, its height and the 40 above it go to the strip.
    const float bottom = height - menu_style::BOTTOM_MARGIN - (isEdit_ ? 0 : CANCEL_SIZE.y + 40);
    // Clamped at zero, so a strip taller than the room starts at top instead of moving up into the
    // heading.
    const float spare = std::max(0.0f, bottom - top - lowerPart_->size().y);
    // x belongs to slideTo(). Keeping it means that a new layout during the difficulty step does
    // not bring the pictures back.
    lowerPart_->setPosition({lowerPart_->position().x, top + spare / 2});
    if (cancelButton_ != nullptr) {
        cancelButton_->setPosition(
            {(WIDTH - CANCEL_SIZE.x) / 2, height - menu_style::BOTTOM_MARGIN - CANCEL_SIZE.y});
    }
}

void CreateProfileScreen::selectAvatar(const std::string& imageName) {
    state_["avatar"] = imageName;
    slideTo(-SLIDE_DISTANCE);
    changeInstruction("Select a Difficulty");
}

void CreateProfileScreen::back() {
    slideTo(0);
    changeInstruction("Select a Profile Picture");
}

void CreateProfileScreen::selectDifficulty(const std::string& diff) {
    state_["difficulty"] = diff;
    Services& all = services();
    // By now state_ holds both choices, since the difficulty list is reached through
    // selectAvatar(). The store call comes before the route change, so the next screen finds the
    // profile saved.
    if (isEdit_) {
        all.profileStore.updateProfile(state_);
    } else {
        all.profileStore.newProfile(state_);
    }
    all.history.assign("/");
}

void CreateProfileScreen::cancel() {
    services().history.back();
}

// Stops the previous slide first, because two tweens would both write the position. The new one
// starts from wherever the strip is, so pressing Back halfway through a slide reverses it without
// a jump.
void CreateProfileScreen::slideTo(float x) {
    lowerPart_->stopAnimation(slide_);
    const Vec2 from = lowerPart_->position();
    slide_ = lowerPart_->tweenPosition(from, {x, from.y}, SLIDE_SECONDS, Easing::CubicInOut).id();
}

// Fades the old text out, swaps it while it is invisible, then fades the new one in, 0.15 seconds
// each way. Starting from the label's present colour lets a change during a fade carry on from
// that opacity.
void CreateProfileScreen::changeInstruction(std::string text) {
    instruction_->stopAnimation(fade_);
    const Color shown = WHITE;
    Label& label = *instruction_;
    fade_ = label
                .tweenValue(label.fontColor(), shown.withAlpha(0), FADE_SECONDS, Easing::Linear,
                            [&label](Color color) { label.setFontColor(color); })
                .onEnd([this, &label, shown, text = std::move(text)] {
                    label.setText(text);
                    // fade_ now names the second half, so that a later call stops the fade-in and
                    // not the finished fade-out.
                    fade_ = label
                                .tweenValue(label.fontColor(), shown, FADE_SECONDS, Easing::Linear,
                                            [&label](Color color) { label.setFontColor(color); })
                                .id();
                })
                .id();
}

} // namespace numbleap
