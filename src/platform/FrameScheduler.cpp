/*
 * Calls the frame function on the calling thread until it returns false, spacing the calls by
 * deadlines on a steady clock.
 */
#include "platform/FrameScheduler.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace numbleap {

void FrameScheduler::run(std::function<bool(double)> frame, const Pace& pace) {
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(pace.shortestInterval));
    auto last = Clock::now();
    auto nextFrame = last;
    bool more = true;
    while (more) {
        double dt = 0;
        if (pace.fixedStep) {
            dt = *pace.fixedStep;
        } else {
            const auto now = Clock::now();
            dt = std::min(std::chrono::duration<double>(now - last).count(), pace.longestStep);
            // Time beyond longestStep is dropped, not carried into the next step.
            last = now;
        }
        more = frame(dt);
        if (more && interval.count() > 0) {
            // Limits catching up after a stall: with a 10 ms interval, a 100 ms frame skips about
            // two sleeps, not ten.
            nextFrame = std::max(nextFrame + interval, Clock::now() - interval);
            std::this_thread::sleep_until(nextFrame);
        }
    }
}

bool FrameScheduler::canEnd() {
    return true;
}

} // namespace numbleap
