/*
 * Drives buttons, checkboxes, sliders, popups, panels and scroll areas with pointer events sent
 * through SceneTree::dispatch, as real input would arrive. Each test counts or collects what the
 * control's signal publishes and compares that with its state. Later siblings lie over earlier
 * ones, so several tests put a large button underneath to see whether a press gets through.
 */
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/Panel.h"
#include "ui/PopupPanel.h"
#include "ui/SceneTree.h"
#include "ui/ScrollArea.h"
#include "ui/Slider.h"

#include <gtest/gtest.h>
#include <vector>

namespace numbleap {
namespace {

using Kind = InputEvent::Kind;

void pointer(SceneTree& tree, Kind kind, float x, float y) {
    tree.dispatch(InputEvent::pointer(kind, {x, y}));
}

// Sends no move first, so a control sees the press without having been hovered.
void tap(SceneTree& tree, float x, float y) {
    pointer(tree, Kind::PointerPress, x, y);
    pointer(tree, Kind::PointerRelease, x, y);
}

Button& addButton(Node& parent, Rect area) {
    Button& button = parent.emplace<Button>("OK");
    button.setPosition(area.position());
    button.setSize(area.size());
    return button;
}

TEST(Button, StatesFollowThePointerAndAPressFiresOnRelease) {
    SceneTree tree;
    Button& button = addButton(tree.root(), {100, 100, 200, 100});
    int presses = 0;
    Connection connection = button.pressed.connect([&] { ++presses; });

    EXPECT_EQ(button.state(), ControlState::Normal);
    pointer(tree, Kind::PointerMove, 150, 150);
    EXPECT_EQ(button.state(), ControlState::Hover);
    pointer(tree, Kind::PointerPress, 150, 150);
    EXPECT_EQ(button.state(), ControlState::Pressed);
    // Holding is not enough: the signal waits for the release, which must land on the button that
    // took the press.
    EXPECT_EQ(presses, 0);
    pointer(tree, Kind::PointerRelease, 150, 150);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button.state(), ControlState::Hover);

    // Released elsewhere: no press. Pressed elsewhere and released on it: no press either.
    pointer(tree, Kind::PointerPress, 150, 150);
    // The button took this press, so it ends here without firing, and the next release on it finds
    // nothing held.
    pointer(tree, Kind::PointerRelease, 500, 500);
    pointer(tree, Kind::PointerPress, 500, 500);
    pointer(tree, Kind::PointerRelease, 150, 150);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button.state(), ControlState::Hover);
}

TEST(Button, DisabledButtonNeverFiresAndStillCoversWhatIsUnder) {
    SceneTree tree;
    Button& under = addButton(tree.root(), {0, 0, 400, 400});
    Button& button = addButton(tree.root(), {100, 100, 200, 100});
    int underPresses = 0;
    int presses = 0;
    Connection a = under.pressed.connect([&] { ++underPresses; });
    Connection b = button.pressed.connect([&] { ++presses; });

    button.setDisabled(true);
    EXPECT_EQ(button.state(), ControlState::Disabled);
    // The point lies in both buttons. The disabled one is on top and has to swallow the tap, or
    // underPresses would rise.
    tap(tree, 150, 150);
    // Disabled while held, as a list does when a swipe starts on one of its buttons.
    button.setDisabled(false);
    pointer(tree, Kind::PointerPress, 150, 150);
    // The press has already been taken when the button is disabled, so the release must drop it
    // rather than fire.
    button.setDisabled(true);
    pointer(tree, Kind::PointerRelease, 150, 150);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(underPresses, 0);
}

TEST(Checkbox, PressFlipsTheTickAndPublishesIt) {
    SceneTree tree;
    Checkbox& checkbox = tree.root().emplace<Checkbox>("Sound", true);
    checkbox.setSize({300, 80});
    std::vector<bool> heard;
    Connection connection = checkbox.toggled.connect([&](bool on) { heard.push_back(on); });
    // Setting the tick from code is silent. It also leaves the box unticked, so the two taps
    // publish true and then false.
    checkbox.setChecked(false);
    EXPECT_TRUE(heard.empty());
    tap(tree, 10, 10);
    tap(tree, 250, 40);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(checkbox.checked());
}

