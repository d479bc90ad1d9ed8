#pragma once

#include "screens/shell/Screen.h"

#include <string>
#include <vector>

namespace numbleap {

class Button;
class Label;
class Panel;
class Scroller;
class StoreItemCard;
class StorePopup;

// The store: the three hint items on a shelf, each opening the store pop-up to buy it when the
// player has the gems for one. The heading bar above shows the player's gems.
class StoreScreen : public Screen {
public:
    explicit StoreScreen(ScreenContext& context);

    // Opens the pop-up for the item, but only when the player can afford one.
    void showPopup(const std::string& item);
    void back();

    StorePopup& popup() { return *popup_; }
    const std::vector<StoreItemCard*>& cards() const { return cards_; }

protected:
    void enterTree() override;
    void layoutChildren() override;

private:
    void refreshCards();

    // Larger text may make the shelf taller than the screen: it scrolls.
    Scroller* shelf_;
    // Glass under the heading and its line, which would not read on the background alone.
    Panel* headingPlate_;
    Label* heading_;
    Label* line_;
    std::vector<StoreItemCard*> cards_;
    Button* backButton_;
    StorePopup* popup_;
};

} // namespace numbleap
