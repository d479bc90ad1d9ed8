#pragma once

#include "platform/Color.h"

#include <string_view>

namespace numbleap {

// How an arcade mode looks on its level carousel: its name as players read it, an icon of the
// icon font, and the colours of its cards.
struct ModeLook {
    std::string_view title;
    std::string_view icon;
    // The card's face, its darker shade for its base and chips, the play button's colour, and
    // the deep tint of the cover over a locked card.
    Color face;
    Color shade;
    Color play;
    Color lock;

    // For "countdown", "gauntlet" or "suddenDeath"; any other name gets a calm grey look.
    static const ModeLook& of(std::string_view mode);
};

} // namespace numbleap
