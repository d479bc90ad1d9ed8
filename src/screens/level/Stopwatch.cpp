/*
 * Counts the time while ticking, but rewrites the text and emits the signal only on a frame in
 * which the second within the minute changes.
 */
#include "screens/level/Stopwatch.h"

#include "core/FormatFunctions.h"

#include <cmath>
#include <cstdint>

namespace numbleap {

namespace {

std::int64_t secondOfMinute(double seconds) {
    return static_cast<std::int64_t>(std::floor(seconds)) % 60;
}

} // namespace

Stopwatch::Stopwatch(const FormatFunctions& functions) : functions_(functions) {
    showTime();
}

void Stopwatch::setElapsedTime(double seconds) {
    elapsedTime_ = seconds;
    showTime();
}

void Stopwatch::showTime() {
    const Json time = functions_.getTimeObj(elapsedTime_);
    setText(valueText(time["mins"]) + ":" + valueText(time["secs"]));
}

void Stopwatch::process(double dt) {
    if (!isTicking()) {
        return;
    }
    const double before = elapsedTime_;
    elapsedTime_ += dt;
    // A frame from 4.99 to 5.013 goes from second 4 to 5 and is reported; one from 5.013 to 5.03
    // is not.
    if (secondOfMinute(before) == secondOfMinute(elapsedTime_)) {
        return;
    }
    showTime();
    text_changed.emit(elapsedTime_);
}

} // namespace numbleap
