/*
 * Fills a scrolling shelf with a heading, one card per entry of the buyables table and a Back
 * button. A gem change refreshes all the cards through refreshCards. A chosen card calls
 * showPopup, which checks the price against the gems before it opens the one shared pop-up.
 * layoutChildren stacks the shelf from top to bottom and ends by setting the content's height from
 * what it placed.
 */
#include "screens/store/StoreScreen.h"

#include "screens/store/StoreItemCard.h"
#include "screens/store/StorePopup.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/Scroller.h"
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
constexpr float HEADING_HEIGHT = 130;
constexpr float LINE_HEIGHT = 70;
constexpr float PLATE_BOTTOM = 20;
constexpr float PLATE_TO_CARDS = 40;
constexpr Vec2 BUTTON_SIZE{640, 140};

} // namespace

StoreScreen::StoreScreen(ScreenContext& context)
    : Screen(context), shelf_(&emplace<Scroller>()),
      headingPlate_(&shelf_->content().emplace<Panel>(menu_style::glass())),
      heading_(&shelf_->content().emplace<Label>("Hint Shop", FontStyle{"bold", 100})),
      line_(&shelf_->content().emplace<Label>("A helping hand for your gems",
                                              menu_style::SUBHEADING, menu_style::TEXT_SOFT)) {
    heading_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    line_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    line_->setWrapping(true);
    for (const auto& [name, item] : services().data.buyables.items()) {
        auto& card = shelf_->content().emplace<StoreItemCard>(context, name, *shelf_);
        // The key is copied into the handler, which runs long after this loop has ended.
        card.chosen.connect(*this, [this, key = name] { showPopup(key); });
        cards_.push_back(&card);
    }
    backButton_ = &shelf_->content().emplace<ThemedButton>(services().data, "Back");
    backButton_->pressed.connect(*this, [this] { back(); });
    // A child of the screen and not of the shelf's content, so it does not scroll with the cards.
    popup_ = &emplace<StorePopup>(context);
}

void StoreScreen::enterTree() {
    Screen::enterTree();
    services().profileStore.Profile_gemsChanged.connect(
        *this, [this](std::int64_t /*prevGems*/, std::int64_t /*nextGems*/) { refreshCards(); });
    // The cards need a first reading, as the signal reports changes alone.
    refreshCards();
}

void StoreScreen::refreshCards() {
    for (StoreItemCard* card : cards_) {
        card->refresh();
    }
}

void StoreScreen::showPopup(const std::string& item) {
    const Json& cost = valueUnder(valueUnder(services().data.buyables, item), "cost");
    // A missing cost means the name is no item on sale. Gems equal to the cost are enough to open
    // the pop-up.
    if (cost.is_null() || wholeOf(cost) > services().profileStore.getGemsOwned()) {
        return;
    }
    popup_->showPopup(item);
}

void StoreScreen::back() {
    services().history.back();
}

void StoreScreen::layoutChildren() {
    shelf_->setPosition({0, HUD_HEIGHT});
    shelf_->setSize({WIDTH, std::max(0.0f, size().y - HUD_HEIGHT)});
    const float height = shelf_->size().y;
    const float top = 60;
    // Larger text makes the heading's glass and the cards taller, and wraps the line.
    const float plateWidth = WIDTH - 2 * PLATE_MARGIN;
    // The width comes first: the line wraps, so the height it asks for below depends on it.
    line_->setSize({plateWidth, line_->size().y});
    const float headingHeight = std::max(HEADING_HEIGHT, heading_->minimumSize().y);
    const float lineHeight = std::max(LINE_HEIGHT, line_->minimumSize().y);
    headingPlate_->setPosition({PLATE_MARGIN, top});
    headingPlate_->setSize({plateWidth, headingHeight + lineHeight + PLATE_BOTTOM});
    heading_->setPosition({0, top});
    heading_->setSize({WIDTH, headingHeight});
    line_->setPosition({PLATE_MARGIN, top + headingHeight});
    line_->setSize({plateWidth, lineHeight});
    // With the least heights the first card starts at 60 + 130 + 70 + 20 + 40 = 320.
    float y = top + headingHeight + lineHeight + PLATE_BOTTOM + PLATE_TO_CARDS;
    for (StoreItemCard* card : cards_) {
        card->setPosition({(WIDTH - StoreItemCard::SIZE.x) / 2, y});
        card->setSize(card->minimumSize());
        y += card->size().y + CARD_GAP;
    }
    backButton_->setSize(BUTTON_SIZE);
    // The button sits at the bottom of the shelf's view, or below the cards when they reach
    // further. Three cards of 250 leave y at 320 + 3 * 290 = 1190, so the button starts no higher
    // than 1230.
    const float backTop = std::max(y + 40, height - menu_style::BOTTOM_MARGIN - BUTTON_SIZE.y);
    backButton_->setPosition({(WIDTH - BUTTON_SIZE.x) / 2, backTop});
    // When the button sits at the bottom of the view, this comes to exactly the shelf's height;
    // otherwise it is larger and the content scrolls.
    shelf_->content().setSize({WIDTH, backTop + BUTTON_SIZE.y + menu_style::BOTTOM_MARGIN});
}

} // namespace numbleap
