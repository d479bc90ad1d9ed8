/*
 * Plays levels and opens screens, then checks each state twice over: by its icon, tick, border or
 * struck line, and by its colour. Colours are gathered in one list as the test goes along, some
 * from the widgets and some from pixels of the screenshots, and compared with the palette at the
 * end. Each test therefore starts a game, sets the palette, visits its screens and, where it has
 * gathered colours, calls the comparison last. The suite runs once for each value of the palette
 * parameter.
 */
#include "../ShotPixels.h"
#include "../journey/JourneyFixture.h"
#include "screens/arcade/LockOverlay.h"
#include "screens/arcade/ModeLevel.h"
#include "screens/arcade/ModeWrapper.h"
#include "screens/journey/LevelButton.h"
#include "screens/level/Encouragement.h"
#include "screens/level/EquationCell.h"
#include "screens/level/HintExplanation.h"
#include "screens/level/HistoryButton.h"
#include "screens/level/NumberWidget.h"
#include "screens/level/SolvedLine.h"
#include "screens/level/WheelWidget.h"
#include "screens/records/AchievementBox.h"
#include "screens/records/AchievementsScreen.h"
#include "screens/records/StatsScreen.h"
#include "screens/store/StoreItemCard.h"
#include "screens/store/StoreScreen.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/Chart.h"
#include "screens/widgets/ChartPieDrawer.h"
#include "ui/Button.h"
#include "ui/IconLabel.h"
#include "ui/Palette.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace numbleap::test {
namespace {

// Every state that a colour tells (right, wrong, chosen, locked, disabled, earned) also shows a
// shape, in either palette; and the colours of right and wrong are those of the palette chosen,
// never the green and red of the usual one while the colour-blind one is on. Each test plays
// the game through the pointer with the palette of its parameter, and writes screenshots of
// what it looked at.
class StateMarksTest : public JourneyFixture, public ::testing::WithParamInterface<bool> {
protected:
    // One use of a colour of right or wrong: where, the colour drawn, and the palette's colour
    // that it should be.
    struct Seen {
        std::string place;
        Color color;
        // Names a field of the palette and not a colour, so the same entry can be checked against
        // whichever palette the test runs with.
        Color FeedbackColors::*role;
    };

    bool colorBlind() const { return GetParam(); }
    // Needs a started game, as the option lives in its services. The frame lets the screens
    // already open take up the change before they are looked at.
    void usePalette() {
        services().accessOptions.setColorBlindPalette(colorBlind());
        frames(1);
    }
    // The suffix keeps the two runs from overwriting each other's pictures: "marks-stats.png" and
    // "marks-stats-colour-blind.png".
    std::string shotName(const std::string& name) const {
        return "marks-" + name + (colorBlind() ? "-colour-blind" : "");
    }
    // Writes the picture and reads the same file back, so that pixels can be checked as they were
    // drawn.
    ShotImage takeShot(const std::string& name) {
        shot(shotName(name));
        return ShotImage(shotsDir() / (shotName(name) + ".png"));
    }
    void open(const std::string& route) {
        services().history.assign(route);
        // Gives the new screen time to settle before it is photographed.
        seconds(1.0);
    }

    // Each colour is the chosen palette's; under the colour-blind one, none is a colour of the
    // usual palette's right and wrong.
    void expectPaletteColors() const {
        // Only what was put in the list before this call is checked.
        const FeedbackColors& chosen = FeedbackColors::of(colorBlind());
        const std::vector<Color> usual{STANDARD_FEEDBACK.right, STANDARD_FEEDBACK.wrong,
                                       STANDARD_FEEDBACK.rightFill, STANDARD_FEEDBACK.rightPanel,
                                       STANDARD_FEEDBACK.wrongPanel};
        for (const Seen& use : seen) {
            EXPECT_EQ(use.color, chosen.*use.role) << use.place;
            if (colorBlind()) {
                // The check above would still pass if the two palettes had a colour in common, so
                // this one compares with the usual colours themselves.
                EXPECT_EQ(std::count(usual.begin(), usual.end(), use.color), 0) << use.place;
            }
        }
    }

