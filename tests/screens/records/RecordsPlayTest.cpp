/*
 * Plays the whole game by drags and taps, opens the statistics and achievements screens from the
 * title, and checks their texts, the colours of the pie and how little a still screen makes anew.
 * Each visit goes round the same loop: openFromTitle() expects the title route and waits out the
 * fade, shown() fetches the page, and backByTheHeadingBar() returns to the title, where the next
 * visit has to start. A screenshot must be taken before its pixels are read, because shotPixel()
 * loads the image saved under that name.
 */
#include "../ShotPixels.h"
#include "../level/LevelPlayFixture.h"
#include "screens/records/AchievementBox.h"
#include "screens/records/AchievementsScreen.h"
#include "screens/records/StatBox.h"
#include "screens/records/StatsScreen.h"
#include "screens/shell/BackgroundLayers.h"
#include "screens/shell/Wrapper.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/Chart.h"
#include "screens/widgets/ChartPieDrawer.h"
#include "screens/widgets/RoundButton.h"
#include "screens/widgets/Scroller.h"
#include "ui/FeedbackColors.h"

#include <cmath>
#include <numbers>

namespace numbleap::test {
namespace {

// Players open the records from the title screen after playing, or before, as players would.
class RecordsPlayTest : public LevelPlayFixture {
protected:
    // Takes the last child of the page area as the screen on show, so the route change must come
    // first. The tree owns the page: the reference is good for one visit, and the next visit
    // fetches its own.
    template <typename ScreenType> ScreenType& shown() {
        auto* found = dynamic_cast<ScreenType*>(shell().pageArea().children().back().get());
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // The fatal assertion needs a void function and ends only this helper, not the test that
    // called it. The wait is a little longer than the fade, so that later taps and screenshots
    // meet the new page alone.
    void openFromTitle(std::string_view buttonText) {
        ASSERT_EQ(services().history.currentRoute().path, "/");
        tapOn(*buttonsWithText(tree().root(), buttonText).at(0));
        seconds(BackgroundLayers::FADE_SECONDS + 0.1);
    }

    // Back by the heading bar's back button.
    void backByTheHeadingBar() {
        tapOn(*findAll<ButtonWrapper>(tree().root(), [](ButtonWrapper& button) {
                   return button.isVisibleInTree() && button.buttonIcon() == "arrow-left";
               }).at(0));
        seconds(0.5);
    }

    // Gives null when the tab on show has no box of that title. The tests use this both to prove
    // an achievement absent and as a guard before reading a box. Look a box up again after
    // changing tabs, since the other tab lists other boxes.
    AchievementBox* boxTitled(AchievementsScreen& screen, std::string_view title) {
        for (AchievementBox* box : screen.boxes()) {
            if (box->title().text() == title) {
                return box;
            }
        }
        return nullptr;
    }

    static Color shotPixel(const std::string& name, Vec2 at) {
        return ShotImage(shotsDir() / (name + ".png")).at(at);
    }

    // A point of the pie at the angle (degrees from straight up, clockwise), part way out.
    static Vec2 onPie(ChartPieDrawer& pie, float degrees) {
        // Cosine and sine count from the right, and y grows downwards on the screen. Taking off 90
        // degrees puts zero at the top and makes growing angles run clockwise: 0 gives (0, -r),
        // straight up, and 90 gives (r, 0), to the right.
        const float radians = (degrees - 90) * std::numbers::pi_v<float> / 180;
        // Outside the tick and the cross in the slices.
        const float r = pie.circle().radius * 0.85f;
        // The circle's centre is relative to the pie, so the pie's own place on the screen is
        // added to it.
        return pie.globalPosition() + pie.circle().centre +
               Vec2{r * std::cos(radians), r * std::sin(radians)};
    }
};

TEST_F(RecordsPlayTest, TheAnswersOfAFirstLevelShowInTheRecords) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}});
    // Right, wrong, right: three answers, two of them right, in two separate streaks of one. That
    // is why both the longest and the average streak read 1 below. Each wait lets an answer play
    // out before the next drag.
    dragAnswer(true);
    seconds(1.3);
    dragAnswer(false);
    seconds(1.3);
    dragAnswer(true);
    seconds(1.3);
    tapOn(screen().backButton());
    seconds(0.5);

    openFromTitle("Stats");
    auto& stats = shown<StatsScreen>();
    EXPECT_EQ(stats.box("total").value().text(), "3");
    EXPECT_EQ(stats.box("longestStreak").value().text(), "1");
    EXPECT_EQ(stats.box("averageStreak").value().text(), "1");
    EXPECT_EQ(stats.box("hintsUsed").value().text(), "0");
    EXPECT_EQ(stats.box("hintRate").value().text(), "0");
    // Read from the store, so the test does not depend on how much the answers paid. With nothing
    // spent, the gems owned and the gems earned must be the same number.
    const std::string gems = std::to_string(services().profileStore.getGemsOwned());
    EXPECT_EQ(stats.box("gemsCurrent").value().text(), gems);
    EXPECT_EQ(stats.box("gemsEarned").value().text(), gems);
    EXPECT_EQ(stats.box("gemsSpent").value().text(), "0");
    ASSERT_EQ(stats.chart().labels().size(), 2u);
    // 2 of 3 is 66.7 percent, shown as 67, and 1 of 3 is 33.3, shown as 33.
    EXPECT_EQ(stats.chart().labels()[0]->text(), "67% Correct");
    EXPECT_EQ(stats.chart().labels()[1]->text(), "33% Incorrect");
    shot("records-stats-played");
    // Two thirds from the top clockwise are right answers, the last third wrong ones.
    const Color right = STANDARD_FEEDBACK.right;
    const Color wrong = STANDARD_FEEDBACK.wrong;
    ChartPieDrawer& pie = stats.chart().pie();
    // The right slice ends at 2/3 of 360, which is 240 degrees. The samples at 230 and 250 lie ten
    // degrees to either side of that edge, and 10 and 350 do the same at the top, because an exact
    // colour match would fail on blended edge pixels.
    for (float degrees : {10.0f, 120.0f, 230.0f}) {
        EXPECT_EQ(shotPixel("records-stats-played", onPie(pie, degrees)), right) << degrees;
    }
    for (float degrees : {250.0f, 300.0f, 350.0f}) {
        EXPECT_EQ(shotPixel("records-stats-played", onPie(pie, degrees)), wrong) << degrees;
    }
    stats.list().setScroll(stats.list().maxScroll());
    shot("records-stats-played-end");
    backByTheHeadingBar();

    openFromTitle("Achievements");
    auto& achievements = shown<AchievementsScreen>();
    // Already earned by the first right answer, so it is missing from the view of what is still to
    // earn and turns up under the complete tab below.
    EXPECT_EQ(boxTitled(achievements, "Numbleap"), nullptr);
    ASSERT_NE(boxTitled(achievements, "Equation Expert"), nullptr);
    // Only the two right answers count towards the thousand.
    EXPECT_EQ(boxTitled(achievements, "Equation Expert")->progress().text(), "2/1000");
    EXPECT_EQ(boxTitled(achievements, "I Need Help")->progress().text(), "0/1");
    shot("records-achievements-played");

    tapOn(achievements.completeTab());
    EXPECT_EQ(achievements.view(), "complete");
    AchievementBox* first = boxTitled(achievements, "Numbleap");
    ASSERT_NE(first, nullptr);
    // Progress is not capped at its goal: two right answers against a goal of one read "2/1".
    EXPECT_EQ(first->progress().text(), "2/1");
    EXPECT_EQ(achievements.boxes().front(), first);
    shot("records-achievements-played-complete");
    // Wrapped texts fit their boxes, clear of the progress beside them.
    for (AchievementBox* box : achievements.boxes()) {
        for (Label* label : {&box->title(), &box->description()}) {
            // The texts must end at least 20 above the lower edge of the box, and may run at most
            // 1 past the start of the progress text.
            EXPECT_LE(label->position().y + label->size().y, box->size().y - 20)
                << box->title().text();
            EXPECT_LE(label->position().x + label->size().x, box->progress().position().x + 1)
                << box->title().text();
        }
    }
    ASSERT_NE(boxTitled(achievements, "Shiny"), nullptr);
    // Boxes grow with their wrapped text, so their heights differ within one list.
    EXPECT_GT(first->size().y, 2 * boxTitled(achievements, "Shiny")->size().y);
}

