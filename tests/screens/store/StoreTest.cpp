/*
 * Drives the store through a node tree, by taps on cards and buttons and by direct calls, and
 * checks the outcome in the profile as well as on the widgets. Gems are the shared state: a test
 * sets the balance before it opens a shelf or pop-up whose prices matter, because cards and
 * quantity buttons are judged against it. Some tests show the whole screen, others put a bare
 * pop-up under the root to look at its panels and frame alone.
 */
#include "../ScreenProbe.h"
#include "../level/LevelPlay.h"
#include "base/Console.h"
#include "screens/store/StoreItemCard.h"
#include "screens/store/StoreItemPanel.h"
#include "screens/store/StorePopup.h"
#include "screens/store/StoreScreen.h"

#include <gtest/gtest.h>

namespace numbleap::test {
namespace {

class StoreTest : public ::testing::Test, protected ScreenProbe {
protected:
    StoreTest() {
        completeProfile(*services);
        // Tests build the screen themselves, so the route is set here to give back() a store entry
        // to leave.
        services->history.assign("/store");
    }

    ProfileStore& profiles() { return services->profileStore; }
    // updateGems takes a change rather than a balance, so the difference is passed: with 100 gems
    // owned, setGems(5000) adds 4900.
    void setGems(std::int64_t gems) { profiles().updateGems(gems - profiles().getGemsOwned()); }
    std::int64_t owned(const char* item) { return wholeOf(profiles().getInventory()[item]); }

    // ADD_FAILURE marks the test as failed but does not stop it, so a card must still be returned.
    // The first one stands in, which needs a shelf with at least one card.
    StoreItemCard& card(StoreScreen& store, const std::string& item) {
        for (StoreItemCard* each : store.cards()) {
            if (each->item() == item) {
                return *each;
            }
        }
        ADD_FAILURE() << "no card for " << item;
        return *store.cards().front();
    }

    // The states come in button order, for the quantities 1, 5 and 10, so one comparison covers
    // the whole row.
    static std::vector<bool> disabled(StoreItemPanel& panel) {
        std::vector<bool> states;
        for (const auto& entry : panel.quantityButtons()) {
            states.push_back(entry.button->disabled());
        }
        return states;
    }

