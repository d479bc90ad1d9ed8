/*
 * Puts the store into the state a picture needs, opens an overlay on the level's page and takes a
 * screenshot once it has settled. The setup completes a profile and enters level 0. Each test then
 * adds its overlay to the newest page, and sets records, points, gems or hint stock before the
 * call that shows them.
 */
#include "../GameFixture.h"
#include "LevelPlay.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/level/HintMenu.h"
#include "screens/level/LevelPopup.h"
#include "screens/level/SolvedEquationList.h"
#include "screens/level/SolvedLine.h"
#include "screens/shell/BackgroundLayers.h"
#include "screens/shell/Wrapper.h"
#include "screens/widgets/ButtonWrapper.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"

namespace numbleap::test {
namespace {

// Screenshots of every overlay of the level screen over a journey level's page, for people to
// look at; the checks here only make sure that each picture shows what it is named after.
class OverlayShots : public GameFixture {
protected:
    void SetUp() override {
        startGame();
        completeProfile(services());
        // The pictures show the overlays alone, without the first level's lesson.
        services().profileStore.completeTutorial();
        enterLevel(services(), 0);
        // Waits out the background's fade, with 0.05 seconds to spare, so that it does not show in
        // the pictures.
        seconds(BackgroundLayers::FADE_SECONDS + 0.05);
    }

    // The last child is the page added latest, so this has to be asked again once a new route is
    // entered.
    Node& page() { return *shell().pageArea().children().back(); }

    void settledShot(const std::string& name) {
        seconds(0.3);
        shot(name);
    }
};

TEST_F(OverlayShots, CompletionOverlayOutcomes) {
    LevelStore& level = services().levelStore;
    auto& overlay = page().emplace<CompletionOverlay>(game->shell().context());
    // No record is set yet, so the record text stays at 00:00 whatever this time is.
    level.getPersistedState()["elapsedTime"] = 52;
    overlay._show("completed");
    settledShot("level-complete-first");
    EXPECT_EQ(overlay.recordText().text(), "00:00");

    level.setRecord(52);
    // Less is better for a time: 40 seconds beat the record of 52.
    level.getPersistedState()["elapsedTime"] = 40;
    level.addAchievement({{"title", "Shiny"}, {"reward", "100"}});
    level.addAchievement({{"title", "Streaky"}, {"reward", "1000"}});
    overlay._show("completed");
    settledShot("level-complete-new-best");
    EXPECT_EQ(overlay.recordText().text(), "New best score!");

    enterLevel(services(), 4, "suddenDeath");
    seconds(BackgroundLayers::FADE_SECONDS + 0.05);
    auto& arcade = page().emplace<CompletionOverlay>(game->shell().context());
    level.setRecord(90);
    // The 130 points are above the record of 90 here and below the 500 set for the next picture.
    level.getPersistedState()["points"] = 130;
    arcade._show("die");
    settledShot("level-game-over");
    EXPECT_EQ(arcade.scoreIcon().icon(), "gamepad");

    level.setRecord(500);
    arcade._show("win_initial");
    settledShot("level-target-reached");
    EXPECT_EQ(arcade.mainButton().buttonText(), "CONTINUE");
}

TEST_F(OverlayShots, LevelPopupPanels) {
    auto& popup = page().emplace<LevelPopup>(game->shell().context());
    popup._show("Tutorial");
    settledShot("level-popup-tutorial");

    popup._show("History", "");
    settledShot("level-popup-history-empty");
    answerRight(services());
    answerRight(services());
    popup._show("History", "");
    settledShot("level-popup-history");
    // A tap on a line writes out the other answers that would have been right.
    const SolvedLine& first = *popup.history().lineRows().at(0);
    // globalPosition() is the line's top left corner, so half the size is added to press its
    // middle.
    const Vec2 centre = first.globalPosition() + first.size() * 0.5f;
    play("press " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\nrelease");
    EXPECT_TRUE(first.expanded());
    settledShot("level-popup-history-open");

    services().profileStore.updateGems(100);
    popup._show("HintExplanation", "Compass");
    settledShot("level-popup-hint-none");
    services().profileStore.updateGems(2000);
    // Set before _show(), so that the panel opens with two of this hint in stock.
    services().profileStore.getInventory()["gps"] = 2;
    popup._show("HintExplanation", "GPS");
    settledShot("level-popup-hint-gps");
    EXPECT_TRUE(popup.isOpen());
}

TEST_F(OverlayShots, HintMenuFan) {
    Json& inventory = services().profileStore.getInventory();
    // The three counts cover one digit, two digits and none left.
    inventory["map"] = 3;
    inventory["compass"] = 12;
    inventory["gps"] = 0;
    auto& menu = page().emplace<HintMenu>(game->shell().context());
    // Leaves 40 units to the right and below on a page of 1080 by 1920: a menu 200 wide would
    // start at x = 840.
    menu.setPosition({1080 - 40 - HintMenu::SIZE.x, 1920 - 40 - HintMenu::SIZE.y});
    settledShot("level-hint-menu-closed");
    menu._on_Hints_pressed();
    settledShot("level-hint-menu-open");
    EXPECT_TRUE(menu.expanded());
}

} // namespace
} // namespace numbleap::test
