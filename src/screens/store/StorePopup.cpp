/*
 * Shows one StoreItemPanel at a time in a centred frame. showPopup replaces the panel and then
 * opens the pop-up; layoutChildren sizes the frame from the panel's minimum size, so the frame
 * grows with the text.
 */
#include "screens/store/StorePopup.h"

#include "screens/level/OverlayStyle.h"
#include "screens/store/StoreItemPanel.h"
#include "screens/widgets/RoundButton.h"
#include "screens/widgets/TextCase.h"
#include "ui/Panel.h"
#include "ui/SceneTree.h"

namespace numbleap {

namespace {

constexpr float CLOSE_SIZE = 96;
constexpr Color CLOSE_FILL{255, 255, 255, 0x24};

} // namespace

StorePopup::StorePopup(ScreenContext& context)
    : DimmedPopup(BoxStyle{}), context_(context), panel_(&emplace<Panel>(overlay_style::card())),
      closeButton_(&panel_->emplace<RoundButton>("times", CLOSE_FILL)) {
    closeButton_->pressed.connect(*this, [this] { hidePopup(); });
}

void StorePopup::enterTree() {
    DimmedPopup::enterTree();
    // The frame is centred on the screen, so a new screen size needs a new layout.
    tree()->resized().connect(*this, [this](Vec2) { requestLayout(); });
}

void StorePopup::showPopup(const std::string& _item) {
    // The panel shown before leaves at the end of the frame; until then it is out of sight.
    if (item_) {
        item_->setVisible(false);
        item_->discard();
    }
    // Built afresh for each showing, so its buttons start enabled and are tested against the
    // present gems.
    item_ = &emplace<StoreItemPanel>(context_, lowerCased(_item));
    item_->setPosition({PADDING, PADDING});
    requestLayout();
    open();
}

void StorePopup::layoutChildren() {
    // Before the first showPopup the content is zero, and the frame is just the padding, 100 by
    // 100.
    const Vec2 content = item_ ? item_->minimumSize() : Vec2{};
    const Vec2 frame{content.x + 2 * PADDING, content.y + 2 * PADDING};
    centreOnScreen(frame);
    panel_->setPosition({0, 0});
    panel_->setSize(frame);
    closeButton_->setSize({CLOSE_SIZE, CLOSE_SIZE});
    closeButton_->setPosition({frame.x - CLOSE_SIZE - 24, 24});
    if (item_) {
        item_->setSize(content);
    }
}

} // namespace numbleap
