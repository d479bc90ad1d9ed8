#pragma once

#include "core/JsonValues.h"
#include "core/SavedValueBounds.h"

#include <cstdint>
#include <string_view>

namespace numbleap {

// What each field of a saved profile can hold. A profile read from the profiles file is held to
// these limits before the game shows or counts anything of it.
namespace profile_limits {

// Gems and hint items.
constexpr std::int64_t MAX_COUNT = SavedValueBounds::MAX_EXACT_WHOLE;
// Far past the journey's last level: the developer cheat opens every level by completing level
// 10000, which unlocks 10001.
constexpr std::int64_t MAX_LEVEL_UNLOCKED = 10001;
// Each arcade mode has levels 1 to 20; 0 stands for none.
constexpr std::int64_t ARCADE_LEVELS = 20;

// Holds each field of a normalised profile to its limit; name says which profile it is in the
// console line.
void bound(Json& profile, std::string_view name, SavedValueBounds& bounds);

} // namespace profile_limits

} // namespace numbleap
