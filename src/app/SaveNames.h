#pragma once

#include "core/JsonValues.h"

#include <optional>
#include <string_view>

namespace numbleap {

// The files the game keeps in its data directory, known by name, and what each must hold.
class SaveNames {
public:
    enum class Kind {
        Savegame,     // a dictionary
        Profiles,     // a list of dictionaries
        Statistics,   // a list of dictionaries, or one dictionary as older saves held it
        Achievements, // a dictionary
        LevelRecords, // a dictionary of dictionaries, one per level
    };

    // The kind of the save named fileName ("savegame.json", "forest_2.json"), or nothing when the
    // game keeps no file of that name. Per-profile files take a profile index the game can hold.
    static std::optional<Kind> kindOf(std::string_view fileName);
    // Whether data is what a save of this kind holds.
    static bool fits(Kind kind, const Json& data);
    // How a save of this kind is described in a message: "a dictionary".
    static std::string_view described(Kind kind);
    // Whether fileName is a plain name inside a folder: no separators, not "." or "..", not
    // empty.
    static bool staysInside(std::string_view fileName);
};

} // namespace numbleap
