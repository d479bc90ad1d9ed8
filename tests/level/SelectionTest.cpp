/*
 * Plays short swipes on known equations and wheels and checks how the level judges them. Pointer
 * events go out through the input hooks, numbers are added by wheel position between press and
 * release, and the release brings the verdict. The fixture notes the signals it is connected to in
 * one list, so their order can be checked too. Taking that list empties it, so a check covers only
 * what came after the last one.
 */
#include "LevelFixture.h"
#include "ui/Button.h"
#include "ui/SceneTree.h"

namespace numbleap::test {
namespace {

class Selection : public LevelFixture {
protected:
    // Journey level 4 with one known equation on a known wheel.
    void enterWith(Json equation, Json wheel) {
        // Entering comes first, as the level's own equations and wheel are then replaced. The
        // events of all this are dropped, so a test sees only those of its own swipe.
        enter(4);
        level.setEquations(Json::array({std::move(equation)}));
        level.setNumbers(std::move(wheel));
        takeEvents();
    }

    void press() { inputHooks.emit(InputEvent::pointer(InputEvent::Kind::PointerPress, {1, 2})); }
    void release() {
        inputHooks.emit(InputEvent::pointer(InputEvent::Kind::PointerRelease, {1, 2}));
    }
};

TEST_F(Selection, APressAndReleaseWithoutANumberOnlyClearsTheSelection) {
    enter(4);
    takeEvents();
    press();
    EXPECT_TRUE(level.state.isSwiping);
    release();
    EXPECT_FALSE(level.state.isSwiping);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"selectionChanged"}));
    // A release without a press, and input off a level route, are not looked at.
    release();
    history.assign("/journey/grassland");
    press();
    release();
    EXPECT_FALSE(level.state.isSwiping);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"routeChanged /journey/grassland"}));
}

TEST_F(Selection, AWrongCountOfNumbersIsNoAnswer) {
    // One number for two operands notes its own change, the clearing and noGuess. Three numbers
    // note three changes, the clearing and badGuess false. Neither touches the streak of 2.
    enterWith({"3", "+", "4", "=", "7"}, {3, 4, 2});
    global.currentStreak = 2;
    swipe({0});
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{"selectionChanged", "selectionChanged", "noGuess"}));
    swipe({0, 1, 2});
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{"selectionChanged", "selectionChanged", "selectionChanged",
                                        "selectionChanged", "badGuess false"}));
    EXPECT_EQ(global.currentStreak, 2);
    EXPECT_EQ(level.getSolvedEquations(), Json::object());
    EXPECT_FALSE(database.exists(dir / "grassland.json"));
}

