/*
 * Lists the profiles that can be switched to as cards in a scroller, above a Back and a New
 * Profile button. The constructor builds the cards from the profile store, and layoutChildren()
 * gives them one common height and places them in rows of three. A card press runs through
 * _on_ProfileInfo_select() to setProfile(), which switches the profile and goes to "/", and then
 * queues a toast.
 */
#include "screens/profiles/SelectProfileScreen.h"

#include "screens/profiles/ProfileInfo.h"
#include "screens/widgets/HeadingPanel.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/RowsOfThree.h"
#include "screens/widgets/Scroller.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"

#include <algorithm>
#include <vector>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float CARD_GAP = 32;
constexpr Vec2 BUTTON_SIZE{440, 130};
constexpr float BUTTON_GAP = 40;
constexpr float HEADING_TO_CARDS = 50;

} // namespace

SelectProfileScreen::SelectProfileScreen(ScreenContext& context) : Screen(context) {
    Services& all = services();
    const Json& profiles = all.profileStore.getProfiles();
    const std::size_t current = all.profileStore.currentIndex();

    heading_ = &emplace<HeadingPanel>("Profiles", "Who is playing?");

    // A card for every profile but the one playing.
    std::vector<std::int64_t> others;
    // These are positions in the full profile list, not among the cards. With four profiles and
    // number 1 playing, the cards carry 0, 2 and 3, and the gap must stay, because setProfile()
    // expects the full list's index.
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        if (i != current) {
            others.push_back(static_cast<std::int64_t>(i));
        }
    }
    cards_ = &emplace<Scroller>();
    for (const std::int64_t index : others) {
        auto& card = cards_->content().emplace<ProfileInfo>(
            index, profiles[static_cast<std::size_t>(index)]);
        profileCards_.push_back(&card);
        card.select.connect(*this, [this](std::int64_t idx) { _on_ProfileInfo_select(idx); });
        // Cards are disabled while the list scrolls, so that dragging across one does not also
        // pick it.
        cards_->scrollEvent.connect(card, [&card](bool scrolling) { card.setDisabled(scrolling); });
    }
    if (others.empty()) {
        // Exists only when there are no cards; layoutChildren() uses the null pointer to tell the
        // cases apart.
        noOthers_ = &emplace<Label>("No other profiles yet.\nAdd one with New Profile!",
                                    menu_style::SUBHEADING, menu_style::TEXT_SOFT);
        noOthers_->setWrapping(true);
        noOthers_->setAlign(TextAlign::Centre, VerticalAlign::Top);
    }

    newProfileButton_ = &emplace<ThemedButton>(all.data, "New Profile", true);
    newProfileButton_->setSize(BUTTON_SIZE);
    newProfileButton_->pressed.connect(*this, [this] { new_profile(); });
    backButton_ = &emplace<ThemedButton>(all.data, "Back");
    backButton_->setSize(BUTTON_SIZE);
    backButton_->pressed.connect(*this, [this] { back(); });
}

void SelectProfileScreen::layoutChildren() {
    const float height = size().y;
    const float buttonsTop = height - menu_style::BOTTOM_MARGIN - BUTTON_SIZE.y;
    // Centres the two buttons as a pair: (1080 - 880 - 40) / 2 = 80, so Back starts at 80 and New
    // Profile at 560.
    const float pairLeft = (WIDTH - 2 * BUTTON_SIZE.x - BUTTON_GAP) / 2;
    backButton_->setPosition({pairLeft, buttonsTop});
    newProfileButton_->setPosition({pairLeft + BUTTON_SIZE.x + BUTTON_GAP, buttonsTop});

    const float cardsTop = heading_->bottom() + HEADING_TO_CARDS;
    // Larger text makes the cards taller; every card takes the tallest one's height.
    float cardHeight = ProfileInfo::HEIGHT;
    for (const ProfileInfo* card : profileCards_) {
        cardHeight = std::max(cardHeight, card->minimumSize().y);
    }
    // The corners depend on the common height, so the cards have to be measured first. Slots
    // follow the order of profileCards_ and have nothing to do with profile indexes.
    const std::vector<Vec2> corners =
        rowsOfThree(profileCards_.size(), {ProfileInfo::WIDTH, cardHeight}, CARD_GAP, WIDTH);
    for (std::size_t slot = 0; slot < profileCards_.size(); ++slot) {
        profileCards_[slot]->setPosition(corners[slot]);
        profileCards_[slot]->setSize({ProfileInfo::WIDTH, cardHeight});
    }
    cards_->setPosition({0, cardsTop});
    // The list ends one gap above the buttons. The clamp keeps its height from going negative when
    // the heading leaves no room.
    cards_->setSize({WIDTH, std::max(0.0f, buttonsTop - BUTTON_GAP - cardsTop)});
    if (noOthers_ != nullptr) {
        noOthers_->setPosition({90, cardsTop + 120});
        noOthers_->setSize({WIDTH - 180, 200});
    }
}

void SelectProfileScreen::_on_ProfileInfo_select(std::int64_t idx) {
    setProfile(idx);
    services().global.queueToast(Json{{"title", "Success!"},
                                      {"desc", "Your selected profile has been updated"},
                                      {"pos", Json::array({0, 100})}});
}

void SelectProfileScreen::setProfile(std::int64_t idx) {
    Services& all = services();
    // The switch comes before the route change, so the screen that opens next already finds the
    // new profile current.
    all.global.setCurrentProfile(idx);
    all.history.assign("/");
}

void SelectProfileScreen::new_profile() {
    services().history.assign("/createProfile");
}

void SelectProfileScreen::back() {
    services().history.back();
}

} // namespace numbleap
