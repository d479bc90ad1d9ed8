#include "progression/ProfileLimits.h"

#include <string>

namespace numbleap::profile_limits {

void bound(Json& profile, std::string_view name, SavedValueBounds& bounds) {
    const std::string prefix = std::string(name) + " ";
    bounds.whole(profile["gems"], prefix + "gems", 0, MAX_COUNT);
    bounds.whole(profile["levelUnlocked"], prefix + "levelUnlocked", 0, MAX_LEVEL_UNLOCKED);
    for (auto& [item, count] : profile["inventory"].items()) {
        bounds.whole(count, prefix + item, 0, MAX_COUNT);
    }
    for (auto& [mode, record] : profile["modes"].items()) {
        for (const char* key : {"levelCompleted", "levelUnlocked"}) {
            bounds.whole(record[key], prefix + mode + " " + key, 0, ARCADE_LEVELS);
        }
    }
}

} // namespace numbleap::profile_limits
