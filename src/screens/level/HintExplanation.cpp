/*
 * Fills a panel with one hint item and turns its two buttons into signals and a profile call.
 * setContent reads the item from the shared buyables data and the player's count and means from
 * the profile store, then asks for a new layout. The name it stores in type_ is what both button
 * handlers act on later. Heights come from stack(), which minimumSize and layoutChildren share, so
 * that the height the panel asks for matches where its parts end up.
 */
#include "screens/level/HintExplanation.h"

#include "base/Console.h"
#include "screens/level/OverlayStyle.h"
#include "screens/store/ItemLook.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/IconDisc.h"
#include "screens/widgets/TextCase.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TextureView.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float BADGE_SIZE = 190;
constexpr Vec2 BUTTON_SIZE{360, 150};
constexpr float BUTTON_GAP = 40;
constexpr float GEM_SIZE = 60;
constexpr const char* GEM_IMAGE = "ui/icons/gem-blue.png";
constexpr float TITLE_HEIGHT = 110;
constexpr float INFO_HEIGHT = 110;

} // namespace

// Members are initialised in the order the class declares them, not the order written here. info_
// must stay declared before owned_, price_ and gem_, which are created inside it.
HintExplanation::HintExplanation(ScreenContext& context)
    : services_(context.services), badge_(&emplace<IconDisc>("question", WHITE)),
      title_(&emplace<Label>("", FontStyle{"bold", 80})),
      description_(&emplace<Label>("", FontStyle{"medium", 50}, overlay_style::TEXT_SOFT)),
      info_(&emplace<Panel>(overlay_style::strip())),
      owned_(&info_->emplace<Label>("", FontStyle{"medium", 50})),
      price_(&info_->emplace<Label>("", FontStyle{"bold", 56}, overlay_style::GOLD)),
      gem_(&info_->emplace<TextureView>()),
      use_(&emplace<ButtonWrapper>("Use", "check",
                                   ThemedButton::emphasizedStyles(context.services.data))),
      buy_(&emplace<ButtonWrapper>("Buy", "shopping-cart", overlay_style::glassButton())) {
    badge_->setRing(8, {255, 255, 255, 0x50});
    title_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    description_->setAlign(TextAlign::Centre);
    description_->setWrapping(true);
    owned_->setAlign(TextAlign::Left, VerticalAlign::Centre);
    price_->setAlign(TextAlign::Right, VerticalAlign::Centre);
    gem_->setImage(GEM_IMAGE);
    use_->pressed.connect(*this, [this] { _on_Use_pressed(); });
    buy_->pressed.connect(*this, [this] { _on_Buy_pressed(); });
    setSize(SIZE);
}

// An unknown name is logged but does not end the call: the labels are still refilled, so nothing
// of the item shown before stays behind, and both buttons end up disabled.
void HintExplanation::setContent(const std::string& type) {
    type_ = lowerCased(type);
    ProfileStore& profiles = services_.profileStore;
    const Json& item = valueUnder(services_.data.buyables, type_);
    if (!item.is_object()) {
        console::printLine("there is no hint item named " + type);
    }
    title_->setText(valueText(valueUnder(item, "title")));
    description_->setText(valueText(valueUnder(item, "description")));
    badge_->setIcon(std::string(ItemLook::of(type_).icon));
    badge_->setFill(ItemLook::of(type_).color);
    const std::int64_t owned = wholeOf(valueUnder(profiles.getInventory(), type_));
    const std::int64_t cost = wholeOf(valueUnder(item, "cost"));
    owned_->setText("You own: " + std::to_string(owned));
    price_->setText(std::to_string(cost));
    // The item check stands beside the count because the inventory is looked up by name alone,
    // whatever the buyables hold. A count of 0 or less disables the button.
    use_->setDisabled(!item.is_object() || owned <= 0);
    buy_->setDisabled(!item.is_object() || !profiles.canAfford(cost));
    // A new description may need more or fewer lines, which moves the strip and the buttons under
    // it.
    requestLayout();
}

// type_ is written by setContent alone, so it still names the shown item after the pop-up has been
// told to hide.
void HintExplanation::_on_Use_pressed() {
    hide.emit();
    services_.profileStore.useHint(type_);
}

void HintExplanation::_on_Buy_pressed() {
    openStorePopup.emit(type_);
}

// With a title of 110 the description starts at 190 + 20 + 110 + 20 = 340. The strip then sits at
// 660 and the buttons at 660 + 110 + 40 = 810, and they end at 960, exactly SIZE.y.
HintExplanation::Stack HintExplanation::stack() const {
    // Larger text makes the title and the description taller, and pushes the rest down.
    Stack stack;
    stack.titleHeight = std::max(TITLE_HEIGHT, title_->minimumSize().y);
    stack.descriptionTop = BADGE_SIZE + 20 + stack.titleHeight + 20;
    stack.infoHeight = std::max({INFO_HEIGHT, owned_->minimumSize().y, price_->minimumSize().y});
    // The first value is the strip's usual place, counted up from the bottom: 960 - 150 - 40 - 110
    // = 660. A description higher than 290 makes the second value win and moves the strip down.
    stack.infoTop = std::max(SIZE.y - BUTTON_SIZE.y - 40 - INFO_HEIGHT,
                             stack.descriptionTop + description_->minimumSize().y + 30);
    stack.buttonsTop = stack.infoTop + stack.infoHeight + 40;
    return stack;
}

Vec2 HintExplanation::minimumSize() const {
    return atLeastCustomMinimum({SIZE.x, std::max(SIZE.y, stack().buttonsTop + BUTTON_SIZE.y)});
}

void HintExplanation::layoutChildren() {
    const float width = size().x;
    const Stack parts = stack();
    badge_->setSize({BADGE_SIZE, BADGE_SIZE});
    badge_->setPosition({(width - BADGE_SIZE) / 2, 0});
    title_->setPosition({0, BADGE_SIZE + 20});
    title_->setSize({width, parts.titleHeight});
    description_->setPosition({30, parts.descriptionTop});
    description_->setSize({width - 60, description_->minimumSize().y});

    info_->setPosition({0, parts.infoTop});
    info_->setSize({width, parts.infoHeight});
    owned_->setPosition({40, 0});
    owned_->setSize({width / 2, parts.infoHeight});
    gem_->setSize({GEM_SIZE, GEM_SIZE});
    gem_->setPosition({width - 40 - GEM_SIZE, (parts.infoHeight - GEM_SIZE) / 2});
    price_->setPosition({width / 2, 0});
    // The price is right-aligned and must end 16 before the gem. At a width of 860 it runs from
    // 430 to 744, and the gem starts at 760.
    price_->setSize({width / 2 - 40 - GEM_SIZE - 16, parts.infoHeight});

    // Centres the two buttons as one group: at a width of 860 the left one starts at 50 and the
    // right one ends at 810.
    const float buttonsLeft = (width - 2 * BUTTON_SIZE.x - BUTTON_GAP) / 2;
    use_->setPosition({buttonsLeft, parts.buttonsTop});
    use_->setSize(BUTTON_SIZE);
    buy_->setPosition({buttonsLeft + BUTTON_SIZE.x + BUTTON_GAP, parts.buttonsTop});
    buy_->setSize(BUTTON_SIZE);
}

} // namespace numbleap
