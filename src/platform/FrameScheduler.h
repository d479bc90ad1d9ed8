#pragma once

#include <functional>
#include <optional>

namespace numbleap {

// Drives the game's frames the way the platform wants them. On the desktop run() loops until the
// frame function says stop, giving each frame the time since the last one. In the browser the
// page calls the frame function once per display refresh and run() does not return: the page
// must have control back between frames, or the tab freezes.
class FrameScheduler {
public:
    struct Pace {
        // Every frame is given this step instead of the time measured (headless runs).
        std::optional<double> fixedStep;
        // A measured step never counts as longer than this.
        double longestStep = 0.1;
        // Frames at most this often, sleeping between them (a display without vsync); 0: none.
        double shortestInterval = 0;
    };

    // frame(dt) runs one frame and returns whether another one should follow.
    static void run(std::function<bool(double)> frame, const Pace& pace);
    // Whether the game may end itself. A page cannot: it runs until the player leaves or closes
    // it, and a stopped loop would leave it frozen.
    static bool canEnd();
};

} // namespace numbleap
