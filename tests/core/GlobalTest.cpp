/*
 * Drives a Global through its public methods and through route changes on a History, and checks
 * what it emits, saves and asks of the advertising plug-in. The GlobalTest fixture holds a Global
 * that has already started with a recording plug-in, while SavegameHolding writes a savegame first
 * and leaves the start to the test. Several tests build a second Global over the same database to
 * see what really reached the file. Signals have to be connected before the step that emits them,
 * since the checks rest on values collected by the handlers.
 */
#include "core/Global.h"

#include "BuildSettings.h"
#include "base/Console.h"
#include "core/Database.h"
#include "core/History.h"
#include "platform/RandomSource.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// Records what the game asks of the advertising plug-in.
class RecordingAdsPlugin : public AdsPlugin {
public:
    void initialise(bool realAds, AdsCallbacks& receiver, bool flag,
                    std::string_view contentRating) override {
        // std::to_string turns a bool into "1" or "0", so a start with real ads logs "initialise 1
        // 1 G".
        calls.push_back("initialise " + std::to_string(realAds) + " " + std::to_string(flag) + " " +
                        std::string(contentRating));
        // Keeping the receiver lets a test report back as the plug-in would. The pointer is of use
        // only while the Global that passed itself in is alive.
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

// Gives each test a started Global with seed 42 and a recording plug-in, and collects toasts,
// ended streaks and timer starts in members. The streak recorded in resets is the value the event
// carries, not the value after the reset.
class GlobalTest : public ::testing::Test {
protected:
    // The handlers are connected before start so that nothing emitted during the start is missed.
    // The plug-in's log is cleared afterwards, so a test's expected calls begin with its own
    // actions and leave out "initialise" and "load".
    void SetUp() override {
        global.Global_showToast.connect(subscriber,
                                        [this](const Json& toast) { shown.push_back(toast); });
        global.Global_resetStreak.connect(subscriber,
                                          [this](int streak) { resets.push_back(streak); });
        global.Global_startAdTimer.connect(subscriber, [this] { ++adTimerStarts; });
        global.start();
        ads.calls.clear();
    }

    // Members are built in this order and destroyed in reverse: the folder has to exist before the
    // database that is given its path, and the history, database, random source and plug-in before
    // the Global that refers to them.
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
    // A second Global with its own plug-in is needed because SetUp has already cleared the start
    // calls from the fixture's log.
    RecordingAdsPlugin plugin;
    Global other(history, database, random, 42, &plugin);
    other.start();
    // The first flag is the opposite of IS_DEBUG_BUILD, so a debug build expects "initialise 0 1
    // G". The order matters too: the advert is loaded only after the plug-in has been initialised.
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{
                                "initialise " + std::to_string(!build::IS_DEBUG_BUILD) + " 1 G",
                                std::string("load ") + build::AD_INTERSTITIAL_ID}));
    EXPECT_EQ(plugin.callbacks, &other);
    EXPECT_TRUE(other.loaded);
    EXPECT_EQ(other.isDebugBuild, build::IS_DEBUG_BUILD);
    // The resize goes to the fixture's Global and is expected in its own plug-in's log, where it
    // is the sole entry since SetUp.
    global.handleScreenResized();
    EXPECT_EQ(ads.calls, std::vector<std::string>{"resize"});
}

// The fixture builds random with seed 1, so a first draw equal to that of a fresh source with seed
// 42 shows that start reseeded the shared object.
TEST_F(GlobalTest, StartSeedsTheRandomSource) {
    RandomSource expected(42);
    EXPECT_EQ(random.next(), expected.next());
}

TEST_F(GlobalTest, SavegameValuesAreSavedAndPublished) {
    std::vector<std::int64_t> volumes;
    int profileUpdates = 0;
    global.Global_setVolume.connect(subscriber,
                                    [&](std::int64_t volume) { volumes.push_back(volume); });
    // Reading the file inside the handler checks the order: the new profile has to be on disk
    // before the event goes out, so that a listener which reloads sees profile 2 and not the old
    // one.
    global.Global_updateProfile.connect(subscriber, [&] {
        ++profileUpdates;
        EXPECT_EQ(database.readObj("savegame", global.fileState)["currentProfile"], Json(2.0));
    });
    global.setCurrentProfile(2);
    global.setMusicVolume(0);
    EXPECT_EQ(profileUpdates, 1);
    EXPECT_EQ(volumes, std::vector<std::int64_t>{0});

    // Only loadGame is called here, without a seed or plug-in, so the values can come from nowhere
    // but the shared database.
    Global reloaded(history, database, random, std::nullopt, nullptr);
    reloaded.loadGame();
    EXPECT_EQ(reloaded.getCurrentProfile(), 2);
    EXPECT_EQ(reloaded.getMusicVolume(), 0);
    EXPECT_FALSE(reloaded.getCheated());
}

