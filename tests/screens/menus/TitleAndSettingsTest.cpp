/*
 * Checks where the buttons of the title and settings screens lead, and how the settings slider
 * reads and stores the music volume. The plain fixtures show one screen alone and look at the
 * route that a tap leaves behind. TitleInTheShellTest runs the real shell instead, because the
 * main and arcade menus are both the title at "/" and differ just by the route's data. The volume
 * tests go both ways, from the slider to the savegame and from a hand-written savegame to the
 * slider.
 */
#include "core/Database.h"
#include "progression/ProfileStore.h"
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/menus/SettingsScreen.h"
#include "screens/menus/TitleScreen.h"
#include "ui/Slider.h"

#include <fstream>
#include <gtest/gtest.h>

namespace numbleap {
namespace {

using test::tap;

class TitleScreenTest : public ::testing::Test, protected test::ScreenProbe {};

TEST_F(TitleScreenTest, EveryButtonGoesWhereItsTypeSays) {
    struct Case {
        bool arcadeView;
        const char* text;
        const char* path;
        Json data;
    };
    // The data is compared as well as the path, because "Arcade" and the arcade menu's "Back" both
    // lead to "/". With the view set to arcade the title shows the arcade menu, and with an empty
    // object the main one.
    const std::vector<Case> cases{
        {false, "Journey", "/journey", Json::object()},
        {false, "Arcade", "/", {{"view", "arcade"}}},
        {false, "Store", "/store", Json::object()},
        {false, "Achievements", "/achievements", Json::object()},
        {false, "Stats", "/stats", Json::object()},
        {false, "Settings", "/settings", Json::object()},
        {true, "Countdown", "/arcade/countdown", Json::object()},
        {true, "Gauntlet", "/arcade/gauntlet", Json::object()},
        {true, "Sudden Death", "/arcade/suddenDeath", Json::object()},
        {true, "Back", "/", Json::object()},
    };
    for (const Case& entry : cases) {
        services->history.assign("/", entry.arcadeView ? Json{{"view", "arcade"}} : Json());
        auto& screen = show<TitleScreen>();
        const std::vector<Button*> matches = test::buttonsWithText(screen, entry.text);
        // The search also finds buttons of the menu that is hidden, so each text must be unique
        // across both menus.
        ASSERT_EQ(matches.size(), 1u) << entry.text;
        tap(tree, *matches[0]);
        EXPECT_EQ(services->history.currentRoute().path, entry.path) << entry.text;
        EXPECT_EQ(services->history.currentRoute().data, entry.data) << entry.text;
    }
}

// The shell builds a new title for every route change; each shows the menu of its own route.
class TitleInTheShellTest : public test::GameFixture {
protected:
    void SetUp() override {
        startGame();
        Json& profile = services().profileStore.getCurrentProfile();
        profile["avatar"] = "elk";
        profile["created"] = "1/2/2026";
        profile["difficulty"] = "easy";
        services().profileStore.save();
        // Replacing keeps the stack at one entry, from which the test below counts to 2 and 3.
        services().history.replace("/");
        frames(1);
    }

