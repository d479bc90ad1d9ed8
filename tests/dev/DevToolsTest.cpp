/*
 * Drives the developer panel of a headless game by calling its button handlers directly, then
 * reads the level, the profile and the routes to see what changed. Each test begins with startAt,
 * so that a level is in play before the panel acts on it. Flags and routes change at once, while
 * the slide, the overlay and the screenshots need simulated time from frames or seconds. The
 * panel's router and the game's history are separate stacks, and a move on one must leave the
 * other where it was.
 */
#include "dev/DevTools.h"

#include "screens/ScreenProbe.h"
#include "screens/ShotPixels.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/level/LevelPlayFixture.h"

namespace numbleap::test {
namespace {

// The whole game headless with its developer panel, a returning player straight in a level.
class DevToolsTest : public LevelPlayFixture {
protected:
    // A failed assertion here returns from this helper only, as gtest's fatal assertions do, and
    // the test that called it runs on.
    void startAt(const Json& levelData) {
        startReturningPlayerAt(levelData);
        ASSERT_TRUE(services().history.currentRoute().isMatch("/level"));
    }
    DevTools& dev() { return game->devTools(); }
    // Sends the release without a press before it, which is enough to toggle the panel.
    void releaseBackquote() {
        tree().dispatch(InputEvent::keyEvent(InputEvent::Kind::KeyRelease, "`"));
    }
};

TEST_F(DevToolsTest, TheBackquoteKeysReleaseSlidesThePanelInAndOut) {
    startAt({{"level", 0}, {"mode", "journey"}});
    EXPECT_FALSE(dev().isShown());
    shot("dev_panel_before");
    // The press alone must do nothing, even after half a second; the toggle waits for the release.
    tree().dispatch(InputEvent::keyEvent(InputEvent::Kind::KeyPress, "`"));
    seconds(0.5);
    EXPECT_FALSE(dev().isShown());

    releaseBackquote();
    EXPECT_TRUE(dev().isShown());
    // The shown flag turns true with the key event, but the position is animated: four frames in,
    // it lies strictly between -1 (out) and 0 (fully in).
    frames(4);
    EXPECT_GT(dev().slide(), -1.0F);
    EXPECT_LT(dev().slide(), 0.0F);
    // Added to the four frames, this is longer than the whole slide, so the exact comparison with
    // 0 holds only if the slide stops at its end value instead of running past it.
    seconds(DevTools::SLIDE_SECONDS);
    EXPECT_EQ(dev().slide(), 0.0F);
    shot("dev_panel_level_actions");

    releaseBackquote();
    // On the way out the flag lags: the panel counts as shown until the slide is back at -1.
    frames(2);
    EXPECT_TRUE(dev().isShown());
    seconds(DevTools::SLIDE_SECONDS);
    EXPECT_FALSE(dev().isShown());
    EXPECT_EQ(dev().slide(), -1.0F);
    // The game draws again where the panel was: nothing of it stays on the screen.
    shot("dev_panel_after");
    // Both pictures are read back from the files that shot wrote, the first of them taken before
    // the panel was ever opened.
    const ShotImage before(shotsDir() / "dev_panel_before.png");
    const ShotImage after(shotsDir() / "dev_panel_after.png");
    for (const Vec2 point : {Vec2{60, 900}, Vec2{150, 1250}, Vec2{60, 1700}, Vec2{300, 1800}}) {
        EXPECT_TRUE(ShotImage::near(after.at(point), before.at(point), 8))
            << point.x << " " << point.y;
    }
}

TEST_F(DevToolsTest, ThePanelsPagesAreRoutesOfItsOwnRouter) {
    startAt({{"level", 0}, {"mode", "journey"}});
    // The router starts with one route, the main page, so there is nothing to go back to and the
    // back button is hidden.
    EXPECT_EQ(dev().router.size(), 1u);
    EXPECT_TRUE(dev().mainPageShown);
    EXPECT_FALSE(dev().backShown);

    dev()._on_ManageHistory_pressed();
    EXPECT_FALSE(dev().mainPageShown);
    EXPECT_FALSE(dev().welcomeShown);
    EXPECT_TRUE(dev().backShown);
    EXPECT_TRUE(dev().historyShown);
    // The game's navigation is its own.
    EXPECT_TRUE(services().history.currentRoute().isMatch("/level"));
    dev()._on_Back_pressed();
    EXPECT_TRUE(dev().mainPageShown);
    EXPECT_FALSE(dev().historyShown);

    dev()._on_ManageDifficulty_pressed();
    EXPECT_EQ(dev().manageDifficulty().page(), ManageDifficulty::Page::Root);
    // The flag covers the routes below /manage-difficulty too, so it stays true on this deeper
    // page.
    dev().router.assign("/manage-difficulty/manage-levels");
    EXPECT_TRUE(dev().difficultyShown);
    // Up to here the panel was off the screen; its pages follow the router either way, and it
    // slides in now for the pictures.
    releaseBackquote();
    seconds(0.3);
    shot("dev_panel_level_map");
    dev().manageDifficulty().manageLevels()->_on_Preset_pressed(
        dev().manageDifficulty().manageLevels()->rows().front());
    frames(2);
    shot("dev_panel_preset_chooser");
    dev().manageDifficulty().manageLevels()->_on_PresetCancel_pressed();
    dev().router.assign("/manage-difficulty/edit-preset");
    dev().manageDifficulty().editPreset()->toggleSection(EditPreset::AVAILABLE_OPS);
    frames(2);
    shot("dev_panel_preset_editor");
    // The router holds four routes by now: main, manage-difficulty, manage-levels and edit-preset.
    // Three steps back lead to the main page, which turns difficultyShown off.
    dev()._on_Back_pressed();
    dev()._on_Back_pressed();
    dev()._on_Back_pressed();
    EXPECT_FALSE(dev().difficultyShown);
    dev()._on_InspectLevelStore_pressed();
    EXPECT_TRUE(dev().inspectorShown);
    // The inspector fills its text as time passes, so the comparison below needs this wait.
    seconds(0.5);
    EXPECT_EQ(dev().inspector().prevFileStateText, level().fileState.dump(2));
    shot("dev_panel_inspector");
}

TEST_F(DevToolsTest, TheLevelActionsShowOnlyWhileALevelIsPlayed) {
    startAt({{"level", 0}, {"mode", "journey"}});
    EXPECT_TRUE(dev().levelActionsShown);
    // Leaving and entering the level route flips the flag within the call, with no frame run in
    // between.
    services().history.back();
    EXPECT_FALSE(dev().levelActionsShown);
    services().history.assign("/level", {{"level", 1}, {"mode", "journey"}});
    EXPECT_TRUE(dev().levelActionsShown);
}

TEST_F(DevToolsTest, SolveAndSkipAnswerTheLevelOnScreenWithoutAWrongAnswer) {
    startAt({{"level", 0}, {"mode", "journey"}});
    int badGuesses = 0;
    Subscriber watcher;
    // The counter is declared before the subscriber, so it outlives it when the test's locals are
    // destroyed in reverse order.
    level().Level_badGuess.connect(watcher, [&badGuesses](bool) { ++badGuesses; });
    const std::size_t equations = level().getEquations().size();
    // Solving one of at least three equations leaves two or more, so the skip has to answer
    // several in a row.
    ASSERT_GE(equations, 3u);

    dev().levelActions()._on_SolveEquation_pressed();
    EXPECT_EQ(level().getCurrentEquationIndex(), 1);
    seconds(1.5);
    // The skip finishes the remaining equations within the call: the level is complete and level 1
    // unlocked before another frame runs.
    dev().levelActions()._on_SkipLevel_pressed();
    EXPECT_TRUE(level().isLevelComplete());
    EXPECT_EQ(badGuesses, 0);
    EXPECT_EQ(services().profileStore.getLevelUnlocked(), 1);
    seconds(1.5);
    EXPECT_EQ(findAll<CompletionOverlay>(tree().root()).size(), 1u);
    shot("dev_panel_skipped_level");
}

TEST_F(DevToolsTest, ResetStartsTheLevelAgainAndRegenBuildsANewOne) {
    startAt({{"level", 2}, {"mode", "journey"}});
    // Taken as values before any button is pressed, to compare with the level after the reset and
    // after the rebuild.
    const Json equations = level().getEquations();
    const Json numbers = level().getNumbers();
    // Moves the index to 1 first, so that finding 0 after the reset proves something.
    dev().levelActions()._on_SolveEquation_pressed();
    dev().levelActions()._on_ResetLevel_pressed();
    frames(2);
    EXPECT_EQ(level().getCurrentEquationIndex(), 0);
    EXPECT_EQ(level().getEquations(), equations);

    dev().levelActions()._on_RegenLevel_pressed();
    frames(2);
    EXPECT_EQ(level().getCurrentEquationIndex(), 0);
    // Compared as a pair, because a rebuilt level may repeat either the equations or the numbers
    // by chance; one difference is enough.
    EXPECT_NE(Json({level().getEquations(), level().getNumbers()}), Json({equations, numbers}));
    EXPECT_TRUE(services().history.currentRoute().isMatch("/level"));
}

TEST_F(DevToolsTest, SkippingAnArcadeLevelCompletesItAndLeaves) {
    startAt({{"level", 0}, {"mode", "journey"}});
    // Pushed on top of the journey level, so when the skip leaves the arcade level, the route
    // underneath has mode "journey" again.
    services().history.assign(
        "/level", {{"level", 3}, {"mode", "countdown"}, {"settings", {{"time allowed", 60}}}});
    frames(2);
    dev().levelActions()._on_SkipLevel_pressed();
    EXPECT_EQ(services().profileStore.getModeLevelCompleted("countdown"), 3);
    EXPECT_EQ(services().history.currentRoute().data["mode"], "journey");
}

TEST_F(DevToolsTest, UnlockModesOpensEveryArcadeLevel) {
    startAt({{"level", 0}, {"mode", "journey"}});
    dev().levelActions()._on_UnlockModes_pressed();
    for (const char* mode : {"countdown", "gauntlet", "suddenDeath"}) {
        EXPECT_EQ(services().profileStore.getModeLevelUnlocked(mode), 20) << mode;
    }
}

TEST_F(DevToolsTest, TheInspectorReplacesATextOnlyWhenItChangesAndCopiesIt) {
    startAt({{"level", 0}, {"mode", "journey"}});
    std::string clipboard;
    LevelStateReadout inspector(level(), [&clipboard](std::string_view text) {
        clipboard = text;
        return true;
    });
    // The first refresh replaces an empty text and reports a change; the second finds the same
    // state and reports none.
    EXPECT_TRUE(inspector.refresh());
    EXPECT_FALSE(inspector.refresh());
    EXPECT_NE(inspector.prevStateText.find("\"isSwiping\": false"), std::string::npos);
    // Puts number 0 into the swipe, which changes the state text and so makes the next refresh
    // report a change.
    level().addNumber(0, Vec2{10, 20});
    EXPECT_TRUE(inspector.refresh());
    EXPECT_NE(inspector.prevStateText.find("\"index\": 0"), std::string::npos);
    EXPECT_TRUE(inspector._on_CopyFileState_pressed());
    EXPECT_EQ(clipboard, level().fileState.dump(2));
    EXPECT_TRUE(inspector._on_CopyState_pressed());
    EXPECT_EQ(clipboard, inspector.prevStateText);
}

TEST_F(DevToolsTest, GoToStepsBackToTheSelectedRouteAndTriggerBackNeverQuits) {
    startAt({{"level", 0}, {"mode", "journey"}});
    History& history = services().history;
    history.assign("/store");
    history.assign("/settings");
    history.assign("/stats");
    // The start left two routes and the three pushes make five, so the level route sits at index
    // 1.
    ASSERT_EQ(history.size(), 5u);
    int changes = 0;
    Subscriber watcher;
    history.History_routeChanged.connect(watcher,
                                         [&changes](const Route&, const Route&) { ++changes; });
    HistoryManager& manager = dev().historyManager();
    manager.select(1);
    EXPECT_EQ(manager.selectedDataText(), history.history[1].data.dump(2));
    // Going from index 4 to index 1 is done in three single steps back, each announced as a route
    // change, and leaves two routes.
    manager._on_GoTo_pressed();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(manager.selectedIndex, 1u);

    // The selected index 1 no longer exists after this step, so the selection moves down to 0.
    manager._on_TriggerBack_pressed();
    EXPECT_EQ(history.size(), 1u);
    EXPECT_EQ(manager.selectedIndex, 0u);
    int quits = 0;
    history.quitRequested.connect(watcher, [&quits] { ++quits; });
    // With one route left the press changes nothing and raises no quit request.
    manager._on_TriggerBack_pressed();
    EXPECT_EQ(history.size(), 1u);
    EXPECT_EQ(quits, 0);
}

} // namespace
} // namespace numbleap::test
