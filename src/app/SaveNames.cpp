/*
 * Recognises the game's save files by name and tells which JSON shape each kind must have. kindOf
 * strips the extension and compares the rest with the fixed names, then with the names that may
 * carry a profile suffix. fits and described belong together: one tests the shape of a kind, the
 * other words it for messages, so a change to one needs the other. World, mode and picture tables
 * supply the names and the limit on profiles.
 */
#include "app/SaveNames.h"

#include "app/DecimalArgument.h"
#include "progression/Data.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace numbleap {

namespace {

constexpr std::string_view EXTENSION = ".json";

// An empty dictionary passes, since there is no item to fail the test.
bool isDictionaryOfDictionaries(const Json& data) {
    return data.is_object() &&
           std::all_of(data.begin(), data.end(), [](const Json& item) { return item.is_object(); });
}

bool isListOfDictionaries(const Json& data) {
    return data.is_array() &&
           std::all_of(data.begin(), data.end(), [](const Json& item) { return item.is_object(); });
}

// Whether suffix is "" (profile 0) or "_" and the index of a later profile the game can hold,
// written as the game writes it: "_1", never "_01" or "_0".
bool isProfileSuffix(std::string_view suffix) {
    if (suffix.empty()) {
        return true;
    }
    // A lone "_" is too short, and a 0 right after the underscore rules out both "_0" and "_01".
    if (suffix.size() < 2 || suffix.front() != '_' || suffix[1] == '0') {
        return false;
    }
    const std::optional<std::int64_t> index = decimalArgument<std::int64_t>(suffix.substr(1));
    // The number of pictures bounds the profiles: with 8 pictures, "_7" would be the last suffix
    // accepted.
    return index && *index >= 1 && *index < static_cast<std::int64_t>(Data::pictures.size());
}

bool isLevelFileStem(std::string_view stem) {
    // The first substr stops at the end of a short stem, which then simply differs from the name.
    // The second runs only after a match, so its start is never past the end.
    const auto named = [&stem](std::string_view name) {
        return stem.substr(0, name.size()) == name && isProfileSuffix(stem.substr(name.size()));
    };
    if (std::any_of(WORLD_NAMES.begin(), WORLD_NAMES.end(), named)) {
        return true;
    }
    // Built once, and only when a stem matches no world name.
    static const Data data;
    return std::any_of(data.arcadeModes.begin(), data.arcadeModes.end(),
                       [&named](const Json& mode) { return named(mode.get<std::string>()); });
}

} // namespace

std::optional<SaveNames::Kind> SaveNames::kindOf(std::string_view fileName) {
    // The name must be longer than the extension, so a bare ".json" is no save.
    if (fileName.size() <= EXTENSION.size() ||
        fileName.substr(fileName.size() - EXTENSION.size()) != EXTENSION) {
        return std::nullopt;
    }
    const std::string_view stem = fileName.substr(0, fileName.size() - EXTENSION.size());
    if (stem == "savegame") {
        return Kind::Savegame;
    }
    if (stem == "profiles") {
        return Kind::Profiles;
    }
    if (stem == "stats") {
        return Kind::Statistics;
    }
    constexpr std::string_view ACHIEVEMENTS = "achievements";
    // "achievements_1.json" leaves the suffix "_1", for profile 1; "achievements.json" leaves none
    // and belongs to profile 0. Text such as "achievements_old" fails the suffix test and goes on
    // to the level file names.
    if (stem.substr(0, ACHIEVEMENTS.size()) == ACHIEVEMENTS &&
        isProfileSuffix(stem.substr(ACHIEVEMENTS.size()))) {
        return Kind::Achievements;
    }
    if (isLevelFileStem(stem)) {
        return Kind::LevelRecords;
    }
    return std::nullopt;
}

bool SaveNames::fits(Kind kind, const Json& data) {
    switch (kind) {
    case Kind::Savegame:
    case Kind::Achievements:
        return data.is_object();
    case Kind::Profiles:
        return isListOfDictionaries(data);
    case Kind::Statistics:
        // Statistics may have two shapes, a single dictionary or a list of them.
        return data.is_object() || isListOfDictionaries(data);
    case Kind::LevelRecords:
        return isDictionaryOfDictionaries(data);
    }
    return false;
}

std::string_view SaveNames::described(Kind kind) {
    switch (kind) {
    case Kind::Savegame:
    case Kind::Achievements:
        return "a dictionary";
    case Kind::Profiles:
        return "a list of dictionaries";
    case Kind::Statistics:
        return "a list of dictionaries or one dictionary";
    case Kind::LevelRecords:
        return "a dictionary of level records";
    }
    return "";
}

// Both kinds of slash are refused on every platform. A null character is refused too, because
// system calls that take C strings would end the name there.
bool SaveNames::staysInside(std::string_view fileName) {
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find_first_of("/\\") == std::string_view::npos &&
           fileName.find('\0') == std::string_view::npos;
}

} // namespace numbleap
