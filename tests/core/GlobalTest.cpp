#include "core/Global.h"

#include "BuildSettings.h"
#include "base/Console.h"
#include "core/Database.h"
#include "core/History.h"
#include "platform/RandomSource.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// Records what the game asks of the advertising plug-in.
class RecordingAdsPlugin : public AdsPlugin {
public:
    void initialise(bool realAds, AdsCallbacks& receiver, bool flag,
                    std::string_view contentRating) override {
        calls.push_back("initialise " + std::to_string(realAds) + " " + std::to_string(flag) + " " +
                        std::string(contentRating));
        callbacks = &receiver;
    }
    void loadInterstitial(std::string_view adUnitId) override {
        calls.push_back("load " + std::string(adUnitId));
    }
    void showInterstitial() override { calls.push_back("show"); }
    void resize() override { calls.push_back("resize"); }

    std::vector<std::string> calls;
    AdsCallbacks* callbacks = nullptr;
};

class GlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        global.Global_showToast.connect(subscriber,
                                        [this](const Json& toast) { shown.push_back(toast); });
        global.Global_resetStreak.connect(subscriber,
                                          [this](int streak) { resets.push_back(streak); });
        global.Global_startAdTimer.connect(subscriber, [this] { ++adTimerStarts; });
        global.start();
        ads.calls.clear();
    }

    test::TempDir dir;
    History history;
    Database database{dir.path()};
    RandomSource random{1};
    RecordingAdsPlugin ads;
    Global global{history, database, random, 42, &ads};
    Subscriber subscriber;
    std::vector<Json> shown;
    std::vector<int> resets;
    int adTimerStarts = 0;
};

TEST_F(GlobalTest, StartInitialisesThePluginWithTheBuildsSettings) {
    RecordingAdsPlugin plugin;
    Global other(history, database, random, 42, &plugin);
    other.start();
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{
                                "initialise " + std::to_string(!build::IS_DEBUG_BUILD) + " 1 G",
                                std::string("load ") + build::AD_INTERSTITIAL_ID}));
    EXPECT_EQ(plugin.callbacks, &other);
    EXPECT_TRUE(other.loaded);
    EXPECT_EQ(other.isDebugBuild, build::IS_DEBUG_BUILD);
    global.handleScreenResized();
    EXPECT_EQ(ads.calls, std::vector<std::string>{"resize"});
}

TEST_F(GlobalTest, StartSeedsTheRandomSource) {
    RandomSource expected(42);
    EXPECT_EQ(random.next(), expected.next());
}

TEST_F(GlobalTest, SavegameValuesAreSavedAndPublished) {
    std::vector<std::int64_t> volumes;
    int profileUpdates = 0;
    global.Global_setVolume.connect(subscriber,
                                    [&](std::int64_t volume) { volumes.push_back(volume); });
    global.Global_updateProfile.connect(subscriber, [&] {
        ++profileUpdates;
        EXPECT_EQ(database.readObj("savegame", global.fileState)["currentProfile"], Json(2.0));
    });
    global.setCurrentProfile(2);
    global.setMusicVolume(0);
    EXPECT_EQ(profileUpdates, 1);
    EXPECT_EQ(volumes, std::vector<std::int64_t>{0});

    Global reloaded(history, database, random, std::nullopt, nullptr);
    reloaded.loadGame();
    EXPECT_EQ(reloaded.getCurrentProfile(), 2);
    EXPECT_EQ(reloaded.getMusicVolume(), 0);
    EXPECT_FALSE(reloaded.getCheated());
}

TEST_F(GlobalTest, ToastsShowOneAtATimeInOrder) {
    global.queueToast(Json{{"title", "1"}});
    global.queueToast(Json{{"title", "2"}});
    global.queueToast(Json{{"title", "3"}});
    ASSERT_EQ(shown.size(), 1u);
    global.unqueueToast();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]["title"], "2");
    global.unqueueToast();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2]["title"], "3");
    EXPECT_FALSE(global.showToast);

    global.unqueueToast();
    EXPECT_TRUE(global.showToast);
    global.queueToast(Json{{"title", "4"}});
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(GlobalTest, RouteChangesResetTheStreakAndDevClicks) {
    history.assign("/journey");
    EXPECT_TRUE(resets.empty());
    for (int i = 0; i < 4; ++i) {
        global.incrementCurrentStreak();
    }
    global.devModeClicks = 3;
    int streakSeenByTheEvent = -1;
    global.Global_resetStreak.connect(
        subscriber, [&](int) { streakSeenByTheEvent = global.getCurrentStreak(); });
    history.assign("/level");
    EXPECT_EQ(resets, std::vector<int>{4});
    EXPECT_EQ(streakSeenByTheEvent, 4);
    EXPECT_EQ(global.getCurrentStreak(), 0);
    EXPECT_EQ(global.devModeClicks, 0);
}

