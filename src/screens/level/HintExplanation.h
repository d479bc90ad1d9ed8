#pragma once

#include "base/Signal.h"
#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"

#include <string>

namespace numbleap {

class ButtonWrapper;
class IconDisc;
class Label;
class Panel;
class TextureView;

// One hint item explained in the level pop-up: what it does, how many the player owns, what one
// costs, and the way to use one now or to buy more. Its content is set when the panel is opened
// and not refreshed while it is shown.
class HintExplanation : public Node {
public:
    static constexpr Vec2 SIZE{860, 960};

    explicit HintExplanation(ScreenContext& context);

    // The item by name in any letter case ("Compass"). "Use" is disabled when the player owns
    // none, "Buy" when one costs more gems than the player has.
    void setContent(const std::string& type);
    // The item's name in lower case.
    const std::string& type() const { return type_; }

    // "Use": asks the pop-up to hide, then uses one item.
    void _on_Use_pressed();
    // "Buy": asks the level screen to open the store pop-up for the item.
    void _on_Buy_pressed();

    // Published first by "Use", so that the pop-up is gone before the item acts.
    Signal<> hide;
    // The item's name in lower case.
    Signal<const std::string&> openStorePopup;

    Label& title() { return *title_; }
    Label& description() { return *description_; }
    ButtonWrapper& useButton() { return *use_; }
    ButtonWrapper& buyButton() { return *buy_; }

    // SIZE, taller where larger text needs it.
    Vec2 minimumSize() const override;

protected:
    void layoutChildren() override;

private:
    // Where the parts go, top to bottom.
    struct Stack {
        float titleHeight = 0;
        float descriptionTop = 0;
        float infoTop = 0;
        float infoHeight = 0;
        float buttonsTop = 0;
    };
    Stack stack() const;

    Services& services_;
    std::string type_;
    IconDisc* badge_;
    Label* title_;
    Label* description_;
    Panel* info_;
    Label* owned_;
    Label* price_;
    TextureView* gem_;
    ButtonWrapper* use_;
    ButtonWrapper* buy_;
};

} // namespace numbleap