    // Starts empty for each test, since the test framework builds a new fixture object every time.
    std::vector<Seen> seen;
};

// The point at the angle (degrees clockwise from straight up) and distance from a centre.
Vec2 around(Vec2 centre, float degrees, float distance) {
    // Cosine and sine count from the right and y grows downwards, so a quarter turn is taken off.
    // At 0 degrees the angle is -90, which gives the point straight above the centre; at 90
    // degrees it is 0, the point to the right.
    const float radians = (degrees - 90) * std::numbers::pi_v<float> / 180;
    return centre + Vec2{distance * std::cos(radians), distance * std::sin(radians)};
}

TEST_P(StateMarksTest, TheLevelMarksAnswersAndTheChosenNumbersByShape) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}});
    usePalette();

    dragAnswer(false);
    seconds(0.4);
    const Encouragement& words = screen().encouragement();
    ASSERT_TRUE(words.isShown());
    EXPECT_TRUE(words.mark().visible());
    EXPECT_EQ(words.mark().icon(), "times");
    seen.push_back({"the edge after a wrong answer", words.edge(), &FeedbackColors::wrong});
    takeShot("level-wrong");

    // While the finger is down, each chosen number is ringed in white outside its disc, and no
    // other number is.
    const std::vector<std::int64_t> right = answerFor(services(), true);
    ASSERT_FALSE(right.empty());
    holdThrough(right);
    // The last number chosen swells a little and settles back.
    play("wait 20");
    const ShotImage choosing = takeShot("level-choosing");
    const auto& numbers = screen().wheel().numberInstances();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Counting how often the position occurs also works if the answer were to name it twice.
        const bool chosen = std::count(right.begin(), right.end(), i) > 0;
        EXPECT_EQ(numbers[i]->isSelected(), chosen) << i;
        int white = 0;
        // The four diagonal points lie inside the ring, 4.5 short of its outer radius. Each one
        // that is white to within 12 counts.
        for (const float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
            const Vec2 ring =
                around(numbers[i]->globalPosition(), degrees, NumberWidget::HALO_RADIUS - 4.5f);
            white += ShotImage::near(choosing.at(ring), WHITE, 12) ? 1 : 0;
        }
        // The trail may cover the ring at one of the four points.
        EXPECT_GE(white, chosen ? 3 : 0) << "number " << i;
        // A chosen number thus has three or four white points, and another number exactly none.
        EXPECT_LE(white, chosen ? 4 : 0) << "number " << i;
    }

    // Letting go hands in the answer. The picture is taken at once.
    play("release");
    const ShotImage solved = takeShot("level-right");
    EXPECT_EQ(words.mark().icon(), "check");
    seen.push_back({"the edge after a right answer", words.edge(), &FeedbackColors::right});
    int solvedOperands = 0;
    for (EquationCell* cell : findAll<EquationCell>(tree().root())) {
        // An operand counts as answered once it shows its label layer. Results and open operands
        // must show no tick, so the check runs over all cells and not just the answered ones.
        const bool answered = cell->role() == EquationCell::Role::Operand &&
                              cell->shownLayer() == EquationCell::Layer::Label;
        EXPECT_EQ(cell->showsTick(), answered);
        if (answered) {
            ++solvedOperands;
            const Rect box = cell->globalRect();
            // The colour comes from the picture, at 12% of the cell's width and 60% of its height.
            // In a cell of 100 by 100 that is the point (12, 60). It shows the fill that was
            // really drawn.
            seen.push_back({"an operand answered right",
                            solved.at({box.x + box.w * 0.12f, box.y + box.h * 0.6f}),
                            &FeedbackColors::rightFill});
        }
    }
    // Each number of the answer fills one operand, so none may be left over or marked twice.
    EXPECT_EQ(solvedOperands, static_cast<int>(right.size()));

    seconds(1.0);
    tapOn(screen().historyButton());
    seconds(0.6);
    takeShot("level-solved-list");
    const std::vector<SolvedLine*> lines = findAll<SolvedLine>(tree().root());
    // Two answers were given, but only the right one leaves a line in the list.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->tick().isVisibleInTree());
    EXPECT_EQ(lines[0]->tick().icon(), "check");
    seen.push_back(
        {"the solved list's tick", lines[0]->tick().fontColor(), &FeedbackColors::right});
    expectPaletteColors();
}