TEST_F(Selection, AnswersAreJudgedByValueWithTheEquationsOwnOperators) {
    // Multiplication binds first: 3+4*2 is 11, 4+3*2 is 10, and the numbers 1, 5 and 2 give 1+5*2
    // = 11. Division runs from the left, so 8/2/2 is 2 and not 8.
    const struct {
        Json equation;
        Json wheel;
        std::vector<std::int64_t> chosen;
        bool right;
    } cases[] = {
        {{"3", "+", "4", "*", "2", "=", "11"}, {3, 4, 2}, {0, 1, 2}, true},
        {{"3", "+", "4", "*", "2", "=", "11"}, {3, 4, 2}, {1, 0, 2}, false},
        // Any numbers that give the result count.
        {{"3", "+", "4", "*", "2", "=", "11"}, {3, 4, 2, 1, 5}, {3, 4, 2}, true},
        {{"5", "+", "-3", "=", "2"}, {5, -3}, {0, 1}, true},
        {{"7", "-", "2", "=", "5"}, {7.0, 2.0}, {0, 1}, true},
        {{"8", "/", "2", "/", "2", "=", "2"}, {8, 2, 2}, {0, 1, 2}, true},
        // A number that stands twice in the equation may be chosen at the same place twice.
        {{"3", "*", "3", "=", "9"}, {3, 5}, {0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation.dump() + " " + c.wheel.dump());
        enterWith(c.equation, c.wheel);
        swipe(c.chosen);
        const std::vector<std::string> events = takeEvents();
        EXPECT_EQ(events.back(), c.right ? "equationSolved 0" : "badGuess true");
        EXPECT_EQ(level.getSolvedEquations().size(), c.right ? 1u : 0u);
        history.back();
    }
}

TEST_F(Selection, AValueWithinAHundredthOfTheResultIsRight) {
    // The result is 3.34: 10/3 is off by about 0.0067 and 3.331 by 0.009, but 3.352 by 0.012. The
    // texts go straight to checkSolution, without a swipe.
    const struct {
        const char* answer;
        bool right;
    } cases[] = {{"10/3", true},   {"3.331", true}, {"3.345", true},
                 {"3.352", false}, {"3.32", false}, {"3%3", false}};
    for (const auto& c : cases) {
        enterWith({"10", "/", "3", "=", "3.34"}, {10, 3});
        level.checkSolution(c.answer, {10, 3});
        EXPECT_EQ(level.getSolvedEquations().size(), c.right ? 1u : 0u) << c.answer;
        history.back();
    }
}

TEST_F(Selection, DraggingBackTakesTheNumbersBackFromTheEnd) {
    enterWith({"3", "+", "4", "+", "2", "+", "1", "=", "10"}, {3, 4, 2, 1});
    press();
    for (const std::int64_t position : {0, 1, 2}) {
        level.addNumber(position, widgetAt(position));
    }
    EXPECT_EQ(level.getSelectedNumbers(), (Json{3, 4, 2}));
    // Only the number before the last one can be returned to: with 3, 4, 2 chosen that is position
    // 1, and after one removal position 0. A single number has none before it and stays.
    EXPECT_FALSE(level.canRemoveNumber(widgetAt(2)));
    EXPECT_FALSE(level.canRemoveNumber(widgetAt(0)));
    ASSERT_TRUE(level.canRemoveNumber(widgetAt(1)));
    level.removeNumber();
    ASSERT_TRUE(level.canRemoveNumber(widgetAt(0)));
    level.removeNumber();
    EXPECT_FALSE(level.canRemoveNumber(widgetAt(0)));
    EXPECT_EQ(level.getSelectedNumbers(), (Json{3}));
    EXPECT_EQ(level.getSelectedNumberPositions(), (std::vector<Vec2>{widgetAt(0)}));
    level.addNumber(3, std::nullopt);
    EXPECT_TRUE(level.getSelectedNumberPositions().empty());
    console::Capture capture;
    // The wheel has positions 0 to 3, so 4 is reported on the console and changes nothing. That
    // leaves six events: three additions, two removals and the addition without a widget.
    level.addNumber(4, widgetAt(4));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(level.getSelectedNumbers(), (Json{3, 1}));
    EXPECT_EQ(takeEvents(), std::vector<std::string>(6, "selectionChanged"));
}

TEST_F(Selection, AReleaseOnAButtonIsJudgedBeforeTheButtonActs) {
    SceneTree tree;
    // The level listens to the tree's hooks here, and the point 50, 50 lies on the button, so one
    // release reaches both.
    level.listenTo(tree.inputHooks());
    Button& button = tree.root().emplace<Button>("PAUSE");
    button.setPosition({0, 0});
    button.setSize({200, 100});
    button.pressed.connect(button, [this] { note("button pressed"); });
    enterWith({"3", "+", "4", "=", "7"}, {3, 4});
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, {50, 50}));
    level.addNumber(0, widgetAt(0));
    level.addNumber(1, widgetAt(1));
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerRelease, {50, 50}));
    const std::vector<std::string> events = takeEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "equationSolved 0");
    EXPECT_EQ(events.back(), "button pressed");
}

} // namespace
} // namespace numbleap::test
