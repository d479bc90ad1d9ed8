// Data, the game's fixed tables: skins, colours, text styles, worlds, items and modes.
#pragma once

#include "GameNames.h"
#include "core/JsonValues.h"

namespace numbleap {

// The game's static tables: encouragement skins, named colours, white text styles, the journey's
// worlds, the hint items on sale, the names of the modes and the profile pictures. Built once,
// never changed.
class Data {
public:
    Data();

    // The profile pictures on offer, in their order (assets/names.json). A picture belongs to one
    // profile at most, so this is also the most profiles the game holds.
    static constexpr auto pictures = AVATAR_NAMES;

    // Skin name -> {"name", "failureMessages", "isAvailable", "successMessages"}.
    const Json skins;
    // Colour name -> colour text; "primary" and "secondary" are lists of two colour texts.
    const Json colors;
    // Style name ("white40" ...) -> {"size", "resource"}.
    const Json fonts;
    // The twelve journey worlds in journey order: {"name", "thumbnailOverlayColor", "font",
    // "numLevels"}, where "font" is a colour text.
    const Json worlds;
    // Item name -> {"cost", "description", "title"}.
    const Json buyables;
    // Mode key -> mode name.
    const Json modes;
    // The arcade modes, in their order.
    const Json arcadeModes;
};

} // namespace numbleap
