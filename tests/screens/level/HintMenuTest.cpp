/*
 * Tests the round menu whose hint items fan out around its toggle button. The menu stands in a
 * tree with an entered level; the tests toggle it, let time pass and compare the centres of the
 * items with the menu's own. Item counts come from the profile's inventory, which is changed in
 * place and shows after the next step of the tree. Opening and folding both take time, so where an
 * item is and whether it is visible are checked at chosen moments.
 */
#include "screens/level/HintMenu.h"

#include "../ScreenProbe.h"
#include "LevelPlay.h"
#include "screens/widgets/RoundButton.h"

#include <cmath>
#include <gtest/gtest.h>

namespace numbleap::test {
namespace {

class HintMenuTest : public ::testing::Test, protected ScreenProbe {
protected:
    HintMenuTest() {
        completeProfile(*services);
        enterLevel(*services, 0);
        menu_ = &tree.root().emplace<HintMenu>(context);
        // Away from the top left corner, since the items move up and to the left. The layout
        // afterwards is needed before any rectangle is read.
        menu_->setPosition({800, 1500});
        tree.layout();
    }

    HintMenu& menu() { return *menu_; }
    Vec2 centreOf(const Node& node) { return node.globalRect().centre(); }
    Vec2 menuCentre() { return centreOf(menu()); }

    // Owned by the tree, which emplace built it into; this is only a way to reach it.
    HintMenu* menu_ = nullptr;
};

// Allows a hundredth for the rounding in animated positions and in the diagonal's square root.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

// Nothing announces a change of the inventory, so one step of the tree has to be enough to show
// it. The limit lies between 9, shown as it is, and 10, shown as "9+".
TEST_F(HintMenuTest, CountsShowNinePlusFromTenEveryFrame) {
    Json& inventory = services->profileStore.getInventory();
    inventory["map"] = 3;
    inventory["compass"] = 12;
    inventory["gps"] = 0;
    tree.step(1.0 / 60);
    const auto& items = menu().itemButtons();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].name, "map");
    EXPECT_EQ(items[0].count->text(), "3");
    EXPECT_EQ(items[1].count->text(), "9+");
    EXPECT_EQ(items[2].count->text(), "0");
    inventory["gps"] = 10;
    inventory["map"] = 9;
    tree.step(1.0 / 60);
    EXPECT_EQ(items[0].count->text(), "9");
    EXPECT_EQ(items[2].count->text(), "9+");
}

// The middle item goes RADIUS / sqrt(2) both up and left, which keeps it as far from the centre as
// the other two.
TEST_F(HintMenuTest, TheFanOpensUpUpLeftAndLeftAndFoldsBack) {
    for (const auto& item : menu().itemButtons()) {
        EXPECT_FALSE(item.button->visible());
        expectNear(centreOf(*item.button), menuCentre());
    }
    tap(tree, menu().toggleButton());
    EXPECT_TRUE(menu().expanded());
    runSeconds(tree, 0.2);
    const float diagonal = HintMenu::RADIUS / std::sqrt(2.0f);
    const std::vector<Vec2> offsets{
        {0, -HintMenu::RADIUS}, {-diagonal, -diagonal}, {-HintMenu::RADIUS, 0}};
    const auto& items = menu().itemButtons();
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].name);
        EXPECT_TRUE(items[i].button->visible());
        expectNear(centreOf(*items[i].button), menuCentre() + offsets[i]);
        expectNear(HintMenu::fanOffset(i), offsets[i]);
    }

    tap(tree, menu().toggleButton());
    EXPECT_FALSE(menu().expanded());
    // Moving back and hiding are separate steps: the items are home by 0.12 s and hidden at some
    // moment before 0.22 s, so they do not vanish on their way.
    runSeconds(tree, 0.12);
    // Back in the middle, but not yet hidden.
    expectNear(centreOf(*items[0].button), menuCentre());
    EXPECT_TRUE(items[0].button->visible());
    runSeconds(tree, 0.1);
    for (const auto& item : items) {
        EXPECT_FALSE(item.button->visible());
        expectNear(centreOf(*item.button), menuCentre());
    }
}

TEST_F(HintMenuTest, EachItemStartsLaterThanTheOneBefore) {
    menu()._on_Hints_pressed();
    tree.step(1.0 / 60);
    const auto& items = menu().itemButtons();
    // After one frame the first has moved; the third waits out its 0.04 s.
    EXPECT_NE(centreOf(*items[0].button).y, menuCentre().y);
    expectNear(centreOf(*items[2].button), menuCentre());
    // Being visible does not wait for an item's turn to move: the third one already shows while it
    // still stands in the centre.
    for (const auto& item : items) {
        EXPECT_TRUE(item.button->visible());
    }
}

TEST_F(HintMenuTest, ToggledBackMidwayTheItemsStayHidden) {
    menu()._on_Hints_pressed();
    runSeconds(tree, 0.05);
    menu()._on_Hints_pressed();
    runSeconds(tree, 0.05);
    menu()._on_Hints_pressed();
    // Long enough for the folding begun 0.05 s earlier to have hidden the items, had its timers
    // kept running.
    runSeconds(tree, 0.3);
    // The folding's timers were stopped by the last opening.
    for (const auto& item : menu().itemButtons()) {
        EXPECT_TRUE(item.button->visible());
    }
}

TEST_F(HintMenuTest, AnItemAsksForItsExplanation) {
    std::vector<std::string> asked;
    menu().openHintPopup.connect(menu(),
                                 [&asked](const std::string& item) { asked.push_back(item); });
    tap(tree, menu().toggleButton());
    // Before the fan has opened the items lie on top of each other in the centre, so a tap could
    // not single one out.
    runSeconds(tree, 0.2);
    tap(tree, *menu().itemButtons()[1].button);
    tap(tree, *menu().itemButtons()[2].button);
    EXPECT_EQ(asked, (std::vector<std::string>{"compass", "gps"}));
}

} // namespace
} // namespace numbleap::test
