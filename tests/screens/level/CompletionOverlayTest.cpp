/*
 * Checks what the overlay at the end of a level shows and what its buttons do. A test enters a
 * level, puts the record, time or points it needs straight into the level store, calls _show with
 * the name of an outcome and reads back the overlay's texts, icons and visibility. The store has
 * to be filled before _show, because the expected texts are made from its values. The later tests
 * then tap a button and follow the effect in the history, the level store or the overlay's resume
 * signal.
 */
#include "screens/level/CompletionOverlay.h"

#include "../ScreenProbe.h"
#include "LevelPlay.h"
#include "base/Console.h"
#include "screens/widgets/ButtonWrapper.h"
#include "ui/IconLabel.h"
#include "ui/VerticalBox.h"

#include <gtest/gtest.h>

namespace numbleap::test {
namespace {

class CompletionOverlayTest : public ::testing::Test, protected ScreenProbe {
protected:
    // Runs before each test body, so overlays are built on a profile that completeProfile has
    // already prepared.
    CompletionOverlayTest() { completeProfile(*services); }

    // Enters the level first, so the overlay is built with the store already on it. Whatever an
    // earlier call left under the root is discarded and flushed, which lets one test go through
    // many levels with a single overlay in the tree. The tree owns the result: a reference from an
    // earlier call must not be used after the next one.
    CompletionOverlay& overlayOn(std::int64_t levelNumber, const std::string& mode) {
        enterLevel(*services, levelNumber, mode);
        tree.root().discardChildren();
        tree.flushDeletions();
        return tree.root().emplace<CompletionOverlay>(context);
    }

    LevelStore& level() { return services->levelStore; }

