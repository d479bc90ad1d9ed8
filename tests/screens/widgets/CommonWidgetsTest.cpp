/*
 * Tests four small widgets apart from any screen: the themed button, the button with optional text
 * and icon, the labelled checkbox and the scroller. The first two are checked on bare objects
 * through their styles and child nodes. The checkbox and the scroller need a scene tree, since
 * they react to pointer events, and what they publish is collected in order in a vector.
 */
#include "progression/Data.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/LabelledCheckbox.h"
#include "screens/widgets/Scroller.h"
#include "screens/widgets/ThemedButton.h"
#include "ui/ColorText.h"
#include "ui/Contrast.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/SceneTree.h"

#include <gtest/gtest.h>
#include <vector>

namespace numbleap {
namespace {

constexpr double STEP = 1.0 / 60.0;

// A frame runs after the event, so work that a widget does per frame is done before the test
// looks.
void pointer(SceneTree& tree, InputEvent::Kind kind, Vec2 position) {
    tree.dispatch(InputEvent::pointer(kind, position));
    tree.step(STEP);
}

TEST(ThemedButtonTest, EmphasisUsesTheSecondaryColours) {
    // The data is declared before the button and so outlives it.
    const Data data;
    ThemedButton button(data, "Play", true);
    EXPECT_EQ(button.styles().normal.fill, colorFromText("#ff9200"));
    EXPECT_EQ(button.styles().hover.fill, colorFromText("#ffa700"));
    EXPECT_EQ(button.styles().pressed.fill, colorFromText("#ffa700"));
    for (const BoxStyle* style :
         {&button.styles().normal, &button.styles().hover, &button.styles().pressed}) {
        EXPECT_EQ(style->cornerRadius, 20);
        // The text colour is held to a contrast limit rather than an exact value, on all three
        // fills.
        EXPECT_GE(contrast::ratio(style->fontColor, style->fill), contrast::READABLE);
    }
    // Emphasis can be taken back on a live button, which then has the standard fill again.
    button.setEmphasize(false);
    EXPECT_EQ(button.styles().normal.fill, ButtonStyles::standard().normal.fill);
}

TEST(ButtonWrapperTest, ShowsOnlyThePartsThatAreSet) {
    ButtonWrapper button("Back", "arrow-left");
    Label* text = nullptr;
    IconLabel* icon = nullptr;
    // A walk over all descendants with a stack, so the test does not depend on how deep the labels
    // sit. IconLabel is tried first, so a node that matches both casts counts as the icon.
    std::vector<Node*> pending{&button};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (auto* found = dynamic_cast<IconLabel*>(node)) {
            icon = found;
        } else if (auto* label = dynamic_cast<Label*>(node)) {
            text = label;
        }
        for (const auto& child : node->children()) {
            pending.push_back(child.get());
        }
    }
    ASSERT_NE(text, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(text->text(), "Back");
    EXPECT_TRUE(text->visible() && icon->visible());
    // An empty string hides its part, and a new text brings the label back. Text and icon are
    // switched independently.
    button.setButtonText("");
    EXPECT_FALSE(text->visible());
    button.setButtonText("Resume");
    button.setButtonIcon("");
    EXPECT_TRUE(text->visible());
    EXPECT_FALSE(icon->visible());
}

TEST(LabelledCheckboxTest, StartsTickedSilentlyAndPublishesEachPress) {
    SceneTree tree;
    auto& box = tree.root().emplace<LabelledCheckbox>("Sound", true);
    box.setSize({400, 80});
    std::vector<bool> published;
    box.toggled.connect(box, [&published](bool state) { published.push_back(state); });
    EXPECT_TRUE(box.checked());
    // The box starts ticked, so the first press and release publishes false and the second true.
    for (int i = 0; i < 2; ++i) {
        pointer(tree, InputEvent::Kind::PointerPress, {300, 40});
        pointer(tree, InputEvent::Kind::PointerRelease, {300, 40});
    }
    EXPECT_EQ(published, (std::vector<bool>{false, true}));
}

TEST(ScrollerTest, SwipeScrollsFromWhereItStartedWithinTheContent) {
    SceneTree tree;
    auto& list = tree.root().emplace<Scroller>();
    list.setSize({1080, 1000});
    // Content 3000 high in a view of 1000 leaves a scroll range from 0 to 2000.
    list.content().emplace<Node>().setSize({1080, 3000});
    list.setScroll({0, 500});
    std::vector<bool> scrolling;
    list.scrollEvent.connect(list, [&scrolling](bool flag) { scrolling.push_back(flag); });

    pointer(tree, InputEvent::Kind::PointerPress, {500, 1500});
    pointer(tree, InputEvent::Kind::PointerMove, {500, 1400});
    EXPECT_FLOAT_EQ(list.scroll().y, 600);
    pointer(tree, InputEvent::Kind::PointerMove, {500, 1700});
    // Distance is counted from the press at 1500, not from the last move: 200 further down gives
    // 500 - 200 = 300.
    EXPECT_FLOAT_EQ(list.scroll().y, 300);
    pointer(tree, InputEvent::Kind::PointerMove, {500, 2400});
    // The finger is now 900 below the press, which would give -400, so the scroll stops at 0.
    EXPECT_FLOAT_EQ(list.scroll().y, 0);
    EXPECT_EQ(scrolling, (std::vector<bool>{false, true}));

    // The quick release flicks on, still kept within the content, and then ends the swipe.
    pointer(tree, InputEvent::Kind::PointerRelease, {500, 2400});
    // 150 frames are 2.5 seconds, enough for the flick to run out.
    for (int frame = 0; frame < 150; ++frame) {
        tree.step(STEP);
    }
    EXPECT_FLOAT_EQ(list.scroll().y, 0);
    EXPECT_EQ(scrolling, (std::vector<bool>{false, true, false}));
}

} // namespace
} // namespace numbleap
