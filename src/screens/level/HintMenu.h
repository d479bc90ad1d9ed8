#pragma once

#include "base/Signal.h"
#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace numbleap {

class Label;
class Panel;
class RoundButton;

// The hint menu by the wheel: a round "Hints" toggle that fans the three hint items out around
// itself (straight up, up and to the left, to the left) and folds them back, each item with the
// player's count of it.
class HintMenu : public Node {
public:
    static constexpr Vec2 SIZE{160, 160};
    static constexpr Vec2 ITEM_SIZE{120, 120};
    static constexpr float RADIUS = 180;
    static constexpr float STEP_DEGREES = 45;
    static constexpr double MOVE_SECONDS = 0.1;
    static constexpr double DELAY_STEP = 0.02;
    // A folding item hides this long after its move began.
    static constexpr double HIDE_SECONDS = 0.15;

    explicit HintMenu(ScreenContext& context);

    struct ItemButton {
        std::string name; // the item's key: "map", "compass" or "gps"
        RoundButton* button;
        Panel* badge;
        Label* count;
    };
    const std::vector<ItemButton>& itemButtons() const { return items_; }
    RoundButton& toggleButton() { return *toggle_; }
    // Whether the fan is open; false at start, with the items hidden.
    bool expanded() const { return expanded_; }

    // The toggle: opens or folds the fan.
    void _on_Hints_pressed();
    // An item: asks the level screen to explain it.
    void _on_Item_pressed(const std::string& name);

    // The item's key.
    Signal<const std::string&> openHintPopup;

    // "9+" from 10 up.
    static std::string countText(std::int64_t count);
    // Where the item button at index is centred while the fan is open, from the menu's centre:
    // (RADIUS, 0) turned by -90 degrees less STEP_DEGREES for each item before it.
    static Vec2 fanOffset(std::size_t index);

protected:
    void enterTree() override;
    void process(double dt) override;
    void layoutChildren() override;

private:
    void refreshCounts();

    Services& services_;
    std::vector<ItemButton> items_;
    RoundButton* toggle_;
    bool expanded_ = false;
};

} // namespace numbleap
