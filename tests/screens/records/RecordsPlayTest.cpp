#include "../level/LevelPlayFixture.h"
#include "screens/records/AchievementBox.h"
#include "screens/records/AchievementsScreen.h"
#include "screens/records/StatBox.h"
#include "screens/records/StatsScreen.h"
#include "screens/shell/BackgroundLayers.h"
#include "screens/shell/HUD.h"
#include "screens/shell/Wrapper.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/Chart.h"
#include "screens/widgets/Scroller.h"
#include "screens/widgets/RoundButton.h"

namespace numbleap::test {
namespace {

// A player who has played opens the records from the title screen, as a player would.
class RecordsPlayTest : public LevelPlayFixture {
protected:
    template <typename ScreenType> ScreenType& shown() {
        auto* found = dynamic_cast<ScreenType*>(shell().pageArea().children().back().get());
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // Back to the title screen by the heading bar's back button.
    void backToTitle() {
        tapOn(*findAll<ButtonWrapper>(tree().root(), [](ButtonWrapper& button) {
                   return button.isVisibleInTree() && button.buttonIcon() == "arrow-left";
               }).at(0));
        seconds(0.5);
        ASSERT_EQ(services().history.currentRoute().path, "/");
    }

    void openFromTitle(std::string_view buttonText) {
        tapOn(*buttonsWithText(tree().root(), buttonText).at(0));
        seconds(BackgroundLayers::FADE_SECONDS + 0.1);
    }
};

TEST_F(RecordsPlayTest, AFirstLevelsAnswersShowInTheRecords) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}});
    dragAnswer(true);
    seconds(1.3);
    dragAnswer(false);
    seconds(1.3);
    dragAnswer(true);
    seconds(1.3);
    tapOn(screen().backButton());
    seconds(0.5);
    ASSERT_EQ(services().history.currentRoute().path, "/");

    openFromTitle("Stats");
    shot("records-stats-played");
    shown<StatsScreen>().list().setScroll({0, 5000});
    shot("records-stats-played-end");
    backToTitle();
    openFromTitle("Achievements");
    shot("records-achievements-played");
    tapOn(shown<AchievementsScreen>().completeTab());
    shot("records-achievements-played-complete");
}

} // namespace
} // namespace numbleap::test
