#pragma once

#include "core/JsonValues.h"
#include "services/Services.h"

#include <cstdint>
#include <string>

namespace numbleap::test {

// Gives the current profile what the profile gate asks for, and a difficulty.
inline void completeProfile(Services& services) {
    Json& profile = services.profileStore.getCurrentProfile();
    profile["avatar"] = "leopard";
    profile["difficulty"] = "beginner";
    profile["created"] = "1 January 2026";
    services.profileStore.save();
}

inline void enterLevel(Services& services, std::int64_t level,
                       const std::string& mode = "journey") {
    services.history.assign("/level", Json{{"level", level}, {"mode", mode}});
}

// Chooses the numbers that the current equation was made from and lets go, as the GPS does.
inline void answerRight(Services& services) {
    services.profileStore.useGPS(services.levelStore.getCurrentEquation());
}

} // namespace numbleap::test
