/*
 * Turns an animation's progress into a curve value through tweeny's easing functions, run from 0
 * to 1 so that the result can scale any distance.
 */
#include "ui/Easing.h"

#include <algorithm>
#include <tweeny/easing.h>

namespace numbleap {

float ease(Easing easing, float progress) {
    // Progress beyond either end is held there: 1.2 counts as 1 and -0.1 as 0.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    using curves = tweeny::easing;
    switch (easing) {
    case Easing::Linear:
        return curves::linear.run(t, 0.0f, 1.0f);
    case Easing::QuadIn:
        return curves::quadraticIn.run(t, 0.0f, 1.0f);
    case Easing::QuadOut:
        return curves::quadraticOut.run(t, 0.0f, 1.0f);
    case Easing::QuadInOut:
        return curves::quadraticInOut.run(t, 0.0f, 1.0f);
    case Easing::CubicIn:
        return curves::cubicIn.run(t, 0.0f, 1.0f);
    case Easing::CubicOut:
        return curves::cubicOut.run(t, 0.0f, 1.0f);
    case Easing::CubicInOut:
        return curves::cubicInOut.run(t, 0.0f, 1.0f);
    case Easing::SineIn:
        return curves::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Easing::SineOut:
        return curves::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Easing::SineInOut:
        return curves::sinusoidalInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value that matches no enumerator, which then moves linearly. Without a
    // default case, compilers can warn when a new curve is not handled.
    return t;
}

} // namespace numbleap
