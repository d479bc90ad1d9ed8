/*
 * Checks the life of nodes in a tree and the order in which hooks, processing and input reach
 * them. Probe nodes write each event into a log, and the tests compare the whole log, so a
 * missing, extra or misplaced call fails. Processing walks from parents to children and from
 * earlier to later siblings; input goes the other way, from the top-most node down. Discarded
 * nodes stay in the tree until deletions are flushed, which step() does at its end.
 */
#include "ui/SceneTree.h"

#include "base/Console.h"
#include "base/Signal.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace numbleap {
namespace {

using Log = std::vector<std::string>;

// A node that writes what happens to it into a shared log.
class Probe : public Node {
public:
    // Keeps a reference to the log and writes to it until destroyed, so the log must be declared
    // before the tree.
    Probe(std::string name, Log& log, Rect area = {0, 0, 100, 100}, bool handles = false)
        : name_(std::move(name)), log_(log), handles_(handles) {
        setPosition(area.position());
        setSize(area.size());
    }
    ~Probe() override { log_.push_back("destroyed " + name_); }

    // Run after the node has logged its processing, so a test can change the tree in the middle of
    // a walk.
    std::function<void()> onProcess;
    std::function<void()> onInput;

protected:
    void enterTree() override { log_.push_back("enter " + name_); }
    void ready() override { log_.push_back("ready " + name_); }
    void exitTree() override { log_.push_back("exit " + name_); }
    void process(double) override {
        log_.push_back("process " + name_);
        if (onProcess) {
            onProcess();
        }
    }
    bool input(const InputEvent& event) override {
        // A press outside the node is neither logged nor handled. Events that are not from the
        // pointer have no place, so they are logged wherever the node lies.
        if (event.isPointer() && !containsScreenPoint(event.position)) {
            return false;
        }
        log_.push_back("input " + name_);
        if (onInput) {
            onInput();
        }
        // True stops the event here; false lets it go on to the nodes below.
        return handles_;
    }

private:
    std::string name_;
    Log& log_;
    // What input() returns for the events that reach this node.
    bool handles_;
};

InputEvent pressAt(float x, float y) {
    return InputEvent::pointer(InputEvent::Kind::PointerPress, {x, y});
}

TEST(SceneTree, HooksRunInTreeOrderAndReadyOnlyOnce) {
    Log log; // outlives the tree, whose nodes log their destruction
    SceneTree tree;
    auto screen = std::make_unique<Probe>("screen", log);
    Probe& child = screen->emplace<Probe>("child", log);
    Probe& added = tree.root().add(std::move(screen));
    // Nothing was logged while the screen stood outside the tree. Parents enter before their
    // children, but children are ready first, so a parent's ready() can rely on them.
    EXPECT_EQ(log, (Log{"enter screen", "enter child", "ready child", "ready screen"}));

    log.clear();
    std::unique_ptr<Node> taken = added.takeChild(child);
    ASSERT_NE(taken, nullptr);
    // The child enters again without a second ready(). The pointer owned it between the two
    // parents.
    tree.topLayer().addChild(std::move(taken));
    EXPECT_EQ(log, (Log{"exit child", "enter child"}));

    log.clear();
    tree.root().discardChildren();
    tree.flushDeletions();
    // The child is missing here because the top layer owns it by now.
    EXPECT_EQ(log, (Log{"exit screen", "destroyed screen"}));
}

TEST(SceneTree, DiscardedNodesLiveUntilTheEndOfTheFrame) {
    Log log; // outlives the tree, whose nodes log their destruction
    SceneTree tree;
    Probe& first = tree.root().emplace<Probe>("first", log);
    Probe& second = tree.root().emplace<Probe>("second", log);
    second.emplace<Probe>("inner", log);
    // Discarding itself and a later sibling while the tree walks: the walk goes on unharmed.
    first.onProcess = [&] {
        first.discard();
        second.discard();
        // Added during the walk: it enters and is ready at once, but is not processed in the pass
        // that is already running.
        tree.root().emplace<Probe>("late", log);
    };
    log.clear();
    tree.process(1.0 / 60);
    EXPECT_EQ(
        log, (Log{"process first", "enter late", "ready late", "process second", "process inner"}));

    log.clear();
    tree.dispatch(pressAt(10, 10));
    // Discarded nodes still get input until the flush. No probe here handles the press, so it
    // passes through all four, the newest sibling first and inner before its parent.
    EXPECT_EQ(log, (Log{"input late", "input inner", "input second", "input first"}));

    log.clear();
    tree.flushDeletions();
    // Exits run from the children up. Destruction logs the parent first, because its own
    // destructor body runs before the base class lets go of its children.
    EXPECT_EQ(log, (Log{"exit first", "destroyed first", "exit inner", "exit second",
                        "destroyed second", "destroyed inner"}));
    // Only the late node is left.
    ASSERT_EQ(tree.root().children().size(), 1u);
}

TEST(SceneTree, InputGoesFromTheTopMostNodeDownAndStopsWhereHandled) {
    Log log; // outlives the tree, whose nodes log their destruction
    SceneTree tree;
    Probe& screen = tree.root().emplace<Probe>("screen", log, Rect{0, 0, 1080, 1920});
    screen.emplace<Probe>("under", log, Rect{0, 0, 500, 500}, true);
    Probe& over = screen.emplace<Probe>("over", log, Rect{0, 0, 200, 200}, true);
    Probe& hidden = screen.emplace<Probe>("hidden", log, Rect{0, 0, 1080, 1920}, true);
    // Covers the whole screen and would handle every press, so any case would fail if hidden nodes
    // still took input.
    hidden.setVisible(false);
    // Lies in the top layer but does not handle the press, so the screen below hears it as well.
    tree.topLayer().emplace<Probe>("toast", log, Rect{900, 0, 100, 100}, false);

    struct Case {
        Vec2 point;
        Log expected;
    };
    const std::vector<Case> cases = {
        {{50, 50}, {"input over"}},
        {{300, 300}, {"input under"}},
        {{950, 50}, {"input toast", "input screen"}},
        {{700, 700}, {"input screen"}},
    };
    for (const Case& c : cases) {
        log.clear();
        tree.dispatch(pressAt(c.point.x, c.point.y));
        EXPECT_EQ(log, c.expected) << c.point.x << "," << c.point.y;
    }

    // A scaled-down parent shrinks its children's hit areas with it.
    screen.setScale(0.5f);
    log.clear();
    tree.dispatch(pressAt(150, 150));
    // At half size, over reaches only to 100 and under to 250, so a press at 150 now misses over.
    EXPECT_EQ(log, (Log{"input under"}));
    (void)over;
}

TEST(SceneTree, ClippingNodeKeepsPressesOutsideItFromItsChildren) {
    Log log; // outlives the tree, whose nodes log their destruction
    SceneTree tree;
    Probe& area = tree.root().emplace<Probe>("area", log, Rect{0, 0, 100, 100});
    area.setClipsChildren(true);
    // Reaches down to 400, far past the area's 100, so without clipping it would take the press at
    // 300.
    area.emplace<Probe>("content", log, Rect{0, 0, 100, 400}, true);
    log.clear();
    tree.dispatch(pressAt(50, 300));
    EXPECT_TRUE(log.empty());
    tree.dispatch(pressAt(50, 50));
    EXPECT_EQ(log, (Log{"input content"}));
}

TEST(SceneTree, InputHooksSeeEveryEventFirstAndEndWithTheirNode) {
    Log log; // outlives the tree, whose nodes log their destruction
    SceneTree tree;
    Probe& button = tree.root().emplace<Probe>("button", log, Rect{0, 0, 100, 100}, true);
    // Has no area, so presses miss it; only the hook and the back event reach it.
    Probe& swiper = tree.root().emplace<Probe>("swiper", log, Rect{0, 0, 0, 0});
    tree.inputHooks().connect(swiper, [&](const InputEvent&) { log.push_back("hook"); });
    log.clear();
    tree.dispatch(pressAt(10, 10));
    tree.dispatch(InputEvent::back());
    // The back event has no position, so it also reaches the swiper, which lets it pass on to the
    // button.
    EXPECT_EQ(log, (Log{"hook", "input button", "hook", "input swiper", "input button"}));
    // The back event did not change the last pointer position.
    EXPECT_EQ(tree.pointerPosition(), (Vec2{10, 10}));

    log.clear();
    swiper.discard();
    tree.flushDeletions();
    tree.dispatch(pressAt(10, 10));
    EXPECT_EQ(log, (Log{"exit swiper", "destroyed swiper", "input button"}));
    // The connection was made in the swiper's name, so it went with the node and nobody had to
    // disconnect it.
    EXPECT_EQ(tree.inputHooks().size(), 0u);
    (void)button;
}

TEST(SceneTree, LeavingTheTreeEndsSubscriptionsTweensAndTimers) {
    Log log; // outlives the tree, whose nodes log their destruction
    SceneTree tree;
    Signal<> somethingHappened;
    Probe& widget = tree.root().emplace<Probe>("widget", log);
    somethingHappened.connect(widget, [&] { log.push_back("heard"); });
    widget.startTimer(0.1, [&] { log.push_back("timer"); });
    somethingHappened.emit();
    std::unique_ptr<Node> taken = tree.root().takeChild(widget);
    somethingHappened.emit();
    tree.root().addChild(std::move(taken));
    // Twenty frames are a third of a second, well past the timer's 0.1 s, so a timer that had
    // survived the move would have fired.
    for (int frame = 0; frame < 20; ++frame) {
        tree.advanceAnimations(1.0 / 60);
    }
    somethingHappened.emit();
    // Coming back does not restore what ended on leaving: the last emit is not heard, and ready()
    // does not run again.
    EXPECT_EQ(log, (Log{"enter widget", "ready widget", "heard", "exit widget", "enter widget"}));
}

TEST(SceneTree, PauseStopsEverythingButWhatRunsWhilePaused) {
    Log log; // outlives the tree, whose nodes log their destruction
    SceneTree tree;
    Probe& level = tree.root().emplace<Probe>("level", log);
    Probe& menu = tree.root().emplace<Probe>("menu", log);
    menu.setRunsWhilePaused(true);
    menu.emplace<Probe>("menuItem", log);
    float levelScale = 1;
    float menuScale = 1;
    level.tweenValue(1.0f, 0.0f, 1.0, Easing::Linear, [&](float v) { levelScale = v; });
    menu.tweenValue(1.0f, 0.0f, 1.0, Easing::Linear, [&](float v) { menuScale = v; });
    tree.setPaused(true);
    log.clear();
    tree.step(0.5);
    // The menu item was given no setting of its own; it runs because its parent does.
    EXPECT_EQ(log, (Log{"process menu", "process menuItem"}));
    EXPECT_FLOAT_EQ(levelScale, 1.0f);
    // Half of the one-second tween has passed for the menu, none for the level.
    EXPECT_FLOAT_EQ(menuScale, 0.5f);

    tree.setPaused(false);
    log.clear();
    tree.step(0.5);
    EXPECT_EQ(log, (Log{"process level", "process menu", "process menuItem"}));
    // The level's tween goes on from where it stopped and does not make up for the paused time.
    EXPECT_FLOAT_EQ(levelScale, 0.5f);
    // Input is not paused: the pause screen needs it.
    log.clear();
    tree.dispatch(pressAt(10, 10));
    EXPECT_EQ(log, (Log{"input menuItem", "input menu", "input level"}));
}

// Overlapping siblings: the last is on top, so it gets the press first. Moving one changes that
// order and nothing else: it stays in the tree without leaving and entering again.
TEST(SceneTree, MovingAChildAmongItsSiblingsChangesWhichIsOnTop) {
    struct Case {
        std::string moved;
        std::size_t index;
        std::string pressedFirst;
    };
    // The index is the child's place after the move, and one past the end means last. Moving c to
    // 1 gives a, c, b, so b is on top; moving a to 0 changes nothing, so c stays on top.
    const std::vector<Case> cases{
        {"c", 0, "b"}, {"c", 1, "b"}, {"a", 2, "a"}, {"b", 99, "b"}, {"a", 0, "c"},
    };
    for (const Case& c : cases) {
        Log log;
        SceneTree tree;
        std::map<std::string, Probe*> probes;
        for (const char* name : {"a", "b", "c"}) {
            probes[name] = &tree.root().emplace<Probe>(name, log);
        }
        log.clear();
        tree.root().moveChild(*probes.at(c.moved), c.index);
        // An empty log shows that the move ran no enter or exit hooks.
        EXPECT_TRUE(log.empty()) << c.moved;
        EXPECT_TRUE(probes.at(c.moved)->isInTree());
        tree.dispatch(pressAt(50, 50));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "input " + c.pressedFirst) << c.moved << " to " << c.index;
        EXPECT_EQ(tree.root().children().size(), 3u);
    }
}

