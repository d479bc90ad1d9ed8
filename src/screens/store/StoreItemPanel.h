#pragma once

#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class Button;
class IconDisc;
class Label;
class TextureView;

// One hint item for sale: what it does, what one costs, how many the player owns, and a button
// for each quantity on offer. A quantity that the player cannot afford is disabled, and stays so
// while the panel lives; every change of the gems refreshes the panel.
class StoreItemPanel : public Node {
public:
    static constexpr Vec2 SIZE{820, 930};
    static constexpr std::array<std::int64_t, 3> QUANTITIES{1, 5, 10};

    StoreItemPanel(ScreenContext& context, std::string itemName);

    // The item's key in the table of items on sale ("map", "compass" or "gps").
    const std::string itemName;
    // What one costs, in gems; 0 for a name that is no item.
    const std::int64_t baseCost;

    // A quantity button is named by its quantity and one more character ("5x").
    struct QuantityButton {
        std::string name;
        Button* button;
        Label* total;
        TextureView* totalGem;
    };
    const std::vector<QuantityButton>& quantityButtons() const { return buttons_; }
    // The quantity that a button's name stands for: the name without its last character.
    static std::int64_t quantityOf(std::string_view name);

    // Buys multiplier items at once, when the player can afford them.
    void purchase(std::int64_t multiplier);
    // Refreshes the owned count and disables what the player cannot afford.
    void checkButtons();
    void setOwned();

    Label& title() { return *title_; }
    Label& description() { return *description_; }
    Label& priceLabel() { return *price_; }
    Label& ownedLabel() { return *owned_; }

    // SIZE, taller where larger text needs it.
    Vec2 minimumSize() const override;

protected:
    void enterTree() override;
    void layoutChildren() override;

private:
    // Where the rows go, top to bottom.
    struct Stack {
        float titleHeight = 0;
        float descriptionTop = 0;
        float priceTop = 0;
        float priceHeight = 0;
        float ownedTop = 0;
        float ownedHeight = 0;
        float buttonsTop = 0;
        // The totals under the quantity buttons.
        float totalsHeight = 0;
    };
    Stack stack() const;
    Services& services_;
    bool known_;
    IconDisc* badge_;
    Label* title_;
    Label* description_;
    Label* price_;
    TextureView* priceGem_;
    Label* each_;
    Label* owned_;
    std::vector<QuantityButton> buttons_;
};

} // namespace numbleap
