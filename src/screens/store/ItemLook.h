#pragma once

#include "platform/Color.h"

#include <string_view>

namespace numbleap {

// How a hint item looks wherever it is shown (the hint menu, the hint explanation, the store):
// an icon of the icon font, a colour of its own, and what it does in two or three words.
struct ItemLook {
    std::string_view icon;
    Color color;
    std::string_view effect;

    // For "map", "compass" or "gps"; any other name gets a grey question mark.
    static const ItemLook& of(std::string_view item);
};

} // namespace numbleap
