#include "progression/ModeStore.h"

#include "base/Console.h"
#include "base/Saturating.h"
#include "progression/AchievementsStore.h"
#include "progression/ArcadeData.h"
#include "progression/CurrentLevelSource.h"
#include "progression/Data.h"
#include "progression/ProfileStore.h"
#include "progression/WorldStore.h"
#include "puzzle/Functions.h"

#include <algorithm>
#include <string>

namespace numbleap {

namespace {

constexpr std::int64_t POINTS_PER_LEVEL = 60;

// value / multiplier: a whole division, cutting toward zero, for a whole multiplier; a real one
// otherwise.
double divide(std::int64_t value, const Json& multiplier) {
    if (multiplier.is_number_integer()) {
        return static_cast<double>(value / multiplier.get<std::int64_t>());
    }
    return static_cast<double>(value) / multiplier.get<double>();
}

} // namespace

ModeStore::ModeStore(const Data& data, ProfileStore& profiles, const WorldStore& worlds,
                     const AchievementsStore& achievements)
    : arcadeData(makeArcadeData()), data_(data), profiles_(profiles), worlds_(worlds),
      achievements_(achievements) {}

void ModeStore::start(const CurrentLevelSource& currentLevel) {
    currentLevel_ = &currentLevel;
}

const Json& ModeStore::getMode(std::string_view mode) const {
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
    Json multiplier = 1;
    if (const auto found = multipliers.find(difficulty); found != multipliers.end()) {
        multiplier = *found;
    } else {
        console::printLine("getPointsReq: unknown difficulty \"" + difficulty +
                           "\"; counting the target as \"moderate\"");
    }
    if (worlds_.getMode() != "countdown") {
        return divide(saturatingMultiply(POINTS_PER_LEVEL, level), multiplier);
    }
    std::int64_t routeLevel = level;
    if (currentLevel_ != nullptr) {
        routeLevel = currentLevel_->getCurrentLevel();
    } else {
        console::printLine("getPointsReq: asked before the level service started");
    }
    const auto row = data_.modeDifficultyMap.find(routeLevel);
    if (row == data_.modeDifficultyMap.end()) {
        console::printLine("getPointsReq: there is no arcade level " + std::to_string(routeLevel));
        return divide(level, multiplier);
    }
    return realOf(row->second["time allowed"]) + divide(level, multiplier);
}

void ModeStore::checkUnlocked() {
    for (const auto& [mode, entry] : arcadeData.items()) {
        if (profiles_.isModeUnlocked(mode)) {
            checkLevelUnlocked(mode);
            continue;
        }
        for (const Json& requirement : entry["requirements"]) {
            if (holds(requirement)) {
                profiles_.unlockMode(mode);
            }
        }
    }
}

void ModeStore::checkLevelUnlocked(std::string_view mode) {
    const Json& entry = getMode(mode);
    if (entry.is_null()) {
        return;
    }
    const std::int64_t level = std::min(wholeOf(entry["levelCount"]),
                                        saturatingAdd(profiles_.getModeLevelCompleted(mode), 1));
    if (profiles_.getModeLevelUnlocked(mode) >= level) {
        return;
    }
    const Json& specialLevels = entry["levels"];
    const auto special = specialLevels.find(std::to_string(level));
    if (special == specialLevels.end()) {
        profiles_.unlockModeLevel(mode, level);
        return;
    }
    for (const Json& requirement : (*special)["requirements"]) {
        if (holds(requirement)) {
            profiles_.unlockModeLevel(mode, level);
        }
    }
}

bool ModeStore::journeyLevelCompleted(std::int64_t level) const {
    return profiles_.getLevelUnlocked() >= level;
}

bool ModeStore::countdownLevelCompleted(std::int64_t lvl) const {
    return profiles_.getModeLevelCompleted("countdown") >= lvl;
}

bool ModeStore::suddenDeathLevelCompleted(std::int64_t lvl) const {
    return profiles_.getModeLevelCompleted("suddenDeath") >= lvl;
}

bool ModeStore::isAchievementAchieved(std::string_view ach) const {
    return achievements_.isAchieved(ach);
}

bool ModeStore::holds(const Json& requirement) const {
    const std::string function = valueText(requirement["function"]);
    const Json& req = requirement["req"];
    if (function == "journeyLevelCompleted") {
        return journeyLevelCompleted(wholeOf(req));
    }
    if (function == "countdownLevelCompleted") {
        return countdownLevelCompleted(wholeOf(req));
    }
    if (function == "suddenDeathLevelCompleted") {
        return suddenDeathLevelCompleted(wholeOf(req));
    }
    if (function == "isAchievementAchieved") {
        return isAchievementAchieved(valueText(req));
    }
    console::printLine("checkUnlocked: there is no requirement named \"" + function + "\"");
    return false;
}

} // namespace numbleap
