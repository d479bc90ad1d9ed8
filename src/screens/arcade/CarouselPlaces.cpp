/*
 * Computes the resting places of the carousel's cards and picks one by a card's distance from the
 * focused index.
 */
#include "screens/arcade/CarouselPlaces.h"

namespace numbleap {

CarouselPlaces CarouselPlaces::forSize(Vec2 size) {
    const float w = size.x;
    const float h = size.y;
    // For 800 by 1600 the focused card sits at (0, 400); previews are 200 wide at x = 300, the
    // lower one at y = 1400.
    return {
        .offTop = {{w / 2, 0}, 0},
        .preview1 = {{w / 8 * 3, 0}, 0.25f},
        .focus = {{0, (h - w) / 2}, 1},
        .preview2 = {{w / 8 * 3, h - w / 4}, 0.25f},
        .offBottom = {{w / 2, h}, 0},
    };
}

const CardPlace& CarouselPlaces::of(std::int64_t index, std::int64_t focused) const {
    if (index < focused - 1) {
        return offTop;
    }
    if (index == focused - 1) {
        return preview1;
    }
    if (index == focused) {
        return focus;
    }
    if (index == focused + 1) {
        return preview2;
    }
    return offBottom;
}

} // namespace numbleap
