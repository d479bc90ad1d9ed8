#pragma once

#include "Geometry.h"

#include <functional>
#include <vector>

namespace numbleap::artgen {

// The shaded faces of a mountain range: from every peak a crease runs down and to the right;
// the face between a peak's crease and the crease of the valley after it lies in shadow. A
// position is tested by where it lies across the creases, which are all parallel.
class Facets {
public:
    explicit Facets(const std::function<float(float)>& heightAt);

    // How deep in shadow a position is: 1 just under a peak, fading out further down, where
    // the valley's haze evens the light.
    float shadowAt(Vec2 p) const;

private:
    static float across(Vec2 p) { return p.x - CREASE_SLANT * p.y; }
    static constexpr float CREASE_SLANT = 0.45f;
    static constexpr float FADE_DEPTH = 300;

    struct Shadow {
        float from;
        float to;
        float peakY;
    };
    std::vector<Shadow> shadows_;
};

} // namespace numbleap::artgen
