/*
 * Builds and runs the sale panel for one item. The constructor looks the item up by name in the
 * buyables table and makes one button, total label and gem per entry of QUANTITIES. When the panel
 * enters the tree it subscribes to gem changes, and each change runs checkButtons, which rereads
 * the inventory and tests every quantity's total against the gems. A press goes through quantityOf
 * to purchase, which tests the total again before it calls the profile store. Row positions come
 * from stack, which both minimumSize and layoutChildren use, so the reported height and the placed
 * rows follow the same sums.
 */
#include "screens/store/StoreItemPanel.h"

#include "base/Console.h"
#include "screens/level/OverlayStyle.h"
#include "screens/store/ItemLook.h"
#include "screens/widgets/IconDisc.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TextureView.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float WIDTH = StoreItemPanel::SIZE.x;
constexpr float BADGE_SIZE = 200;
constexpr Vec2 BUTTON_SIZE{240, 130};
constexpr float BUTTON_GAP = 30;
constexpr float GEM_SIZE = 60;
constexpr float SMALL_GEM = 40;
constexpr const char* GEM_IMAGE = "ui/icons/gem-blue.png";
constexpr float TITLE_HEIGHT = 100;
// The least top of the price row. The description starts at 330 with a one-line title (200 + 16 +
// 100 + 14), so one up to 210 high, plus its gap of 20, leaves the price here.
constexpr float PRICE_TOP = 560;
constexpr float PRICE_HEIGHT = 90;
constexpr float OWNED_HEIGHT = 70;
constexpr float BUTTONS_BELOW = 60;
constexpr float TOTAL_HEIGHT = 54;
constexpr float BUTTON_TO_TOTAL = 8;

// Gives a value that is not an object when the table has no such item; the constructor's known_
// rests on that.
const Json& itemOf(const Data& data, const std::string& name) {
    return valueUnder(data.buyables, name);
}

} // namespace

// Members are initialised in the order the class declares them, so itemName comes first and the
// rest read it, not the moved-from name. baseCost goes through context.services because services_
// is declared after it and is not yet bound.
StoreItemPanel::StoreItemPanel(ScreenContext& context, std::string name)
    : itemName(std::move(name)),
      baseCost(wholeOf(valueUnder(itemOf(context.services.data, itemName), "cost"))),
      services_(context.services), known_(itemOf(services_.data, itemName).is_object()),
      badge_(&emplace<IconDisc>(std::string(ItemLook::of(itemName).icon),
                                ItemLook::of(itemName).color)),
      title_(&emplace<Label>("", FontStyle{"bold", 80})),
      description_(&emplace<Label>("", FontStyle{"medium", 46}, overlay_style::TEXT_SOFT)),
      price_(&emplace<Label>(std::to_string(baseCost), FontStyle{"bold", 64}, overlay_style::GOLD)),
      priceGem_(&emplace<TextureView>()),
      each_(&emplace<Label>("each", FontStyle{"medium", 46}, overlay_style::TEXT_SOFT)),
      owned_(&emplace<Label>("", FontStyle{"medium", 50})) {
    // An unknown name still gives a complete panel with a cost of 0. The price test alone can't
    // tell that from a free item, so checkButtons and purchase both test known_ as well.
    if (!known_) {
        console::printLine("the store has no item named " + itemName);
    }
    const Json& item = itemOf(services_.data, itemName);
    title_->setText(valueText(valueUnder(item, "title")));
    description_->setText(valueText(valueUnder(item, "description")));
    title_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    description_->setAlign(TextAlign::Centre);
    description_->setWrapping(true);
    price_->setAlign(TextAlign::Right, VerticalAlign::Centre);
    each_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    owned_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    badge_->setRing(8, {255, 255, 255, 0x50});
    priceGem_->setImage(GEM_IMAGE);

    // The order of QUANTITIES is the order of the buttons from left to right. With a cost of 20
    // the totals read 20, 100 and 200.
    for (std::int64_t quantity : QUANTITIES) {
        // The name ends in a plain one-byte x, unlike the sign on the button's face, because
        // quantityOf cuts off exactly one byte.
        const std::string buttonName = std::to_string(quantity) + "x";
        auto& button = emplace<ThemedButton>(services_.data, "×" + std::to_string(quantity), true);
        button.setFont({"bold", 60});
        auto& total = emplace<Label>(std::to_string(baseCost * quantity), FontStyle{"bold", 42},
                                     overlay_style::GOLD);
        total.setAlign(TextAlign::Left, VerticalAlign::Centre);
        auto& totalGem = emplace<TextureView>();
        totalGem.setImage(GEM_IMAGE);
        // The name is captured by value, since the local string ends with this turn of the loop.
        button.pressed.connect(*this, [this, buttonName] { purchase(quantityOf(buttonName)); });
        buttons_.push_back({buttonName, &button, &total, &totalGem});
    }
    setSize(SIZE);
}

