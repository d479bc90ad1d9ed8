/*
 * Turns a level route's settings into a time allowance and runs it down by the frame time. start()
 * must run first: it works out the allowance, takes off the level's elapsed time and sets the
 * timer ticking. From then on process() lowers the time left, and the shown text decides whether
 * listeners hear of it.
 */
#include "screens/level/CountdownTimer.h"

#include "base/Console.h"
#include "services/Services.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr Color WARNING_RED{255, 0, 0, 255};

} // namespace

CountdownTimer::CountdownTimer(Services& services) : services_(services) {}

// "time allowed" wins over "speed" when both are given. Settings with neither give 0, so the run
// ends soon after it starts.
double CountdownTimer::getStartingTime(const Json& settings) const {
    if (!settings.is_object()) {
        console::printLine("CountdownTimer: the level route has no settings");
        return 0;
    }
    if (settings.contains("time allowed")) {
        return realOf(settings["time allowed"]);
    }
    if (!settings.contains("speed")) {
        console::printLine("CountdownTimer: the settings give neither \"time allowed\" nor "
                           "\"speed\"");
        return 0;
    }
    const std::string speed = valueText(settings["speed"]);
    const auto found = std::find_if(SPEED_MAP.begin(), SPEED_MAP.end(),
                                    [&speed](const auto& entry) { return entry.first == speed; });
    double factor = 1;
    if (found == SPEED_MAP.end()) {
        console::printLine("CountdownTimer: no speed named " + speed + "; playing it relaxed");
    } else {
        factor = found->second;
    }
    const Json equation = services_.levelStore.getCurrentEquation();
    // A difficulty of 40 at "brisk" gives 40 * 0.7 = 28 seconds.
    return static_cast<double>(services_.functions.getEquationDifficulty(equation)) * factor;
}

void CountdownTimer::start() {
    startingTime_ = getStartingTime(services_.history.currentRoute().get("settings"));
    timeLeft_ = std::max(0.0, startingTime_ - services_.levelStore.getElapsedTime());
    resume();
    // process() recolours only on crossing the threshold, so a start already at or below it must
    // turn red here.
    setFontColor(timeLeft_ <= WARNING_THRESHOLD ? WARNING_RED : WHITE);
}

std::string CountdownTimer::timeText(double seconds) const {
    const Json time = services_.functions.getTimeObj(seconds);
    return valueText(time["mins"]) + ":" + valueText(time["secs"]) + "." + valueText(time["decs"]);
}

void CountdownTimer::process(double dt) {
    if (!isTicking() || !services_.history.currentRoute().isMatch("/level")) {
        return;
    }
    LevelStore& level = services_.levelStore;
    if (level.getFailed()) {
        stop();
        return;
    }
    const double before = timeLeft_;
    timeLeft_ = std::max(0.0, timeLeft_ - dt);
    // Tested apart from the text, which may read the same on the frame that crosses the
    // threshold (5.01 and 5.0 both show 00:05.0).
    if (before > WARNING_THRESHOLD && timeLeft_ <= WARNING_THRESHOLD) {
        setFontColor(WARNING_RED);
    }
    const std::string shown = timeText(timeLeft_);
    // The clamp above makes the time left exactly 0 when it runs out. Unchanged text then means
    // that 00:00.0 has already been shown, so the run ends only after that.
    if (shown == text()) {
        if (timeLeft_ == 0) {
            level.suddenlyDie();
            stop();
        }
        return;
    }
    setText(shown);
    update_text.emit(startingTime_ - timeLeft_);
}

} // namespace numbleap
