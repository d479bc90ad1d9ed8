/*
 * Hands over the seconds counted and restarts the count in one step.
 */
#include "screens/level/QuestionTimer.h"

#include <utility>

namespace numbleap {

double QuestionTimer::handleEquationSolved() {
    return std::exchange(time_, 0.0);
}

} // namespace numbleap