    // The item panels still in the frame, not counting one that leaves at the end of the frame.
    static std::size_t livePanels(StorePopup& popup) {
        return findAll<StoreItemPanel>(popup,
                                       [](StoreItemPanel& panel) { return !panel.isDiscarded(); })
            .size();
    }
};

TEST_F(StoreTest, TheShelfOpensOnlyWhatThePlayerCanAfford) {
    setGems(300);
    auto& store = show<StoreScreen>();
    ASSERT_EQ(store.cards().size(), 3u);
    // A compass costs 350, which is 50 more than the player has, while a map costs 200.
    EXPECT_FALSE(card(store, "compass").affordable());
    tap(tree, card(store, "compass"));
    EXPECT_FALSE(store.popup().isOpen());
    tap(tree, card(store, "map"));
    ASSERT_TRUE(store.popup().isOpen());
    EXPECT_EQ(store.popup().itemPanel()->itemName, "map");
}

TEST_F(StoreTest, QuantitiesThePlayerCannotAffordAreDisabledForGood) {
    setGems(300);
    auto& store = show<StoreScreen>();
    store.showPopup("map");
    StoreItemPanel& panel = *store.popup().itemPanel();
    EXPECT_EQ(panel.baseCost, 200);
    EXPECT_EQ(panel.priceLabel().text(), "200");
    // One map costs 200 of the 300 gems; five would cost 1000 and ten 2000.
    EXPECT_EQ(disabled(panel), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(panel.ownedLabel().text(), "you own: 0");

    tap(tree, *panel.quantityButtons()[0].button);
    EXPECT_EQ(profiles().getGemsOwned(), 100);
    EXPECT_EQ(owned("map"), 1);
    EXPECT_EQ(panel.ownedLabel().text(), "you own: 1");
    // The 100 gems left no longer pay for a single map, so the first button is disabled as well.
    EXPECT_EQ(disabled(panel), (std::vector<bool>{true, true, true}));
    // Buying leaves the pop-up open, and the shelf shows the new count.
    EXPECT_TRUE(store.popup().isOpen());
    EXPECT_FALSE(labelsWithText(card(store, "map"), "you own: 1").empty());

    // 5000 gems would pay for ten maps, yet the open panel does not enable its buttons again.
    setGems(5000);
    EXPECT_EQ(disabled(panel), (std::vector<bool>{true, true, true}));
}

TEST_F(StoreTest, AQuantityButtonBuysItsQuantityAtOnce) {
    setGems(20000);
    auto& store = show<StoreScreen>();
    store.showPopup("compass");
    StoreItemPanel& panel = *store.popup().itemPanel();
    ASSERT_EQ(panel.quantityButtons().size(), 3u);
    EXPECT_EQ(panel.quantityButtons()[2].name, "10x");
    EXPECT_EQ(StoreItemPanel::quantityOf("10x"), 10);
    tap(tree, *panel.quantityButtons()[2].button);
    EXPECT_EQ(owned("compass"), 10);
    // Ten compasses at 350 make 3500, and the five bought next add 1750. The second purchase adds
    // to the count instead of replacing it.
    EXPECT_EQ(profiles().getGemsOwned(), 20000 - 3500);
    tap(tree, *panel.quantityButtons()[1].button);
    EXPECT_EQ(owned("compass"), 15);
    EXPECT_EQ(profiles().getGemsOwned(), 20000 - 3500 - 1750);
}

TEST_F(StoreTest, APurchaseBeyondTheGemsIsRefused) {
    setGems(300);
    auto& store = show<StoreScreen>();
    store.showPopup("map");
    // The capture has to exist before the purchase to catch its line. purchase is called directly
    // because the button for five is disabled at 300 gems.
    console::Capture lines;
    store.popup().itemPanel()->purchase(5);
    EXPECT_TRUE(lines.contains("you shall not pass"));
    EXPECT_EQ(profiles().getGemsOwned(), 300);
    EXPECT_EQ(owned("map"), 0);
}

TEST_F(StoreTest, AnotherItemReplacesThePanelInTheFrame) {
    setGems(2000);
    auto& popup = tree.root().emplace<StorePopup>(context);
    popup.showPopup("map");
    // The second call comes without closing the first panel. The name is given in capitals and the
    // panel holds it in lower case.
    popup.showPopup("GPS");
    EXPECT_EQ(livePanels(popup), 1u);
    EXPECT_EQ(popup.itemPanel()->itemName, "gps");
    // The replaced panel stays in the tree until deletions are flushed, so only now does an
    // unfiltered search find one.
    tree.flushDeletions();
    EXPECT_EQ(findAll<StoreItemPanel>(popup).size(), 1u);
    EXPECT_EQ(popup.panel().parent(), &popup);
}

TEST_F(StoreTest, APressInsideKeepsThePopupAndOneOutsideClosesIt) {
    setGems(300);
    auto& popup = tree.root().emplace<StorePopup>(context);
    popup.showPopup("map");
    // The frame has no usable rectangle until layout has run.
    tree.layout();
    const Rect frame = popup.globalRect();
    EXPECT_FLOAT_EQ(frame.centre().x, 540);
    // The corners count as inside, the right and bottom edges included.
    for (Vec2 inside :
         {frame.centre(), Vec2{frame.x, frame.y}, Vec2{frame.right(), frame.bottom()}}) {
        tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, inside));
        tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerRelease, inside));
        EXPECT_TRUE(popup.isOpen());
    }
    // One unit above the top edge is outside, and the press closes the pop-up without waiting for
    // a release.
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, {frame.x, frame.y - 1}));
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(StoreTest, BackLeavesTheStore) {
    auto& store = show<StoreScreen>();
    store.back();
    EXPECT_EQ(services->history.currentRoute().path, "/");
}

} // namespace
} // namespace numbleap::test
