/*
 * Drives the equation and wheel widgets with scripted drags and takes screenshots on the way,
 * checking the store's selection and the layers the operand cells show. The fixture enters a real
 * level route, replaces its numbers, equation and hints in the store, then swaps the page for a
 * bare host that reads the equation in its constructor. A drag on the wheel changes the store's
 * selection, the cells follow it, and a solved equation comes back to the host through a store
 * signal.
 */
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/level/EquationCell.h"
#include "screens/level/EquationWidget.h"
#include "screens/level/NumberWidget.h"
#include "screens/level/Stopwatch.h"
#include "screens/level/WheelWidget.h"
#include "services/Services.h"
#include "ui/DragTrail.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace numbleap::test {
namespace {

// The equation and the wheel where a level screen would put them, and nothing else: the
// equation in the upper half, the wheel low in thumb reach, a stopwatch above. A right answer
// fixes the chosen numbers, as the level screen does.
class WidgetsHost : public Node {
    Services& services_;

public:
    // The equation is read from the store here, so the store must hold it before the host is made.
    // The children are built in the order in which the members are declared.
    explicit WidgetsHost(Services& services)
        : services_(services), stopwatch(&emplace<Stopwatch>(services.functions)),
          equation(&emplace<EquationWidget>(services)), wheel(&emplace<WheelWidget>(services)) {
        stopwatch->setAlign(TextAlign::Centre, VerticalAlign::Centre);
        stopwatch->setPosition({340, 300});
        stopwatch->setSize({400, 100});
        equation->setPosition({0, 520});
        // Centred on a page 1080 units wide: a wheel of 900 would start at x = 90.
        wheel->setPosition({(1080 - wheel->size().x) / 2, 1060});
        equation->setEquation(services.levelStore.getCurrentEquation());
        // Shows as 01:23. The host does not start the stopwatch.
        stopwatch->setElapsedTime(83);
    }

    Stopwatch* stopwatch;
    EquationWidget* equation;
    WheelWidget* wheel;

protected:
    void enterTree() override {
        services_.levelStore.Level_equationSolved.connect(
            *this, [this](const Json& solved) { equation->solve(solved["selectedNumbers"]); });
    }
};

class LevelWidgetsShotTest : public GameFixture {
protected:
    // A player with a complete profile on journey level 0, whose wheel and equation are these,
    // with compass hints (operand index -> number text).
    WidgetsHost& openLevel(const Json& numbers, const Json& equation,
                           const Json& hints = Json::object()) {
        Json& profile = services().profileStore.getCurrentProfile();
        profile["avatar"] = "fox";
        profile["difficulty"] = "beginner";
        profile["created"] = "2024-05-01";
        services().history.assign("/level", {{"level", 0}, {"mode", "journey"}});
        frames(2);
        LevelStore& level = services().levelStore;
        // These replace what entering the route has loaded, so they have to come after it.
        level.setNumbers(numbers);
        level.setEquations(Json::array({equation}));
        for (const auto& [index, number] : hints.items()) {
            // JSON keys are text, so the operand index is turned back into a number: "2" with "5"
            // hints 5 for the third operand.
            level.setUsedHint(wholeValue(index), number.get<std::string>());
        }
        shell().pageArea().discardChildren();
        frames(1);
        auto& host = shell().pageArea().emplace<WidgetsHost>(services());
        seconds(0.5);
        return host;
    }

    static Vec2 numberAt(WidgetsHost& host, std::size_t i) {
        return host.wheel->numberInstances().at(i)->globalPosition();
    }

    // Moves of at most 30 units a frame from one point to the next, as a finger goes.
    static std::string movesThrough(const std::vector<Vec2>& points) {
        std::ostringstream script;
        // The first point gets no move of its own, as the press is expected to have put the
        // pointer there.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 from = points[i - 1];
            const Vec2 to = points[i];
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            // A stretch of 100 units gives ceil(3.33) = 4 moves of 25. Two equal points still give
            // one move, which keeps the division below from being by zero.
            const int steps = std::max(1, static_cast<int>(std::ceil(length / 30)));
            for (int step = 1; step <= steps; ++step) {
                const float k = static_cast<float>(step) / static_cast<float>(steps);
                script << "move " << from.x + (to.x - from.x) * k << " "
                       << from.y + (to.y - from.y) * k << "\n";
            }
        }
        return script.str();
    }

    static std::string pressAt(Vec2 at) {
        return "press " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
    }

