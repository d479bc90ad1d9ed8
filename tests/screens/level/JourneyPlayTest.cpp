/*
 * Plays journey levels with the pointer, from the tutorial to the next level and through the ways
 * of getting an answer wrong. The first test asks answerFor for the right numbers to each
 * equation, drags through them and adds up the gems promised by the flights, to compare the sum
 * with the saved profile at the end. The second takes numbers back, lets go too early and answers
 * wrongly, then checks that no progress was saved. Pauses between the answers give the animations
 * time to end.
 */
#include "LevelPlayFixture.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/level/Encouragement.h"
#include "screens/level/EquationCell.h"
#include "screens/level/EquationWidget.h"
#include "screens/level/GemFlight.h"
#include "screens/level/LevelPopup.h"
#include "screens/level/Stopwatch.h"
#include "screens/level/TutorialPanel.h"
#include "screens/widgets/ButtonWrapper.h"
#include "ui/Button.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap::test {
namespace {

class JourneyPlayTest : public LevelPlayFixture {};

TEST_F(JourneyPlayTest, ANewPlayerLearnsTheGameAndCompletesTheFirstLevel) {
    startNewPlayerAt({{"level", 0}, {"mode", "journey"}});
    LevelScreen& first = screen();
    EXPECT_EQ(first.title().text(), "Grassland - 1");
    ASSERT_TRUE(first.levelPopup().isOpen());
    EXPECT_EQ(first.levelPopup().shownPanel(), "Tutorial");
    // Already saved while the tutorial is still open, so it does not depend on the play button
    // being tapped.
    EXPECT_EQ(savedProfile()["isTutorialComplete"], true);
    settledShot("journey-1-tutorial");
    tapOn(first.levelPopup().tutorial().playButton());
    EXPECT_FALSE(first.levelPopup().isOpen());
    settledShot("journey-2-first-equation", 0.3);

    const auto equations = static_cast<std::int64_t>(level().getEquations().size());
    std::int64_t awarded = 0;
    for (std::int64_t i = 0; i < equations; ++i) {
        // The label counts from 1 while the index in the store counts from 0: at i = 0 of ten
        // equations it would read "1 / 10".
        EXPECT_EQ(first.progressLabel().text(),
                  std::to_string(i + 1) + " / " + std::to_string(equations));
        // Asked anew in each round, because the answer belongs to the equation that is current at
        // that moment.
        const std::vector<std::int64_t> chosen = answerFor(services(), true);
        ASSERT_FALSE(chosen.empty());
        if (i == 0) {
            // Mid-drag: the chosen numbers stand in the blanks in pencil, the trail follows.
            holdThrough(chosen);
            const EquationWidget& row = first.equation();
            for (std::size_t k = 0; k < chosen.size(); ++k) {
                EXPECT_EQ(row.operandCells()[k]->shownLayer(), EquationCell::Layer::Pencil);
            }
            shot("journey-3-dragging");
            play("release");
        } else {
            dragThrough(chosen);
        }
        // Flights of earlier answers may still be among the effects, so the last one is read for
        // this answer's award.
        const std::vector<GemFlight*> flying = findAll<GemFlight>(first.effects());
        ASSERT_FALSE(flying.empty());
        awarded += flying.back()->award();
        // The index moves on with the answer itself and does not wait for the gems to arrive.
        EXPECT_EQ(level().getCurrentEquationIndex(), i + 1);
        if (i == 0) {
            seconds(0.35);
            shot("journey-4-gems-flying");
        }
        // Time for the gems to land and the next equation to come in, or after the last answer for
        // the overlay to show.
        seconds(1.3);
    }
    CompletionOverlay& overlay = first.completionOverlay();
    ASSERT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.heading().text(), "LEVEL COMPLETE!");
    EXPECT_EQ(overlay.mainButton().buttonText(), "NEXT LEVEL");
    EXPECT_FALSE(first.stopwatch().isTicking());
    shot("journey-5-level-complete");

    const Json saved = savedFile(level().getFileName())["0"];
    EXPECT_EQ(saved["solvedEquations"].size(), static_cast<std::size_t>(equations));
    // A first completion has no record to beat, so its own time has to have been saved as one.
    EXPECT_GT(realOf(saved["record"]), 0);
    EXPECT_EQ(wholeOf(savedProfile()["levelUnlocked"]), 1);
    // The right answers' gems, and what the achievements of a first level pay.
    const std::int64_t gems = awarded + achievementRewards();
    // Makes sure the achievements paid something; otherwise the comparison below would say nothing
    // about them.
    EXPECT_GT(gems, awarded);
    EXPECT_EQ(wholeOf(savedProfile()["gems"]), gems);
    EXPECT_EQ(services().profileStore.getGemsOwned(), gems);