// "10x" loses its last byte and gives 10. An empty name gives 0 before the subtraction, which
// would otherwise wrap round; purchase refuses a quantity of 0.
std::int64_t StoreItemPanel::quantityOf(std::string_view name) {
    return name.empty() ? 0 : wholeValue(name.substr(0, name.size() - 1));
}

void StoreItemPanel::enterTree() {
    services_.profileStore.Profile_gemsChanged.connect(
        *this, [this](std::int64_t /*prevGems*/, std::int64_t /*nextGems*/) { checkButtons(); });
    // The signal reports later changes, so the first state has to be set here by hand.
    setOwned();
    checkButtons();
}

void StoreItemPanel::setOwned() {
    owned_->setText("you own: " + std::to_string(wholeOf(valueUnder(
                                      services_.profileStore.getInventory(), itemName))));
}

// Runs on entering the tree and on every gem change. With a cost of 20 and 120 gems, 1x and 5x (20
// and 100) pass and 10x (200) is disabled with its total greyed.
void StoreItemPanel::checkButtons() {
    setOwned();
    for (const QuantityButton& entry : buttons_) {
        if (!known_ || !services_.profileStore.canAfford(baseCost * quantityOf(entry.name))) {
            entry.button->setDisabled(true);
            entry.total->setFontColor(palette::INACTIVE_TEXT);
        }
    }
}

// Does not rely on the buttons being disabled: it is public, so the item, the quantity and the
// price are all tested here before anything is bought.
void StoreItemPanel::purchase(std::int64_t multiplier) {
    const std::int64_t total = baseCost * multiplier;
    // The quantity needs its own test, because zero or a negative one makes a total that any
    // balance could cover.
    if (!known_ || multiplier <= 0 || !services_.profileStore.canAfford(total)) {
        console::printLine("you shall not pass");
        return;
    }
    // No label or button is touched here; the panel catches up through the gems signal that
    // enterTree connected.
    services_.profileStore.purchase(itemName, multiplier, total);
}

// Works downwards, each top resting on the row above it, so the order of these steps matters. Each
// row takes the larger of its fixed height and what its text needs.
StoreItemPanel::Stack StoreItemPanel::stack() const {
    // Larger text makes the rows taller, and pushes the rows below them down.
    Stack stack;
    stack.titleHeight = std::max(TITLE_HEIGHT, title_->minimumSize().y);
    stack.descriptionTop = BADGE_SIZE + 16 + stack.titleHeight + 14;
    stack.priceTop = std::max(PRICE_TOP, stack.descriptionTop + description_->minimumSize().y + 20);
    // The price and the word beside it share one height, so that their centred texts line up.
    stack.priceHeight = std::max({PRICE_HEIGHT, price_->minimumSize().y, each_->minimumSize().y});
    stack.ownedTop = stack.priceTop + stack.priceHeight + 6;
    stack.ownedHeight = std::max(OWNED_HEIGHT, owned_->minimumSize().y);
    // The buttons keep to a fixed distance from the bottom of SIZE (930 - 130 - 60 = 740) unless
    // the owned row reaches further. With the price at 560 and both rows at their least heights,
    // that row ends at 560 + 90 + 6 + 70 = 726, so the buttons start at 746.
    stack.buttonsTop =
        std::max(SIZE.y - BUTTON_SIZE.y - BUTTONS_BELOW, stack.ownedTop + stack.ownedHeight + 20);
    stack.totalsHeight = TOTAL_HEIGHT;
    // The tallest total sets the height for all of them, which keeps the totals in one line.
    for (const QuantityButton& entry : buttons_) {
        stack.totalsHeight = std::max(stack.totalsHeight, entry.total->minimumSize().y);
    }
    return stack;
}

