/*
 * Drives a whole running game through its services and checks what the shell then shows:
 * background, heading bar, page, toasts, song and advert timer. Many tests assign a route to the
 * history, let frames or seconds pass, and read the result from the shell's parts. A fresh game
 * has an incomplete profile, which makes the page area show profile creation on the routes tried
 * here, so tests that need a real page complete the profile first. Table-driven tests name the
 * failing row by its path or length. Some tests end the game, write a savegame by hand and start
 * again to see how stored values are taken up.
 */
#include "progression/ProfileStore.h"
#include "progression/WorldStore.h"
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/profiles/CreateProfileScreen.h"
#include "screens/shell/BackgroundLayers.h"
#include "screens/shell/BackgroundMap.h"
#include "screens/shell/HUD.h"
#include "screens/shell/ThemeSong.h"
#include "screens/shell/Toast.h"
#include "screens/widgets/Theme.h"
#include "ui/ColorText.h"
#include "ui/Label.h"
#include "ui/TextureView.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace numbleap {
namespace {

using test::findAll;

class ShellTest : public test::GameFixture {
protected:
    void SetUp() override { startGame(); }

    // Gives the current profile what the profile creation screen asks for.
    void completeProfile() {
        // This is a reference into the store, so the three assignments change the stored profile
        // itself and save() then has them to write.
        Json& profile = services().profileStore.getCurrentProfile();
        profile["avatar"] = "leopard";
        profile["difficulty"] = "easy";
        profile["created"] = "1 January 2026";
        services().profileStore.save();
    }

    // The pointers are good only while their toasts stay in the top layer. Call this again after
    // time has passed instead of keeping an old result.
    std::vector<Toast*> toasts() { return findAll<Toast>(tree().topLayer()); }
};

// One row of the image table. An empty image means that the route names no background of its own.
struct BackgroundCase {
    const char* path;
    Json data;
    std::optional<std::string> image;
};

TEST_F(ShellTest, BackgroundFollowsTheImageTable) {
    // For "/level" the path alone does not decide. Journey level 12 gives the forest and journey
    // level 35 the lagoon, while gauntlet level 3 gives the desert, so both the mode and the level
    // number have to reach the lookup.
    const std::vector<BackgroundCase> cases{
        {"/achievements", nullptr, "desert"},
        {"/arcade/countdown", nullptr, "river"},
        {"/arcade", nullptr, "home"},
        {"/createProfile", nullptr, "river"},
        {"/", nullptr, "home"},
        {"/journey/forest", nullptr, "forest"},
        {"/journey", nullptr, "grassland"},
        {"/level", Json{{"level", 12}, {"mode", "journey"}}, "forest"},
        {"/level", Json{{"level", 35}, {"mode", "journey"}}, "lagoon"},
        {"/level", Json{{"level", 3}, {"mode", "gauntlet"}}, "desert"},
        {"/pause", Json{{"type", "menu"}}, "pause-menu-sunset"},
        {"/selectProfile", nullptr, "river"},
        {"/settings", nullptr, "pause-menu-sunset"},
        {"/stats", nullptr, "forest"},
        {"/store", nullptr, "pause-menu-sunset"},
        {"/nowhere", nullptr, std::nullopt},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.data.dump());
        // No frame runs between this and the checks, so the shell has to take up the new image
        // name within the assign call itself.
        services().history.assign(c.path, c.data);
        // The table is checked twice: here through the free function, and below through the layers
        // the shell really shows.
        EXPECT_EQ(backgroundFor(services().history.currentRoute(), services().worldStore), c.image);
        // A row without an image says nothing about the live layers, which hold whatever an
        // earlier route left there. The next test covers that case.
        if (c.image) {
            EXPECT_EQ(shell().backgrounds().imageName(), *c.image);
        }
    }
}

TEST_F(ShellTest, RouteWithoutImageKeepsTheBackgroundAndEmptiesThePage) {
    // With an incomplete profile the page area would hold the profile creation screen even here,
    // and the check for an empty page would fail.
    completeProfile();
    services().history.assign("/stats");
    frames(1);
    services().history.assign("/nowhere");
    frames(1);
    // "forest" comes from "/stats", the last route that had an image.
    EXPECT_EQ(shell().backgrounds().imageName(), "forest");
    EXPECT_TRUE(shell().pageArea().children().empty());
}