TEST_P(StateMarksTest, AButtonThatCannotBeUsedIsStruckThrough) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}}, 100);
    usePalette();
    screen().openHintPopup("compass");
    seconds(0.8);
    const std::vector<HintExplanation*> shown = findAll<HintExplanation>(tree().root());
    ASSERT_EQ(shown.size(), 1u);
    // None owned, and too dear for 100 gems.
    ButtonWrapper& use = shown[0]->useButton();
    ButtonWrapper& buy = shown[0]->buyButton();
    ASSERT_TRUE(use.disabled());
    ASSERT_TRUE(buy.disabled());
    const ShotImage popup = takeShot("level-hint-disabled");
    for (ButtonWrapper* button : {&use, &buy}) {
        // Looks along the middle row of the button for pixels of one colour side by side. Letters
        // and icon give only short runs, so more than 120 in a row can only come from a line drawn
        // across.
        const Rect box = button->globalRect();
        // The line runs through the icon and the text, unbroken, in the disabled text colour.
        EXPECT_GT(popup.longestRun(box.y + box.h / 2, box.x, box.w, palette::INACTIVE_TEXT, 24),
                  120)
            << button->buttonText();
    }

    // The popup is opened again after the gems are added. The reference to the buy button is kept
    // from the first opening, so the popup has to reuse its buttons.
    services().profileStore.updateGems(1000);
    screen().openHintPopup("compass");
    seconds(0.8);
    ASSERT_FALSE(buy.disabled());
    const ShotImage affordable = takeShot("level-hint-enabled");
    const Rect box = buy.globalRect();
    // White text still gives short runs, so the limit is 60 and not zero. A line across the button
    // would go far beyond it.
    EXPECT_LT(affordable.longestRun(box.y + box.h / 2, box.x, box.w, WHITE, 24), 60);
}

TEST_P(StateMarksTest, TheRecordsMarkRightWrongAndEarnedByShape) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}});
    usePalette();
    // One right and one wrong answer, so that the pie has both of its slices.
    dragAnswer(true);
    seconds(1.0);
    dragAnswer(false);
    seconds(1.0);

    open("/stats");
    auto& stats = *findAll<StatsScreen>(tree().root()).at(0);
    const ShotImage pie = takeShot("stats");
    const std::vector<ChartPieDrawer::Slice>& slices = stats.chart().pie().slices();
    ASSERT_EQ(slices.size(), 2u);
    // Slices, icons, roles and chart labels share one order: right first, then wrong.
    const std::vector<std::string> icons{"check", "times"};
    const std::vector<Color FeedbackColors::*> roles{&FeedbackColors::right,
                                                     &FeedbackColors::wrong};
    for (std::size_t i = 0; i < slices.size(); ++i) {
        ASSERT_NE(slices[i].mark, nullptr);
        EXPECT_TRUE(slices[i].mark->visible());
        EXPECT_EQ(slices[i].mark->icon(), icons[i]);
        const ChartPieDrawer& drawer = stats.chart().pie();
        // The pixel is taken halfway between the slice's two angles and at 85% of the radius. A
        // slice from 0 to 180 degrees, for example, is read at 90, far from both of its edges.
        const float middle = (slices[i].angles.start + slices[i].angles.end) / 2;
        const Vec2 centre = drawer.globalPosition() + drawer.circle().centre;
        seen.push_back({"pie slice " + icons[i],
                        pie.at(around(centre, middle, drawer.circle().radius * 0.85f)), roles[i]});
        seen.push_back({"pie label " + icons[i], stats.chart().labels()[i]->fontColor(), roles[i]});
    }

    // Set in the store before the screen opens, so that the tab of those earned has at least one
    // box to check.
    services().achievementsStore.achievements["Shiny"]["achieved"] = true;
    open("/achievements");
    auto& achievements = *findAll<AchievementsScreen>(tree().root()).at(0);
    takeShot("achievements-to-earn");
    // The border is the shape that tells the chosen tab; the other tab has none.
    EXPECT_GT(achievements.incompleteTab().styles().normal.borderWidth, 0);
    EXPECT_EQ(achievements.completeTab().styles().normal.borderWidth, 0);
    seen.push_back({"the chosen tab of those to earn",
                    achievements.incompleteTab().styles().normal.fill,
                    &FeedbackColors::wrongPanel});
    // Without this an empty list would pass the loop with nothing checked.
    ASSERT_FALSE(achievements.boxes().empty());
    for (AchievementBox* box : achievements.boxes()) {
        EXPECT_EQ(box->mark().icon(), "circle-o") << box->title().text();
        seen.push_back({"a box to earn", box->style().fill, &FeedbackColors::wrongPanel});
    }

    tapOn(achievements.completeTab());
    seconds(0.3);
    takeShot("achievements-earned");
    EXPECT_GT(achievements.completeTab().styles().normal.borderWidth, 0);
    EXPECT_EQ(achievements.incompleteTab().styles().normal.borderWidth, 0);
    seen.push_back({"the chosen tab of those earned",
                    achievements.completeTab().styles().normal.fill, &FeedbackColors::rightPanel});
    ASSERT_FALSE(achievements.boxes().empty());
    // The list is fetched anew, because its boxes are those of the tab now chosen.
    for (AchievementBox* box : achievements.boxes()) {
        EXPECT_EQ(box->mark().icon(), "trophy") << box->title().text();
    }
    expectPaletteColors();
}

