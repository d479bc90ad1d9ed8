#pragma once

#include "screens/shell/Screen.h"

#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class AchievementBox;
class BoxContainer;
class Button;
class Label;
class Panel;
class Scroller;

// The current profile's achievements, split by two tabs into those not yet earned (shown first)
// and those earned, each view in the table's order. The list is built when the screen is set up
// and again on every press of a tab; it does not follow achievements earned while it is shown.
class AchievementsScreen : public Screen {
public:
    static constexpr Color TAB_IDLE{0xaa, 0xaa, 0xaa, 255};
    static constexpr float TAB_RADIUS = 12;

    explicit AchievementsScreen(ScreenContext& context);
    void enterTree() override;

    // Lists the achievements whose status ("complete" when earned, else "incomplete") is view.
    void setView(std::string_view view);
    // The tab of the view ringed in white and coloured as done ("complete") or not done
    // ("incomplete") in the tree's feedback colours, the other grey.
    void setTabs(std::string_view view);

    const std::string& view() const { return view_; }
    Button& completeTab() { return *completeTab_; }
    Button& incompleteTab() { return *incompleteTab_; }
    // The boxes of the view shown, top to bottom.
    const std::vector<AchievementBox*>& boxes() const { return boxes_; }
    Scroller& list() { return *list_; }

protected:
    void layoutChildren() override;

private:
    std::string view_;
    Button* incompleteTab_;
    Button* completeTab_;
    Scroller* list_;
    BoxContainer* column_;
    // Says so when the view has nothing to list.
    Panel* emptyPanel_;
    Label* emptyNote_;
    std::vector<AchievementBox*> boxes_;
};

} // namespace numbleap
