#pragma once

#include "screens/shell/ScreenContext.h"
#include "screens/widgets/DimmedPopup.h"

#include <string>

namespace numbleap {

class Panel;
class RoundButton;
class StoreItemPanel;

// The store's pop-up: a centred frame over a fixed background ("panel") that shows one item for
// sale at a time. The store screen opens it, and so does the level screen from a hint's "Buy".
// It closes on a press outside the frame or on its close button; buying leaves it open.
class StorePopup : public DimmedPopup {
public:
    static constexpr float PADDING = 50;

    explicit StorePopup(ScreenContext& context);

    // Shows the item (its key in any letter case) in place of the one shown before.
    void showPopup(const std::string& _item);
    void hidePopup() { close(); }

    // The item shown; null before the first showPopup.
    StoreItemPanel* itemPanel() { return item_; }
    Panel& panel() { return *panel_; }

protected:
    void enterTree() override;
    void layoutChildren() override;

private:
    ScreenContext& context_;
    Panel* panel_;
    RoundButton* closeButton_;
    StoreItemPanel* item_ = nullptr;
};

} // namespace numbleap
