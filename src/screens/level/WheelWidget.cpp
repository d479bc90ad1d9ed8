/*
 * Turns key presses, pointer events and the back request into calls on the level store, and shows
 * the selection the store holds as marked numbers and a trail. Keys and back arrive through
 * input(), pointer events through a hook on the scene tree. The widget keeps no selection of its
 * own: the store's signals lead back to handleSelectedNumbersChanged() and updateWheel().
 * process() also refreshes the trail each frame, as its loose end follows the pointer, until the
 * level is over.
 */
#include "screens/level/WheelWidget.h"

#include "platform/Canvas.h"
#include "screens/level/LevelPlay.h"
#include "screens/level/NumberWidget.h"
#include "screens/widgets/Theme.h"
#include "services/Services.h"
#include "ui/DragTrail.h"
#include "ui/SceneTree.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace numbleap {

namespace {

// The last component is the opacity: 0x8c is 140 of 255, about 55 percent, so what lies behind the
// plate shows through.
constexpr Color PLATE_FILL{0x0e, 0x1a, 0x2e, 0x8c};
constexpr Color PLATE_EDGE{255, 255, 255, 0x38};
constexpr Color TRACK{255, 255, 255, 0x2e};
constexpr float TRACK_WIDTH = 6;

} // namespace

// The trail is made here, before there are numbers, and stays the same node for the widget's life.
// The size leaves 20 units around the plate: 2 * 340 + 40 = 720 a side.
WheelWidget::WheelWidget(Services& services)
    : services_(services),
      trail_(&emplace<DragTrail>(DragTrail::Look{2 * CIRCLE_RADIUS, LINE_WIDTH, LINE_WIDTH / 2,
                                                 theme::color(services.data, "primary", 0)})) {
    setSize({2 * PLATE_RADIUS + 40, 2 * PLATE_RADIUS + 40});
}

void WheelWidget::enterTree() {
    LevelStore& level = services_.levelStore;
    level.Level_resetWheel.connect(*this, [this] { updateWheel(); });
    level.Level_selectedNumbersChanged.connect(*this, [this] { handleSelectedNumbersChanged(); });
    tree()->inputHooks().connect(*this, [this](const InputEvent& event) { followPointer(event); });
    // Only the first entry builds the numbers. addNums() does not remove earlier widgets, so
    // running it again on a later entry would lay a second set over the first.
    if (!built_) {
        built_ = true;
        addNums();
    }
}

// Taking off a quarter turn puts place 0 straight up, and as y grows downwards, larger angles go
// clockwise. In the 720 square with four numbers, place 0 is at (360, 120) and place 1 at (600,
// 360). The count must not be 0; both callers ask only from within a loop over the numbers.
Vec2 WheelWidget::placeOf(std::size_t i, std::size_t count) const {
    const double turn = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count) -
                        std::numbers::pi / 2;
    return size() * 0.5f + Vec2{static_cast<float>(RADIUS * std::cos(turn)),
                                static_cast<float>(RADIUS * std::sin(turn))};
}

void WheelWidget::addNums() {
    // This forgets the pointers but leaves the widgets as children, so whoever replaces a wheel
    // must discard them first, as updateWheel() does. Without numbers in the store the wheel stays
    // empty.
    numberInstances_.clear();
    const Json& numbers = services_.levelStore.getNumbers();
    if (!numbers.is_array() || numbers.empty()) {
        return;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        auto& number = emplace<NumberWidget>(services_, static_cast<std::int64_t>(i),
                                             numberText(realOf(numbers[i])));
        number.setPosition(placeOf(i, numbers.size()));
        numberInstances_.push_back(&number);
    }
    // New widgets know nothing of hints shown on the old ones, so the hints are put on again.
    if (keyHints_) {
        showKeyHints();
    }
}

void WheelWidget::showKeyHints() {
    keyHints_ = true;
    // Ends at the shorter of the wheel and the keyed places: a wheel of five shows 1 to 5, and an
    // eighth number would get no hint.
    for (std::size_t i = 0; i < numberInstances_.size() && i < KEYED_NUMBERS; ++i) {
        numberInstances_[i]->showKeyHint(std::to_string(i + 1));
    }
}

bool WheelWidget::input(const InputEvent& event) {
    LevelStore& level = services_.levelStore;
    if (event.kind == InputEvent::Kind::Back) {
        // Back is taken only when there is a selection to let go of and no swipe is under way;
        // otherwise it is reported as unhandled.
        if (level.state.selectedNumberDescriptors.empty() || level.state.isSwiping) {
            return false;
        }
        level.clearSelection();
        return true;
    }
    if (event.kind != InputEvent::Kind::KeyPress || levelPlay(services_) != LevelPlay::Playing ||
        tree()->paused()) {
        return false;
    }
    return handleKey(event.key);
}