    // Takes the second label of a row as its title. at(1) throws when a row has fewer than two
    // labels, so a changed row layout fails the test instead of reading past the end.
    std::vector<std::string> achievementTitles(CompletionOverlay& overlay) {
        std::vector<std::string> titles;
        for (const auto& row : overlay.achievementRows().children()) {
            titles.push_back(findAll<Label>(*row).at(1)->text());
        }
        return titles;
    }
};

// One row of the outcome table. The fields from level to points are put in, those from heading on
// are expected back. The mode decides how a record reads: 52 becomes "00:52" in journey, while 150
// stays "150" in countdown.
struct OutcomeCase {
    const char* name;
    std::int64_t level;
    const char* mode;
    const char* type;
    double record;
    double elapsed;
    std::int64_t points;
    const char* heading;
    // False goes with "New best score!", which takes the place of the old record and its icon.
    bool recordIcon;
    const char* recordText;
    const char* scoreText;
    const char* scoreIcon;
    const char* buttonText;
    const char* buttonIcon;
};

// What counts as better depends on the mode. In journey the lower time wins, so 40 beats 52 and 60
// does not; with points the higher wins, so 130 beats 90. A journey record of 0 is not beaten by
// 52 but shown as "00:00", and 0 points against a record of 0 are no new best either.
TEST_F(CompletionOverlayTest, EachOutcomeShowsItsHeadingRecordScoreAndButton) {
    // The score's icon follows the mode and not the kind of score: countdown shows clock-o beside
    // its 120 points, gauntlet shows gamepad beside its 60.
    const std::vector<OutcomeCase> cases{
        {"first completion", 0, "journey", "completed", 0, 52, 0, "LEVEL COMPLETE!", true, "00:00",
         "00:52", "clock-o", "NEXT LEVEL", "arrow-right"},
        {"faster than the record", 0, "journey", "completed", 52, 40, 0, "LEVEL COMPLETE!", false,
         "New best score!", "00:40", "clock-o", "NEXT LEVEL", "arrow-right"},
        {"slower than the record", 0, "journey", "completed", 52, 60, 0, "LEVEL COMPLETE!", true,
         "00:52", "01:00", "clock-o", "NEXT LEVEL", "arrow-right"},
        {"the last journey level", 399, "journey", "win", 0, 75, 0, "YOU WON!", true, "00:00",
         "01:15", "clock-o", "RETRY", "repeat"},
        {"sudden death beats its record", 4, "suddenDeath", "die", 90, 12, 130, "GAME OVER :(",
         false, "New best score!", "130", "gamepad", "RETRY", "repeat"},
        {"a first run without points", 4, "gauntlet", "die", 0, 0, 0, "GAME OVER :(", true, "0",
         "0", "gamepad", "RETRY", "repeat"},
        {"countdown below its record", 5, "countdown", "timeout", 150, 60, 120, "TIME'S UP!", true,
         "150", "120", "clock-o", "RETRY", "repeat"},
        {"gauntlet target", 2, "gauntlet", "win_initial", 500, 0, 60, "TARGET REACHED!", true,
         "500", "60", "gamepad", "CONTINUE", "arrow-right"},
        {"countdown target", 2, "countdown", "win_initial", 500, 0, 60, "TARGET REACHED!", true,
         "500", "60", "clock-o", "CONTINUE", "arrow-right"},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CompletionOverlay& overlay = overlayOn(c.level, c.mode);
        // Written once the level is current and before _show reads them. Record, time and points
        // are set for every row, also where a mode ignores one of them, so nothing carries over
        // from the row before.
        level().setRecord(c.record);
        level().getPersistedState()["elapsedTime"] = c.elapsed;
        level().getPersistedState()["points"] = c.points;
        overlay._show(c.type);
        EXPECT_TRUE(overlay.visible());
        EXPECT_EQ(overlay.heading().text(), c.heading);
        EXPECT_EQ(overlay.recordIcon().visible(), c.recordIcon);
        EXPECT_EQ(overlay.recordText().text(), c.recordText);
        EXPECT_EQ(overlay.scoreText().text(), c.scoreText);
        EXPECT_EQ(overlay.scoreIcon().icon(), c.scoreIcon);
        EXPECT_EQ(overlay.mainButton().buttonText(), c.buttonText);
        EXPECT_EQ(overlay.mainButton().buttonIcon(), c.buttonIcon);
    }
}

// The first call beats the record, 80 against 50, and hides the icon. With the record raised to
// 100 the same 80 points no longer do, so the second call has to bring the icon back and replace
// heading and button instead of leaving what the first one set.
TEST_F(CompletionOverlayTest, ShownAgainItSetsEveryLineAnew) {
    CompletionOverlay& overlay = overlayOn(3, "suddenDeath");
    level().setRecord(50);
    level().getPersistedState()["points"] = 80;
    overlay._show("win_initial");
    EXPECT_FALSE(overlay.recordIcon().visible());
    level().setRecord(100);
    overlay._show("die");
    EXPECT_EQ(overlay.heading().text(), "GAME OVER :(");
    EXPECT_TRUE(overlay.recordIcon().visible());
    EXPECT_EQ(overlay.recordText().text(), "100");
    EXPECT_EQ(overlay.mainButton().buttonText(), "RETRY");
}

TEST_F(CompletionOverlayTest, FadesInFromTransparentWhite) {
    CompletionOverlay& overlay = overlayOn(0, "journey");
    overlay._show("completed");
    EXPECT_EQ(overlay.modulate().a, 0);
    runSeconds(tree, CompletionOverlay::FADE_SECONDS / 2);
    EXPECT_GT(overlay.modulate().a, 0);
    // Quadratic ease-in: a quarter of the way at half the time.
    EXPECT_LT(overlay.modulate().a, 128);
    // Together with the half above this runs one and a half times the fade, so the final colour
    // does not hang on which frame is the last.
    runSeconds(tree, CompletionOverlay::FADE_SECONDS);
    EXPECT_EQ(overlay.modulate(), WHITE);
}

// Covers three states of the store's list: empty, which hides the area; filled, which adds rows;
// and emptied by an earlier show, which leaves the existing rows alone.
TEST_F(CompletionOverlayTest, AchievementsAppearOnceAndAccumulate) {
    CompletionOverlay& overlay = overlayOn(3, "countdown");
    overlay._show("win_initial");
    EXPECT_FALSE(overlay.achievementsArea().visible());

    level().addAchievement({{"title", "Shiny"}, {"reward", "100"}});
    level().addAchievement({{"title", "Streaky"}, {"reward", "1000"}});
    overlay._show("win_initial");
    EXPECT_TRUE(overlay.achievementsArea().visible());
    EXPECT_EQ(achievementTitles(overlay), (std::vector<std::string>{"Shiny", "Streaky"}));
    // Showing takes the achievements out of the store. That is why the next _show finds none and
    // does not add the same two rows again.
    EXPECT_TRUE(level().getAchievements().empty());
    EXPECT_FALSE(labelsWithText(overlay, "+1000").empty());

    overlay._show("timeout");
    EXPECT_EQ(achievementTitles(overlay).size(), 2u);
    level().addAchievement({{"title", "Speed Demon"}, {"reward", "100"}});
    overlay._show("timeout");
    EXPECT_EQ(achievementTitles(overlay),
              (std::vector<std::string>{"Shiny", "Streaky", "Speed Demon"}));
}

TEST_F(CompletionOverlayTest, NextLevelMovesOnAndHides) {
    CompletionOverlay& overlay = overlayOn(0, "journey");
    overlay._show("completed");
    // Compared after the tap: an equal size means the next level replaces the current history
    // entry instead of being added behind it, so going back does not pass through the finished
    // level.
    const std::size_t routes = services->history.size();
    tap(tree, overlay.mainButton());
    EXPECT_EQ(services->history.currentRoute().data, (Json{{"level", 1}, {"mode", "journey"}}));
    EXPECT_EQ(services->history.size(), routes);
    EXPECT_FALSE(overlay.visible());
}

// The right answer and the 75 seconds move index and time away from 0, so that the reset can be
// seen. The equations are the exception: a retry has to keep the same ones.
TEST_F(CompletionOverlayTest, RetryReplaysTheLevelFromItsStart) {
    CompletionOverlay& overlay = overlayOn(399, "journey");
    answerRight(*services);
    level().setElapsedTime(75);
    const Json equations = level().getEquations();
    int routeChanges = 0;
    // Connected after overlayOn, so entering the level is not counted. The route data is the same
    // before and after the retry, yet one change has to be announced.
    services->history.History_routeChanged.connect(
        overlay, [&routeChanges](const Route&, const Route&) { ++routeChanges; });
    overlay._show("win");
    tap(tree, overlay.mainButton());
    EXPECT_EQ(routeChanges, 1);
    EXPECT_EQ(services->history.currentRoute().data, (Json{{"level", 399}, {"mode", "journey"}}));
    EXPECT_EQ(level().getCurrentEquationIndex(), 0);
    EXPECT_EQ(level().getElapsedTime(), 0);
    EXPECT_EQ(level().getEquations(), equations);
    EXPECT_FALSE(overlay.visible());
}

TEST_F(CompletionOverlayTest, RetryOfAnEndedRunStartsANewRun) {
    CompletionOverlay& overlay = overlayOn(4, "suddenDeath");
    answerRight(*services);
    // Set before the run ends, so that there is a score to keep: the retry clears the points to 0
    // while 130 stays as the record.
    level().getPersistedState()["points"] = 130;
    level().suddenlyDie();
    overlay._show("die");
    tap(tree, overlay.mainButton());
    EXPECT_FALSE(level().getFailed());
    EXPECT_EQ(level().getPoints(), 0);
    EXPECT_EQ(level().getCurrentEquationIndex(), 0);
    EXPECT_EQ(level().getRecord(), 130);
}

// Continuing leaves the route as it is and only emits the resume signal, counted here to catch a
// second emission from a single tap.
TEST_F(CompletionOverlayTest, ContinueResumesTheRunOnce) {
    CompletionOverlay& overlay = overlayOn(2, "gauntlet");
    int resumed = 0;
    overlay.LevelComplete_resume.connect(overlay, [&resumed] { ++resumed; });
    overlay._show("win_initial");
    tap(tree, overlay.mainButton());
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(overlay.visible());
    EXPECT_EQ(services->history.currentRoute().data, (Json{{"level", 2}, {"mode", "gauntlet"}}));
}

TEST_F(CompletionOverlayTest, BackLeavesTheLevel) {
    // Visited before the level is entered, so the history holds a page for the back button to
    // return to.
    services->history.assign("/journey/grassland");
    CompletionOverlay& overlay = overlayOn(0, "journey");
    overlay._show("completed");
    tap(tree, overlay.backButton());
    EXPECT_EQ(services->history.currentRoute().path, "/journey/grassland");
}

TEST_F(CompletionOverlayTest, AnUnknownOutcomeIsReportedAndShowsNothing) {
    CompletionOverlay& overlay = overlayOn(0, "journey");
    // Has to exist before _show, or the line reporting the unknown type would not be captured.
    console::Capture lines;
    overlay._show("draw");
    EXPECT_FALSE(overlay.visible());
    EXPECT_TRUE(lines.contains("draw"));
}

} // namespace
} // namespace numbleap::test
