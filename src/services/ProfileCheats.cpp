#include "services/ProfileCheats.h"

#include "core/JsonValues.h"
#include "progression/ProfileStore.h"

namespace numbleap {

void ProfileCheats::unlockProfileCheats() {
    Json& profile = profiles_.getCurrentProfile();
    Json& inventory = profile["inventory"];
    for (const char* item : {"compass", "map", "gps"}) {
        inventory[item] = ITEM_COUNT;
    }
    // The journey's completion rule, applied directly: on the title screen no world, and so no
    // mode, is current for ProfileStore::completeLevel to read.
    if (COMPLETED_LEVEL >= wholeOf(profile["levelUnlocked"])) {
        profile["levelUnlocked"] = COMPLETED_LEVEL + 1;
    }
    profiles_.save();
}

} // namespace numbleap
