#pragma once

#include "base/Signal.h"
#include "screens/level/TimeLabel.h"

namespace numbleap {

class FormatFunctions;

// The time played, counting up from a starting value by the frame time and shown as mm:ss. It
// shows and reports the time once a second, at each whole second, with the time just past it
// (5.013, not 5); the level screen stores what it reports as the level's elapsed time. It shows
// 00:00 from the start.
class Stopwatch : public TimeLabel {
public:
    explicit Stopwatch(const FormatFunctions& functions);

    void start() { resume(); }

    double getElapsedTime() const { return elapsedTime_; }
    // Sets the time and shows it at once, without a report.
    void setElapsedTime(double seconds);
    void reset() { setElapsedTime(0); }

    // The elapsed time, whenever the shown second changes.
    Signal<double> text_changed;

protected:
    void process(double dt) override;

private:
    void showTime();

    const FormatFunctions& functions_;
    double elapsedTime_ = 0;
};

} // namespace numbleap