TEST_F(ShellTest, BackgroundCrossFadesInThreeTenths) {
    services().history.assign("/stats");
    EXPECT_TRUE(shell().backgrounds().isFading());
    // Stops 0.05 s short of the end of the fade. The 0.1 s that follows lands 0.05 s past it, so
    // the two checks enclose the end without depending on an exact frame.
    seconds(BackgroundLayers::FADE_SECONDS - 0.05);
    EXPECT_TRUE(shell().backgrounds().isFading());
    seconds(0.1);
    EXPECT_FALSE(shell().backgrounds().isFading());
}

// Under the opaque upper layer the lower one would only cost a full-screen draw every frame.
TEST_F(ShellTest, TheLowerBackgroundLayerShowsOnlyDuringACrossFade) {
    // Counts layers by their visibility in the tree, so a layer hidden through its parent does not
    // count either.
    const auto layersShown = [this] {
        return findAll<TextureView>(shell().backgrounds(),
                                    [](TextureView& layer) { return layer.isVisibleInTree(); })
            .size();
    };
    // Lets any fade from the start of the game run out first, so that the count of one describes
    // the resting state.
    seconds(BackgroundLayers::FADE_SECONDS + 0.05);
    EXPECT_EQ(layersShown(), 1u);
    services().history.assign("/stats");
    frames(1);
    EXPECT_EQ(layersShown(), 2u);
    seconds(BackgroundLayers::FADE_SECONDS + 0.05);
    EXPECT_EQ(layersShown(), 1u);
}

TEST_F(ShellTest, BackgroundFadesWhileTheGameIsPaused) {
    // The pause screen is opened over a paused tree, so the fade has to advance on time that the
    // pause does not stop.
    tree().setPaused(true);
    services().history.assign("/pause", Json{{"type", "menu"}});
    seconds(BackgroundLayers::FADE_SECONDS + 0.05);
    EXPECT_FALSE(shell().backgrounds().isFading());
    tree().setPaused(false);
}

// One row of the heading table. A row without a title expects a hidden bar, and its other fields
// are then not read.
struct HeadingCase {
    const char* path;
    std::optional<std::string> title;
    bool centre;
    bool gem;
    std::string color; // colour text
};

TEST_F(ShellTest, HeadingBarTitlesFontsAndColours) {
    completeProfile();
    // The store's heading is the gem count, so the gems have to be in place before the "/store"
    // row can expect "1234".
    services().profileStore.updateGems(1234);
    const std::vector<HeadingCase> cases{
        {"/journey/forest", "Forest", true, false, "#ffffff"},
        {"/journey/lagoon", "Lagoon", true, false, "#333333"},
        {"/journey/winter", "Winter", true, false, "#ffa700"},
        {"/journey", "Worlds", true, false, "#ffffff"},
        {"/arcade/countdown", " ", false, false, "#ffffff"},
        {"/store", "1234", true, true, "#ffffff"},
        {"/achievements", "Achievements", true, false, "#ffffff"},
        {"/stats", "Stats", true, false, "#ffffff"},
        {"/", std::nullopt, true, false, ""},
        {"/settings", std::nullopt, true, false, ""},
        {"/level", std::nullopt, true, false, ""},
    };
    HUD& hud = shell().hud();
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.path);
        // Each row gets the same level data. The "/level" row thus opens a real journey level, and
        // the expected headings of the others hold with the data present.
        services().history.assign(c.path, Json{{"level", 0}, {"mode", "journey"}});
        EXPECT_EQ(hud.visible(), c.title.has_value());
        // For a hidden bar only the visibility counts, so whatever title or colour it still holds
        // is left unchecked.
        if (!c.title) {
            continue;
        }
        EXPECT_EQ(hud.title().text(), *c.title);
        EXPECT_EQ(hud.centreVisible(), c.centre);
        EXPECT_EQ(hud.gemVisible(), c.gem);
        EXPECT_EQ(hud.title().fontColor(), colorFromText(c.color));
        // The longest title in the table, "Achievements", has 12 characters, well within the 21
        // that still get the largest font.
        EXPECT_EQ(hud.title().font().size, 60);
    }
}

