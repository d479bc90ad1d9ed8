/*
 * Drives the level popup in a scene tree of its own, over real services with a completed profile
 * and an entered journey level. Tests open a panel by name, press points or buttons through the
 * tree, and read back the popup's state or the signals it led to. The hint panel takes its button
 * states when it is shown, so inventory and gems have to be set before the call to _show.
 */
#include "screens/level/LevelPopup.h"

#include "../ScreenProbe.h"
#include "LevelPlay.h"
#include "screens/level/HintExplanation.h"
#include "screens/level/SolvedEquationList.h"
#include "screens/level/TutorialPanel.h"
#include "screens/widgets/ButtonWrapper.h"

#include <gtest/gtest.h>

namespace numbleap::test {
namespace {

class LevelPopupTest : public ::testing::Test, protected ScreenProbe {
protected:
    // The profile is completed and the route entered first, so the popup is built over a level
    // that is already current.
    LevelPopupTest() {
        completeProfile(*services);
        enterLevel(*services, 0);
        popup_ = &tree.root().emplace<LevelPopup>(context);
    }

    LevelPopup& popup() { return *popup_; }
    Json& inventory() { return services->profileStore.getInventory(); }
    // updateGems takes a change and not a total, so the difference is passed: with 349 owned,
    // asking for 350 adds 1.
    void setGems(std::int64_t gems) {
        services->profileStore.updateGems(gems - services->profileStore.getGemsOwned());
    }
    void press(Vec2 point) {
        tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, point));
        tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerRelease, point));
    }

    LevelPopup* popup_ = nullptr;
};

TEST_F(LevelPopupTest, ShowsOnePanelAtATimeAroundIt) {
    EXPECT_FALSE(popup().isOpen());
    popup()._show("Tutorial");
    EXPECT_TRUE(popup().isOpen());
    EXPECT_TRUE(popup().tutorial().visible());
    EXPECT_FALSE(popup().history().visible());
    EXPECT_EQ(popup().size().x, TutorialPanel::SIZE.x + 2 * LevelPopup::PADDING);
    EXPECT_EQ(popup().size().y, TutorialPanel::SIZE.y + 2 * LevelPopup::PADDING);

    popup()._show("History", "");
    EXPECT_EQ(popup().shownPanel(), "History");
    EXPECT_TRUE(popup().history().visible());
    EXPECT_FALSE(popup().tutorial().visible());
    EXPECT_FALSE(popup().hintExplanation().visible());
    // The panel has changed since the first _show, and the popup still has to be centred on the
    // same point.
    const Rect area = popup().globalRect();
    EXPECT_FLOAT_EQ(area.centre().x, 540);
    EXPECT_FLOAT_EQ(area.centre().y, 960);
}

TEST_F(LevelPopupTest, APressOutsideClosesItAndAPressInsideDoesNot) {
    popup()._show("History", "");
    tree.layout();
    const Rect area = popup().globalRect();
    press(area.centre());
    EXPECT_TRUE(popup().isOpen());
    // One unit beyond the corner on both axes, so even a near miss has to count as outside.
    press({area.x - 1, area.y - 1});
    EXPECT_FALSE(popup().isOpen());
}

TEST_F(LevelPopupTest, TheTutorialClosesWhenRead) {
    popup()._show("Tutorial");
    tap(tree, popup().tutorial().playButton());
    EXPECT_FALSE(popup().isOpen());
}

struct ExplanationCase {
    std::int64_t owned;
    std::int64_t gems;
    bool useDisabled;
    bool buyDisabled;
};

TEST_F(LevelPopupTest, UseNeedsAnItemAndBuyNeedsTheGemsForOne) {
    // 349 gems leave Buy disabled and 350 enable it. The rows with two compasses and no gems, and
    // with 1000 gems and no compass, show that each button depends on its own value.
    const std::vector<ExplanationCase> cases{
        {0, 349, true, true},
        {1, 350, false, false},
        {2, 0, false, true},
        {0, 1000, true, false},
    };
    for (const ExplanationCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + " compasses, " + std::to_string(c.gems) + " gems");
        inventory()["compass"] = c.owned;
        setGems(c.gems);
        popup()._show("HintExplanation", "Compass");
        HintExplanation& explanation = popup().hintExplanation();
        EXPECT_TRUE(explanation.visible());
        EXPECT_EQ(explanation.type(), "compass");
        EXPECT_EQ(explanation.title().text(), "Compass");
        EXPECT_EQ(explanation.description().text(),
                  valueText(services->data.buyables["compass"]["description"]));
        EXPECT_EQ(explanation.useButton().disabled(), c.useDisabled);
        EXPECT_EQ(explanation.buyButton().disabled(), c.buyDisabled);
    }
}

TEST_F(LevelPopupTest, TheExplanationIsNotRefreshedWhileShown) {
    setGems(0);
    popup()._show("HintExplanation", "map");
    // The gems change behind an open panel, so Buy keeps the state it had at 0 gems until _show
    // runs again.
    setGems(5000);
    EXPECT_TRUE(popup().hintExplanation().buyButton().disabled());
    popup()._show("HintExplanation", "map");
    EXPECT_FALSE(popup().hintExplanation().buyButton().disabled());
}

TEST_F(LevelPopupTest, UseHidesThePopupBeforeTheItemActs) {
    inventory()["map"] = 1;
    popup()._show("HintExplanation", "Map");
    // Records the popup's state at the moment the item acts. Comparing with a list of exactly one
    // false also fails if the signal never comes or comes twice.
    std::vector<bool> openWhenUsed;
    services->profileStore.Profile_updateHintStats.connect(
        popup(), [this, &openWhenUsed] { openWhenUsed.push_back(popup().isOpen()); });
    tap(tree, popup().hintExplanation().useButton());
    EXPECT_EQ(openWhenUsed, std::vector<bool>{false});
    EXPECT_EQ(wholeOf(inventory()["map"]), 0);
}

TEST_F(LevelPopupTest, BuyAsksForTheStorePopup) {
    setGems(400);
    popup()._show("HintExplanation", "Compass");
    std::vector<std::string> asked;
    popup().hintExplanation().openStorePopup.connect(
        popup(), [&asked](const std::string& item) { asked.push_back(item); });
    // Buy hands on the item's name in lower case, though the panel was opened with "Compass".
    tap(tree, popup().hintExplanation().buyButton());
    EXPECT_EQ(asked, std::vector<std::string>{"compass"});
}

} // namespace
} // namespace numbleap::test