bool WheelWidget::handleKey(const std::string& key) {
    LevelStore& level = services_.levelStore;
    // SDL names the number row's keys "1" and the keypad's "Keypad 1".
    const std::string digit =
        key.starts_with("Keypad ") ? key.substr(std::string_view("Keypad ").size()) : key;
    // "Keypad 3" has become "3" by now, which passes and means place 2. The length test keeps out
    // names such as "F1", and "0", "8" and "9" fall through to the tests below.
    if (digit.size() == 1 && digit[0] >= '1' &&
        static_cast<std::size_t>(digit[0] - '0') <= KEYED_NUMBERS) {
        showKeyHints();
        const auto place = static_cast<std::size_t>(digit[0] - '1');
        // A number already chosen, a place the wheel does not have or a swipe in progress adds
        // nothing, yet the key still counts as handled.
        if (place < numberInstances_.size() && !numberInstances_[place]->isSelected() &&
            !level.state.isSwiping) {
            level.addNumber(numberInstances_[place]->index(), numberInstances_[place]->position());
        }
        return true;
    }
    // Backspace and Enter act only on a selection that no swipe is still building.
    if (level.state.isSwiping || level.state.selectedNumberDescriptors.empty()) {
        return false;
    }
    if (key == "Backspace") {
        showKeyHints();
        level.removeNumber();
        return true;
    }
    if (key == "Return" || key == "Keypad Enter") {
        showKeyHints();
        level.checkNums();
        return true;
    }
    return false;
}

void WheelWidget::followPointer(const InputEvent& event) {
    const bool press = event.kind == InputEvent::Kind::PointerPress;
    if (!press && event.kind != InputEvent::Kind::PointerMove) {
        return;
    }
    if (!services_.levelStore.state.isSwiping || tree()->paused() ||
        levelPlay(services_) != LevelPlay::Playing) {
        // Forgetting the point keeps the next swipe from being joined by a straight line to where
        // an earlier one ended, which would choose the numbers in between.
        lastPointer_.reset();
        return;
    }
    const Vec2 to = toLocal(event.position);
    // A press, or the first move without a known point, starts and ends at the same place. Its
    // length is 0, and the minimum of one step below still tests that point.
    const Vec2 from = press || !lastPointer_ ? to : *lastPointer_;
    lastPointer_ = to;
    const Vec2 stretch = to - from;
    const float length = std::hypot(stretch.x, stretch.y);
    // A move of 100 units gives ceil(100 / 30) = 4 steps, tested at 25, 50, 75 and 100. The start
    // is left out, as the event before ended there.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / PATH_STEP)));
    // The path is the outer loop, so numbers are offered the points in the order the pointer
    // crossed them.
    for (int step = 1; step <= steps; ++step) {
        const Vec2 point = from + stretch * (static_cast<float>(step) / static_cast<float>(steps));
        for (NumberWidget* number : numberInstances_) {
            number->follow(point);
        }
    }
}

void WheelWidget::updateWheel() {
    // The children are gathered first so that children() is not being walked while nodes are
    // discarded. The trail is spared because trail_ must stay valid.
    std::vector<Node*> old;
    for (const auto& child : children()) {
        if (child.get() != trail_) {
            old.push_back(child.get());
        }
    }
    for (Node* child : old) {
        child->discard();
    }
    // Until this call numberInstances_ still points at the discarded widgets, so nothing may use
    // it in between.
    addNums();
}

// Every number is compared with the whole selection, so adding, taking back and clearing all need
// only this one path. Once the trail has stopped the marks still change, but its points do not.
void WheelWidget::handleSelectedNumbersChanged() {
    const auto& selection = services_.levelStore.state.selectedNumberDescriptors;
    for (NumberWidget* number : numberInstances_) {
        const bool chosen =
            std::any_of(selection.begin(), selection.end(),
                        [number](const auto& entry) { return entry.index == number->index(); });
        if (chosen) {
            number->select();
        } else {
            number->unselect();
        }
    }
    // The trail follows at once, so that it never lags the numbers by a frame.
    if (!trailStopped_) {
        trail_->setPoints(services_.levelStore.getSelectedNumberPositions());
    }
}

void WheelWidget::process(double /*dt*/) {
    if (trailStopped_) {
        return;
    }
    const LevelPlay play = levelPlay(services_);
    // Elsewhere skips the frame without stopping the trail, so it picks up again when play
    // returns.
    if (play == LevelPlay::Elsewhere) {
        return;
    }
    updateTrail();
    // Drawn once more as it is now, then left alone for the rest of the screen's life.
    trailStopped_ = play == LevelPlay::Over;
}

void WheelWidget::updateTrail() {
    trail_->setPoints(services_.levelStore.getSelectedNumberPositions());
    // Only a finger or the mouse held down draws on to the pointer; a selection made with the
    // keys ends at its last number.
    const bool swiping = services_.levelStore.state.isSwiping;
    // The tree is tested first, as the pointer's position can only be asked of a tree. An empty
    // value leaves the trail without a pointer end.
    trail_->setPointer(tree() && swiping ? std::optional(toLocal(tree()->pointerPosition()))
                                         : std::nullopt);
}

// Uses the same placeOf() as addNums(), so the circle stays centred when the widget's size
// changes.
void WheelWidget::layoutChildren() {
    for (std::size_t i = 0; i < numberInstances_.size(); ++i) {
        numberInstances_[i]->setPosition(placeOf(i, numberInstances_.size()));
    }
}

void WheelWidget::draw(Canvas& canvas) {
    const Vec2 centre = size() * 0.5f;
    canvas.fillCircle(centre, PLATE_RADIUS, PLATE_FILL);
    // The ring is 3 wide and drawn at 338.5, half its width inside the plate's radius.
    canvas.strokeCircle(centre, PLATE_RADIUS - 1.5f, 3, PLATE_EDGE);
    canvas.strokeCircle(centre, RADIUS, TRACK_WIDTH, TRACK);
}

} // namespace numbleap