TEST(SceneTree, ReparentKeepsTheNodeWhereItShows) {
    Log log;
    SceneTree tree;
    Probe& screen = tree.root().emplace<Probe>("screen", log, Rect{0, 200, 1080, 1000});
    Probe& row = screen.emplace<Probe>("row", log, Rect{40, 300, 1000, 120});
    row.setScale(0.5f);
    Probe& cell = row.emplace<Probe>("cell", log, Rect{100, 10, 120, 120});
    // Halved by the row, the cell shows at 40 + 100 / 2 = 90 across and 200 + 300 + 10 / 2 = 505
    // down, 60 wide and high. The top layer does not halve it, so reparent() has to make up for
    // that.
    const Rect before = cell.globalRect();
    log.clear();
    cell.reparent(tree.topLayer());
    EXPECT_EQ(cell.parent(), &tree.topLayer());
    EXPECT_EQ(cell.globalRect(), before);
    EXPECT_EQ(log, (Log{"exit cell", "enter cell"}));
    // Not under one of its own children.
    console::Capture capture;
    // The row is inside the screen, so this would make a loop. The call leaves the tree as it was
    // and writes one line to the console.
    screen.reparent(row);
    EXPECT_EQ(screen.parent(), &tree.root());
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(SceneTree, ResizeEventsResizeTheScreen) {
    SceneTree tree;
    Vec2 heard;
    Connection connection = tree.resized().connect([&](Vec2 size) { heard = size; });
    tree.dispatch(InputEvent::resize({1080, 2400}));
    EXPECT_EQ(heard, (Vec2{1080, 2400}));
    // The root and the top layer both follow the new size, with no layout() or step() in between.
    EXPECT_EQ(tree.root().size(), (Vec2{1080, 2400}));
    EXPECT_EQ(tree.topLayer().size(), (Vec2{1080, 2400}));
}

} // namespace
} // namespace numbleap
