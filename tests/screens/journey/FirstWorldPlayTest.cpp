#include "JourneyFixture.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/level/LevelPopup.h"
#include "screens/level/TutorialPanel.h"
#include "screens/shell/HUD.h"
#include "screens/widgets/ButtonWrapper.h"

namespace numbleap::test {
namespace {

// A new player's first world, played as a new player plays it: a profile made on the profile
// screens, the journey entered from the title, and every answer of its ten levels dragged across
// the wheel.
class FirstWorldPlayTest : public JourneyFixture {
protected:
    // Drags a right answer to every equation of the level on screen, up to its completion.
    void solveLevel() {
        const std::int64_t level = wholeOf(services().history.currentRoute().get("level"));
        const auto equations = static_cast<int>(this->level().getEquations().size());
        for (int i = 0; i < equations; ++i) {
            dragAnswer();
            seconds(1.3);
        }
        ASSERT_TRUE(screen().completionOverlay().visible()) << "level " << level;
        EXPECT_EQ(screen().completionOverlay().heading().text(), "LEVEL COMPLETE!");
        EXPECT_EQ(services().profileStore.getLevelUnlocked(), level + 1);
    }
};

TEST_F(FirstWorldPlayTest, ANewPlayerPlaysTheFirstWorldToItsEndAndTheSecondOpens) {
    startGame();
    seconds(0.5);
    tapOn(*findAll<ProfilePic>(tree().root()).at(0));
    seconds(0.4);
    tapOn(*findAll<DifficultyChoice>(tree().root(), [](DifficultyChoice& choice) {
               return choice.difficulty() == "beginner";
           }).at(0));
    seconds(0.5);
    tapOn(*buttonsWithText(tree().root(), "Journey").at(0));
    seconds(0.4);
    ASSERT_EQ(routePath(), "/journey");
    tapOn(thumbnail("grassland"));
    ASSERT_EQ(routePath(), "/journey/grassland");
    seconds(0.4);
    shot("first-world-1-map");

    // The first level from the map, with the lesson first.
    tapOn(nextOnMap());
    ASSERT_EQ(routePath(), "/level");
    ASSERT_TRUE(screen().levelPopup().isOpen());
    tapOn(screen().levelPopup().tutorial().playButton());
    solveLevel();
    // Back to the map after the first: the road is walked to the second level.
    tapOn(screen().completionOverlay().backButton());
    seconds(0.4);
    ASSERT_EQ(routePath(), "/journey/grassland");
    EXPECT_EQ(nextOnMap().text(), "2");
    shot("first-world-2-map-after-one");

    // The rest one after another, each opened by the button of the level before.
    tapOn(nextOnMap());
    for (std::int64_t level = 1; level < 10; ++level) {
        ASSERT_EQ(services().history.currentRoute().get("level"), level);
        solveLevel();
        if (level == 9) {
            shot("first-world-3-last-level-complete");
        }
        tapOn(screen().completionOverlay().mainButton());
        seconds(0.3);
    }

    // The world's last level leads to the next world's map, open at its first level.
    ASSERT_EQ(routePath(), "/journey/forest");
    EXPECT_EQ(nextOnMap().text(), "11");
    EXPECT_EQ(wholeOf(savedProfile()["levelUnlocked"]), 10);
    seconds(0.4);
    shot("first-world-4-forest");

    tapOn(shell().hud().backButton());
    ASSERT_EQ(routePath(), "/journey/grassland");
    for (const LevelButton* button : map().levelButtons()) {
        EXPECT_FALSE(button->disabled()) << button->text();
        EXPECT_FALSE(button->isNext()) << button->text();
    }
    tapOn(shell().hud().backButton());
    ASSERT_EQ(routePath(), "/journey");
    EXPECT_EQ(thumbnail("grassland").countLabel().text(), "10/10");
    EXPECT_TRUE(thumbnail("grassland").isComplete());
    EXPECT_FALSE(thumbnail("forest").isLocked());
    EXPECT_EQ(thumbnail("forest").countLabel().text(), "0/20");
    EXPECT_TRUE(thumbnail("lagoon").isLocked());
    seconds(0.4);
    shot("first-world-5-worlds");
}

} // namespace
} // namespace numbleap::test
