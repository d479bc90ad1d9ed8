#include "JourneyFixture.h"
#include "platform/Canvas.h"
#include "platform/Window.h"
#include "screens/shell/HUD.h"
#include "screens/shell/Toast.h"
#include "screens/widgets/ButtonWrapper.h"
#include "ui/FocusRing.h"

#include <algorithm>
#include <set>

namespace numbleap::test {
namespace {

class WorldMapScreenTest : public JourneyFixture {
protected:
    void openMap(const std::string& world) {
        services().history.assign("/journey/" + world);
        frames(2);
    }
    std::vector<LevelButton*> enabledButtons() {
        std::vector<LevelButton*> found;
        for (LevelButton* button : map().levelButtons()) {
            if (!button->disabled()) {
                found.push_back(button);
            }
        }
        return found;
    }
};

TEST_F(WorldMapScreenTest, ANewPlayerCanOpenOnlyTheFirstLevelOnItsRoundOrangeButton) {
    startPlayerAt(0);
    openMap("grassland");
    WorldMapScreen& shown = map();
    ASSERT_EQ(shown.levelButtons().size(), 10u);
    const std::vector<LevelButton*> open = enabledButtons();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->text(), "1");
    EXPECT_TRUE(open[0]->isNext());
    EXPECT_EQ(open[0]->styles().normal.fill, (Color{0xff, 0xaa, 0x66, 255}));
    EXPECT_EQ(open[0]->styles().hover.fill, (Color{0xff, 0x99, 0x55, 255}));
    EXPECT_EQ(open[0]->styles().pressed.fill, (Color{0xff, 0x99, 0x55, 255}));
    EXPECT_EQ(shown.levelButtons()[9]->text(), "10");
    settledShot("map-grassland-new-player");

    tapOn(*open[0]);
    EXPECT_EQ(routePath(), "/level");
    EXPECT_EQ(services().history.currentRoute().data, (Json{{"level", 0}, {"mode", "journey"}}));
}

TEST_F(WorldMapScreenTest, AfterTheFirstWorldTheSecondOpensAtItsFirstLevelLabelledEleven) {
    startPlayerAt(10);
    services().history.assign("/journey");
    frames(2);
    EXPECT_EQ(thumbnail("grassland").countLabel().text(), "10/10");
    EXPECT_TRUE(thumbnail("grassland").isComplete());
    EXPECT_EQ(thumbnail("forest").countLabel().text(), "0/20");
    EXPECT_FALSE(thumbnail("forest").isLocked());
    EXPECT_TRUE(thumbnail("lagoon").isLocked());
    settledShot("worlds-first-world-done");

    tapOn(thumbnail("forest"));
    EXPECT_EQ(routePath(), "/journey/forest");
    EXPECT_EQ(shell().hud().title().text(), "Forest");
    const std::vector<LevelButton*> open = enabledButtons();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->text(), "11");
    EXPECT_EQ(open[0]->levelNum(), 10);
    EXPECT_TRUE(open[0]->isNext());
}

TEST_F(WorldMapScreenTest, ButtonsStandOnTheRoadAndTheContentEndsAtTheLastOne) {
    startPlayerAt(0);
    for (const auto& [world, levels] :
         {std::pair{"grassland", 10}, {"winter", 40}, {"ocean", 50}}) {
        openMap(world);
        WorldMapScreen& shown = map();
        ASSERT_EQ(shown.levelButtons().size(), static_cast<std::size_t>(levels));
        EXPECT_EQ(shown.path().points().size(), static_cast<std::size_t>(levels / 4 + 1));
        for (std::size_t k = 0; k < shown.levelButtons().size(); ++k) {
            const LevelButton& button = *shown.levelButtons()[k];
            const Vec2 centre = button.position() + button.size() * 0.5f;
            const Vec2 expected = WorldMapScreen::ORIGIN + shown.path().buttonCentres()[k];
            EXPECT_NEAR(centre.x, expected.x, 0.01f) << world << " " << k;
            EXPECT_NEAR(centre.y, expected.y, 0.01f) << world << " " << k;
        }
        Node& content = shown.scroller().content();
        EXPECT_EQ(content.size().x, 1080);
        EXPECT_EQ(content.size().y, shown.levelButtons().back()->position().y) << world;
    }
}

TEST_F(WorldMapScreenTest, ASwipeThatEndsOnALevelOpensNothingAndATapAfterItDoes) {
    startPlayerAt(320);
    openMap("summer");
    seconds(0.4);
    WorldMapScreen& shown = map();
    LevelButton& next = *shown.levelButtons()[20];
    ASSERT_TRUE(next.isNext());
    tree().layout();
    const float scrolled = shown.scroller().scroll().y;
    // A slow drag that starts and ends on the next level's button: it scrolls and opens nothing.
    const Vec2 centre = next.globalRect().centre();
    play("press " + point(centre));
    play("move " + point(centre - Vec2{0, 60}) + "\nmove " + point(centre - Vec2{0, 120}) +
         "\nwait 2\nmove " + point(centre) + "\nwait 2\nrelease");
    frames(2);
    EXPECT_EQ(routePath(), "/journey/summer");
    EXPECT_FALSE(next.enabled());
    EXPECT_FLOAT_EQ(shown.scroller().scroll().y, scrolled);

    // A flick up the screen with the finger on the button all the way, as the map follows it:
    // the map runs on after the release and nothing opens.
    swipe(centre, centre - Vec2{0, 400}, 80);
    EXPECT_EQ(routePath(), "/journey/summer");
    seconds(2.2);
    EXPECT_GT(shown.scroller().scroll().y, scrolled + 500);
    EXPECT_TRUE(next.enabled());
    settledShot("map-summer-flicked");

    // Back where it was, a tap opens the level.
    shown.scroller().setScroll({0, scrolled});
    tapOn(next);
    EXPECT_EQ(routePath(), "/level");
    EXPECT_EQ(services().history.currentRoute().get("level"), 320);
}