    // Looks the title up anew each time, as the screen from before a route change is not the one
    // now shown. Finding exactly one also shows that the old title has left the page area.
    TitleScreen& title() {
        const std::vector<TitleScreen*> shown = test::findAll<TitleScreen>(shell().pageArea());
        EXPECT_EQ(shown.size(), 1u);
        return *shown.at(0);
    }
    // The frame after the tap lets the shell put up the next title before a test asks for it.
    void press(std::string_view text) {
        tap(tree(), *test::buttonsWithText(title(), text).at(0));
        frames(1);
    }
};

TEST_F(TitleInTheShellTest, ArcadeAndBackStackThreeTitleRoutesEachWithItsMenu) {
    EXPECT_FALSE(title().showsArcadeMenu());
    press("Arcade");
    EXPECT_TRUE(title().showsArcadeMenu());
    // The main menu is hidden, so its buttons take no presses.
    press("Journey");
    EXPECT_EQ(services().history.size(), 2u);
    EXPECT_TRUE(title().showsArcadeMenu());
    // This button adds a route rather than leaving one, so the stack grows from 2 to 3 and has "/"
    // in each place.
    press("Back");
    EXPECT_FALSE(title().showsArcadeMenu());
    ASSERT_EQ(services().history.size(), 3u);
    for (const Route& route : services().history.history) {
        EXPECT_EQ(route.path, "/");
    }
}

class SettingsScreenTest : public ::testing::Test, protected test::ScreenProbe {};

TEST_F(SettingsScreenTest, TheSliderStartsAtTheStoredVolumeAndStoresEachChange) {
    services->global.setMusicVolume(2);
    auto& screen = show<SettingsScreen>();
    Slider& slider = *test::findAll<Slider>(screen).at(0);
    EXPECT_DOUBLE_EQ(slider.value(), 2);
    EXPECT_DOUBLE_EQ(slider.maximum(), SettingsScreen::MAX_VOLUME);

    std::vector<std::int64_t> published;
    // Connected after the volume was set to 2, so that first value is not among those heard.
    services->global.Global_setVolume.connect(
        screen, [&published](std::int64_t volume) { published.push_back(volume); });
    // Pressing at the left end of the track gives 0 and dragging to the right end gives 5, the top
    // step. The release at the same spot changes nothing, so two values are published and not
    // three.
    const Rect track = slider.globalRect();
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, {track.x, track.centre().y}));
    tree.dispatch(
        InputEvent::pointer(InputEvent::Kind::PointerMove, {track.right(), track.centre().y}));
    tree.dispatch(
        InputEvent::pointer(InputEvent::Kind::PointerRelease, {track.right(), track.centre().y}));
    EXPECT_EQ(published, (std::vector<std::int64_t>{0, 5}));
    const Json savegame =
        services->database.readObj(Database::FILES.SAVEGAME, services->global.fileState);
    EXPECT_EQ(wholeOf(savegame["musicVolume"]), 5);
}

TEST_F(SettingsScreenTest, AStoredVolumePastTheStepsShowsTheTopStep) {
    // 7 is just past the top step and shows as 5. 1e300 and its negative fit no integer type, so
    // they have to be limited before any conversion; they show as 5 and 0.
    for (const char* stored : {"7", "1e300", "-1e300"}) {
        // The savegame written back by the last load must not land over the file written here.
        services->database.flush();
        // For 7 this writes {"musicVolume":7}. The stream is a temporary that closes at the end of
        // the statement, so the file is complete before loadGame reads it.
        std::ofstream(dir / "savegame.json") << R"({"musicVolume":)" << stored << "}";
        services->global.loadGame();
        auto& screen = show<SettingsScreen>();
        const bool top = stored[0] != '-';
        EXPECT_DOUBLE_EQ(test::findAll<Slider>(screen).at(0)->value(), top ? 5 : 0) << stored;
        EXPECT_EQ(test::labelsWithText(screen, top ? "5 / 5" : "Off").size(), 1u) << stored;
    }
}

TEST_F(SettingsScreenTest, ProfilesAndBackNavigate) {
    services->history.assign("/settings");
    auto& screen = show<SettingsScreen>();
    tap(tree, *test::buttonsWithText(screen, "Profiles").at(0));
    EXPECT_EQ(services->history.currentRoute().path, "/selectProfile");
    // Shown without a route change, so "/selectProfile" is still the current route. Back takes
    // that one off and comes to the "/settings" assigned at the start.
    auto& again = show<SettingsScreen>();
    tap(tree, *test::buttonsWithText(again, "Back").at(0));
    EXPECT_EQ(services->history.currentRoute().path, "/settings");
}

} // namespace
} // namespace numbleap
