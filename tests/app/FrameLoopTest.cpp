/*
 * Drives a FrameLoop with short input scripts and checks the order of work within a frame, the
 * number of frames run, and the pictures saved. The fixture opens a window and puts a
 * RecordingNode into the scene tree; its callbacks append to a log shared with the tests, so the
 * order of the log is the order of the calls. Each test builds its own loop over that window and
 * tree, gives it a script and then calls run, which returns the number of frames.
 */
#include "app/FrameLoop.h"

#include "platform/Window.h"
#include "support/TempDir.h"
#include "ui/SceneTree.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// Writes down what the loop asks of it, in order.
class RecordingNode : public Node {
public:
    // The node keeps only a reference to the log. It is as large as the window, so a press at 10
    // 10 falls on it.
    explicit RecordingNode(std::vector<std::string>& log) : log_(log) { setSize({1080, 1920}); }
    std::vector<double> steps;

protected:
    void process(double dt) override {
        steps.push_back(dt);
        log_.push_back("process");
    }
    bool input(const InputEvent& event) override {
        log_.push_back(event.kind == InputEvent::Kind::PointerPress ? "press" : "input");
        // The back request is offered to the screens too; this one leaves it to the loop.
        return event.kind != InputEvent::Kind::Back;
    }
    void draw(Canvas&) override { log_.push_back("draw"); }

private:
    std::vector<std::string>& log_;
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = Window::open({true, 1080, 1920, NUMBLEAP_TEST_ASSET_DIR, "test"});
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null window.
        ASSERT_NE(window, nullptr);
        node = &tree.root().emplace<RecordingNode>(log);
    }

    // Members are destroyed from last to first: the log goes before the tree, so RecordingNode
    // must not write to it when destroyed, and the tree goes before the window.
    std::unique_ptr<Window> window;
    SceneTree tree;
    std::vector<std::string> log;
    RecordingNode* node = nullptr;
};

TEST_F(FrameLoopTest, AFrameDispatchesThenProcessesThenChecksThenDraws) {
    FrameLoop loop(*window, tree, {true, std::nullopt, "."});
    loop.frameChecks.connect(tree.root(), [this](double) { log.push_back("checks"); });
    loop.setScript(*InputScript::parse("press 10 10\nwait 1"));
    // The press takes one frame and wait 1 another, hence two frames, and only the first logs a
    // press.
    EXPECT_EQ(loop.run(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "process", "checks", "draw", "process",
                                             "checks", "draw"}));
    EXPECT_EQ(node->steps, (std::vector<double>{FrameLoop::FIXED_STEP, FrameLoop::FIXED_STEP}));
}

TEST_F(FrameLoopTest, StopsAtTheFrameLimitEvenWithScriptLeft) {
    // The script asks for 10 frames. A limit of 0 runs none at all; having no limit is written as
    // std::nullopt.
    for (const int limit : {3, 0}) {
        FrameLoop loop(*window, tree, {true, limit, "."});
        loop.setScript(*InputScript::parse("wait 10"));
        EXPECT_EQ(loop.run(), limit);
    }
}

TEST_F(FrameLoopTest, BackQuitsUnlessSomeoneTakesIt) {
    {
        FrameLoop loop(*window, tree, {true, std::nullopt, "."});
        loop.setScript(*InputScript::parse("key Escape\nwait 5"));
        // RecordingNode declines the back request and nothing is connected to backRequested, so
        // the loop ends after that frame and the five waiting frames are not run.
        EXPECT_EQ(loop.run(), 1);
    }
    // A level with a selection lets go of it instead of leaving: a screen may take it first.
    class BackTaker : public Node {
    protected:
        bool input(const InputEvent& event) override {
            return event.kind == InputEvent::Kind::Back;
        }
    };
    int backs = 0;
    // The untaken round must come first, because BackTaker stays in the tree. Round one raises
    // backs to 1 through the signal; in round two the node takes the event, so backs stays 1. Both
    // run 1 + 5 = 6 frames.
    for (const bool taken : {false, true}) {
        if (taken) {
            tree.root().emplace<BackTaker>();
        }
        FrameLoop loop(*window, tree, {true, std::nullopt, "."});
        loop.backRequested.connect(tree.root(), [&backs] { ++backs; });
        loop.setScript(*InputScript::parse("key Escape\nwait 5"));
        EXPECT_EQ(loop.run(), 6);
        EXPECT_EQ(backs, 1) << taken;
    }
}

TEST_F(FrameLoopTest, ShotsArePngsOfTheWholeScreen) {
    test::TempDir folder;
    FrameLoop loop(*window, tree, {true, std::nullopt, folder / "shots"});
    loop.setScript(*InputScript::parse("wait 1\nshot first\nwait 1\nshot second"));
    loop.run();
    EXPECT_EQ(loop.failedShots(), 0);
    for (const char* name : {"first.png", "second.png"}) {
        SDL_Surface* image = IMG_Load((folder.path() / "shots" / name).string().c_str());
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->w, 1080);
        EXPECT_EQ(image->h, 1920);
        SDL_FreeSurface(image);
    }
}

} // namespace
} // namespace numbleap
