#pragma once

#include "screens/shell/ScreenContext.h"
#include "ui/Pressable.h"

#include <string>

namespace numbleap {

class IconDisc;
class IconLabel;
class Label;
class TextureView;

// One item on the store's shelf: its badge, name, the count the player owns and its price.
// The price turns red and gets a padlock before it while the player cannot afford one.
class StoreItemCard : public Pressable {
public:
    static constexpr Vec2 SIZE{920, 250};

    StoreItemCard(ScreenContext& context, std::string item);

    const std::string& item() const { return item_; }
    bool affordable() const { return affordable_; }
    const IconLabel& lock() const { return *lock_; }
    // Reads the owned count and the gems; the store calls it when set up and on every change.
    void refresh();

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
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
