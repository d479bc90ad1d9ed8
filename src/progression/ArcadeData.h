#pragma once

#include "core/JsonValues.h"

namespace numbleap {

// The arcade mode table, keyed by mode in the order "countdown", "gauntlet", "suddenDeath". An
// entry holds "description" (the mode's lock text), "requirements" (any one opens the mode),
// "levelCount" (20) and "levels": arcade level number -> a special level's "description" (the
// extra condition of its lock text) and "requirements". A requirement is {"function": the name
// of the predicate that tests it, "req": its argument}; the predicates are
// journeyLevelCompleted, countdownLevelCompleted, suddenDeathLevelCompleted and
// isAchievementAchieved.
Json makeArcadeData();

} // namespace numbleap