TEST_F(GlobalTest, AnAdvertIsShownOnlyWhenALevelIsLeft) {
    history.assign("/level", Json{{"level", 1}, {"mode", "journey"}});
    global.queueInterstitialAd();
    global.queueInterstitialAd();
    history.assign("/pause");
    EXPECT_EQ(ads.calls, std::vector<std::string>{"show"});
    EXPECT_EQ(adTimerStarts, 1);

    // From the pause screen back into the level: nothing, even with an advert queued.
    global.queueInterstitialAd();
    history.back();
    EXPECT_EQ(ads.calls.size(), 1u);
    // A reload of the level route leaves it too.
    history.reload();
    EXPECT_EQ(ads.calls.size(), 2u);
    EXPECT_EQ(adTimerStarts, 2);
    // Nothing queued: leaving shows nothing.
    history.back();
    EXPECT_EQ(ads.calls.size(), 2u);

    // The timer fires on the map: no advert until a level is entered and left.
    global.queueInterstitialAd();
    history.assign("/journey/forest");
    EXPECT_EQ(ads.calls.size(), 2u);
    history.assign("/level");
    history.back();
    EXPECT_EQ(ads.calls.size(), 3u);

    // The plug-in closing its advert restarts the timer once more.
    ads.callbacks->_on_interstitial_closed();
    EXPECT_EQ(adTimerStarts, 4);
}

TEST_F(GlobalTest, PacingRunsWithoutAPlugin) {
    Global desktop(history, database, random, std::nullopt, nullptr);
    int starts = 0;
    desktop.Global_startAdTimer.connect(subscriber, [&] { ++starts; });
    desktop.start();
    desktop.handleScreenResized();
    history.assign("/level");
    desktop.queueInterstitialAd();
    history.back();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(desktop.showAd);
}

TEST_F(GlobalTest, PluginReportsGoToTheConsole) {
    console::Capture capture;
    global._on_interstitial_loaded();
    global._on_interstitial_not_loaded();
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"interstitial ads loaded",
                                                         "interstitial ads failed to load"}));
}

TEST_F(GlobalTest, BackAtASingleRouteQuits) {
    int quits = 0;
    history.quitRequested.connect(subscriber, [&] { ++quits; });
    history.assign("/settings");
    global.handleBackRequest();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(history.size(), 1u);
    global.handleBackRequest();
    EXPECT_EQ(quits, 1);
}

TEST(GlobalDamagedSave, IsReportedWithAToastAtStart) {
    test::TempDir dir;
    std::ofstream(dir / "savegame.json") << "{not json";
    History history;
    Database database(dir.path());
    RandomSource random(1);
    Global global(history, database, random, 1, nullptr);
    console::Capture capture;
    global.start();
    EXPECT_EQ(global.fileState.dump(), R"({"cheated":false,"currentProfile":0,"musicVolume":3})");
    EXPECT_TRUE(capture.contains("savegame.json"));
    // Nothing shows toasts yet: the report waits in the queue, behind nothing.
    ASSERT_EQ(global.toasts.size(), 1u);
    EXPECT_EQ(global.toasts.front()["isError"], true);
    EXPECT_TRUE(global.showToast);
    global.queueToast(Json{{"title", "later"}});
    global.showWaitingToast();
    EXPECT_EQ(global.toasts.size(), 2u);

    Subscriber shell;
    std::vector<std::string> shown;
    global.Global_showToast.connect(shell,
                                    [&](const Json& toast) { shown.push_back(toast["title"]); });
    global.showWaitingToast();
    global.showWaitingToast();
    EXPECT_EQ(shown, std::vector<std::string>{"Damaged save kept aside"});
    global.unqueueToast();
    EXPECT_EQ(shown, (std::vector<std::string>{"Damaged save kept aside", "later"}));
    EXPECT_TRUE(global.toasts.empty());
}

} // namespace
} // namespace numbleap
