// Data, the game's fixed tables: skins, colours, text styles, worlds, items and modes.
#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <map>

namespace numbleap {

// The game's static tables: encouragement skins, named colours, white text styles, the journey's
// worlds, the hint items on sale, the names of the modes and the arcade levels. Built once, never
// changed.
class Data {
public:
    Data();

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
    // Arcade level (the whole numbers 1 to 20) -> {"difficulty", "time allowed", "speed"}.
    const std::map<std::int64_t, Json> modeDifficultyMap;
    // Arcade mode -> the keys of a level's row that its route's "settings" carry, in order, each
    // with its list of options: countdown "difficulty" and "time allowed", gauntlet "difficulty"
    // and "speed", sudden death "difficulty".
    const Json modeSettings;
};

} // namespace numbleap
