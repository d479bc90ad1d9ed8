/*
 * Drives the game frame by frame: run() hands a step function to the scheduler, which supplies the
 * time step and goes on until that function returns false. Each frame takes input, updates the
 * tree, draws it, saves requested screenshots and presents. Quitting only sets a flag, which is
 * looked at between frames, so a frame that has begun is finished. runFrame() can also be called
 * directly, and then no stop condition is checked.
 */
#include "app/FrameLoop.h"

#include "base/Console.h"
#include "platform/Canvas.h"
#include "platform/FrameScheduler.h"
#include "platform/QuitWatchdog.h"
#include "platform/Window.h"
#include "ui/SceneTree.h"

#include <system_error>

namespace numbleap {

namespace {

constexpr Color CLEAR_COLOR{0, 0, 0, 255};

} // namespace

FrameLoop::FrameLoop(Window& window, SceneTree& tree, Settings settings)
    : window_(window), tree_(tree), settings_(std::move(settings)) {
    // Done here so that the tree has the window's fonts before its first frame. Window and tree
    // are held by reference and must outlive the loop.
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
    // A frame limit takes precedence over the script's end: with a limit of 100, a script that
    // finishes at frame 40 leaves 60 more frames to run.
    if (settings_.maxFrames) {
        return framesRun_ >= *settings_.maxFrames;
    }
    return window_.headless() && script_ && script_->finished();
}

int FrameLoop::run() {
    FrameScheduler::Pace pace;
    if (settings_.fixedStep) {
        pace.fixedStep = FIXED_STEP;
    }
    pace.longestStep = LONGEST_STEP;
    // A window without vsync would otherwise draw as fast as it can, at full CPU.
    if (!settings_.fixedStep && !window_.hasVsync()) {
        pace.shortestInterval = FIXED_STEP;
    }
    FrameScheduler::run(
        [this](double dt) {
            // Checked before the frame so that a limit of 0 draws nothing, and again after it so
            // that the last frame ends the run at once.
            if (shouldStop()) {
                return false;
            }
            runFrame(dt);
            return !shouldStop();
        },
        pace);
    return framesRun_;
}

void FrameLoop::runFrame(double dt) {
    std::vector<InputEvent> events = window_.pollEvents();
    InputScript::Frame scripted;
    if (script_) {
        scripted = script_->nextFrame();
        events.insert(events.end(), scripted.events.begin(), scripted.events.end());
    }
    // Queued shots join the script's and the queue is emptied at once, so each is taken in one
    // frame only.
    scripted.shots.insert(scripted.shots.end(), queuedShots_.begin(), queuedShots_.end());
    queuedShots_.clear();
    for (const InputEvent& event : events) {
        // The back request too goes to the screens first: a level lets go of a selection.
        if (tree_.dispatch(event) || event.kind != InputEvent::Kind::Back) {
            continue;
        }
        if (backRequested.size() > 0) {
            backRequested.emit();
        } else {
            quit();
        }
    }
    tree_.process(dt);
    frameChecks.emit(dt);
    tree_.advanceAnimations(dt);
    // Deletions wait until processing, checks and animations are over, and come before drawing, so
    // that removed nodes are not drawn.
    tree_.flushDeletions();

    Canvas& canvas = window_.canvas();
    canvas.beginFrame(CLEAR_COLOR);
    tree_.draw(canvas);
    overlayDrawn.emit();
    for (const std::string& shot : scripted.shots) {
        // An error here is dropped because a folder that could not be made shows up as a failed
        // save just below, where it is counted.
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