Vec2 StoreItemPanel::minimumSize() const {
    // The space below the buttons already counts totals of TOTAL_HEIGHT, so just the growth beyond
    // it is added: totals 70 high add 16.
    const Stack parts = stack();
    return atLeastCustomMinimum(
        {SIZE.x, std::max(SIZE.y, parts.buttonsTop + BUTTON_SIZE.y + BUTTONS_BELOW +
                                      parts.totalsHeight - TOTAL_HEIGHT)});
}

void StoreItemPanel::layoutChildren() {
    const Stack parts = stack();
    badge_->setSize({BADGE_SIZE, BADGE_SIZE});
    badge_->setPosition({(WIDTH - BADGE_SIZE) / 2, 0});
    title_->setPosition({0, BADGE_SIZE + 16});
    title_->setSize({WIDTH, parts.titleHeight});
    description_->setPosition({20, parts.descriptionTop});
    description_->setSize({WIDTH - 40, description_->minimumSize().y});

    const float priceWidth = price_->minimumSize().x;
    const float eachWidth = each_->minimumSize().x;
    // Price, gem and word are measured as one row with two gaps of 16 and centred together, so a
    // longer price shifts all three.
    const float rowWidth = priceWidth + 16 + GEM_SIZE + 16 + eachWidth;
    const float left = (WIDTH - rowWidth) / 2;
    price_->setPosition({left, parts.priceTop});
    price_->setSize({priceWidth, parts.priceHeight});
    priceGem_->setPosition(
        {left + priceWidth + 16, parts.priceTop + (parts.priceHeight - GEM_SIZE) / 2});
    priceGem_->setSize({GEM_SIZE, GEM_SIZE});
    each_->setPosition({left + priceWidth + 32 + GEM_SIZE, parts.priceTop});
    each_->setSize({eachWidth, parts.priceHeight});
    owned_->setPosition({0, parts.ownedTop});
    owned_->setSize({WIDTH, parts.ownedHeight});

    // Each button counts with a gap after it, and the gap after the last is given back: (820 - 3 *
    // 270 + 30) / 2 = 20, so the buttons stand at 20, 290 and 560.
    const float rowLeft =
        (WIDTH - static_cast<float>(buttons_.size()) * (BUTTON_SIZE.x + BUTTON_GAP) + BUTTON_GAP) /
        2;
    const float buttonsTop = parts.buttonsTop;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const float x = rowLeft + static_cast<float>(i) * (BUTTON_SIZE.x + BUTTON_GAP);
        buttons_[i].button->setPosition({x, buttonsTop});
        buttons_[i].button->setSize(BUTTON_SIZE);
        const QuantityButton& entry = buttons_[i];
        const float totalWidth = entry.total->minimumSize().x;
        // Centres the total and its small gem as a pair under the button. A total 92 wide starts
        // (240 - 92 - 8 - 40) / 2 = 50 from the button's left edge.
        const float totalLeft = x + (BUTTON_SIZE.x - totalWidth - 8 - SMALL_GEM) / 2;
        const float totalTop = buttonsTop + BUTTON_SIZE.y + BUTTON_TO_TOTAL;
        entry.total->setPosition({totalLeft, totalTop});
        entry.total->setSize({totalWidth, parts.totalsHeight});
        entry.totalGem->setPosition(
            {totalLeft + totalWidth + 8, totalTop + (parts.totalsHeight - SMALL_GEM) / 2});
        entry.totalGem->setSize({SMALL_GEM, SMALL_GEM});
    }
}

} // namespace numbleap
