#include "core/AccessOptions.h"
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/TextReadings.h"
#include "screens/journey/LevelButton.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/level/EquationCell.h"
#include "screens/level/HintMenu.h"
#include "screens/level/LevelPlay.h"
#include "screens/level/LevelPopup.h"
#include "screens/level/LevelScreen.h"
#include "screens/level/NumberWidget.h"
#include "screens/level/TutorialDiagram.h"
#include "screens/records/AchievementsScreen.h"
#include "screens/shell/BackgroundLayers.h"
#include "screens/shell/Toast.h"
#include "screens/shell/Wrapper.h"
#include "screens/store/StoreScreen.h"
#include "ui/Contrast.h"
#include "ui/Pressable.h"

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace numbleap::test {
namespace {

// Every screen of the game in its important states, at each text size and in each look of the
// game: each frame must keep every text readable against what lies under it (a contrast of
// 4.5:1 at least), every label large enough for its text at the size the player chose, and no
// text over another. The screenshots are for people to look at.
class ScreenTour;

// One state of one screen: how the player gets there from the title, and up to which text size
// its texts are known to read (contrast) and to fit at their full size (0: not yet at any).
struct TourStop {
    std::string name;
    std::function<void(ScreenTour&)> enter;
    double readsUpTo = 1.5;
    double fitsUpTo = 1.5;
};

// A way the whole game looks, set on the services before the tour's first stop.
struct Look {
    std::string name;
    std::function<void(Services&)> apply;
};

constexpr double LEAST_CONTRAST = contrast::READABLE;
// An icon is a picture, not a text: 3:1 makes it out against what lies under it.
constexpr double LEAST_ICON_CONTRAST = 3;
// A card shown this small is a preview of one the player brings into view to read.
constexpr float PREVIEW_SCALE = 0.75f;

const std::vector<Look> LOOKS{
    {"usual", [](Services&) {}},
    {"colourBlind", [](Services& services) { services.accessOptions.setColorBlindPalette(true); }},
};

class ScreenTour
    : public GameFixture,
      public ::testing::WithParamInterface<std::tuple<std::size_t, double, std::size_t>> {
public:
    static const std::vector<TourStop>& stops();

    void go(const std::string& path, Json data = Json::object()) {
        services().history.assign(path, std::move(data));
        seconds(BackgroundLayers::FADE_SECONDS + 0.1);
    }
    // The toasts of the way there go by; over the screen's top, they would take its taps.
    void waitForToasts() {
        for (int wait = 0; wait < 20 && !findAll<Toast>(tree().topLayer()).empty(); ++wait) {
            seconds(0.5);
        }
    }
    template <typename ScreenType> ScreenType& page() {
        auto* found = dynamic_cast<ScreenType*>(shell().pageArea().children().back().get());
        EXPECT_NE(found, nullptr);
        return *found;
    }
    void tapOn(const Node& node) {
        const Vec2 centre = node.globalRect().centre();
        play("press " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\nrelease");
        frames(2);
    }
    void enterLevel(std::int64_t number, const std::string& mode = "journey") {
        go("/level", Json{{"level", number}, {"mode", mode}});
    }
    LevelScreen& level() { return page<LevelScreen>(); }

protected:
    void SetUp() override {
        windowWidth = 1080;
        windowHeight = 1920;
        startGame();
        completeProfile(services());
        services().profileStore.completeTutorial();
        LOOKS.at(std::get<2>(GetParam())).apply(services());
        services().accessOptions.setTextScale(std::get<1>(GetParam()));
        frames(2);
    }

    const TourStop& stop() const { return stops().at(std::get<0>(GetParam())); }
    std::string where() const {
        std::ostringstream out;
        out << stop().name << " at text size " << std::get<1>(GetParam()) << " in the "
            << LOOKS.at(std::get<2>(GetParam())).name << " look";
        return out.str();
    }

    // Larger text may not reach these: their size is the game's geometry (a map's round level
    // button, a number on the wheel, a cell of the equation).
    static bool isIcon(const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            return label->font().face == "icons";
        }
        return false;
    }
    // The texts of a picture (the lesson's drawings of the wheel), those of small previews and
    // those of controls that cannot be used now are not read where they are.
    static bool isRead(const Node& node) {
        float scale = 1;
        for (const Node* at = &node; at != nullptr; at = at->parent()) {
            const auto* control = dynamic_cast<const Pressable*>(at);
            if (dynamic_cast<const TutorialDiagram*>(at) || (control && control->disabled())) {
                return false;
            }
            scale *= at->scale();
        }
        return scale >= PREVIEW_SCALE;
    }

    static bool inBoxOfFixedSize(const Node& node) {
        for (const Node* at = &node; at != nullptr; at = at->parent()) {
            if (dynamic_cast<const LevelButton*>(at) || dynamic_cast<const NumberWidget*>(at) ||
                dynamic_cast<const EquationCell*>(at)) {
                return true;
            }
        }
        return false;
    }

    void expectReadable(const std::vector<TextReading>& readings) {
        for (const TextReading& reading : readings) {
            if (reading.glyphPixels == 0 || !isRead(*reading.node)) {
                continue;
            }
            const double least = isIcon(*reading.node) ? LEAST_ICON_CONTRAST : LEAST_CONTRAST;
            EXPECT_GE(reading.worstRatio, least) << where() << ": \"" << reading.text << "\" at "
                                                 << reading.screen.x << "," << reading.screen.y;
            EXPECT_EQ(reading.overlappedPixels, 0)
                << where() << ": \"" << reading.text << "\" lies over another text";
        }
    }

    void expectTextsFit(const std::vector<TextReading>& readings) {
        for (const TextReading& reading : readings) {
            if (reading.glyphPixels == 0 || !isRead(*reading.node)) {
                continue;
            }
            Vec2 shown;
            Vec2 room = reading.node->size();
            if (const auto* label = dynamic_cast<const Label*>(reading.node)) {
                shown = label->shownTextSize();
                EXPECT_TRUE(!label->shownSmaller() || inBoxOfFixedSize(*label))
                    << where() << ": \"" << reading.text << "\" is drawn smaller to fit";
            } else if (const auto* button = dynamic_cast<const Button*>(reading.node)) {
                shown = button->shownTextSize();
            } else {
                continue;
            }
            EXPECT_LE(shown.x, room.x + 0.5f) << where() << ": \"" << reading.text << "\" at "
                                              << reading.screen.x << "," << reading.screen.y;
            EXPECT_LE(shown.y, room.y + 0.5f) << where() << ": \"" << reading.text << "\" at "
                                              << reading.screen.x << "," << reading.screen.y;
        }
    }
};

const std::vector<TourStop>& ScreenTour::stops() {
    static const std::vector<TourStop> all{
        {"title", [](ScreenTour&) {}},
        {"settings", [](ScreenTour& t) { t.go("/settings"); }},
        {"options", [](ScreenTour& t) { t.go("/options"); }},
        {"selectProfile",
         [](ScreenTour& t) {
             t.services().profileStore.newProfile(
                 Json{{"avatar", "badger"}, {"difficulty", "easy"}, {"created", "2 January 2026"}});
             t.go("/settings");
             t.go("/selectProfile");
         }},
        {"createProfile", [](ScreenTour& t) { t.go("/createProfile"); }},
        {"worlds", [](ScreenTour& t) { t.go("/journey"); }},
        {"mapGrassland", [](ScreenTour& t) { t.go("/journey/grassland"); }},
        {"mapLagoon", [](ScreenTour& t) { t.go("/journey/lagoon"); }},
        {"mapDesert", [](ScreenTour& t) { t.go("/journey/desert"); }},
        {"mapWinter", [](ScreenTour& t) { t.go("/journey/winter"); }},
        {"mapCastle", [](ScreenTour& t) { t.go("/journey/castle"); }},
        {"mapOcean", [](ScreenTour& t) { t.go("/journey/ocean"); }},
        {"countdownLocked", [](ScreenTour& t) { t.go("/arcade/countdown"); }},
        {"gauntletUnlocked",
         [](ScreenTour& t) {
             t.services().profileStore.unlockMode("gauntlet");
             t.go("/arcade/gauntlet");
         }},
        {"suddenDeathUnlocked",
         [](ScreenTour& t) {
             t.services().profileStore.unlockMode("suddenDeath");
             t.go("/arcade/suddenDeath");
         }},
        {"levelPlaying", [](ScreenTour& t) { t.enterLevel(3); }},
        {"levelCountdown", [](ScreenTour& t) { t.enterLevel(2, "countdown"); }},
        {"levelHintMenu",
         [](ScreenTour& t) {
             t.services().profileStore.getInventory()["compass"] = 3;
             t.enterLevel(3);
             t.level().hintMenu()._on_Hints_pressed();
             t.seconds(0.5);
         }},
        {"levelHistory",
         [](ScreenTour& t) {
             t.enterLevel(3);
             answerRight(t.services());
             t.level().levelPopup()._show("History", "");
             t.seconds(0.5);
         }},
        {"levelHintExplanation",
         [](ScreenTour& t) {
             t.enterLevel(3);
             t.level().levelPopup()._show("HintExplanation", "Compass");
             t.seconds(0.5);
         }},
        {"levelTutorial",
         [](ScreenTour& t) {
             t.services().profileStore.getCurrentProfile()["isTutorialComplete"] = false;
             t.enterLevel(0);
             t.seconds(0.5);
         },
         1.5, 1},
        {"levelComplete",
         [](ScreenTour& t) {
             t.enterLevel(3);
             t.level().completionOverlay()._show("completed");
             t.seconds(1.5);
         }},
        {"levelGameOver",
         [](ScreenTour& t) {
             t.enterLevel(2, "suddenDeath");
             t.level().completionOverlay()._show("die");
             t.seconds(1.5);
         }},
        {"pauseLevel",
         [](ScreenTour& t) {
             t.enterLevel(3);
             t.go("/pause", Json{{"type", "pauseLevel"}});
         }},
        {"pauseMenu",
         [](ScreenTour& t) {
             t.go("/pause", Json{{"type", "menu"}});
         }},
        {"store",
         [](ScreenTour& t) {
             t.services().profileStore.updateGems(300);
             t.go("/store");
         }},
        {"storePopup",
         [](ScreenTour& t) {
             t.services().profileStore.updateGems(300);
             t.go("/store");
             t.page<StoreScreen>().showPopup("map");
             t.seconds(0.5);
         }},
        {"achievementsToEarn", [](ScreenTour& t) { t.go("/achievements"); }},
        {"achievementsEarned",
         [](ScreenTour& t) {
             t.services().achievementsStore.achieveAchievement("Streaky");
             t.go("/achievements");
             t.waitForToasts();
             t.tapOn(t.page<AchievementsScreen>().completeTab());
             t.seconds(0.5);
         }},
        {"statistics", [](ScreenTour& t) { t.go("/stats"); }},
    };
    return all;
}

TEST_P(ScreenTour, EveryTextReadsAndFits) {
    stop().enter(*this);
    waitForToasts();
    seconds(0.5);
    std::ostringstream name;
    name << "tour-" << stop().name << "-text" << std::lround(std::get<1>(GetParam()) * 100) << "-"
         << LOOKS.at(std::get<2>(GetParam())).name;
    shot(name.str());
    const std::vector<TextReading> readings = readTexts(game->window(), tree());
    ASSERT_FALSE(readings.empty()) << where();
    const double textScale = std::get<1>(GetParam());
    if (textScale <= stop().readsUpTo) {
        expectReadable(readings);
    }
    if (textScale <= stop().fitsUpTo) {
        expectTextsFit(readings);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ScreenTour,
    ::testing::Combine(::testing::Range<std::size_t>(0, ScreenTour::stops().size()),
                       ::testing::ValuesIn(AccessOptions::TEXT_SCALES),
                       ::testing::Range<std::size_t>(0, LOOKS.size())),
    [](const ::testing::TestParamInfo<ScreenTour::ParamType>& param) {
        return ScreenTour::stops().at(std::get<0>(param.param)).name + "_Text" +
               std::to_string(std::lround(std::get<1>(param.param) * 100)) + "_" +
               LOOKS.at(std::get<2>(param.param)).name;
    });

} // namespace
} // namespace numbleap::test