// The first toast is shown at once and the other two wait. Each unqueueToast ends the current
// toast and shows the next, so shown grows 1, 2, 3 in the order of queueing.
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

    // With nothing left to show, ending the third toast sets showToast back to true. That flag
    // means a new toast may appear, which is why the fourth is shown without another unqueueToast.
    global.unqueueToast();
    EXPECT_TRUE(global.showToast);
    global.queueToast(Json{{"title", "4"}});
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(GlobalTest, RouteChangesResetTheStreakAndDevClicks) {
    history.assign("/journey");
    // The streak is still 0 at this first change, and a streak of 0 emits no reset.
    EXPECT_TRUE(resets.empty());
    for (int i = 0; i < 4; ++i) {
        global.incrementCurrentStreak();
    }
    global.devModeClicks = 3;
    int streakSeenByTheEvent = -1;
    // This handler reads the streak while the event is being sent. It has to see 4, so the counter
    // may be set to 0 only after the listeners have run.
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
    // Queueing twice before leaving still gives a single "show": the request is a flag and not a
    // count.
    global.queueInterstitialAd();
    global.queueInterstitialAd();
    history.assign("/pause");
    EXPECT_EQ(ads.calls, std::vector<std::string>{"show"});
    EXPECT_EQ(adTimerStarts, 1);

    // From the pause screen back into the level: nothing, even with an advert queued.
    global.queueInterstitialAd();
    // The stack goes from "/pause" back to "/level", so a level is entered and not left. The
    // queued advert stays pending for the reload below.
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
    // The count adds up as one start for leaving to the pause screen, one for the reload, one for
    // leaving after the map, and one for the closed advert.
    EXPECT_EQ(adTimerStarts, 4);
}

// With a null plug-in the resize has to be harmless, and leaving the level still uses up the
// queued advert: the timer starts once and showAd is cleared, although nothing can be displayed.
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
    // The capture has to exist before the callbacks run, since it is what collects the console
    // lines compared below.
    console::Capture capture;
    global._on_interstitial_loaded();
    global._on_interstitial_not_loaded();
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"interstitial ads loaded",
                                                         "interstitial ads failed to load"}));
}

TEST_F(GlobalTest, BackAtASingleRouteQuits) {
    int quits = 0;
    history.quitRequested.connect(subscriber, [&] { ++quits; });
    // The stack now holds "/" and "/settings". The first back request removes one route; the
    // second finds a single route, which emits quitRequested and leaves the stack alone.
    history.assign("/settings");
    global.handleBackRequest();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(history.size(), 1u);
    global.handleBackRequest();
    EXPECT_EQ(quits, 1);
}

// A Global, not started, over a data folder whose savegame holds a text.
struct SavegameHolding {
    // The members already exist when this body runs, so the file is written after the Database is
    // built but before any start or load. The temporary stream closes at the end of the statement,
    // which puts the whole text on disk before a test reads it.
    explicit SavegameHolding(const std::string& text) {
        std::ofstream(dir / "savegame.json") << text;
    }
    test::TempDir dir;
    History history;
    Database database{dir.path()};
    RandomSource random{1};
    Global global{history, database, random, 1, nullptr};
};

// Each row gives a saved text and the values expected after start. A volume is cut to a whole
// number and held to 0 to 5, and a profile to 0 to 9007199254740991, which is 2^53 - 1. Numbers
// stored as text are read as numbers, so "4" gives profile 4.
TEST(GlobalSavedNumbers, AreHeldToWhatTheGameCanUseWithOneLine) {
    const struct {
        const char* saved;
        std::int64_t volume;
        std::int64_t profile;
    } cases[] = {
        {R"({"musicVolume":7,"currentProfile":2})", 5, 2},
        {R"({"musicVolume":1e300,"currentProfile":1e300})", 5, 9007199254740991},
        {R"({"musicVolume":-1e300,"currentProfile":-3})", 0, 0},
        {R"({"musicVolume":-2,"currentProfile":-1e300})", 0, 0},
        {R"({"musicVolume":"99999999999999999999999","currentProfile":"4"})", 5, 4},
        {R"({"musicVolume":4.9,"currentProfile":1.5})", 4, 1},
    };
    for (const auto& c : cases) {
        SavegameHolding game(c.saved);
        console::Capture capture;
        game.global.start();
        EXPECT_EQ(game.global.getMusicVolume(), c.volume) << c.saved;
        EXPECT_EQ(game.global.getCurrentProfile(), c.profile) << c.saved;
        // Only the last row has a volume that needs no bounding: 4.9 is cut to 4 without a console
        // line. In the other rows a single line is expected even where the profile is out of range
        // as well.
        const bool bounded = c.volume != 4;
        EXPECT_EQ(capture.lines().size(), bounded ? 1u : 0u) << c.saved;
        EXPECT_EQ(capture.contains("musicVolume"), bounded) << c.saved;
        // What the game could not use is not kept in the file either.
        Global reloaded(game.history, game.database, game.random, 1, nullptr);
        reloaded.loadGame();
        EXPECT_EQ(reloaded.fileState["musicVolume"], game.global.fileState["musicVolume"])
            << c.saved;
    }
}

