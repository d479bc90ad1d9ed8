/*
 * Plays journey, countdown, gauntlet and sudden death levels on a real level screen and checks
 * what it shows as time is stepped in sixtieths of a second. A test enters a route, answers
 * through the level service and then steps frames. The service and the equation row change at
 * once, while gems, counted labels, messages and the solved row catch up over later frames. Many
 * checks therefore depend on the exact number of frames stepped before them, and adding a wait can
 * move a test past the moment it looks at.
 */
#include "LevelScreenFixture.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/level/CountdownTimer.h"
#include "screens/level/Encouragement.h"
#include "screens/level/EquationCell.h"
#include "screens/level/EquationWidget.h"
#include "screens/level/HistoryButton.h"
#include "screens/level/LevelPopup.h"
#include "screens/level/ProgressBar.h"
#include "screens/level/Stopwatch.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/Theme.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TextureView.h"

#include <algorithm>
#include <optional>
#include <string>

namespace numbleap::test {
namespace {

class LevelScreenTest : public LevelScreenFixture {
protected:
    std::string label(Label& label) { return label.text(); }
    std::int64_t gems() { return profiles().getGemsOwned(); }
    // Reads the first profile from the file on disk, whereas gems() asks the running service, so
    // comparing both shows that a credit was also saved.
    std::int64_t savedGems() {
        const Json saved = services().database.readJsonFile(
            services().database.namedFilePath(Database::FILES.PROFILES));
        return wholeOf(valueUnder(saved.at(0), "gems"));
    }
    // The first whole number of a text such as "42 / 180".
    static std::int64_t leadingNumber(const std::string& text) {
        // For "42 / 180" the space is at 2, so "42" is parsed. Without a space the whole text is
        // parsed, and a text that does not begin with a number makes stoll throw.
        return std::stoll(text.substr(0, text.find(' ')));
    }
    std::size_t equationCount() { return level().getEquations().size(); }
    // An entry has to equal the text as a whole; a part of a message does not count.
    static bool contains(const Json& list, const std::string& text) {
        return std::any_of(list.begin(), list.end(),
                           [&text](const Json& entry) { return valueText(entry) == text; });
    }
};

TEST_F(LevelScreenTest, TitlesFollowTheModeAndLongOnesTakeSmallerFonts) {
    struct Case {
        const char* mode;
        std::int64_t level;
        const char* world;
        const char* title;
    };
    // Journey levels count from 0 and are shown from 1, so 399 reads 400, and only they name the
    // world. The other modes show their number unchanged: countdown 3 stays 3.
    const std::vector<Case> cases{
        {"journey", 0, "grassland", "Grassland - 1"},
        {"journey", 399, "castle", "Castle - 400"},
        {"countdown", 3, "grassland", "Countdown - 3"},
        {"gauntlet", 1, "forest", "Gauntlet - 1"},
        {"suddenDeath", 20, "forest", "Sudden Death - 20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelScreen::titleFor(c.mode, c.level, c.world), c.title);
    }
    // Checks both sides of each limit on the title's length: 21 gets no special font, 22 to 30 get
    // white50, and 31 gets white40.
    EXPECT_EQ(LevelScreen::titleFontName(21), std::nullopt);
    EXPECT_EQ(LevelScreen::titleFontName(22), "white50");
    EXPECT_EQ(LevelScreen::titleFontName(30), "white50");
    EXPECT_EQ(LevelScreen::titleFontName(31), "white40");
}

TEST_F(LevelScreenTest, AFirstVisitShowsAFreshLevelAndTheTutorialOnlyOnce) {
    LevelScreen& first = enter("journey", 0, nullptr, false);
    EXPECT_EQ(first.title().text(), "Grassland - 1");
    EXPECT_EQ(first.recordText().text(), "00:00");
    EXPECT_EQ(first.progressLabel().text(), "1 / " + std::to_string(equationCount()));
    // Progress in a journey counts the equation being worked on, so a fresh level stands at 1 and
    // not at 0.
    EXPECT_EQ(first.progressBar().value(), 1);
    EXPECT_EQ(first.progressBar().maxValue(), static_cast<double>(equationCount()));
    EXPECT_EQ(first.gemCount().text(), "0");
    EXPECT_EQ(first.historyButton().count().text(), "0");
    EXPECT_TRUE(first.stopwatch().isTicking());
    EXPECT_TRUE(first.stopwatch().visible());
    EXPECT_FALSE(first.countdownTimer().visible());
    EXPECT_FALSE(first.gauntletTimer().visible());
    EXPECT_TRUE(first.levelPopup().isOpen());
    EXPECT_EQ(first.levelPopup().shownPanel(), "Tutorial");
    // Showing the tutorial is enough to mark it complete; nobody has closed it here. That is why
    // the rebuilt screen below opens without it.
    EXPECT_TRUE(profiles().isTutorialComplete());
    seconds(1.5);
    EXPECT_NEAR(first.stopwatch().getElapsedTime(), 1.5, 0.05);

    LevelScreen& again = rebuild();
    EXPECT_FALSE(again.levelPopup().isOpen());
}

TEST_F(LevelScreenTest, AHalfPlayedLevelGoesOnWhereItWasLeft) {
    enter("journey", 0);
    // Two equations are solved next, and a third has to remain or the level would be over instead
    // of half played.
    ASSERT_GE(equationCount(), 3u);
    answer();
    answer();
    level().setRecord(65);
    // The fraction has to survive the rebuild, although the text shows whole seconds only: 37.2
    // reads "00:37".
    level().setElapsedTime(37.2);
    services().history.reload();

    LevelScreen& screen = rebuild();
    EXPECT_DOUBLE_EQ(screen.stopwatch().getElapsedTime(), 37.2);
    EXPECT_EQ(screen.stopwatch().text(), "00:37");
    EXPECT_TRUE(screen.stopwatch().isTicking());
    EXPECT_EQ(screen.historyButton().count().text(), "2");
    EXPECT_EQ(screen.progressLabel().text(), "3 / " + std::to_string(equationCount()));
    EXPECT_EQ(screen.recordText().text(), "01:05");
    // The stopwatch's reports are the level's time.
    // The stopwatch's report at 38 seconds is the level's time.
    seconds(1);
    // The stopwatch itself now stands near 38.2, so the tolerance of 0.05 tells its last
    // whole-second report from its running time.
    EXPECT_NEAR(level().getElapsedTime(), 38, 0.05);
}

TEST_F(LevelScreenTest, ACountdownLevelShowsOnlyItsCountdownAndPointsAgainstItsTarget) {
    LevelScreen& screen = enter("countdown", 3, Json{{"time allowed", 60}});
    const double target = services().modeStore.getPointsReq("countdown", 3);
    EXPECT_EQ(screen.title().text(), "Countdown - 3");
    EXPECT_TRUE(screen.countdownTimer().visible());
    EXPECT_TRUE(screen.countdownTimer().isTicking());
    EXPECT_FALSE(screen.stopwatch().visible());
    EXPECT_FALSE(screen.gauntletTimer().visible());
    EXPECT_EQ(screen.progressBar().maxValue(), target);
    // Points start at 0, unlike the journey's progress, which starts at 1.
    EXPECT_EQ(screen.progressLabel().text(), "0 / " + numberText(target));
    EXPECT_EQ(screen.recordText().text(), "0");
    seconds(1);
    // The level's elapsed time counts up from 0 even though the timer on the screen counts down.
    EXPECT_NEAR(level().getElapsedTime(), 1, 0.15);
}

TEST_F(LevelScreenTest, GemsFlyFromTheEquationToTheCounterAndAreCreditedOnceOnArrival) {
    LevelScreen& screen = enter("journey", 0);
    // Both points are measured before the answer, because solving puts a new row in the place of
    // screen.equation().
    const Vec2 equationPoint =
        screen.equation().globalPosition() + Vec2{0, screen.equation().size().y / 2};
    const Vec2 iconPoint = screen.gemIcon().globalPosition();
    answer();
    ASSERT_EQ(flights().size(), 1u);
    GemFlight& flight = *flights()[0];
    const std::int64_t award = flight.award();
    EXPECT_GT(award, 0);
    // No frame has been stepped yet, so this is the start of the flight: the gem has no size and
    // lies 200 units away from the equation in y.
    EXPECT_EQ(flight.gem().position(), (equationPoint + Vec2{0, 200}));
    EXPECT_EQ(flight.gem().size(), (Vec2{0, 0}));
    const Vec2 bubbleCentre = flight.bubbleStop(0) + flight.bubble().size() * 0.5f;
    EXPECT_NEAR(bubbleCentre.x, equationPoint.x + 164, 0.01);
    EXPECT_NEAR(bubbleCentre.y, equationPoint.y + 114, 0.01);
    EXPECT_EQ(flight.bubbleStop(4).y, flight.bubbleStop(0).y - 250);

    seconds(0.2);
    EXPECT_EQ(flight.gem().position(), equationPoint);
    EXPECT_EQ(flight.gem().size(), (Vec2{128, 128}));
    EXPECT_EQ(flight.bubble().position(), flight.bubbleStop(1));
    // The 0.2 s above were 12 frames, so these 22 make 34 of the 36 frames in 0.6 s. The next two
    // reach the credit exactly.
    frames(22); // just short of 0.6 s
    EXPECT_FALSE(flight.credited());
    EXPECT_EQ(gems(), 0);
    frames(2);
    EXPECT_TRUE(flight.credited());
    EXPECT_EQ(gems(), award);
    EXPECT_EQ(savedGems(), award);
    EXPECT_EQ(flight.gem().position(), iconPoint);
    // The counter counts up to the new gems over 0.3 s.
    seconds(0.3);
    EXPECT_EQ(screen.gemCount().text(), services().functions.getBigNumber(award));
    // The flight outlives its credit. Once it has removed itself the total is checked again, since
    // its end must not pay the award a second time.
    seconds(0.4);
    EXPECT_TRUE(flights().empty());
    EXPECT_EQ(gems(), award);
}

TEST_F(LevelScreenTest, AScreenThatGoesDuringAFlightCreditsItsGemsAtOnce) {
    enter("journey", 0);
    answer();
    // The award is read while the flight exists, because both the flight and the screen are gone
    // before it is compared.
    const std::int64_t award = flights().at(0)->award();
    seconds(0.3);
    EXPECT_EQ(gems(), 0);
    // "NEXT LEVEL", the pause button or back: the route changes and the shell drops the screen.
    services().history.assign("/");
    tree().root().discardChildren();
    // After this the fixture's shown pointer no longer leads to a living screen, so the rest of
    // the test asks only the services and never flights().
    tree().flushDeletions();
    EXPECT_EQ(gems(), award);
    EXPECT_EQ(savedGems(), award);
    // Well past the time the flight would have landed, so a second credit would show here.
    seconds(2);
    EXPECT_EQ(gems(), award);
}

TEST_F(LevelScreenTest, QuickAnswersOverRunningAnimationsLoseAndDoubleNothing) {
    LevelScreen& screen = enter("journey", 0);
    // At least one equation stays unsolved so that the level does not end: five equations give
    // three answers, three give two.
    const std::size_t answers = std::min<std::size_t>(equationCount() - 1, 3);
    ASSERT_GE(answers, 2u);
    std::int64_t awarded = 0;
    for (std::size_t i = 0; i < answers; ++i) {
        answer();
        // The newest flight is the last in the list, so each award is added once although earlier
        // flights are still in the air.
        awarded += flights().back()->award();
        // Four frames are about 0.07 s, far less than a flight lasts, so the answers overlap and
        // all flights are still there when they are counted below.
        frames(4);
    }
    EXPECT_EQ(flights().size(), answers);
    seconds(1.5);
    EXPECT_TRUE(flights().empty());
    EXPECT_EQ(gems(), awarded);
    EXPECT_EQ(savedGems(), awarded);
    EXPECT_EQ(screen.gemCount().text(), services().functions.getBigNumber(awarded));
    EXPECT_EQ(level().getSolvedEquations().size(), answers);
    EXPECT_EQ(screen.historyButton().count().text(), std::to_string(answers));
    EXPECT_EQ(screen.progressLabel().text(),
              std::to_string(answers + 1) + " / " + std::to_string(equationCount()));
    // The solved equations have flown away; one row shows the equation being worked on.
    const std::vector<EquationWidget*> rows = findAll<EquationWidget>(screen);
    // The search covers the whole screen, effects included, so a solved row that was left behind
    // would be counted too.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(&screen.equation(), rows[0]);
    EXPECT_EQ(rows[0]->cells().size(), level().getCurrentEquation().size());
    EXPECT_EQ(screen.historyButton().scale(), 1);
}

TEST_F(LevelScreenTest, ArcadePointsCountUpOnTheProgressLabelAndNoneGoAstray) {
    LevelScreen& screen = enter("countdown", 3, Json{{"time allowed", 60}});
    const double target = services().modeStore.getPointsReq("countdown", 3);
    // Written straight into the state, so the screen is not told. A start other than 0 shows which
    // value the label counts from.
    level().getPersistedState()["points"] = 30;
    answer();
    const std::int64_t points = level().getPoints();
    ASSERT_GT(points, 30);
    // The label was built at 0 and now reads 30, so counting starts from the points held before
    // this answer.
    EXPECT_EQ(leadingNumber(screen.progressLabel().text()), 30);
    seconds(0.3);
    const std::int64_t midway = leadingNumber(screen.progressLabel().text());
    // Only the range is checked halfway, so the test does not depend on the curve of the count.
    EXPECT_GE(midway, 30);
    EXPECT_LE(midway, points);
    seconds(0.35);
    EXPECT_EQ(screen.progressLabel().text(), std::to_string(points) + " / " + numberText(target));
    EXPECT_EQ(screen.progressBar().value(), static_cast<double>(points));

    // Two quick answers: the label ends on the points of both.
    answer();
    // Three frames are 0.05 s, so the second answer arrives while the label is still counting for
    // the first.
    frames(3);
    answer();
    seconds(0.7);
    EXPECT_EQ(screen.progressLabel().text(),
              std::to_string(level().getPoints()) + " / " + numberText(target));
}

TEST_F(LevelScreenTest, WrongAnswersShowAFailureMessageThatFadesInStaysAndFadesOut) {
    LevelScreen& screen = enter("journey", 0);
    const Data& data = services().data;
    Encouragement& message = screen.encouragement();
    const Json& failures = profiles().getSkin()["failureMessages"];

    // One number only: the pencils go, nothing is said.
    choose({0});
    EXPECT_FALSE(message.isShown());
    for (const EquationCell* cell : screen.equation().operandCells()) {
        EXPECT_NE(cell->shownLayer(), EquationCell::Layer::Pencil);
    }

    answer(false);
    EXPECT_TRUE(message.isShown());
    EXPECT_TRUE(contains(failures, message.text().text()));
    // The message counts as shown at once, but it keeps the hidden colour until frames are stepped
    // and the fade runs.
    EXPECT_EQ(message.modulate(), theme::color(data, "hidden"));
    seconds(0.2);
    EXPECT_EQ(message.modulate(), theme::color(data, "visible"));
    // Another message a second later takes the place of the first and stays its full time.
    seconds(0.8);
    // Integer division gives the number of operands: five entries give 2. The loop below runs up
    // to and including it, which chooses three numbers, one too many.
    const std::size_t operands = level().getCurrentEquation().size() / 2;
    std::vector<std::int64_t> tooMany;
    for (std::int64_t i = 0; i <= static_cast<std::int64_t>(operands); ++i) {
        tooMany.push_back(i);
    }
    ASSERT_LE(tooMany.size(), level().getNumbers().size());
    choose(tooMany);
    EXPECT_TRUE(contains(failures, message.text().text()));
    // This is 2.4 s after the first message began. A message is gone within 1.9 s, as the checks
    // below show for the second, so the first one's timing must have been dropped.
    seconds(1.4);
    EXPECT_TRUE(message.isShown());
    EXPECT_EQ(message.modulate(), theme::color(data, "visible"));
    seconds(0.5);
    EXPECT_FALSE(message.isShown());
    EXPECT_EQ(message.modulate(), theme::color(data, "hidden"));
    EXPECT_FALSE(message.visible());
}

TEST_F(LevelScreenTest, ASolvedEquationFliesIntoTheHistoryButtonWhichJiggles) {
    LevelScreen& screen = enter("journey", 0);
    // The row is kept by reference before the answer, since screen.equation() returns its
    // successor afterwards. The reference is good only until the flight ends and the row is
    // removed.
    EquationWidget& solved = screen.equation();
    answer();
    EXPECT_NE(&screen.equation(), &solved);
    EXPECT_EQ(solved.parent(), &screen.effects());
    // The next equation can already be answered while the solved row is still flying.
    const std::vector<std::int64_t> right = answerFor(services(), true);
    EXPECT_FALSE(right.empty());
    const Vec2 button = screen.historyButton().globalRect().centre();
    frames(17); // a frame short of the 0.3 s
    EXPECT_NEAR(solved.globalPosition().x, button.x, 5);
    EXPECT_NEAR(solved.globalPosition().y, button.y, 5);
    EXPECT_LT(solved.scale(), 0.01);
    frames(1);
    EXPECT_EQ(findAll<EquationWidget>(screen.effects()).size(), 0u);
    // The jiggle begins when the row arrives and is at its largest about 0.1 s later; 0.15 s more
    // bring the scale back to exactly 1.
    seconds(0.1);
    EXPECT_NEAR(screen.historyButton().scale(), LevelScreen::JIGGLE_SCALE, 0.03);
    // It grows about its centre.
    EXPECT_NEAR(screen.historyButton().globalRect().centre().x, button.x, 0.5);
    seconds(0.15);
    EXPECT_EQ(screen.historyButton().scale(), 1);
    EXPECT_EQ(screen.historyButton().count().text(), "1");
    EXPECT_TRUE(
        contains(profiles().getSkin()["successMessages"], screen.encouragement().text().text()));
}

TEST_F(LevelScreenTest, TheLastEquationOpensTheOverlayWithoutAWord) {
    LevelScreen& screen = enter("journey", 0);
    // Stops with the last equation still open: with five equations the loop ends at index 4.
    while (level().getCurrentEquationIndex() + 1 < static_cast<std::int64_t>(equationCount())) {
        answer();
        // Two seconds let the message fade and the gems land, so that neither an old message nor
        // an old flight is mistaken for one from the last answer.
        seconds(2);
    }
    EXPECT_FALSE(screen.encouragement().isShown());
    answer();
    EXPECT_TRUE(screen.completionOverlay().visible());
    EXPECT_EQ(screen.completionOverlay().type(), "completed");
    EXPECT_EQ(screen.completionOverlay().heading().text(), "LEVEL COMPLETE!");
    EXPECT_FALSE(screen.stopwatch().isTicking());
    EXPECT_FALSE(screen.encouragement().isShown());
    // The gems of the last answer still arrive.
    const std::int64_t before = gems();
    const std::int64_t award = flights().back()->award();
    seconds(0.7);
    EXPECT_EQ(gems(), before + award);
}

TEST_F(LevelScreenTest, ACompassHintShowsInItsBoxAndIsSaved) {
    LevelScreen& screen = enter("journey", 0);
    profiles().getInventory()["compass"] = 1;
    ASSERT_NE(profiles().useHint("compass"), false);
    const Json saved = services().database.readJsonFile(level().getFileName());
    // The file keys levels by number and hints by operand index, both as text. A hint under "1"
    // belongs to the second operand's cell.
    const Json& hints = saved["0"]["hints"];
    ASSERT_EQ(hints.size(), 1u);
    const std::int64_t index = wholeValue(hints.begin().key());
    const EquationCell& cell =
        *screen.equation().operandCells().at(static_cast<std::size_t>(index));
    EXPECT_EQ(cell.shownLayer(), EquationCell::Layer::Hint);
    EXPECT_EQ(cell.shownText(), valueText(hints.begin().value()));
    // A rebuilt screen shows it again.
    LevelScreen& again = rebuild();
    // The cell is looked up again by index, because the reference above belongs to the screen
    // before the rebuild.
    EXPECT_EQ(again.equation().operandCells().at(static_cast<std::size_t>(index))->shownLayer(),
              EquationCell::Layer::Hint);
}

TEST_F(LevelScreenTest, ReachingAGauntletTargetPausesNothingAndContinueGoesOn) {
    LevelScreen& screen = enter("gauntlet", 1, Json{{"speed", "relaxed"}});
    const double target = services().modeStore.getPointsReq("gauntlet", 1);
    // One point short of the target, so whatever a single answer earns reaches it: for a target of
    // 100 the level would start at 99.
    level().getPersistedState()["points"] = static_cast<std::int64_t>(target) - 1;
    seconds(0.5);
    answer();
    CompletionOverlay& overlay = screen.completionOverlay();
    EXPECT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.type(), "win_initial");
    EXPECT_EQ(overlay.mainButton().buttonText(), "CONTINUE");
    // The gauntlet timer goes on, restarted for the next equation.
    EXPECT_TRUE(screen.gauntletTimer().isTicking());
    // Half a second had run off before the answer, so time left equal to the starting time proves
    // a restart. The tolerance is just over one frame.
    EXPECT_NEAR(screen.gauntletTimer().getTimeLeft(), screen.gauntletTimer().getStartingTime(),
                0.02);
    // Calls the button's handler directly, without a press through the tree.
    overlay._on_Main_pressed();
    EXPECT_FALSE(overlay.visible());
    EXPECT_TRUE(screen.gauntletTimer().isTicking());
}

TEST_F(LevelScreenTest, SuddenDeathStopsItsClockWhileTheTargetShowsAndEndsOnAWrongValue) {
    LevelScreen& screen = enter("suddenDeath", 1);
    const double target = services().modeStore.getPointsReq("suddenDeath", 1);
    // Again one point short, so that the first answer brings up the target overlay.
    level().getPersistedState()["points"] = static_cast<std::int64_t>(target) - 1;
    answer();
    EXPECT_EQ(screen.completionOverlay().type(), "win_initial");
    // Unlike the gauntlet timer, this clock stands still behind the overlay and runs again only
    // after the main button.
    EXPECT_FALSE(screen.stopwatch().isTicking());
    screen.completionOverlay()._on_Main_pressed();
    EXPECT_TRUE(screen.stopwatch().isTicking());

    seconds(1);
    // One wrong value ends the level here, while in a journey it only brings up a message. The
    // failure message appears together with the overlay.
    answer(false);
    EXPECT_TRUE(screen.completionOverlay().visible());
    EXPECT_EQ(screen.completionOverlay().heading().text(), "GAME OVER :(");
    EXPECT_FALSE(screen.stopwatch().isTicking());
    EXPECT_TRUE(
        contains(profiles().getSkin()["failureMessages"], screen.encouragement().text().text()));
    EXPECT_TRUE(level().getFailed());
}

} // namespace
} // namespace numbleap::test
