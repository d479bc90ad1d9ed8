#pragma once

#include "platform/Geometry.h"

#include <cstdint>

namespace numbleap {

// Where a card of the level carousel rests: its top-left corner in the carousel and its scale (a
// card at scale 1 is a square as wide as the carousel).
struct CardPlace {
    Vec2 position;
    float scale = 0;

    friend bool operator==(const CardPlace&, const CardPlace&) = default;
};

// The five places of the level carousel for its size: the focused card fills the width in the
// middle, the cards just before and after it wait as quarter-size previews centred at the top and
// bottom edges, and the others shrink to nothing at the top or bottom centre.
struct CarouselPlaces {
    CardPlace offTop;
    CardPlace preview1;
    CardPlace focus;
    CardPlace preview2;
    CardPlace offBottom;

    static CarouselPlaces forSize(Vec2 size);
    // The place of the card of index while the card of index focused is in focus.
    const CardPlace& of(std::int64_t index, std::int64_t focused) const;

    friend bool operator==(const CarouselPlaces&, const CarouselPlaces&) = default;
};

} // namespace numbleap