TEST_F(ShellTest, HeadingBarScreenshots) {
    completeProfile();
    services().profileStore.updateGems(250);
    for (const char* path : {"/journey/forest", "/journey/summer", "/store", "/arcade/countdown"}) {
        services().history.assign(path);
        // Waits out the cross-fade, or the screenshot would show two backgrounds blended.
        seconds(BackgroundLayers::FADE_SECONDS + 0.05);
        std::string name = std::string("hud") + path;
        // A route contains slashes, which would read as folders in a file name:
        // "hud/journey/forest" becomes "hud-journey-forest".
        std::replace(name.begin(), name.end(), '/', '-');
        shot(name);
        EXPECT_TRUE(shell().hud().visible()) << path;
    }
}

// The bar goes under a screen that keeps clear of it, where the still bar joins the background,
// and back over the others, which may draw beneath it.
TEST_F(ShellTest, TheHeadingBarIsDrawnBeforeOnlyTheScreensThatKeepClearOfIt) {
    completeProfile();
    const std::vector<std::pair<std::string, bool>> cases{
        {"/journey/summer", true}, {"/journey", false},      {"/store", false},
        {"/journey/forest", true}, {"/achievements", false}, {"/stats", false},
    };
    // Gives a node's place among the shell's direct children, compared by address. A lower index
    // is drawn earlier and so lies beneath. A node that is not a direct child would give the
    // number of children.
    const auto indexOf = [this](const Node& node) {
        const auto& children = shell().children();
        return std::find_if(children.begin(), children.end(),
                            [&node](const auto& child) { return child.get() == &node; }) -
               children.begin();
    };
    // The rows alternate between the two orders, so the bar has to move both ways and not just
    // once.
    for (const auto& [path, barFirst] : cases) {
        services().history.assign(path);
        frames(1);
        EXPECT_EQ(indexOf(shell().hud()) < indexOf(shell().pageArea()), barFirst) << path;
        EXPECT_TRUE(shell().hud().visible()) << path;
    }
}

TEST_F(ShellTest, StoreTitleFollowsTheGems) {
    completeProfile();
    // The store is opened before the gems change, so the title has to follow the change by itself,
    // with no new route to refresh it.
    services().history.assign("/store");
    services().profileStore.updateGems(7);
    EXPECT_EQ(shell().hud().title().text(), std::to_string(services().profileStore.getGemsOwned()));
}

TEST(HeadingFontTest, LongerTitlesGetSmallerFonts) {
    // The lengths sit on both sides of each step: 21 is the last for size 60 and 22 the first for
    // 50, 30 the last for 50 and 31 the first for 40. Past that the size stays at 40, as 80 shows.
    const std::vector<std::pair<std::size_t, std::string_view>> cases{
        {1, "white60"},  {21, "white60"}, {22, "white50"},
        {30, "white50"}, {31, "white40"}, {80, "white40"},
    };
    for (const auto& [length, font] : cases) {
        EXPECT_EQ(theme::headingFontName(length), font) << length;
    }
}

TEST_F(ShellTest, HeadingBackClearsThePauseAndGoesBack) {
    completeProfile();
    services().history.assign("/journey");
    services().history.assign("/journey/forest");
    // Set by hand, so that the cleared pause below can only be the work of the back handler.
    tree().setPaused(true);
    // The handler is called directly, so the test does not depend on where the button lies. From
    // "/journey/forest" one step back is "/journey".
    shell().hud()._on_Back_pressed();
    EXPECT_FALSE(tree().paused());
    EXPECT_EQ(services().history.currentRoute().path, "/journey");
    // The menu button opens the general pause screen, told from the level's own by the "type" in
    // the route data.
    shell().hud()._on_Menu_pressed();
    EXPECT_EQ(services().history.currentRoute().path, "/pause");
    EXPECT_EQ(services().history.currentRoute().get("type"), "menu");
}

