#include "services/ProfileCheats.h"

#include "core/JsonValues.h"
#include "progression/ProfileLimits.h"
#include "progression/ProfileStore.h"

namespace numbleap {

static_assert(ProfileCheats::COMPLETED_LEVEL < profile_limits::MAX_LEVEL_UNLOCKED,
              "a profile read back must keep the journey that the cheat opened");

void ProfileCheats::unlockProfileCheats() {
    Json& inventory = profiles_.getInventory();
    for (const char* item : {"compass", "map", "gps"}) {
        inventory[item] = ITEM_COUNT;
    }
    // The journey's rule rather than completeLevel: on the title screen no world, and so no mode,
    // is current for completeLevel to read.
    profiles_.completeJourneyLevel(COMPLETED_LEVEL);
}

} // namespace numbleap
