/*
 * Builds, loads, saves and replaces the level record of the current route. loadLevel reads the
 * save file into fileState and either plays the stored record on or puts an empty one in its place
 * for createLevel to fill; a completed journey level is reset and its route entered again.
 * saveLevel updates the best result and then writes the file. Generating an equation also resets
 * the hints, which saves, so the order of the steps around it matters.
 */
#include "base/Console.h"
#include "base/Saturating.h"
#include "core/Database.h"
#include "core/History.h"
#include "level/LevelRecords.h"
#include "level/LevelStore.h"
#include "progression/ModeStore.h"
#include "progression/ProfileStore.h"
#include "progression/WorldStore.h"
#include "puzzle/LevelRecipe.h"

#include <algorithm>
#include <utility>

namespace numbleap {

namespace {

// Both lists must be filled, so a record saved halfway through createLevel, with a wheel and no
// equation yet, is built again.
bool isLoaded(const Json& record) {
    return !valueUnder(record, "equations").empty() && !valueUnder(record, "numbers").empty();
}

} // namespace

void LevelStore::loadLevel() {
    const std::string key = getKey();
    const std::filesystem::path path = getFileName();
    const std::string mode = getMode();
    fileState = readLevelFile(database_, path);
    const auto stored = fileState.find(key);
    bool playable =
        stored != fileState.end() && isLoaded(*stored) && valueUnder(*stored, "failed") != true;
    if (playable && !currentEquationFitsWheel(*stored)) {
        console::printLine("level " + key + " of " + path.filename().string() +
                           " asks for numbers its wheel does not hold; building it anew");
        playable = false;
    }
    if (!playable) {
        // Made while the old record is still in fileState, because createEmptyLevel takes the best
        // result from it.
        Json fresh = createEmptyLevel();
        fileState[key] = std::move(fresh);
        createLevel();
        return;
    }
    if (mode == "journey" && isLevelComplete()) {
        resetLevel();
        // The route is entered again: the nested load reads what the reset saved and plays it
        // on. Nothing here may touch fileState after this.
        history_.reload();
    }
}

Json LevelStore::createEmptyLevel() {
    // The best result outlives the level: a failed or unplayable record hands it on. 0 means none
    // yet, which saveLevel tests for.
    Json record = 0;
    if (const auto stored = fileState.find(getKey()); stored != fileState.end()) {
        if (const Json& kept = valueUnder(*stored, "record"); !kept.is_null()) {
            record = kept;
        }
    }
    return Json{{"elapsedTime", 0},
                {"equations", Json::array()},
                {"failed", false},
                {"hints", Json::object()},
                {"points", 0},
                {"numbers", Json::array()},
                {"record", std::move(record)},
                {"solvedEquations", Json::object()}};
}

void LevelStore::createLevel() {
    if (!isArcade()) {
        LevelRecipe::Level level = recipe_.generateLevel(getDifficulty(), false);
        setNumbers(std::move(level.numbers));
        setEquations(std::move(level.equations));
        return;
    }
    // The wheel goes in first because generateEquation reads it back through getNumbers.
    setNumbers(generateNumbers());
    // Its resetHints saves the new wheel before the equation is in the record.
    Json first = generateEquation();
    setEquations(Json::array({std::move(first)}));
}

Json LevelStore::generateNumbers() {
    return recipe_.generateWheel(getDifficulty());
}

Json LevelStore::generateEquation() {
    resetHints();
    const std::int64_t index = getCurrentEquationIndex();
    const Json preset = getDifficulty();
    const Json& equations = getEquations();
    Json recent = Json::array();
    if (!isArcade()) {
        recent = equations;
    } else {
        const auto end = std::min<std::int64_t>(index, static_cast<std::int64_t>(equations.size()));
        // With index 7 this takes equations 2 to 6, with index 3 equations 0 to 2. A journey level
        // passes its whole list instead.
        for (std::int64_t i = std::max<std::int64_t>(0, index - RECENT_EQUATIONS); i < end; ++i) {
            recent.push_back(equations[static_cast<std::size_t>(i)]);
        }
    }
    return recipe_.generateEquation(preset, recent, getNumbers());
}

// A lower time is better in the journey and a higher score in an arcade mode: a best of 80 seconds
// gives way to 75, a best of 100 points to 120. An arcade run ignores completed and goes by the
// failure flag, so that flag has to be set before the save.
void LevelStore::saveLevel(bool completed) {
    Json& record = getPersistedState();
    const double best = realOf(record["record"]);
    if (!isArcade()) {
        if (completed && (best == 0 || getElapsedTime() < best)) {
            record["record"] = record["elapsedTime"];
        }
    } else if (getFailed() && (best == 0 || static_cast<double>(getPoints()) > best)) {
        record["record"] = getPoints();
    }
    database_.saveJsonFile(getFileName(), fileState);
}

void LevelStore::resetLevel() {
    resetHints();
    getPersistedState()["points"] = 0;
    setElapsedTime(0);
    setFailed(false);
    // This puts the equation index back to 0, so that generateEquation, reached through
    // createLevel, finds no recent equations. A journey level keeps its wheel and equations and
    // loses just its answers.
    setSolvedEquations(Json::object());
    if (isArcade()) {
        setEquations(Json::array());
        createLevel();
    }
    saveLevel(false);
}

void LevelStore::newEquation() {
    const auto index = static_cast<std::size_t>(getCurrentEquationIndex());
    if (index >= getEquations().size()) {
        console::printLine("newEquation: every equation of level " + getKey() + " is solved");
        return;
    }
    // The equations behind it move up and the new one goes last: with five equations and two
    // solved, the former fourth becomes current.
    getEquations().erase(index);
    // Generated after the removal, so that the removed equation is not among the recent ones.
    Json next = generateEquation();
    getEquations().push_back(std::move(next));
    saveLevel(false);
    // Entering the route again loads the record from the file, so the save has to come first.
    history_.reload();
}

void LevelStore::nextLevel() {
    const std::int64_t next = saturatingAdd(getCurrentLevel(), 1);
    const std::string mode = getMode();
    const WorldBase* world = worlds_.getCurrentWorld();
    // Past a world's last level the player goes to the next world's map. When there is no next
    // world, the check for the end of the journey below decides.
    if (world != nullptr && next > world->getLastLevelNumber()) {
        if (const std::optional<std::string> nextWorld = worlds_.getNextWorld()) {
            history_.replace("/journey/" + *nextWorld);
            return;
        }
    }
    if (mode == "journey" && next > worlds_.getHighestLevel()) {
        const std::string last = worlds_.getWorldNameByLevel(worlds_.getHighestLevel());
        console::printLine("nextLevel: the journey ends with its level " +
                           std::to_string(worlds_.getHighestLevel()) + "; back to the map of " +
                           last);
        history_.replace("/journey/" + last);
        return;
    }
    history_.replace("/level", Json{{"level", next}, {"mode", mode}});
}

void LevelStore::suddenlyDie() {
    const std::string mode = getMode();
    // A failed record is built anew on the next entry, which must never happen to a journey level.
    if (mode == "journey") {
        console::printLine("suddenlyDie: a journey level cannot fail");
        return;
    }
    Level_showMessage.emit(mode == "countdown" ? "timeout" : "die");
    // Set before the save, since saveLevel takes an arcade score as the new best just for a failed
    // record.
    setFailed(true);
    saveLevel(true);
}

void LevelStore::updateLevelPoints(std::int64_t points) {
    const std::string mode = getMode();
    const std::int64_t level = getCurrentLevel();
    const double target = modes_.getPointsReq(mode, level);
    Json& record = getPersistedState();
    if (!record.contains("points")) {
        record["points"] = 0;
    }
    const std::int64_t before = getPoints();
    const std::int64_t after = saturatingAdd(before, points);
    record["points"] = after;
    // The level is won on the step that crosses the target, not again after it: with a target of
    // 100, going from 95 to 105 wins, going from 105 to 115 does not.
    const auto reached = [target](std::int64_t total) {
        return static_cast<double>(total) >= target;
    };
    if (mode != "journey" && reached(after) && !reached(before)) {
        profiles_.completeLevel(level);
        Level_showMessage.emit("win_initial");
    }
}

} // namespace numbleap