TEST_F(ShellTest, FirstStartShowsProfileCreationWhateverTheRoute) {
    // The rest of the test rests on this: the fixture leaves the profile of a new game unfinished.
    ASSERT_FALSE(ProfileStore::isComplete(services().profileStore.getCurrentProfile()));
    EXPECT_EQ(services().history.currentRoute().path, "/");
    EXPECT_EQ(shell().backgrounds().imageName(), "home");
    ASSERT_EQ(shell().pageArea().children().size(), 1u);
    EXPECT_NE(dynamic_cast<CreateProfileScreen*>(shell().pageArea().children().front().get()),
              nullptr);

    // The route and its background do change; only the page stays on profile creation until the
    // profile is complete.
    services().history.assign("/settings");
    frames(1);
    ASSERT_EQ(shell().pageArea().children().size(), 1u);
    EXPECT_NE(dynamic_cast<CreateProfileScreen*>(shell().pageArea().children().front().get()),
              nullptr);
    EXPECT_EQ(shell().backgrounds().imageName(), "pause-menu-sunset");
}

TEST_F(ShellTest, NestedRouteChangeLeavesOneScreen) {
    completeProfile();
    // The listener replaces the route while assign("/journey") is still telling its listeners. The
    // shell thus meets one route change inside another, and must not leave the screen of the outer
    // one beside that of the inner.
    services().history.onRouteTo("/journey", game->shell(), "redirect",
                                 [this](const Route&) { services().history.replace("/stats"); });
    services().history.assign("/journey");
    frames(1);
    EXPECT_EQ(services().history.currentRoute().path, "/stats");
    EXPECT_EQ(shell().pageArea().children().size(), 1u);
}

TEST_F(ShellTest, ToastsShowOneAtATimeAndCloseByThemselves) {
    completeProfile();
    // An x of 0 asks for a centred toast, as the position check below shows. The second toast's x
    // of 40 is taken as it stands.
    services().global.queueToast(Json{{"title", "First"}, {"desc", ""}, {"pos", {0, 150}}});
    services().global.queueToast(
        Json{{"title", "Second"}, {"desc", "below"}, {"pos", {40, 300}}, {"isError", true}});
    frames(1);
    ASSERT_EQ(toasts().size(), 1u);
    Toast& first = *toasts().front();
    EXPECT_EQ(first.title, "First");
    EXPECT_FALSE(first.isError);
    EXPECT_NE(first.style().fill, colorFromText("#d00"));
    EXPECT_EQ(first.style().borderWidth, 0);
    const std::vector<Label*> lines = findAll<Label>(first);
    // The title's label comes first and the description's second. An empty description keeps its
    // label in the tree but hides it.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->visible());
    EXPECT_FALSE(lines[1]->visible());
    // Goes just past settling and sliding in, so that the position is the final one. The size is
    // checked as well, since centring depends on the width.
    seconds(Toast::SETTLE_SECONDS + Toast::SLIDE_SECONDS + 0.05);
    shot("toast-centred");
    EXPECT_NEAR(first.position().x, (tree().screenSize().x - first.size().x) / 2, 0.5);
    EXPECT_NEAR(first.position().y, 150, 0.5);
    EXPECT_GT(first.size().x, 0);
    // The toast on show has already left the queue; the one still counted is "Second".
    EXPECT_EQ(services().global.toasts.size(), 1u);

    // Long enough for the first toast to close and the second to take its place. The reference to
    // the first must not be used from here on.
    seconds(Toast::SHOW_SECONDS + Toast::CLOSE_SECONDS);
    ASSERT_EQ(toasts().size(), 1u);
    Toast& second = *toasts().front();
    EXPECT_EQ(second.title, "Second");
    EXPECT_TRUE(second.isError);
    EXPECT_EQ(second.style().fill, colorFromText("#d00"));
    EXPECT_EQ(second.style().border, WHITE);
    EXPECT_EQ(second.style().borderWidth, 2);
    EXPECT_EQ(second.style().cornerRadius, 4);
    EXPECT_TRUE(services().global.toasts.empty());
    seconds(Toast::SETTLE_SECONDS + Toast::SLIDE_SECONDS + 0.05);
    EXPECT_NEAR(second.position().x, 40, 0.5);
    shot("toast-error");

    // A press closes it early; then nothing holds the queue back.
    test::tap(tree(), second);
    seconds(Toast::CLOSE_SECONDS + 0.05);
    EXPECT_TRUE(toasts().empty());
    // A true flag means that the way is free for the next toast. This is why "Third" appears
    // within the queueToast call, with no frame in between.
    EXPECT_TRUE(services().global.showToast);
    services().global.queueToast(Json{{"title", "Third"}, {"desc", "x"}, {"pos", {0, 100}}});
    EXPECT_EQ(toasts().size(), 1u);
}