TEST(Slider, PressAndDragPickValuesInSteps) {
    SceneTree tree;
    Slider& slider = tree.root().emplace<Slider>(0, 10, 1);
    slider.setPosition({100, 0});
    // Leaves a track of 1000 between the knob's end positions, so each of the ten steps is 100
    // wide.
    slider.setSize({2 * Slider::KNOB_RADIUS + 1000, 80});
    std::vector<double> heard;
    Connection connection = slider.valueChanged.connect([&](double v) { heard.push_back(v); });

    pointer(tree, Kind::PointerPress, 100 + Slider::KNOB_RADIUS + 310, 40); // 3.1 snaps to 3
    // The drag goes on although y = 500 is far below the 80 high slider: once held, only x counts
    // here.
    pointer(tree, Kind::PointerMove, 100 + Slider::KNOB_RADIUS + 340, 500); // 3.4: still 3
    pointer(tree, Kind::PointerMove, 5000, 500);                            // past the end
    pointer(tree, Kind::PointerRelease, 5000, 500);
    pointer(tree, Kind::PointerMove, 100, 40); // not held any more
    // The value 3 is heard once although two events gave it: an unchanged value is not published
    // again.
    EXPECT_EQ(heard, (std::vector<double>{3, 10}));

    // Values set from code are held to the range as well, here to 0, but are not published.
    slider.setValue(-4);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(PopupPanel, PressStrictlyOutsideClosesItAndStillReachesWhatIsUnder) {
    SceneTree tree;
    Button& under = addButton(tree.root(), {0, 0, 1080, 1920});
    PopupPanel& popup = tree.topLayer().emplace<PopupPanel>();
    popup.setPosition({200, 200});
    popup.setSize({400, 300});
    int underPresses = 0;
    int closes = 0;
    Connection a = under.pressed.connect([&] { ++underPresses; });
    Connection b = popup.closed.connect([&] { ++closes; });

    popup.open();
    // Inside, and on the very edge: the popup stays open and the press goes no further.
    tap(tree, 300, 300);
    // The far corner, 200 + 400 and 200 + 300, still counts as inside.
    tap(tree, 600, 500);
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(underPresses, 0);

    // One unit past the right edge. The same press closes the popup and goes on to the button, so
    // one tap does both.
    tap(tree, 601, 300);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(underPresses, 1);

    // Closed, it takes no presses and publishes nothing more.
    tap(tree, 300, 300);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(underPresses, 2);
}

TEST(Panel, StopsPressesUnlessItLetsThemThrough) {
    SceneTree tree;
    Button& under = addButton(tree.root(), {0, 0, 500, 500});
    Panel& panel = tree.root().emplace<Panel>();
    panel.setSize({500, 500});
    int presses = 0;
    Connection connection = under.pressed.connect([&] { ++presses; });
    tap(tree, 100, 100);
    panel.setPassesPointer(true);
    tap(tree, 100, 100);
    // Only the second tap gets through; the panel stopped the first.
    EXPECT_EQ(presses, 1);
}

TEST(ScrollArea, ScrollStaysWithinTheContentAndHidesWhatIsOutside) {
    SceneTree tree;
    ScrollArea& area = tree.root().emplace<ScrollArea>();
    area.setPosition({0, 100});
    area.setSize({500, 400});
    // Scrolled while the list is still empty, as a screen does when it opens on a later item.
    area.setScroll({0, 250});
    Button& far = addButton(area.content(), {0, 900, 500, 100});
    int presses = 0;
    Connection connection = far.pressed.connect([&] { ++presses; });
    tree.layout();
    // The early offset was kept although there was nothing to scroll yet. It is valid once the
    // button makes the content 1000 high.
    EXPECT_EQ(area.scroll(), (Vec2{0, 250}));

    // The content ends at 900 + 100 = 1000 and the area shows 400 of it. It is no wider than the
    // area, so x cannot scroll and the 50 below becomes 0.
    EXPECT_EQ(area.maxScroll(), (Vec2{0, 600}));
    area.setScroll({50, 2000});
    EXPECT_EQ(area.scroll(), (Vec2{0, 600}));
    area.setScroll({0, -5});
    EXPECT_EQ(area.scroll(), (Vec2{0, 0}));

    // Unscrolled, the button covers 1000 to 1100 on the screen, while the area ends at 500.
    tap(tree, 100, 1050); // where the button is, but outside the area
    area.setScroll({0, 600});
    tap(tree, 100, 450); // 900 + 100 - 600 = 400 from the area's top, inside it
    EXPECT_EQ(presses, 1);

    // Held inside and let go outside the area: the button hears the release and lets go.
    pointer(tree, Kind::PointerPress, 100, 450);
    pointer(tree, Kind::PointerMove, 100, 700);
    pointer(tree, Kind::PointerRelease, 100, 700);
    EXPECT_EQ(far.state(), ControlState::Normal);
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace numbleap
