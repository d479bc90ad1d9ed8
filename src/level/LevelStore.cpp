/*
 * Keeps the level records, keyed by level text, and gives access to the one that the current route
 * names. Getters and setters go through getPersistedState, which looks the key up on each call, so
 * a route change switches the record they work on. The plain setters change memory only, while
 * setElapsedTime and resetHints also call saveLevel. The save file is chosen by world and profile.
 */
#include "level/LevelStore.h"

#include "base/Console.h"
#include "base/Saturating.h"
#include "core/Database.h"
#include "core/Global.h"
#include "core/History.h"
#include "progression/ModeStore.h"
#include "progression/WorldStore.h"
#include "puzzle/Functions.h"

#include <utility>

namespace numbleap {

LevelStore::LevelStore(History& history, Database& database, Global& global, Functions& functions,
                       GlobalMath& globalMath, LevelRecipe& recipe, const WorldStore& worlds,
                       ProfileStore& profiles, const ModeStore& modes)
    : history_(history), database_(database), global_(global), functions_(functions),
      globalMath_(globalMath), recipe_(recipe), worlds_(worlds), profiles_(profiles),
      modes_(modes) {}

// Kept apart from the constructor, which only stores references: no route reaches this store until
// start has run.
void LevelStore::start() {
    history_.onRouteTo("/level", *this, "handleLevelRoute",
                       [this](const Route& route) { handleLevelRoute(route); });
}

void LevelStore::listenTo(Signal<const InputEvent&>& inputHooks) {
    inputHooks.connect(*this, [this](const InputEvent& event) { handleInput(event); });
}

void LevelStore::handleLevelRoute(const Route& /*route*/) {
    loadLevel();
}

bool LevelStore::onLevelRoute() const {
    return history_.currentRoute().isMatch("/level");
}

std::string LevelStore::getMode() const {
    return worlds_.getMode();
}

// Off a level route this reports to the console and returns 0, which callers cannot tell from
// level 0.
std::int64_t LevelStore::getCurrentLevel() const {
    if (!onLevelRoute()) {
        console::printLine("why are we getting the current level when we are not in a /level "
                           "route?");
        return 0;
    }
    return wholeOf(history_.currentRoute().get("level"));
}

std::string LevelStore::getKey() const {
    if (!onLevelRoute()) {
        console::printLine("why are we doing stuff (getKey) in level store when we are not at a "
                           "/level route?");
        return "0";
    }
    return valueText(history_.currentRoute().get("level"));
}

// For a world named W, profile 0 gives W.json and profile 2 gives W_2.json, so profiles do not
// share a file.
std::filesystem::path LevelStore::getFileName() const {
    std::string name = worlds_.getCurrentWorldName().value_or("");
    // Only a world's own name makes a file name, whatever a route may carry.
    if (worlds_.getWorld(name) == nullptr) {
        const std::string first = worlds_.getWorldNameByLevel(0);
        console::printLine("getFileName: the route names no world (\"" + name + "\"); using " +
                           first);
        name = first;
    }
    if (const std::int64_t profile = global_.getCurrentProfile(); profile != 0) {
        name += "_" + std::to_string(profile);
    }
    return database_.dataDirectory() / (name + ".json");
}

Json LevelStore::getDifficulty() const {
    // Arcade levels are scaled up before the lookup; the saturating multiply keeps a huge level
    // number from overflowing.
    const std::int64_t level = getCurrentLevel();
    return functions_.getDifficulty(isArcade() ? saturatingMultiply(level, ARCADE_COUNT_FACTOR)
                                               : level);
}

// Creates the record on first use, so even a getter can add an entry to fileState. The returned
// reference points into fileState and must not be kept across a replacement of it or of the
// record.
Json& LevelStore::getPersistedState() {
    const std::string key = getKey();
    if (const auto found = fileState.find(key); found != fileState.end()) {
        return *found;
    }
    Json& record = fileState[key];
    record = createEmptyLevel();
    return record;
}

double LevelStore::getElapsedTime() {
    return realOf(getPersistedState()["elapsedTime"]);
}

Json& LevelStore::getEquations() {
    return getPersistedState()["equations"];
}

bool LevelStore::getFailed() {
    // Comparing with true makes a null or any other non-boolean value read as not failed.
    return getPersistedState()["failed"] == true;
}

Json& LevelStore::getHints() {
    return getPersistedState()["hints"];
}

Json& LevelStore::getNumbers() {
    return getPersistedState()["numbers"];
}

double LevelStore::getRecord() {
    return realOf(getPersistedState()["record"]);
}

Json& LevelStore::getSolvedEquations() {
    return getPersistedState()["solvedEquations"];
}

std::int64_t LevelStore::getPoints() {
    // Read through valueUnder, not by indexing, since a sound record may lack "points" and
    // indexing would insert a null.
    return wholeOf(valueUnder(getPersistedState(), "points"));
}

void LevelStore::setEquations(Json equations) {
    getPersistedState()["equations"] = std::move(equations);
}

void LevelStore::setFailed(bool failed) {
    getPersistedState()["failed"] = failed;
}

void LevelStore::setNumbers(Json numbers) {
    getPersistedState()["numbers"] = std::move(numbers);
}

void LevelStore::setRecord(double record) {
    getPersistedState()["record"] = record;
}

void LevelStore::setSolvedEquations(Json solvedEquations) {
    getPersistedState()["solvedEquations"] = std::move(solvedEquations);
}

void LevelStore::resetLevelPoints() {
    getPersistedState()["points"] = 0;
}

void LevelStore::setElapsedTime(double seconds) {
    getPersistedState()["elapsedTime"] = seconds;
    saveLevel(false);
}

void LevelStore::resetHints() {
    getPersistedState()["hints"] = Json::object();
    saveLevel(false);
}

// An empty result is first reset to a fresh object and saved, so the caller gets a dictionary even
// where the field was null.
Json& LevelStore::getUsedHints() {
    if (getHints().empty()) {
        resetHints();
    }
    return getHints();
}

void LevelStore::setUsedHint(std::int64_t index, const std::string& number) {
    if (getHints().empty()) {
        resetHints();
    }
    // Fetched again because resetHints replaces the object. The index becomes text, as JSON object
    // keys are strings.
    getHints()[std::to_string(index)] = number;
}

std::int64_t LevelStore::getCurrentEquationIndex() {
    return static_cast<std::int64_t>(getSolvedEquations().size());
}

Json LevelStore::getCurrentEquation() {
    // With two of five equations solved this is index 2; once all are solved the index is past the
    // end and the result is an empty list.
    const auto index = static_cast<std::size_t>(getCurrentEquationIndex());
    const Json& equations = getEquations();
    return index < equations.size() ? equations[index] : Json::array();
}

bool LevelStore::isLevelLoaded() {
    return !getEquations().empty() && !getNumbers().empty();
}

bool LevelStore::isLevelComplete() {
    // Without the loaded check an empty record would count as complete, as 0 solved of 0
    // equations.
    return isLevelLoaded() &&
           getCurrentEquationIndex() >= static_cast<std::int64_t>(getEquations().size());
}

bool LevelStore::isGameComplete() const {
    return getCurrentLevel() >= worlds_.getHighestLevel();
}

bool LevelStore::isModeWon() {
    // The requirement may be fractional, so the points are compared as a double; meeting it
    // exactly wins.
    return static_cast<double>(getPoints()) >= modes_.getPointsReq(getMode(), getCurrentLevel());
}

void LevelStore::addAchievement(Json ach) {
    achievementsAchieved.push_back(std::move(ach));
}

void LevelStore::resetAchievementsAchieved() {
    achievementsAchieved = Json::array();
}

// Stores nothing itself: the time goes straight to the signal's listeners.
void LevelStore::setEquationStats(double time) {
    Level_setEquationStats.emit(time);
}

} // namespace numbleap
