#pragma once

#include "screens/shell/ScreenContext.h"
#include "screens/widgets/ListPressable.h"

#include <string>

namespace numbleap {

class IconDisc;
class IconLabel;
class Label;
class Scroller;
class TextureView;

// One item on the store's shelf: its badge, name, the count the player owns and its price.
// The price turns red and gets a padlock before it while the player cannot afford one. It lies
// on the store's scrolling shelf, so a swipe does not choose it.
class StoreItemCard : public ListPressable {
public:
    static constexpr Vec2 SIZE{920, 250};

    StoreItemCard(ScreenContext& context, std::string item, Scroller& shelf);

    // A press while the shelf is still.
    Signal<> chosen;
    void _on_Button_pressed() override { chosen.emit(); }

    const std::string& item() const { return item_; }
    bool affordable() const { return affordable_; }
    const IconLabel& lock() const { return *lock_; }
    // Reads the owned count and the gems; the store calls it when set up and on every change.
    void refresh();
    // SIZE, taller when larger text needs more lines.
    Vec2 minimumSize() const override;

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    // The text lines beside the badge: the name and the price, then the effect and the count
    // owned; under larger text each pair that does not fit side by side is stacked.
    bool priceBesideTitle() const;
    bool ownedBesideEffect() const;
    float titleHeight() const;
    float priceHeight() const;
    float effectHeight() const;
    float ownedHeight() const;
    float textsBottom() const;

    Services& services_;
    std::string item_;
    std::int64_t cost_;
    bool affordable_ = false;
    IconDisc* badge_;
    Label* title_;
    Label* effect_;
    Label* owned_;
    Label* price_;
    IconLabel* lock_;
    TextureView* gem_;
};

} // namespace numbleap
