#include "screens/store/StoreScreen.h"

#include "screens/store/StoreItemCard.h"
#include "screens/store/StorePopup.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float CARD_GAP = 40;
constexpr float PLATE_MARGIN = 50;
constexpr Vec2 BUTTON_SIZE{640, 140};

} // namespace

StoreScreen::StoreScreen(ScreenContext& context)
    : Screen(context), headingPlate_(&emplace<Panel>(menu_style::glass())),
      heading_(&emplace<Label>("Hint Shop", FontStyle{"bold", 100})),
      line_(&emplace<Label>("A helping hand for your gems", menu_style::SUBHEADING,
                            menu_style::TEXT_SOFT)) {
    heading_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    line_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    for (const auto& [name, item] : services().data.buyables.items()) {
        auto& card = emplace<StoreItemCard>(context, name);
        card.pressed.connect(*this, [this, key = name] { showPopup(key); });
        cards_.push_back(&card);
    }
    backButton_ = &emplace<ThemedButton>(services().data, "Back");
    backButton_->pressed.connect(*this, [this] { back(); });
    popup_ = &emplace<StorePopup>(context);
}

void StoreScreen::enterTree() {
    Screen::enterTree();
    services().profileStore.Profile_gemsChanged.connect(
        *this, [this](std::int64_t /*prevGems*/, std::int64_t /*nextGems*/) { refreshCards(); });
    refreshCards();
}

void StoreScreen::refreshCards() {
    for (StoreItemCard* card : cards_) {
        card->refresh();
    }
}

void StoreScreen::showPopup(const std::string& item) {
    const Json& cost = valueUnder(valueUnder(services().data.buyables, item), "cost");
    if (cost.is_null() || wholeOf(cost) > services().profileStore.getGemsOwned()) {
        return;
    }
    popup_->showPopup(item);
}

void StoreScreen::back() {
    services().history.back();
}

void StoreScreen::layoutChildren() {
    const float height = size().y;
    const float top = HUD_HEIGHT + 60;
    headingPlate_->setPosition({PLATE_MARGIN, top});
    headingPlate_->setSize({WIDTH - 2 * PLATE_MARGIN, 220});
    heading_->setPosition({0, top});
    heading_->setSize({WIDTH, 130});
    line_->setPosition({0, top + 130});
    line_->setSize({WIDTH, 70});
    float y = top + 260;
    for (StoreItemCard* card : cards_) {
        card->setPosition({(WIDTH - StoreItemCard::SIZE.x) / 2, y});
        y += StoreItemCard::SIZE.y + CARD_GAP;
    }
    backButton_->setSize(BUTTON_SIZE);
    backButton_->setPosition(
        {(WIDTH - BUTTON_SIZE.x) / 2,
         std::max(y + 40, height - menu_style::BOTTOM_MARGIN - BUTTON_SIZE.y)});
}

} // namespace numbleap