TEST_F(RecordsPlayTest, ANewPlayerFindsEverythingStillToEarnAndAnEmptyPie) {
    startGame();
    seconds(0.5);
    // With no profile yet, the game asks for a picture and then a difficulty. The waits let each
    // step settle before the next tap looks for its node.
    tapOn(*findAll<ProfilePic>(tree().root()).at(0));
    seconds(0.4);
    tapOn(*findAll<DifficultyChoice>(tree().root()).at(0));
    seconds(0.5);

    openFromTitle("Achievements");
    auto& achievements = shown<AchievementsScreen>();
    EXPECT_EQ(achievements.view(), "incomplete");
    // With nothing earned, all twelve stand in this view and the complete tab is empty.
    EXPECT_EQ(achievements.boxes().size(), 12u);
    ASSERT_NE(boxTitled(achievements, "Numbleap"), nullptr);
    EXPECT_EQ(boxTitled(achievements, "Numbleap")->progress().text(), "0/1");
    shot("records-achievements-new");
    achievements.list().setScroll(achievements.list().maxScroll());
    shot("records-achievements-new-end");
    tapOn(achievements.completeTab());
    EXPECT_TRUE(achievements.boxes().empty());
    shot("records-achievements-new-complete");
    backByTheHeadingBar();

    openFromTitle("Stats");
    auto& stats = shown<StatsScreen>();
    EXPECT_EQ(stats.box("total").value().text(), "0");
    // Without answers there is no total to divide by, so both shares read 0 and do not add up to
    // 100.
    EXPECT_EQ(stats.chart().labels()[0]->text(), "0% Correct");
    EXPECT_EQ(stats.chart().labels()[1]->text(), "0% Incorrect");
    EXPECT_TRUE(stats.chart().pie().emptyLabel().isVisibleInTree());
    shot("records-stats-new");
}

// A still screen of records costs its background: it makes no texture and, whatever its glass,
// texts and pie, is shown from the kept copy of the frame before.
TEST_F(RecordsPlayTest, StillRecordsScreensMakeNothingNewFrameAfterFrame) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}});
    dragAnswer(true);
    seconds(1.3);
    dragAnswer(false);
    seconds(1.3);
    tapOn(screen().backButton());
    seconds(0.5);
    Canvas& canvas = game->window().canvas();
    for (const char* button : {"Stats", "Achievements"}) {
        openFromTitle(button);
        // Lets the page settle, so that textures made while it opens are counted before the
        // measurement starts.
        seconds(1);
        const std::size_t textures = canvas.texturesCreated();
        // Each frame comes from the kept copy, or is not drawn again at all.
        const auto keptFrames = [&canvas] {
            return canvas.keptFramesShown() + canvas.screenFramesUpdated();
        };
        const std::size_t kept = keptFrames();
        frames(30);
        EXPECT_EQ(canvas.texturesCreated(), textures) << button;
        // One frame of the thirty may still be drawn in full; the other 29 must not be.
        EXPECT_GE(keptFrames(), kept + 29) << button;
        backByTheHeadingBar();
    }
}

} // namespace
} // namespace numbleap::test