TEST_P(StateMarksTest, TheJourneyTheStoreAndTheArcadeMarkWhatIsShutByShape) {
    startPlayerAt(3);
    usePalette();
    open("/journey/grassland");
    takeShot("map");
    const std::vector<LevelButton*> buttons = map().levelButtons();
    // With more than four buttons there must be levels beyond 3, so that locked ones are checked
    // as well.
    ASSERT_GT(buttons.size(), 4u);
    for (const LevelButton* button : buttons) {
        const std::int64_t level = button->levelNum();
        EXPECT_EQ(button->disabled(), level > 3) << level;
        // The level to play next is neither done nor locked and has no badge, so the rest of the
        // loop must not reach for one.
        if (level == 3) {
            EXPECT_EQ(button->badge(), nullptr);
            continue;
        }
        ASSERT_NE(button->badge(), nullptr) << level;
        EXPECT_EQ(button->badge()->icon(), level < 3 ? "check" : "lock") << level;
    }

    services().profileStore.updateGems(400);
    open("/store");
    takeShot("store");
    for (const StoreItemCard* card : findAll<StoreItemCard>(tree().root())) {
        // The lock has to be the exact opposite of what the gems allow. With 400 gems only the
        // "gps" is out of reach, so both states occur.
        EXPECT_EQ(card->lock().visible(), !card->affordable()) << card->item();
        EXPECT_EQ(card->affordable(), card->item() != "gps") << card->item();
    }

    open("/arcade/gauntlet");
    takeShot("carousel-locked");
    const std::vector<ModeWrapper*> carousels = findAll<ModeWrapper>(tree().root());
    ASSERT_EQ(carousels.size(), 1u);
    ASSERT_FALSE(carousels[0]->cards().empty());
    for (const ModeLevel* card : carousels[0]->cards()) {
        // This player has none of the gauntlet's levels open yet, so each card has to carry its
        // overlay.
        ASSERT_TRUE(card->locked());
        ASSERT_NE(card->lockOverlay(), nullptr);
        EXPECT_TRUE(card->lockOverlay()->visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, StateMarksTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& palette) {
                             // Names the two runs by palette in the test report, where they would
                             // otherwise be numbered 0 and 1.
                             return palette.param ? "ColorBlind" : "Usual";
                         });

} // namespace
} // namespace numbleap::test