// The setter bounds what it is given, but the rows below write into fileState directly and so
// bypass it. The getter therefore has to bound on its own: infinity gives 5, not-a-number gives 0,
// and the largest unsigned value gives 5 instead of wrapping to -1 and ending at 0.
TEST_F(GlobalTest, TheVolumeStaysOnItsStepsWhateverIsStoredOrSet) {
    global.setMusicVolume(9);
    EXPECT_EQ(global.getMusicVolume(), Global::MAX_MUSIC_VOLUME);
    global.setMusicVolume(-4);
    EXPECT_EQ(global.getMusicVolume(), 0);
    const struct {
        Json stored;
        std::int64_t volume;
    } cases[] = {
        {Json(1e300), 5},
        {Json(-std::numeric_limits<double>::infinity()), 0},
        {Json(std::numeric_limits<double>::infinity()), 5},
        {Json(std::numeric_limits<double>::quiet_NaN()), 0},
        {Json(std::numeric_limits<std::uint64_t>::max()), 5},
        {Json("7"), 5},
    };
    for (const auto& c : cases) {
        global.fileState["musicVolume"] = c.stored;
        EXPECT_EQ(global.getMusicVolume(), c.volume) << c.stored.dump();
    }
}

// The sound volume 9 becomes 5, the huge width becomes MAX_SAVED_WINDOW_SIDE and the height -4
// becomes 0, while the valid fullscreen value passes unchanged.
TEST(GlobalSavedNumbers, SoundVolumeAndWindowAreHeldAndKept) {
    SavegameHolding game(
        R"({"soundVolume":9,"windowWidth":1e300,"windowHeight":-4,"fullscreen":true})");
    console::Capture capture;
    game.global.start();
    EXPECT_EQ(game.global.getSoundVolume(), 5);
    EXPECT_EQ(wholeOf(game.global.fileState["windowWidth"]), Global::MAX_SAVED_WINDOW_SIDE);
    EXPECT_EQ(wholeOf(game.global.fileState["windowHeight"]), 0);
    EXPECT_EQ(game.global.fileState["fullscreen"], true);
    EXPECT_TRUE(capture.contains("soundVolume"));

    game.global.setSoundVolume(-3);
    EXPECT_EQ(game.global.getSoundVolume(), 0);
    game.global.setSoundVolume(2);
    Global reloaded(game.history, game.database, game.random, 1, nullptr);
    reloaded.loadGame();
    EXPECT_EQ(reloaded.getSoundVolume(), 2);
    // The music keeps its own volume.
    EXPECT_EQ(reloaded.getMusicVolume(), 3);
}

TEST(GlobalDamagedSave, IsReportedWithAToastAtStart) {
    SavegameHolding game("{not json");
    Global& global = game.global;
    console::Capture capture;
    global.start();
    // A file that can't be parsed gives the complete default record. Comparing the dumped text
    // also fixes the order of the keys.
    EXPECT_EQ(global.fileState.dump(),
              R"({"cheated":false,"currentProfile":0,"musicVolume":3,"soundVolume":3,)"
              R"("reducedMotion":false,"textScale":1,"colorBlindPalette":false,"windowWidth":0,)"
              R"("windowHeight":0,"fullscreen":false})");
    EXPECT_TRUE(capture.contains("savegame.json"));
    // Nothing shows toasts yet: the report waits in the queue, behind nothing.
    ASSERT_EQ(global.toasts.size(), 1u);
    EXPECT_EQ(global.toasts.front()["isError"], true);
    EXPECT_TRUE(global.showToast);
    global.queueToast(Json{{"title", "later"}});
    // Without a listener on Global_showToast this call must not take anything from the queue, or
    // the report would be lost before a screen could show it.
    global.showWaitingToast();
    EXPECT_EQ(global.toasts.size(), 2u);

    Subscriber shell;
    std::vector<std::string> shown;
    global.Global_showToast.connect(shell,
                                    [&](const Json& toast) { shown.push_back(toast["title"]); });
    global.showWaitingToast();
    // The second call changes nothing: the first one put a toast on screen, and "later" has to
    // wait for unqueueToast.
    global.showWaitingToast();
    EXPECT_EQ(shown, std::vector<std::string>{"Damaged save kept aside"});
    global.unqueueToast();
    EXPECT_EQ(shown, (std::vector<std::string>{"Damaged save kept aside", "later"}));
    EXPECT_TRUE(global.toasts.empty());
}

} // namespace
} // namespace numbleap
