#pragma once

#include "core/CheatTarget.h"

#include <cstdint>

namespace numbleap {

class ProfileStore;

// The developer cheat's changes to the current profile.
class ProfileCheats : public CheatTarget {
public:
    static constexpr std::int64_t ITEM_COUNT = 1000;
    // Treated as completed: far beyond the journey's last level, so every world and level opens.
    static constexpr std::int64_t COMPLETED_LEVEL = 10000;

    explicit ProfileCheats(ProfileStore& profiles) : profiles_(profiles) {}

    void unlockProfileCheats() override;

private:
    ProfileStore& profiles_;
};

} // namespace numbleap
