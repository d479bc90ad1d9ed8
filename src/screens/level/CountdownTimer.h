#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"
#include "screens/level/TimeLabel.h"

#include <array>
#include <string_view>
#include <utility>

namespace numbleap {

class Services;

// A time allowance counting down to zero by the frame time, shown as mm:ss.d with the tenths cut,
// not rounded. It turns red in its last WARNING_THRESHOLD seconds; it first shows 00:00.0 with a
// little time left, and ends the arcade run on the frame that finds the time gone. Countdown runs
// take their allowance from the route's "time allowed", gauntlet runs from the current equation's
// difficulty at the route's "speed". Every start colours it white or red, whatever colour was set
// before.
class CountdownTimer : public TimeLabel {
public:
    static constexpr double WARNING_THRESHOLD = 5;
    // Seconds of allowance per point of equation difficulty, by gauntlet speed.
    static constexpr std::array<std::pair<std::string_view, double>, 5> SPEED_MAP{{
        {"sluggish", 1.2},
        {"relaxed", 1},
        {"normal", 0.85},
        {"brisk", 0.7},
        {"lightning", 0.5},
    }};

    explicit CountdownTimer(Services& services);

    // Counts down from the current route's settings, less the time the level has used already.
    void start();
    // The same as start: a gauntlet's new equation gets its own time.
    void reset() { start(); }

    double getTimeLeft() const { return timeLeft_; }
    double getStartingTime() const { return startingTime_; }
    // The allowance that the settings of a level route give.
    double getStartingTime(const Json& settings) const;

    // The time used, whenever the shown text changes.
    Signal<double> update_text;

protected:
    void process(double dt) override;

private:
    std::string timeText(double seconds) const;

    Services& services_;
    double startingTime_ = 0;
    double timeLeft_ = 0;
};

} // namespace numbleap
