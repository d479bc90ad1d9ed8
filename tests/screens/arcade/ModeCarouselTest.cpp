/*
 * Plays the arcade mode carousels in the running game, from the title through a mode's carousel to
 * a level and back. Each test first calls startWith, which writes a profile to disk and starts the
 * game over it, then moves by taps or by the route history and lets frames pass before it looks.
 * Screens are replaced on navigation, so the helpers look the carousel and its cards up in the
 * tree on each call. Levels are numbered from 1 here, while the focus, the places and the session
 * memory count from 0.
 */
#include "screens/arcade/FocusControl.h"
#include "screens/arcade/LockOverlay.h"
#include "screens/arcade/ModeLevel.h"
#include "screens/arcade/ModeWrapper.h"
#include "screens/level/CountdownTimer.h"
#include "screens/level/LevelPlayFixture.h"
#include "screens/level/LevelScreen.h"
#include "screens/widgets/RoundButton.h"

#include <fstream>
#include <string>
#include <vector>

namespace numbleap::test {
namespace {

// The whole game, headless, for a returning player whose arcade progress a test sets, played
// through the pointer.
class ModeCarouselTest : public LevelPlayFixture {
protected:
    // Must come first in a test, as game is null until startGame runs. Modes absent from the
    // argument keep the template's progress, so startWith({}) leaves them as the template has
    // them; a mode that is given replaces the template's whole entry.
    void startWith(const Json& modes) {
        Json profile = ProfileStore::templateState;
        profile["avatar"] = "fox";
        profile["created"] = "3/4/2026";
        profile["difficulty"] = "moderate";
        profile["isTutorialComplete"] = true;
        // Short of journey level 30, so that no mode opens by itself.
        profile["levelUnlocked"] = 10;
        for (const auto& [mode, progress] : modes.items()) {
            profile["modes"][mode] = progress;
        }
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before startGame opens the game over the same folder.
        std::ofstream(dir.path() / "profiles.json") << Json::array({profile}).dump() << '\n';
        startGame();
        seconds(0.4);
    }
    static Json progress(bool locked, std::int64_t completed, std::int64_t unlocked) {
        return Json{{"locked", locked}, {"levelCompleted", completed}, {"levelUnlocked", unlocked}};
    }

    ModeWrapper& carousel() {
        // A screen that was left can still hang in the tree, marked discarded, until it is
        // deleted; counting it would make two carousels.
        const std::vector<ModeWrapper*> found = findAll<ModeWrapper>(
            tree().root(), [](ModeWrapper& screen) { return !screen.isDiscarded(); });
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }
    // num runs from 1 to 20; 0 would wrap to a huge index, for which at throws.
    ModeLevel& card(std::int64_t num) {
        return *carousel().cards().at(static_cast<std::size_t>(num - 1));
    }

    void tapButton(const char* text) {
        const std::vector<Button*> found = buttonsWithText(tree().root(), text);
        ASSERT_FALSE(found.empty()) << text;
        tapOn(*found.front());
        frames(1);
    }
    void openMode(const char* mode) {
        services().history.assign(std::string("/arcade/") + mode);
        seconds(0.4);
    }
    void goBack() {
        services().history.back();
        seconds(0.4);
    }