// The keyboard reaches every level of a long map: the ring moves onto buttons scrolled out of
// sight, and the map scrolls to show the one it is on.
TEST_F(WorldMapScreenTest, TheFocusRingScrollsTheMapToEveryButtonItMovesTo) {
    startPlayerAt(349);
    services().history.assign("/journey/summer");
    seconds(0.5);
    const Rect screenRect{0, 0, tree().screenSize().x, tree().screenSize().y};
    const FocusRing& ring = tree().focusRing();
    const auto focusedButton = [this, &ring]() {
        return dynamic_cast<LevelButton*>(
            ring.focused(tree().root(), tree().topLayer(), tree().screenSize()));
    };
    // The map opens at its end, on the next level; Tab goes round every control in reading order.
    const float endScroll = map().scroller().scroll().y;
    play("key Tab");
    std::set<std::int64_t> visited;
    for (int step = 0; step < 120 && visited.size() < 50; ++step) {
        play("key Tab");
        const LevelButton* on = focusedButton();
        if (!on) {
            continue;
        }
        visited.insert(on->levelNum());
        const Rect at = on->globalRect();
        EXPECT_TRUE(screenRect.contains(at.position()) &&
                    screenRect.contains({at.right() - 1, at.bottom() - 1}))
            << "level " << on->levelNum() << " at " << at.y;
    }
    EXPECT_EQ(visited.size(), 50u);
    EXPECT_LT(map().scroller().scroll().y, endScroll);

    // Enter on a button brought into view by the ring opens its level.
    play("key Up");
    const LevelButton* chosen = focusedButton();
    ASSERT_NE(chosen, nullptr);
    const std::int64_t level = chosen->levelNum();
    play("key Return");
    seconds(0.3);
    EXPECT_EQ(routePath(), "/level");
    EXPECT_EQ(wholeOf(services().history.currentRoute().data["level"]), level);
}

// A long map scrolls at full speed when its buttons are pictures made as it opens: a flick
// through it makes no texture. The button held under the finger is drawn as it looks held.
TEST_F(WorldMapScreenTest, ButtonsAtRestArePicturesMadeWhenTheMapOpensAndAFlickMakesNoTexture) {
    startPlayerAt(349);
    openMap("summer");
    // The toasts of what the player's progress unlocked come and go first.
    const auto toastShown = [this] {
        return std::ranges::any_of(tree().topLayer().children(), [](const auto& node) {
            return dynamic_cast<Toast*>(node.get()) != nullptr;
        });
    };
    for (int i = 0; i < 3000 && toastShown(); ++i) {
        frames(1);
    }
    ASSERT_FALSE(toastShown());
    WorldMapScreen& shown = map();
    Canvas& canvas = game->window().canvas();
    for (LevelButton* button : shown.levelButtons()) {
        EXPECT_TRUE(button->showsPicture(canvas)) << button->text();
    }
    const auto texturesMade = [&canvas] {
        return canvas.texturesCreated() + canvas.preparedCopiesMade();
    };
    const std::size_t before = texturesMade();
    const Vec2 middle = tree().screenSize() * 0.5f;
    swipe(middle, middle + Vec2{0, 600}, 80);
    seconds(1.5);
    swipe(middle, middle - Vec2{0, 900}, 80);
    seconds(1.5);
    EXPECT_EQ(texturesMade(), before);

    LevelButton& next = *shown.levelButtons().back();
    shown.scroller().setScroll({0, next.position().y - middle.y});
    frames(2);
    play("press " + point(next.globalRect().centre()));
    EXPECT_FALSE(next.showsPicture(canvas));
}

TEST_F(WorldMapScreenTest, AMapOfNoWorldIsEmptyAndSaysSo) {
    startPlayerAt(0);
    const console::Capture console;
    openMap("atlantis");
    EXPECT_TRUE(map().levelButtons().empty());
    EXPECT_TRUE(console.contains("a world map without a world to show"));
    tapOn(shell().hud().backButton());
    EXPECT_EQ(routePath(), "/");
}

// Each world's map part of the way through it, for people to look at.
TEST_F(WorldMapScreenTest, EveryWorldsMapShowsItsRoadInItsOwnColours) {
    startPlayerAt(0);
    const std::vector<std::string>& names = services().worldStore.worldsOrdered;
    for (const std::string& name : names) {
        const WorldBase& world = *services().worldStore.getWorld(name);
        Json& profile = services().profileStore.getCurrentProfile();
        profile["levelUnlocked"] = world.getFirstLevelNumber() + world.numLevels / 2;
        openMap(name);
        EXPECT_EQ(enabledButtons().size(), static_cast<std::size_t>(world.numLevels / 2 + 1));
        settledShot("map-" + name);
    }
}

} // namespace
} // namespace numbleap::test