    std::vector<EquationCell::Layer> layers(WidgetsHost& host) {
        std::vector<EquationCell::Layer> shown;
        for (const EquationCell* cell : host.equation->operandCells()) {
            shown.push_back(cell->shownLayer());
        }
        return shown;
    }
};

using Layer = EquationCell::Layer;

TEST_F(LevelWidgetsShotTest, ADragThroughThreeNumbers) {
    startGame();
    WidgetsHost& host = openLevel({3, 8, 5, 12, 7, 2}, {3, "*", 8, "-", 5, "=", 19}, {{"2", "5"}});
    EXPECT_EQ(layers(host), (std::vector<Layer>{Layer::None, Layer::None, Layer::Hint}));
    shot("level_widgets_start");

    const Vec2 first = numberAt(host, 0);
    const Vec2 second = numberAt(host, 1);
    const Vec2 third = numberAt(host, 2);
    // Halfway to the third number and a little aside, where nothing new is chosen: the store still
    // holds 3 and 8, and the trail just two points.
    const Vec2 between = (second + third) * 0.5f + Vec2{-40, 20};
    play(pressAt(first) + "wait 3\n" + movesThrough({first, second, between}));
    EXPECT_EQ(services().levelStore.getSelectedNumbers(), (Json{3, 8}));
    EXPECT_EQ(layers(host), (std::vector<Layer>{Layer::Pencil, Layer::Pencil, Layer::Hint}));
    EXPECT_EQ(host.wheel->trail().points().size(), 2u);
    shot("level_widgets_mid_drag");

    // Reaching the 5 makes the third cell show the pencil layer in place of its hint.
    play(movesThrough({between, third}) + "wait 2\n");
    EXPECT_EQ(layers(host), (std::vector<Layer>{Layer::Pencil, Layer::Pencil, Layer::Pencil}));
    shot("level_widgets_three_chosen");

    // Letting go hands in 3 * 8 - 5 = 19. This is the level's one equation, so the level is
    // complete, and the host's call of solve() turns the pencilled numbers into labels.
    play("release\nwait 2");
    EXPECT_TRUE(services().levelStore.isLevelComplete());
    EXPECT_EQ(layers(host), (std::vector<Layer>{Layer::Label, Layer::Label, Layer::Label}));
    EXPECT_TRUE(host.wheel->trail().points().empty());
    shot("level_widgets_solved");
}

TEST_F(LevelWidgetsShotTest, AFourOperandEquationOnASevenNumberWheel) {
    startGame();
    WidgetsHost& host =
        openLevel({12, -4, 7, 9, 15, 3, 20}, {12, "*", 9, "-", 15, "+", 20, "=", 113});
    host.equation->animateIn();
    // A tenth of a second catches the equation on its way in. The half second after the picture
    // runs before the drag begins.
    seconds(0.1);
    shot("level_widgets_fly_in");
    seconds(0.5);
    const std::vector<Vec2> path{numberAt(host, 0), numberAt(host, 3), numberAt(host, 4),
                                 numberAt(host, 6)};
    // Wheel places 0, 3, 4 and 6 hold 12, 9, 15 and 20. The last move, past the 20, must not
    // change the choice.
    play(pressAt(path[0]) + movesThrough(path) + "move 700 1200\n");
    EXPECT_EQ(services().levelStore.getSelectedNumbers(), (Json{12, 9, 15, 20}));
    shot("level_widgets_seven_numbers");
    play("release\nwait 2");
    EXPECT_TRUE(services().levelStore.isLevelComplete());
}

TEST_F(LevelWidgetsShotTest, LongNumbersFitTheirCells) {
    startGame();
    WidgetsHost& host =
        openLevel({15, 20, 18, 19, 17}, {15, "*", 20, "*", 18, "*", 19, "=", 102600});
    play("press 540 1800\nwait 2");
    for (const std::int64_t index : {0, 1, 2}) {
        // Put in through the store while the pointer is held down. Three numbers for four operands
        // leave the equation unfinished.
        services().levelStore.addNumber(index, std::nullopt);
    }
    frames(2);
    shot("level_widgets_long_numbers");
    for (EquationCell* cell : host.equation->cells()) {
        for (const Label* label : findAll<Label>(*cell)) {
            if (label->visible()) {
                // The width as drawn counts: a text 200 wide at scale 0.5 needs 100.
                EXPECT_LE(label->minimumSize().x * label->scale(), cell->size().x) << label->text();
            }
        }
    }
    play("release");
}

} // namespace
} // namespace numbleap::test
