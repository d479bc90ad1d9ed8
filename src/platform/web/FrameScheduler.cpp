#include "platform/FrameScheduler.h"

#include <algorithm>
#include <emscripten.h>
#include <utility>

namespace numbleap {

namespace {

struct Scheduled {
    std::function<bool(double)> frame;
    FrameScheduler::Pace pace;
    double lastMs = 0;
};

void runOneFrame(void* data) {
    auto& scheduled = *static_cast<Scheduled*>(data);
    double dt = 0;
    if (scheduled.pace.fixedStep) {
        dt = *scheduled.pace.fixedStep;
    } else {
        const double now = emscripten_get_now();
        dt = std::min((now - scheduled.lastMs) / 1000.0, scheduled.pace.longestStep);
        scheduled.lastMs = now;
    }
    if (!scheduled.frame(dt)) {
        emscripten_cancel_main_loop();
    }
}

} // namespace

void FrameScheduler::run(std::function<bool(double)> frame, const Pace& pace) {
    // Lives as long as the page: the loop below never hands control back to the caller.
    static Scheduled scheduled;
    scheduled = {std::move(frame), pace, emscripten_get_now()};
    // Tells the page that the game got as far as its frames, so that it shows the canvas.
    EM_ASM(Module.gameRuns = true;);
    // The browser paces the frames to the display; the caller's stack stays as it is.
    emscripten_set_main_loop_arg(runOneFrame, &scheduled, 0, 1);
}

bool FrameScheduler::canEnd() {
    return false;
}

} // namespace numbleap