    tapOn(overlay.mainButton());
    seconds(0.5);
    EXPECT_EQ(services().history.currentRoute().get("level"), 1);
    // Fetched again after the change of route instead of going on with first, which belonged to
    // the level just finished.
    LevelScreen& second = screen();
    EXPECT_EQ(second.title().text(), "Grassland - 2");
    EXPECT_FALSE(second.levelPopup().isOpen());
    EXPECT_EQ(second.gemCount().text(), services().functions.getBigNumber(gems));
    shot("journey-6-next-level");
}

TEST_F(JourneyPlayTest, WrongAnswersTakeBacksAndASingleNumberChangeNothingSaved) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}});
    LevelScreen& shown = screen();
    ASSERT_GE(level().getNumbers().size(), 3u);
    // Reads the store at each call, so the same lambda shows the selection after every move of the
    // pointer.
    const auto chosen = [this] {
        std::vector<std::int64_t> indices;
        for (const SelectionDescriptor& entry : level().state.selectedNumberDescriptors) {
            indices.push_back(entry.index);
        }
        return indices;
    };

    // Through three numbers, then back along the path: each step back drops the last one.
    holdThrough({0, 1, 2});
    EXPECT_EQ(chosen(), (std::vector<std::int64_t>{0, 1, 2}));
    shot("mistakes-1-three-chosen");
    holdThrough({1});
    EXPECT_EQ(chosen(), (std::vector<std::int64_t>{0, 1}));
    shot("mistakes-2-took-one-back");
    holdThrough({0});
    EXPECT_EQ(chosen(), (std::vector<std::int64_t>{0}));
    // Letting go with one number: the pencils go and nothing is said.
    play("release");
    EXPECT_TRUE(chosen().empty());
    EXPECT_FALSE(shown.encouragement().isShown());
    for (const EquationCell* cell : shown.equation().operandCells()) {
        EXPECT_NE(cell->shownLayer(), EquationCell::Layer::Pencil);
    }

    // A wrong count of numbers, then a wrong value: a word of comfort each time.
    const Json& failures = services().profileStore.getSkin()["failureMessages"];
    const std::size_t operands = level().getCurrentEquation().size() / 2;
    std::vector<std::int64_t> tooMany;
    // The <= takes one number more than there are blanks: with five tokens there are 2 operands
    // and the places are 0, 1 and 2. The second condition stops at the end of the wheel.
    for (std::size_t i = 0; i <= operands && i < level().getNumbers().size(); ++i) {
        tooMany.push_back(static_cast<std::int64_t>(i));
    }
    dragThrough(tooMany);
    EXPECT_TRUE(shown.encouragement().isShown());
    // Lets the first message pass, so that it is not taken for the answer to the next mistake.
    seconds(2);
    // Raised first, because a streak that was 0 all along could not show that a wrong answer
    // resets it.
    services().global.incrementCurrentStreak();
    dragAnswer(false);
    ASSERT_TRUE(shown.encouragement().isShown());
    const std::string said = shown.encouragement().text().text();
    // Any of the skin's failure messages will do, so the test does not depend on which one was
    // picked.
    EXPECT_TRUE(std::any_of(failures.begin(), failures.end(),
                            [&said](const Json& message) { return message == said; }));
    EXPECT_EQ(services().global.getCurrentStreak(), 0);
    settledShot("mistakes-3-wrong-value", 0.3);
    EXPECT_EQ(level().getCurrentEquationIndex(), 0);
    // The level's file, which the stopwatch writes every second, holds no solved equation.
    const Json saved = savedFile(level().getFileName());
    EXPECT_TRUE(saved["0"]["solvedEquations"].empty());
    // The time proves that the file was written during play, so the empty list above is not just a
    // file from before the mistakes.
    EXPECT_GE(realOf(saved["0"]["elapsedTime"]), 3);
    EXPECT_EQ(services().profileStore.getGemsOwned(), 0);
}

} // namespace
} // namespace numbleap::test
