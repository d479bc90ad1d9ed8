/*
 * Finds the peaks and valleys of a skyline and tells how shaded a point is. The constructor
 * samples the skyline, reduces it to alternating peaks and valleys and stores one band per peak,
 * which shadowAt then searches. As y grows downward, a peak is where the function is smallest.
 */
#include "Facets.h"

#include "Color.h"
#include "Scenery.h"

#include <limits>

namespace numbleap::artgen {

Facets::Facets(const std::function<float(float)>& heightAt) {
    constexpr float STEP = 3;
    constexpr float WINDOW = 90;
    struct Extreme {
        float x;
        float y;
        bool isPeak;
    };
    std::vector<Extreme> extremes;
    // With the window added, heightAt is asked for positions up to 180 beyond the scene's sides.
    for (float x = -WINDOW; x < static_cast<float>(SCENE_WIDTH) + WINDOW; x += STEP) {
        const float y = heightAt(x);
        bool highest = true;
        bool lowest = true;
        for (float d = -WINDOW; d <= WINDOW; d += STEP) {
            if (d == 0) {
                continue;
            }
            const float other = heightAt(x + d);
            highest = highest && other >= y;
            lowest = lowest && other <= y;
        }
        // Both are false on a slope and both true on level ground; neither is an extreme.
        if (highest == lowest) {
            continue;
        }
        if (!extremes.empty() && extremes.back().isPeak == highest) {
            // Two peaks in a row: keep the higher; two valleys: keep the deeper.
            Extreme& last = extremes.back();
            if (highest ? y < last.y : y > last.y) {
                last = {x, y, highest};
            }
            continue;
        }
        extremes.push_back({x, y, highest});
    }
    for (std::size_t i = 0; i < extremes.size(); ++i) {
        if (!extremes[i].isPeak) {
            continue;
        }
        const float from = across({extremes[i].x, extremes[i].y});
        const float peakY = extremes[i].y;
        // A last peak without a valley after it shades everything to its right.
        const float to = i + 1 < extremes.size() ? across({extremes[i + 1].x, extremes[i + 1].y})
                                                 : std::numeric_limits<float>::max();
        shadows_.push_back({from, to, peakY});
    }
}

float Facets::shadowAt(Vec2 p) const {
    const float u = across(p);
    for (const Shadow& shadow : shadows_) {
        if (u >= shadow.from && u < shadow.to) {
            // Full shadow down to 120 below the peak, half at 210, none from 300.
            return 1 - smoothstep(FADE_DEPTH * 0.4f, FADE_DEPTH, p.y - shadow.peakY);
        }
    }
    return 0;
}

} // namespace numbleap::artgen
