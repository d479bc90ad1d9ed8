/*
 * Checks the pause screen as opened from a level and from the menu, which the type in the route's
 * data tells apart. Most tests show the screen by itself, tap one of its buttons, then look at the
 * tree's paused flag and at the stack of routes. The fixture enters level 0 first, so the stack
 * holds "/" and "/level" before "/pause" goes on top. The tests at the end run the whole game and
 * leave the pause with a key.
 */
#include "screens/menus/PauseScreen.h"

#include "../GameFixture.h"
#include "../ScreenProbe.h"
#include "../level/LevelPlay.h"
#include "screens/widgets/ButtonWrapper.h"

#include <gtest/gtest.h>

namespace numbleap::test {
namespace {

class PauseScreenTest : public ::testing::Test, protected ScreenProbe {
protected:
    PauseScreenTest() {
        completeProfile(*services);
        enterLevel(*services, 0);
    }

    // The route has to be assigned before the screen is built, since its data is the one place
    // where the type is given.
    PauseScreen& pause(const char* type) {
        services->history.assign("/pause", Json{{"type", type}});
        return show<PauseScreen>();
    }

    // Lists the stack from the oldest route to the current one, which comes last.
    std::vector<std::string> paths() {
        std::vector<std::string> found;
        for (const Route& route : services->history.history) {
            found.push_back(route.path);
        }
        return found;
    }
};

TEST_F(PauseScreenTest, FromALevelItOffersResumeAndReset) {
    PauseScreen& screen = pause("pauseLevel");
    EXPECT_TRUE(tree.paused());
    EXPECT_TRUE(screen.isLevelPause());
    EXPECT_EQ(screen.backButton().buttonText(), "Resume");
    EXPECT_EQ(screen.backButton().buttonIcon(), "play");
    EXPECT_TRUE(screen.resetButton().visible());
}

TEST_F(PauseScreenTest, FromTheMenuItOffersBackWithoutReset) {
    PauseScreen& screen = pause("menu");
    EXPECT_TRUE(tree.paused());
    EXPECT_EQ(screen.backButton().buttonText(), "Back");
    EXPECT_EQ(screen.backButton().buttonIcon(), "arrow-left");
    EXPECT_FALSE(screen.resetButton().visible());
}

TEST_F(PauseScreenTest, ResumeReturnsToTheLevelAndEndsThePause) {
    PauseScreen& screen = pause("pauseLevel");
    tap(tree, screen.backButton());
    EXPECT_FALSE(tree.paused());
    // Resume takes the pause off the stack instead of adding a second "/level" on top of it.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/", "/level"}));
}

TEST_F(PauseScreenTest, ResetPlaysTheLevelAgainFromItsStart) {
    LevelStore& level = services->levelStore;
    // One answer and 30 seconds on the clock give the reset something to undo.
    answerRight(*services);
    level.setElapsedTime(30);
    // Copied before the reset, to show that the player gets the same equations again and not newly
    // made ones.
    const Json equations = level.getEquations();
    PauseScreen& screen = pause("pauseLevel");
    std::vector<std::string> entered;
    // Connected once the pause is open, so the list holds just the route changes that the reset
    // causes.
    services->history.History_routeChanged.connect(
        screen, [&entered](const Route&, const Route& next) { entered.push_back(next.path); });
    tap(tree, screen.resetButton());
    EXPECT_FALSE(tree.paused());
    // The level is entered twice in a row, yet the stack ends with a single "/level", so a reset
    // leaves no extra step for going back.
    EXPECT_EQ(entered, (std::vector<std::string>{"/level", "/level"}));
    EXPECT_EQ(paths(), (std::vector<std::string>{"/", "/level"}));
    EXPECT_EQ(level.getCurrentEquationIndex(), 0);
    EXPECT_EQ(level.getElapsedTime(), 0);
    EXPECT_EQ(level.getEquations(), equations);
    // The file must lose the answers too, or loading the level later would bring them back.
    const Json saved = services->database.readJsonFile(dir.path() / "grassland.json")["0"];
    EXPECT_TRUE(saved["solvedEquations"].empty());
}

TEST_F(PauseScreenTest, MainTakesThePauseScreensPlace) {
    PauseScreen& screen = pause("pauseLevel");
    tap(tree, screen.mainButton());
    EXPECT_FALSE(tree.paused());
    EXPECT_EQ(paths(), (std::vector<std::string>{"/", "/level", "/"}));
    // The pause is gone from the stack, so going back from the title leads straight to the level.
    services->history.back();
    EXPECT_EQ(services->history.currentRoute().path, "/level");
}

TEST_F(PauseScreenTest, SettingsOpenOverThePause) {
    PauseScreen& screen = pause("menu");
    tap(tree, screen.settingsButton());
    EXPECT_FALSE(tree.paused());
    // Unlike the main button, this one keeps "/pause" on the stack, so going back from the
    // settings finds it again. The tree itself is not paused meanwhile.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/", "/level", "/pause", "/settings"}));
}

// The whole game: the platform's back request leaves the pause screen without a button.
class PauseInTheGame : public GameFixture {};

TEST_F(PauseInTheGame, TheBackRequestEndsThePauseToo) {
    startGame();
    completeProfile(services());
    enterLevel(services(), 0);
    frames(1);
    services().history.assign("/pause", Json{{"type", "pauseLevel"}});
    frames(2);
    EXPECT_TRUE(tree().paused());
    play("key Escape");
    frames(2);
    EXPECT_EQ(services().history.currentRoute().path, "/level");
    EXPECT_FALSE(tree().paused());
}

// Here the pause lies over the store and not over a level, and the back request returns to the
// store: the way out goes by the stack, not by the type of pause.
TEST_F(PauseInTheGame, TheBackRequestEndsAPauseFromTheHeadingBarToo) {
    startGame();
    completeProfile(services());
    services().history.assign("/store");
    frames(2);
    services().history.assign("/pause", Json{{"type", "menu"}});
    frames(2);
    EXPECT_TRUE(tree().paused());
    play("key Escape");
    frames(2);
    EXPECT_EQ(services().history.currentRoute().path, "/store");
    EXPECT_FALSE(tree().paused());
}

} // namespace
} // namespace numbleap::test
