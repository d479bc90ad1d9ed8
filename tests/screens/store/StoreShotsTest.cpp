/*
 * Opens the store and the two kinds of pause screen through their routes and takes a picture of
 * each once the background has settled. A few checks make sure that the picture shows the intended
 * state.
 */
#include "../GameFixture.h"
#include "../level/LevelPlay.h"
#include "screens/menus/PauseScreen.h"
#include "screens/shell/BackgroundLayers.h"
#include "screens/shell/Wrapper.h"
#include "screens/store/StorePopup.h"
#include "screens/store/StoreScreen.h"

namespace numbleap::test {
namespace {

// Screenshots of the store and the pause screen as the shell shows them, for people to look at.
class StoreShots : public GameFixture {
protected:
    // The shell shows profile creation in place of the requested screen until the profile is
    // complete.
    void SetUp() override {
        startGame();
        completeProfile(services());
    }

    void settledShot(const std::string& name) {
        seconds(BackgroundLayers::FADE_SECONDS + 0.05);
        shot(name);
    }

    // Takes the newest child of the page area, so the type asked for has to match the current
    // route.
    template <typename ScreenType> ScreenType& screen() {
        auto* found = dynamic_cast<ScreenType*>(shell().pageArea().children().back().get());
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(StoreShots, ShelfAndPopup) {
    services().profileStore.updateGems(300);
    services().history.assign("/store");
    settledShot("store-shelf");
    auto& store = screen<StoreScreen>();
    store.showPopup("map");
    settledShot("store-popup-map");
    EXPECT_TRUE(store.popup().isOpen());
}

TEST_F(StoreShots, PauseScreenKinds) {
    enterLevel(services(), 0);
    services().history.assign("/pause", Json{{"type", "pauseLevel"}});
    settledShot("pause-level");
    EXPECT_TRUE(screen<PauseScreen>().isLevelPause());
    // Leaves the first pause screen before the second opens, so that they do not pile up in the
    // history.
    services().history.back();
    frames(1);
    services().history.assign("/pause", Json{{"type", "menu"}});
    settledShot("pause-menu");
    EXPECT_FALSE(screen<PauseScreen>().isLevelPause());
}

} // namespace
} // namespace numbleap::test
