/*
 * Walks the fields of one profile and passes each, by reference, to the SavedValueBounds check for
 * its kind, together with a label and a limit.
 */
#include "progression/ProfileLimits.h"

#include <string>

namespace numbleap::profile_limits {

// The profile must already have its full shape, because operator[] on a missing key would add a
// null entry. With the name "first", the gems are labelled "first gems" and a mode's field "first
// gauntlet levelCompleted".
void bound(Json& profile, std::string_view name, SavedValueBounds& bounds) {
    const std::string prefix = std::string(name) + " ";
    for (const char* key : {"avatar", "difficulty", "skinName"}) {
        bounds.text(profile[key], prefix + key, MAX_NAME_CHARACTERS);
    }
    bounds.text(profile["created"], prefix + "created", MAX_DATE_CHARACTERS);
    // Flags go through the text check too, as a saved flag may not be a boolean.
    bounds.text(profile["isTutorialComplete"], prefix + "isTutorialComplete",
                SavedValueBounds::MAX_FLAG_CHARACTERS);
    bounds.whole(profile["gems"], prefix + "gems", 0, MAX_COUNT);
    bounds.whole(profile["levelUnlocked"], prefix + "levelUnlocked", 0, MAX_LEVEL_UNLOCKED);
    for (auto& [item, count] : profile["inventory"].items()) {
        bounds.whole(count, prefix + item, 0, MAX_COUNT);
    }
    for (auto& [mode, record] : profile["modes"].items()) {
        for (const char* key : {"levelCompleted", "levelUnlocked"}) {
            bounds.whole(record[key], prefix + mode + " " + key, 0, ARCADE_LEVELS);
        }
        bounds.text(record["locked"], prefix + mode + " locked",
                    SavedValueBounds::MAX_FLAG_CHARACTERS);
    }
}

} // namespace numbleap::profile_limits
