#include "platform/QuitWatchdog.h"

#include "app/FrameLoop.h"
#include "platform/Window.h"
#include "ui/SceneTree.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace numbleap {
namespace {

// A screen whose frames take as long as asked; on the chosen frame the system asks the game to
// quit from inside the frame.
class SlowScreen : public Node {
public:
    SlowScreen(int signalOnFrame, int signal, std::chrono::milliseconds frameTime)
        : signalOnFrame_(signalOnFrame), signal_(signal), frameTime_(frameTime) {}

protected:
    void process(double /*dt*/) override {
        if (++frame_ == signalOnFrame_) {
            std::raise(signal_);
        }
        std::this_thread::sleep_for(frameTime_);
    }

private:
    int signalOnFrame_;
    int signal_;
    std::chrono::milliseconds frameTime_;
    int frame_ = 0;
};

// Runs headless frames of a slow screen until the loop stops; gives the frames run.
int runSlowScreen(const QuitWatchdog& watchdog, int signalOnFrame, int signal,
                  std::chrono::milliseconds frameTime) {
    const auto window = Window::open({true, 108, 192, NUMBLEAP_TEST_ASSET_DIR, "test"});
    if (!window) {
        return -1;
    }
    SceneTree tree;
    tree.root().emplace<SlowScreen>(signalOnFrame, signal, frameTime);
    FrameLoop loop(*window, tree, {true, std::nullopt, "."});
    loop.stopOnQuitRequest(watchdog);
    loop.setScript(*InputScript::parse("wait 1000"));
    return loop.run();
}

TEST(QuitWatchdogTest, AQuitSignalEndsTheLoopAfterTheFrameItCameIn) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // Grace enough for any machine: the loop must end by itself here.
        const QuitWatchdog watchdog(std::chrono::minutes(5));
        EXPECT_FALSE(watchdog.quitRequested());
        EXPECT_EQ(runSlowScreen(watchdog, 3, signal, std::chrono::milliseconds(0)), 3) << signal;
        EXPECT_TRUE(watchdog.quitRequested());
    }
    // Once the watchdog is gone, the signals are the system's again.
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

TEST(QuitWatchdogTest, AFrameThatHangsIsCutShortOnceTheGraceIsOver) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const QuitWatchdog watchdog(std::chrono::milliseconds(100));
            // Without the watchdog this frame would end, and the test fail, after ten minutes.
            runSlowScreen(watchdog, 1, SIGTERM, std::chrono::minutes(10));
            std::exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "did not end within 100 ms");
}

} // namespace
} // namespace numbleap
