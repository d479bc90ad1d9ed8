/*
 * Starts the game with a route request in openAtStart and checks when that route joins the
 * history. Without a finished profile the request waits until a picture and a difficulty are
 * chosen; with one saved on disk it opens during the start. stack() lists the paths from oldest to
 * newest, so each test compares the whole way the player came.
 */
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/menus/SettingsScreen.h"
#include "screens/menus/TitleScreen.h"
#include "screens/profiles/CreateProfileScreen.h"
#include "screens/profiles/DifficultyChoice.h"
#include "screens/profiles/ProfilePic.h"

#include <string>

namespace numbleap {
namespace {

using test::findAll;

// --open: a route opened once the profile gate has passed.
class OpenFlagTest : public test::GameFixture {
protected:
    void tapOn(const Node& node) {
        const Vec2 centre = node.globalRect().centre();
        play("press " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\nrelease");
        frames(2);
    }
    std::vector<std::string> stack() {
        std::vector<std::string> paths;
        for (const Route& route : services().history.history) {
            paths.push_back(route.path);
        }
        return paths;
    }
};

TEST_F(OpenFlagTest, ANewPlayerCreatesAProfileFirstThenTheRouteOpens) {
    // Must be set before startGame(), which is when the request is taken up.
    openAtStart = RouteRequest{"/settings", Json{{"from", "test"}}};
    startGame();
    seconds(0.5);
    EXPECT_EQ(findAll<CreateProfileScreen>(tree().root()).size(), 1u);
    EXPECT_EQ(stack(), std::vector<std::string>{"/"});

    tapOn(*findAll<ProfilePic>(tree().root()).at(0));
    seconds(0.4);
    tapOn(*findAll<DifficultyChoice>(tree().root()).at(0));
    seconds(0.5);
    // Finishing the profile adds a second "/", and the requested route goes on top of it, so going
    // back leads to the title.
    EXPECT_EQ(stack(), (std::vector<std::string>{"/", "/", "/settings"}));
    EXPECT_EQ(services().history.currentRoute().get("from"), "test");
    EXPECT_EQ(findAll<SettingsScreen>(tree().root()).size(), 1u);
    EXPECT_TRUE(findAll<TitleScreen>(tree().root()).empty());

    // Later route changes leave it alone: it opens once.
    services().history.back();
    frames(2);
    EXPECT_EQ(stack(), (std::vector<std::string>{"/", "/"}));
}

TEST_F(OpenFlagTest, AKnownPlayerGoesStraightToTheRoute) {
    startGame();
    Json& profile = services().profileStore.getCurrentProfile();
    profile["avatar"] = "leopard";
    profile["difficulty"] = "easy";
    profile["created"] = "1/2/2025";
    // The second start uses the same folder, so the finished profile has to be on disk by then.
    services().profileStore.save();

    openAtStart = RouteRequest{"/settings", nullptr};
    startGame(dir.path());
    EXPECT_EQ(stack(), (std::vector<std::string>{"/", "/settings"}));
    EXPECT_EQ(findAll<SettingsScreen>(tree().root()).size(), 1u);
}

} // namespace
} // namespace numbleap
