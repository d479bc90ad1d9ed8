#pragma once

#include "core/JsonValues.h"
#include "core/SavedValueBounds.h"

#include <cstddef>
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
// The creation date, month/day/year ("12/31/2026"), with room to spare; a profile card shows
// it on one line.
constexpr std::size_t MAX_DATE_CHARACTERS = 12;
// A picture, difficulty or skin name: one short word of the game's tables ("butterfly",
// "moderate"), with room to spare. A name that is no entry of its table falls back where it is
// used.
constexpr std::size_t MAX_NAME_CHARACTERS = 12;

// Holds each field of a normalised profile to its limit; name says which profile it is in the
// console line.
void bound(Json& profile, std::string_view name, SavedValueBounds& bounds);

} // namespace profile_limits

} // namespace numbleap