TEST_F(ShellTest, ToastQueuedAtStartAppearsOnceTheShellListens) {
    // The running game is ended before its savegame is overwritten, so that the next start is the
    // one that reads the damaged file.
    game.reset();
    // A damaged savegame is reported with a toast while the services start, before the shell.
    std::ofstream(dir / "savegame.json") << "{ not json";
    startGame();
    // No frame has run since the start, so the shell has to look for waiting toasts when it begins
    // to listen, and not only when one is queued later.
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_TRUE(toasts().front()->isError);
}

TEST_F(ShellTest, SongStartsOnceLoadedAtTheStoredVolume) {
    EXPECT_TRUE(shell().isPlaying);
    EXPECT_FLOAT_EQ(shell().song().music().volumeDb(), -12);
    // Step 0 is silence: -80 dB, with the pitch at 0.01 and not at zero. Step 5 is the top: 0 dB
    // at normal pitch.
    services().global.setMusicVolume(0);
    EXPECT_FLOAT_EQ(shell().song().music().volumeDb(), -80);
    EXPECT_FLOAT_EQ(shell().song().music().pitch(), 0.01f);
    services().global.setMusicVolume(5);
    EXPECT_FLOAT_EQ(shell().song().music().volumeDb(), 0);
    EXPECT_FLOAT_EQ(shell().song().music().pitch(), 1);
}

TEST_F(ShellTest, ASongStoredPastTheTopStepPlaysAtTheTopStep) {
    // 7 is just past the top step of 5. 1e300 fits no integer type, so it checks that a huge
    // stored number is limited too.
    for (const char* stored : {"7", "1e300"}) {
        game.reset();
        std::ofstream(dir / "savegame.json") << R"({"musicVolume":)" << stored << "}";
        startGame();
        EXPECT_FLOAT_EQ(shell().song().music().volumeDb(), 0) << stored;
        EXPECT_FLOAT_EQ(shell().song().music().pitch(), 1) << stored;
    }
}

TEST_F(ShellTest, AdvertQueuedWhenTheIntervalRunsOut) {
    // Cleared first, so that a true flag later can only come from the timer.
    services().global.showAd = false;
    tree().advanceAnimations(179);
    EXPECT_FALSE(services().global.showAd);
    // An advert shown or closed starts the interval again from its full length.
    services().global.Global_startAdTimer.emit();
    // By now 358 s have passed in all, but only 179 since the restart. The further 1.5 s make
    // 180.5, which puts the interval between 179 and 180.5 s.
    tree().advanceAnimations(179);
    EXPECT_FALSE(services().global.showAd);
    tree().advanceAnimations(1.5);
    EXPECT_TRUE(services().global.showAd);
}

// Rides on the shell that was there before a rebuild; a new shell lies at the same address as
// often as not, so the marker is what tells them apart.
class OldShellMarker : public Node {};

TEST_F(ShellTest, RebuildBuildsTheShellAnewAndKeepsTheRoutes) {
    completeProfile();
    services().history.assign("/journey");
    // The marker goes down with the old shell. If it can still be found after the rebuild, the old
    // shell was kept.
    shell().addChild(std::make_unique<OldShellMarker>());
    services().global.Global_rebuildShell.emit();
    frames(1);
    EXPECT_TRUE(findAll<OldShellMarker>(tree().root()).empty());
    EXPECT_EQ(findAll<Wrapper>(tree().root()).size(), 1u);
    // The start route and "/journey": the history lives outside the shell, and the new shell takes
    // its background and heading from it.
    EXPECT_EQ(services().history.size(), 2u);
    EXPECT_EQ(shell().backgrounds().imageName(), "grassland");
    EXPECT_TRUE(shell().hud().visible());
    // The new shell gets one more frame before its song is expected to play.
    frames(1);
    EXPECT_TRUE(shell().isPlaying);
    // The new shell's song plays on the game's one audio device, which the old shell left open.
    EXPECT_TRUE(shell().song().isPlaying());
}

} // namespace
} // namespace numbleap
