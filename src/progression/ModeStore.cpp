/*
 * Answers lookups in the arcade table and works out the points target of a level from the current
 * profile's difficulty, the mode of the current world and, in countdown, the level being played.
 * It keeps references to its collaborators, which must outlive it. start() supplies the level
 * source afterwards; until then a countdown target falls back to the level passed in.
 */
#include "progression/ModeStore.h"

#include "base/Console.h"
#include "base/Saturating.h"
#include "progression/ArcadeData.h"
#include "progression/CurrentLevelSource.h"
#include "progression/Data.h"
#include "progression/ProfileStore.h"
#include "progression/WorldStore.h"
#include "puzzle/Functions.h"

#include <string>

namespace numbleap {

namespace {

constexpr std::int64_t POINTS_PER_LEVEL = 60;

// value / multiplier: a whole division, cutting toward zero, for a whole multiplier; a real one
// otherwise.
double divide(std::int64_t value, const Json& multiplier) {
    // The stored number type decides, not its value: 9 / 2 gives 4, while 9 / 0.5 gives 18.
    if (multiplier.is_number_integer()) {
        return static_cast<double>(value / multiplier.get<std::int64_t>());
    }
    return static_cast<double>(value) / multiplier.get<double>();
}

} // namespace

ModeStore::ModeStore(const Data& data, const ProfileStore& profiles, const WorldStore& worlds)
    : arcadeData(makeArcadeData()), data_(data), profiles_(profiles), worlds_(worlds) {}

void ModeStore::start(const CurrentLevelSource& currentLevel) {
    currentLevel_ = &currentLevel;
}

const Json& ModeStore::getMode(std::string_view mode) const {
    // Static, so that the reference returned for an unknown name stays valid after the call.
    static const Json nothing;
    const auto found = arcadeData.find(std::string(mode));
    if (found == arcadeData.end()) {
        console::printLine("getMode: there is no arcade mode named \"" + std::string(mode) + "\"");
        return nothing;
    }
    return *found;
}

double ModeStore::getPointsReq(std::string_view /*mode*/, std::int64_t level) const {
    const std::string difficulty = profiles_.getDifficulty();
    const Json& multipliers = Functions::difficultyMultipliers();
    // A whole 1, so an unknown difficulty leaves the target unscaled.
    Json multiplier = 1;
    if (const auto found = multipliers.find(difficulty); found != multipliers.end()) {
        multiplier = *found;
    } else {
        console::printLine("getPointsReq: unknown difficulty \"" + difficulty +
                           "\"; counting the target as \"moderate\"");
    }
    // Level 3 with multiplier 4 gives 60 × 3 / 4 = 45, and with 0.25 it gives 720.
    if (worlds_.getMode() != "countdown") {
        return divide(saturatingMultiply(POINTS_PER_LEVEL, level), multiplier);
    }
    std::int64_t routeLevel = level;
    if (currentLevel_ != nullptr) {
        routeLevel = currentLevel_->getCurrentLevel();
    } else {
        console::printLine("getPointsReq: asked before the level service started");
    }
    // Route level 9 allows 180, so with level 9 and multiplier 2 the target is 180 + 4 = 184.
    // Without a row, the time part is left out.
    const auto row = data_.modeDifficultyMap.find(routeLevel);
    if (row == data_.modeDifficultyMap.end()) {
        console::printLine("getPointsReq: there is no arcade level " + std::to_string(routeLevel));
        return divide(level, multiplier);
    }
    return realOf(row->second["time allowed"]) + divide(level, multiplier);
}

} // namespace numbleap
