#pragma once

namespace numbleap {

// The curves the game's animations use; "in" starts slow, "out" ends slow.
enum class Easing {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
};

// The eased fraction for progress in [0, 1]: 0 at the start, 1 at the end.
float ease(Easing easing, float progress);

} // namespace numbleap
