#include "app/FrameLoop.h"

#include "app/QuitWatchdog.h"
#include "base/Console.h"
#include "platform/Canvas.h"
#include "platform/Window.h"
#include "ui/SceneTree.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

namespace numbleap {

namespace {

constexpr Color CLEAR_COLOR{0, 0, 0, 255};

} // namespace

FrameLoop::FrameLoop(Window& window, SceneTree& tree, Settings settings)
    : window_(window), tree_(tree), settings_(std::move(settings)) {
    tree_.attachFonts(window_.canvas().fonts());
}

void FrameLoop::setScript(InputScript script) {
    script_ = std::move(script);
}

bool FrameLoop::shouldStop() const {
    if (quitting_ || window_.quitRequested() ||
        (quitWatchdog_ != nullptr && quitWatchdog_->quitRequested())) {
        return true;
    }
    if (settings_.maxFrames) {
        return framesRun_ >= *settings_.maxFrames;
    }
    return window_.headless() && script_ && script_->finished();
}

int FrameLoop::run() {
    using Clock = std::chrono::steady_clock;
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FIXED_STEP));
    // A window without vsync would otherwise draw as fast as it can, at full CPU.
    const bool paced = !settings_.fixedStep && !window_.hasVsync();
    auto last = Clock::now();
    auto nextFrame = last;
    while (!shouldStop()) {
        double dt = FIXED_STEP;
        if (!settings_.fixedStep) {
            const auto now = Clock::now();
            dt = std::min(std::chrono::duration<double>(now - last).count(), LONGEST_STEP);
            last = now;
        }
        runFrame(dt);
        if (paced) {
            nextFrame = std::max(nextFrame + frameTime, Clock::now() - frameTime);
            std::this_thread::sleep_until(nextFrame);
        }
    }
    return framesRun_;
}

void FrameLoop::runFrame(double dt) {
    std::vector<InputEvent> events = window_.pollEvents();
    InputScript::Frame scripted;
    if (script_) {
        scripted = script_->nextFrame();
        events.insert(events.end(), scripted.events.begin(), scripted.events.end());
    }
    scripted.shots.insert(scripted.shots.end(), queuedShots_.begin(), queuedShots_.end());
    queuedShots_.clear();
    for (const InputEvent& event : events) {
        if (event.kind != InputEvent::Kind::Back) {
            tree_.dispatch(event);
        } else if (backRequested.size() > 0) {
            backRequested.emit();
        } else {
            quit();
        }
    }
    tree_.process(dt);
    frameChecks.emit(dt);
    tree_.advanceAnimations(dt);
    tree_.flushDeletions();

    Canvas& canvas = window_.canvas();
    canvas.beginFrame(CLEAR_COLOR);
    tree_.draw(canvas);
    for (const std::string& shot : scripted.shots) {
        std::error_code ignored;
        std::filesystem::create_directories(settings_.screenshotDir, ignored);
        if (!window_.saveScreenshot(settings_.screenshotDir / (shot + ".png"))) {
            ++failedShots_;
        }
    }
    window_.present();
    ++framesRun_;
}

} // namespace numbleap
