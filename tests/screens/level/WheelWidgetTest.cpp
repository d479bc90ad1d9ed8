#include "screens/level/WheelWidget.h"

#include "LevelWidgetsFixture.h"
#include "screens/level/NumberWidget.h"
#include "ui/DragTrail.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace numbleap::test {
namespace {

class WheelWidgetTest : public LevelWidgetsFixture {
protected:
    WheelWidget& showWheel(const Json& numbers) {
        enterJourney(numbers, Json::array({{numbers[0], "+", numbers[1], "=",
                                            realOf(numbers[0]) + realOf(numbers[1])}}));
        auto& wheel = show<WheelWidget>();
        wheel.setPosition({180, 900});
        return wheel;
    }

    // Where number i is on the screen.
    static Vec2 onScreen(WheelWidget& wheel, std::size_t i) {
        return wheel.numberInstances()[i]->globalPosition();
    }

    std::vector<std::int64_t> chosen() {
        std::vector<std::int64_t> indices;
        for (const SelectionDescriptor& entry : level().state.selectedNumberDescriptors) {
            indices.push_back(entry.index);
        }
        return indices;
    }

    static std::vector<bool> marks(WheelWidget& wheel) {
        std::vector<bool> selected;
        for (const NumberWidget* number : wheel.numberInstances()) {
            selected.push_back(number->isSelected());
        }
        return selected;
    }
};

TEST_F(WheelWidgetTest, NumbersSitOnTheCircleFromTheTopClockwise) {
    struct Case {
        Json numbers;
        std::vector<double> degrees;
    };
    const std::vector<Case> cases{{{3, 4, 5}, {-90, 30, 150}}, {{3, 4, 5, 6}, {-90, 0, 90, 180}}};
    for (const Case& test : cases) {
        WheelWidget& wheel = showWheel(test.numbers);
        ASSERT_EQ(wheel.numberInstances().size(), test.degrees.size());
        const Vec2 centre = wheel.size() * 0.5f;
        for (std::size_t i = 0; i < test.degrees.size(); ++i) {
            const NumberWidget& number = *wheel.numberInstances()[i];
            const double angle = test.degrees[i] * std::numbers::pi / 180;
            EXPECT_NEAR(number.position().x, centre.x + 240 * std::cos(angle), 1e-3);
            EXPECT_NEAR(number.position().y, centre.y + 240 * std::sin(angle), 1e-3);
            EXPECT_EQ(number.index(), static_cast<std::int64_t>(i));
            EXPECT_EQ(number.label().text(), valueText(test.numbers[i]));
        }
        wheel.discard();
    }
    // Four numbers: above, right of, below and left of the centre.
    WheelWidget& wheel = showWheel({3, 4, 5, 6});
    const Vec2 centre = wheel.size() * 0.5f;
    EXPECT_NEAR(wheel.numberInstances()[0]->position().y, centre.y - 240, 1e-3);
    EXPECT_NEAR(wheel.numberInstances()[1]->position().x, centre.x + 240, 1e-3);
    EXPECT_NEAR(wheel.numberInstances()[2]->position().y, centre.y + 240, 1e-3);
    EXPECT_NEAR(wheel.numberInstances()[3]->position().x, centre.x - 240, 1e-3);
}

TEST_F(WheelWidgetTest, ThePointerHitsASquareWithClosedLeftAndTopEdges) {
    struct Case {
        Vec2 offset;
        bool hits;
    };
    const std::vector<Case> cases{
        {{59, -60}, true},  {{-60, 59}, true}, {{0, 0}, true},
        {{-60, -60}, true}, {{60, 0}, false},  {{0, 60}, false},
        {{-61, 0}, false},  {{0, -61}, false}, {{59.9f, 59.9f}, true},
    };
    WheelWidget& wheel = showWheel({3, 4, 5, 6});
    for (const Case& test : cases) {
        press(onScreen(wheel, 0) + test.offset);
        EXPECT_EQ(chosen(), test.hits ? std::vector<std::int64_t>{0} : std::vector<std::int64_t>{})
            << test.offset.x << ", " << test.offset.y;
        release();
    }
}

TEST_F(WheelWidgetTest, ADragChoosesEachNumberOnceAndTakesTheLastBackWhenItReturns) {
    WheelWidget& wheel = showWheel({3, 4, 5, 6, 7});
    press(onScreen(wheel, 0));
    frames(5);
    moveTo(onScreen(wheel, 1) + Vec2{20, 10});
    frames(5);
    EXPECT_EQ(chosen(), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(marks(wheel), (std::vector<bool>{true, true, false, false, false}));
    // The trail: a circle on each chosen number, and a line on to the pointer.
    EXPECT_EQ(wheel.trail().points(), (std::vector<Vec2>{wheel.numberInstances()[0]->position(),
                                                         wheel.numberInstances()[1]->position()}));

    moveTo(onScreen(wheel, 0));
    EXPECT_EQ(chosen(), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(marks(wheel), (std::vector<bool>{true, false, false, false, false}));
    // Back on the only chosen number: nothing more to take back.
    frames(3);
    EXPECT_EQ(chosen(), (std::vector<std::int64_t>{0}));

    moveTo(onScreen(wheel, 2));
    release();
    EXPECT_EQ(chosen(), std::vector<std::int64_t>{});
    EXPECT_EQ(marks(wheel), std::vector<bool>(5, false));
    EXPECT_TRUE(wheel.trail().points().empty());
}

// A finger's events often come several to a frame, the press and the first move among them, or
// one move sweeps across a number: the wheel follows the path, not where the pointer is when the
// frame comes. Each swipe here is played without a frame between its events, and the level's only
// equation, the first number plus the second, is judged at the release.
TEST_F(WheelWidgetTest, ASwipeChoosesEveryNumberItsPathCrossesEvenWithinOneFrame) {
    struct Case {
        const char* swipe;
        // The points after the press on number 0, each a number's place plus a nudge times the
        // way from number 0 to number 1.
        std::vector<std::pair<std::size_t, float>> moves;
        std::vector<std::int64_t> chosen;
    };
    const std::vector<Case> cases{
        {"off the first number at once, then on to the second", {{0, 0.4f}, {1, 0}}, {0, 1}},
        {"across the second number in one move", {{1, 1.5f}}, {0, 1}},
        {"on to the second and back within the frame", {{1, 0}, {0, 0}}, {0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.swipe);
        WheelWidget& wheel = showWheel({3, 4, 5, 6, 7});
        const Vec2 way = onScreen(wheel, 1) - onScreen(wheel, 0);
        const auto dispatch = [this](InputEvent::Kind kind, Vec2 at) {
            tree().dispatch(InputEvent::pointer(kind, at));
        };
        dispatch(InputEvent::Kind::PointerPress, onScreen(wheel, 0));
        for (const auto& [place, nudge] : test.moves) {
            dispatch(InputEvent::Kind::PointerMove, onScreen(wheel, place) + way * nudge);
        }
        EXPECT_EQ(chosen(), test.chosen);
        dispatch(InputEvent::Kind::PointerRelease, tree().pointerPosition());
        EXPECT_EQ(level().isLevelComplete(), test.chosen.size() == 2);
        frame();
        wheel.discard();
    }
}

TEST_F(WheelWidgetTest, NumbersTheLevelCannotUseAnyMoreAreLeftAlone) {
    WheelWidget& wheel = showWheel({3, 4, 5, 6, 7});
    // The last equation solved: the level is complete and the wheel stops for good.
    press(onScreen(wheel, 0));
    moveTo(onScreen(wheel, 1));
    release();
    ASSERT_TRUE(level().isLevelComplete());
    press(onScreen(wheel, 2));
    frames(3);
    EXPECT_EQ(chosen(), std::vector<std::int64_t>{});
    EXPECT_TRUE(wheel.trail().points().empty());
}

TEST_F(WheelWidgetTest, ATrailThatEndsWithTheRunStaysAsItWas) {
    enter("countdown", 1, {{"difficulty", "easy"}, {"time allowed", 60}});
    auto& wheel = show<WheelWidget>();
    press(onScreen(wheel, 0));
    moveTo(onScreen(wheel, 1));
    level().suddenlyDie();
    frame();
    const std::vector<Vec2> last = wheel.trail().points();
    EXPECT_EQ(last.size(), 2u);
    moveTo(onScreen(wheel, 2));
    release();
    EXPECT_EQ(wheel.trail().points(), last);
}

TEST_F(WheelWidgetTest, AReplacedArcadeWheelStartsWithNothingChosen) {
    enter("countdown", 1, {{"difficulty", "easy"}, {"time allowed", 60}});
    // Nine equations solved: the tenth right answer brings a new wheel.
    const Json equation = {3, "+", 4, "=", 7};
    level().setNumbers({3, 4, 8, 9, 11});
    Json equations = Json::array();
    Json solved = Json::object();
    for (int i = 0; i < 10; ++i) {
        equations.push_back(equation);
        if (i < 9) {
            solved[std::to_string(i)] = {3, 4};
        }
    }
    level().setEquations(equations);
    level().setSolvedEquations(solved);
    auto& wheel = show<WheelWidget>();
    const std::vector<NumberWidget*> before = wheel.numberInstances();

    press(onScreen(wheel, 0));
    moveTo(onScreen(wheel, 1));
    release();
    ASSERT_EQ(level().getCurrentEquationIndex(), 10);

    ASSERT_EQ(wheel.numberInstances().size(), level().getNumbers().size());
    for (std::size_t i = 0; i < wheel.numberInstances().size(); ++i) {
        const NumberWidget& number = *wheel.numberInstances()[i];
        EXPECT_EQ(number.label().text(), valueText(level().getNumbers()[i]));
        EXPECT_FALSE(number.isSelected());
    }
    EXPECT_TRUE(wheel.trail().points().empty());
    frame();
    // The old numbers are gone; the trail is still the first child, under the numbers.
    EXPECT_EQ(wheel.children().size(), 1 + level().getNumbers().size());
    EXPECT_EQ(wheel.children().front().get(), &wheel.trail());
    for (const NumberWidget* old : before) {
        EXPECT_EQ(std::ranges::find(wheel.numberInstances(), old), wheel.numberInstances().end());
    }
}

} // namespace
} // namespace numbleap::test
