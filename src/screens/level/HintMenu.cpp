/*
 * Makes a round button with a count badge for each buyable item and moves these buttons between
 * the menu's centre and an arc around it. The toggle's handler starts the moves and flips
 * expanded_, which layoutChildren also reads to know whether hidden buttons belong at the centre.
 * Counts are copied from the profile's inventory on entering the tree, on a toggle press and in
 * each frame. An item press changes nothing here and just passes the item's key on through
 * openHintPopup.
 */
#include "screens/level/HintMenu.h"

#include "screens/store/ItemLook.h"
#include "screens/widgets/IconDisc.h"
#include "screens/widgets/RoundButton.h"
#include "screens/widgets/Theme.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace numbleap {

namespace {

constexpr Vec2 BADGE_SIZE{54, 54};
constexpr Color BADGE = WHITE;
constexpr float BADGE_RIM = 4;
// How far a badge stands out of its button's corner.
constexpr float BADGE_OUT = 14;
constexpr Color BADGE_TEXT{0x13, 0x1f, 0x3b, 255};
constexpr const char* CLOSED_ICON = "lightbulb-o";
constexpr const char* OPEN_ICON = "times";

// A rim of the item's colour keeps the white badge apart from the white icon under it.
BoxStyle badgeStyle(const std::string& item, float side) {
    // Half the side as corner radius makes the square panel a circle at whatever size it has grown
    // to.
    return BoxStyle{BADGE, side / 2, BADGE_RIM, ItemLook::of(item).color, WHITE};
}

} // namespace

HintMenu::HintMenu(ScreenContext& context) : services_(context.services) {
    // The order in which the buyables are listed decides the places in the fan, since the index in
    // items_ is the one given to fanOffset.
    for (const auto& [name, item] : services_.data.buyables.items()) {
        auto& button =
            emplace<RoundButton>(std::string(ItemLook::of(name).icon), ItemLook::of(name).color);
        button.setSize(ITEM_SIZE);
        button.setVisible(false);
        auto& badge = button.emplace<Panel>(badgeStyle(name, BADGE_SIZE.x));
        badge.setPassesPointer(true);
        auto& count = badge.emplace<Label>("0", FontStyle{"bold", 32}, BADGE_TEXT);
        count.setAlign(TextAlign::Centre, VerticalAlign::Centre);
        // The key is copied into the callback, because name refers to loop data that the callback
        // outlives.
        button.pressed.connect(*this, [this, key = name] { _on_Item_pressed(key); });
        items_.push_back({name, &button, &badge, &count});
    }
    // Created after the items, so that it lies over them while they are folded beneath it.
    toggle_ = &emplace<RoundButton>(CLOSED_ICON, theme::color(services_.data, "secondary", 0));
    toggle_->disc().setIconColor(ThemedButton::EMPHASIZED_TEXT);
    toggle_->pressed.connect(*this, [this] { _on_Hints_pressed(); });
    setSize(SIZE);
}

void HintMenu::enterTree() {
    refreshCounts();
}

std::string HintMenu::countText(std::int64_t count) {
    return count >= 10 ? "9+" : std::to_string(count);
}

// The y axis points down, so -90 degrees is straight up. Index 0 gives (0, -180), index 1 about
// (-127, -127) and index 2 (-180, 0).
Vec2 HintMenu::fanOffset(std::size_t index) {
    const double degrees = -90.0 - static_cast<double>(index) * STEP_DEGREES;
    const double radians = degrees * std::numbers::pi / 180.0;
    return {RADIUS * static_cast<float>(std::cos(radians)),
            RADIUS * static_cast<float>(std::sin(radians))};
}

void HintMenu::_on_Hints_pressed() {
    const Vec2 centre = size() * 0.5f;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        RoundButton& button = *items_[i].button;
        const Vec2 spot = expanded_ ? centre : centre + fanOffset(i);
        // Positions are top left corners, hence half the button's size is taken off. For index 0
        // and a menu of 160 by 160, the spot (80, -100) becomes the target (20, -160).
        const Vec2 target = spot - button.size() * 0.5f;
        // A press in the middle of a move turns it round from where the button is.
        button.stopAnimations();
        const double delay = DELAY_STEP * static_cast<double>(i);
        button.tweenPositionTo(target, MOVE_SECONDS, Easing::Linear).delay(delay);
        // The wait is counted from the press, so the item's own delay is added. The move ends at
        // delay + 0.1 and the button vanishes at delay + 0.15, after it has arrived.
        if (expanded_) {
            button.startTimer(delay + HIDE_SECONDS, [&button] { button.setVisible(false); });
        } else {
            button.setVisible(true);
        }
    }
    refreshCounts();
    // Flipped after the loop, which needs the state from before the press to choose the direction.
    expanded_ = !expanded_;
    toggle_->disc().setIcon(expanded_ ? OPEN_ICON : CLOSED_ICON);
}

void HintMenu::_on_Item_pressed(const std::string& name) {
    openHintPopup.emit(name);
}

void HintMenu::refreshCounts() {
    const Json& inventory = services_.profileStore.getInventory();
    for (ItemButton& item : items_) {
        item.count->setText(countText(wholeOf(valueUnder(inventory, item.name))));
    }
}

// Reading the counts in each frame keeps the badges right after a hint is used or bought, without
// a signal for it.
void HintMenu::process(double /*dt*/) {
    refreshCounts();
}

void HintMenu::layoutChildren() {
    toggle_->setPosition({0, 0});
    toggle_->setSize(size());
    // Larger text makes the badges larger, outwards: they keep clear of the icons.
    for (const ItemButton& item : items_) {
        const Vec2 count = item.count->minimumSize();
        const float side = std::max({BADGE_SIZE.x, count.y, count.x + 2 * BADGE_RIM});
        const float grown = side - BADGE_SIZE.x;
        // At the usual side of 54 the badge sits at (80, -14). At 74 it has grown by 20 and sits
        // at (90, -44): its left edge moves from 80 to 90 and its bottom edge from 40 to 30, away
        // from the icon.
        item.badge->setPosition({ITEM_SIZE.x - BADGE_SIZE.x + BADGE_OUT + grown / 2,
                                 BADGE_SIZE.y - BADGE_OUT - side - grown / 2});
        item.badge->setSize({side, side});
        item.badge->setStyle(badgeStyle(item.name, side));
        item.count->setSize({side, side});
    }
    // Visible buttons are left alone even when the fan is closed, since they may still be on their
    // way back to the centre.
    if (!expanded_) {
        for (ItemButton& item : items_) {
            if (!item.button->visible()) {
                item.button->setPosition((size() - item.button->size()) * 0.5f);
            }
        }
    }
}

} // namespace numbleap
