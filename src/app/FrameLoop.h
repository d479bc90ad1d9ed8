#pragma once

#include "base/Signal.h"
#include "platform/InputScript.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace numbleap {

class QuitWatchdog;
class SceneTree;
class Window;

// Runs the game's frames. One frame: the window's events (and the script's, when there is one)
// go to the tree, then the tree's process(dt), the per-frame checks, the tree's tweens and
// timers, its deferred deletions, the drawing, the script's shots and the present.
// Headless runs advance time by a fixed 1/60 s a frame; a real window by the measured time, at
// the display's pace (or at 60 frames a second when the renderer has no vsync).
class FrameLoop {
public:
    static constexpr double FIXED_STEP = 1.0 / 60.0;
    // A real frame never counts as longer than this, so a stall (a dragged window, a debugger)
    // does not make everything jump.
    static constexpr double LONGEST_STEP = 0.1;

    struct Settings {
        bool fixedStep = false;
        // Stop after this many frames (0: none at all); nothing runs until quit() (or, headless,
        // the script's end).
        std::optional<int> maxFrames;
        std::filesystem::path screenshotDir = ".";
    };

    FrameLoop(Window& window, SceneTree& tree, Settings settings);

    // Plays the script's input in addition to the window's. A headless run with a script and
    // no frame limit stops after the script's last frame.
    void setScript(InputScript script);

    // Ends the run after the frame in which the system asks the game to quit.
    void stopOnQuitRequest(const QuitWatchdog& watchdog) { quitWatchdog_ = &watchdog; }

    // Per-frame work between the tree's process and its animations: the services' checks.
    Signal<double> frameChecks;
    // After the tree has drawn, before the frame's shots and its present: what draws straight to
    // the renderer over the game (the developer panel).
    Signal<> overlayDrawn;
    // The platform's back request; with nobody connected it quits.
    Signal<> backRequested;

    // A PNG of the next frame, NAME.png in the screenshot folder, as a script's shot line takes.
    void queueShot(std::string name) { queuedShots_.push_back(std::move(name)); }

    // Ends the run after the current frame.
    void quit() { quitting_ = true; }

    // Runs frames until quit, the frame limit or the end of a headless script. Returns the
    // number of frames run.
    int run();
    // One frame with the given time step.
    void runFrame(double dt);
    int framesRun() const { return framesRun_; }
    // Screenshots that could not be written so far.
    int failedShots() const { return failedShots_; }

private:
    bool shouldStop() const;

    Window& window_;
    SceneTree& tree_;
    Settings settings_;
    std::optional<InputScript> script_;
    const QuitWatchdog* quitWatchdog_ = nullptr;
    std::vector<std::string> queuedShots_;
    int framesRun_ = 0;
    int failedShots_ = 0;
    bool quitting_ = false;
};

} // namespace numbleap