    // Which card rests where: the numbers of the previews and of the focused card, and whether
    // each card stands exactly at the place that the carousel gives it.
    void expectRestingAround(std::int64_t num) {
        ModeWrapper& screen = carousel();
        EXPECT_EQ(screen.focused(), num - 1);
        for (ModeLevel* each : screen.cards()) {
            // getDimensions takes the index from 0, hence num - 1, and answers for the current
            // focus. The comparisons below are exact, so a card still easing towards its place
            // fails.
            const CardPlace& place = screen.getDimensions(each->num - 1);
            EXPECT_EQ(each->position(), place.position) << "level " << each->num;
            EXPECT_EQ(each->scale(), place.scale) << "level " << each->num;
            // Cards out of focus rest at scale 0.25 or 0, so the focused card is the only one
            // whose focus control must be hidden.
            EXPECT_EQ(each->focusControl().visible(), place.scale < 1) << "level " << each->num;
        }
        const CarouselPlaces& places = screen.dimensions();
        EXPECT_EQ(screen.getDimensions(num - 1), places.focus);
        // The first card has none above it and the twentieth none below, so the ends skip that
        // preview.
        if (num > 1) {
            EXPECT_EQ(screen.getDimensions(num - 2), places.preview1);
        }
        if (num < 20) {
            EXPECT_EQ(screen.getDimensions(num), places.preview2);
        }
    }
    Json remembered(const char* mode) {
        // An index from 0, kept per mode: level 6 in focus is stored as 5.
        return services().session.get(ModeWrapper::focusMemoryKey(mode));
    }
};

TEST_F(ModeCarouselTest, TheTitlesArcadeButtonsOpenEachModesCarousel) {
    startWith({{"countdown", progress(false, 2, 3)}});
    for (const auto& [button, mode] :
         std::vector<std::pair<const char*, const char*>>{{"Countdown", "countdown"},
                                                          {"Gauntlet", "gauntlet"},
                                                          {"Sudden Death", "suddenDeath"}}) {
        tapButton("Arcade");
        tapButton(button);
        seconds(0.4);
        EXPECT_EQ(services().history.currentRoute().path, std::string("/arcade/") + mode);
        EXPECT_EQ(carousel().mode(), mode);
        ASSERT_EQ(carousel().cards().size(), 20u);
        for (std::int64_t num = 1; num <= 20; ++num) {
            EXPECT_EQ(card(num).title().text(), "Level " + std::to_string(num));
        }
        shot(std::string("carousel-title-") + mode);
        services().history.assign("/");
        seconds(0.4);
    }
}

TEST_F(ModeCarouselTest, TheNewestUnlockedLevelIsInFocusWithItsNeighboursAsPreviews) {
    startWith({{"countdown", progress(false, 4, 5)}});
    openMode("countdown");
    expectRestingAround(5);
    for (std::int64_t num = 1; num <= 20; ++num) {
        EXPECT_EQ(card(num).locked(), num > 5) << num;
        EXPECT_EQ(card(num).lockOverlay() != nullptr, num > 5) << num;
    }
    EXPECT_FALSE(card(5).focusControl().visible());
    EXPECT_TRUE(card(4).visible());
    EXPECT_TRUE(card(6).visible());
    EXPECT_FALSE(card(3).visible());
    EXPECT_FALSE(card(7).visible());
    shot("carousel-countdown-level-5");
}

TEST_F(ModeCarouselTest, APressOnAPreviewRefocusesAndTheFocusIsRemembered) {
    startWith({{"countdown", progress(false, 4, 5)}});
    openMode("countdown");
    const CardPlace preview = carousel().dimensions().preview2;
    const CardPlace focusPlace = carousel().dimensions().focus;

    tapOn(card(6).focusControl());
    EXPECT_EQ(carousel().focused(), 5);
    EXPECT_EQ(wholeOf(remembered("countdown")), 5);
    // The cards wait a moment, then ease to their new places.
    EXPECT_EQ(card(6).position(), preview.position);
    // This stops about halfway through the ease, where the scale lies strictly between the
    // preview's 0.25 and the focus's 1; the next 0.2 s let the move end.
    seconds(ModeLevel::SHIFT_DELAY + ModeLevel::SHIFT_SECONDS / 2);
    EXPECT_GT(card(6).scale(), preview.scale);
    EXPECT_LT(card(6).scale(), focusPlace.scale);
    shot("carousel-countdown-moving");
    seconds(0.2);
    expectRestingAround(6);
    EXPECT_TRUE(card(5).focusControl().visible());
    EXPECT_FALSE(card(6).focusControl().visible());
    shot("carousel-countdown-level-6");

    goBack();
    EXPECT_EQ(services().history.currentRoute().path, "/");
    // The remembered index 5 (level 6) wins over the newest unlocked level, 5, which is index 4.
    openMode("countdown");
    expectRestingAround(6);

    // Back up to the first card: remembered, it counts as no memory.
    for (std::int64_t num = 5; num >= 1; --num) {
        // Card num is the upper preview at this point, since the focus is on num + 1; the 0.25 s
        // let each move settle before the next tap.
        tapOn(card(num).focusControl());
        seconds(0.25);
    }
    expectRestingAround(1);
    EXPECT_EQ(wholeOf(remembered("countdown")), 0);
    goBack();
    openMode("countdown");
    // The stored 0 is passed over, and the focus falls back to the newest unlocked level, 5.
    expectRestingAround(5);
}

TEST_F(ModeCarouselTest, ALockedModeShowsEveryLockWithItsText) {
    // With the template's progress gauntlet is locked, so none of its levels is open and the focus
    // rests on card 1.
    startWith({});
    openMode("gauntlet");
    expectRestingAround(1);
    for (ModeLevel* each : carousel().cards()) {
        EXPECT_TRUE(each->locked()) << each->num;
        ASSERT_NE(each->lockOverlay(), nullptr) << each->num;
        EXPECT_EQ(each->lockOverlay()->text().text(), each->desc);
    }
    // The text depends on the level: the first names what opens the mode, the others ask for the
    // level before, and some, such as 5 and 10, add a journey level or an achievement.
    EXPECT_EQ(card(1).desc,
              "Complete Countdown/Sudden Death modes and Journey level 200 to unlock");
    EXPECT_EQ(card(5).desc, "Beat Level 4 and beat level 250 in journey mode to unlock.");
    EXPECT_EQ(card(6).desc, "Beat Level 5 to unlock.");
    EXPECT_EQ(card(10).desc, "Beat Level 9 and earn \"On Fire\" achievement to unlock.");
    shot("carousel-gauntlet-locked");

    // The cover keeps the play control of a locked level out of reach.
    tapOn(card(1).playControl());
    frames(1);
    EXPECT_EQ(services().history.currentRoute().path, "/arcade/gauntlet");

    goBack();
    openMode("countdown");
    EXPECT_EQ(card(1).desc, "Complete journey level 30 to unlock");
    EXPECT_EQ(card(2).desc, "Beat Level 1 to unlock.");
    EXPECT_EQ(card(8).desc, "Beat Level 7 and beat level 50 in journey mode to unlock.");
    EXPECT_EQ(card(12).desc, "Beat Level 11 and earn \"Streaky\" achievement to unlock.");
    EXPECT_EQ(card(15).desc, "Beat Level 14 and earn \"Speed Demon\" achievement to unlock.");
}

TEST_F(ModeCarouselTest, ACardWhoseLevelOpensWhileShownLosesItsLockOnTheNextFrame) {
    startWith({{"suddenDeath", progress(false, 5, 6)}});
    openMode("suddenDeath");
    ASSERT_TRUE(card(7).locked());
    // Level 6 first completed: the frame's arcade test opens level 7 after the cards' own tests.
    services().profileStore.getCurrentProfile()["modes"]["suddenDeath"]["levelCompleted"] = 6;
    frames(1);
    EXPECT_TRUE(services().profileStore.isModeLevelUnlocked("suddenDeath", 7));
    EXPECT_TRUE(card(7).locked());
    EXPECT_NE(card(7).lockOverlay(), nullptr);
    // The cards test before the frame's arcade test, so this second frame is the first in which
    // card 7 can see the new state. It drops its overlay then, and lockOverlay returns null.
    frames(1);
    EXPECT_FALSE(card(7).locked());
    EXPECT_EQ(card(7).lockOverlay(), nullptr);
    EXPECT_TRUE(card(8).locked());
    tapOn(card(7).focusControl());
    seconds(0.3);
    shot("carousel-sudden-death-opened");
}

TEST_F(ModeCarouselTest, PlayOnGauntletLevel12OpensItWithItsSettings) {
    startWith({{"gauntlet", progress(false, 11, 12)}});
    openMode("gauntlet");
    expectRestingAround(12);
    shot("carousel-gauntlet-level-12");
    tapOn(card(12).playControl());
    frames(1);
    const Route& route = services().history.currentRoute();
    EXPECT_EQ(route.path, "/level");
    EXPECT_EQ(route.get("mode"), "gauntlet");
    EXPECT_EQ(wholeOf(route.get("level")), 12);
    EXPECT_EQ(route.get("settings"), (Json{{"difficulty", "hard"}, {"speed", "relaxed"}}));

    seconds(0.5);
    const std::vector<LevelScreen*> levels = findAll<LevelScreen>(tree().root());
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]->title().text(), "Gauntlet - 12");
    EXPECT_TRUE(levels[0]->gauntletTimer().isTicking());
    EXPECT_EQ(services().levelStore.getCurrentLevel(), 12);
    EXPECT_FALSE(services().levelStore.getCurrentEquation().is_null());
    shot("carousel-gauntlet-level-12-playing");

    // Back from the level: the carousel is built anew on the same card.
    goBack();
    EXPECT_EQ(services().history.currentRoute().path, "/arcade/gauntlet");
    expectRestingAround(12);
}

TEST_F(ModeCarouselTest, EachModesCardsCarryTheirOwnSettings) {
    // No progress is given: a card has its settings whether or not its level is open.
    startWith({});
    const std::vector<std::pair<const char*, Json>> cases{
        {"countdown", {{"difficulty", "moderate"}, {"time allowed", 180}}},
        {"gauntlet", {{"difficulty", "moderate"}, {"speed", "brisk"}}},
        {"suddenDeath", {{"difficulty", "moderate"}}},
    };
    for (const auto& [mode, settings] : cases) {
        openMode(mode);
        EXPECT_EQ(card(9).settings(), settings) << mode;
        // The written text is compared as well, so key order and number format must match, not
        // just the values.
        EXPECT_EQ(card(9).settings().dump(), settings.dump()) << mode;
        goBack();
    }
}

} // namespace
} // namespace numbleap::test
