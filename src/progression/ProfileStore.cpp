/*
 * Keeps the list of player profiles in memory and answers and changes what belongs to the current
 * one: gems, items, difficulty, skin and progress. start() has to run first, since it loads the
 * list and makes sure it holds at least one record. Global holds the index of the current profile,
 * and the accessors reach the record through currentIndex(). Changes are made directly in the
 * list, which save() writes out as a whole; gem changes are also signalled to listeners.
 */
#include "progression/ProfileStore.h"

#include "base/Console.h"
#include "base/Saturating.h"
#include "core/Database.h"
#include "core/Global.h"
#include "core/StorageFunctions.h"
#include "progression/Data.h"
#include "progression/WorldStore.h"

#include <algorithm>

namespace numbleap {

namespace {

Json modeTemplate() {
    return Json{{"locked", true}, {"levelCompleted", 0}, {"levelUnlocked", 0}};
}

} // namespace

Json ProfileStore::toast(const char* title, std::string desc) {
    return Json{{"title", title}, {"desc", std::move(desc)}, {"pos", {0, 100}}};
}

// Serves both as the starting record of a new profile and as the shape that loaded records are
// normalised against, so a new field has to be added here.
const Json ProfileStore::templateState = Json{
    {"avatar", ""},
    {"created", ""},
    {"difficulty", ""},
    {"gems", 0},
    {"inventory", {{"compass", 0}, {"map", 0}, {"gps", 0}}},
    {"levelUnlocked", 0},
    {"modes",
     {{"countdown", modeTemplate()},
      {"gauntlet", modeTemplate()},
      {"suddenDeath", modeTemplate()}}},
    {"isTutorialComplete", false},
    {"skinName", "default"},
};

ProfileStore::ProfileStore(Database& database, const StorageFunctions& functions, Global& global,
                           const Data& data, const WorldStore& worlds, RandomSource& random)
    : database_(database), functions_(functions), global_(global), data_(data), worlds_(worlds),
      random_(random) {}

void ProfileStore::start(HintTarget& level) {
    level_ = &level;
    const Json shape = functions_.deepCopyObj(templateState);
    const Json saved = database_.readArr(Database::FILES.PROFILES, shape);
    fileState = Json::array();
    for (const Json& record : saved) {
        // Records saved with another set of fields are brought to the template's shape, which lets
        // the accessors index the fields directly.
        fileState.push_back(functions_._normalizeObj(record, shape));
    }
    // Keeps the list from being empty, which currentIndex() relies on when it falls back to 0.
    if (fileState.empty()) {
        fileState.push_back(shape);
    }
}

std::size_t ProfileStore::currentIndex() const {
    const std::int64_t index = global_.getCurrentProfile();
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    if (index >= 0 && static_cast<std::size_t>(index) < fileState.size()) {
        return static_cast<std::size_t>(index);
    }
    // Remembers the last bad index, so that repeated lookups do not print the same line each time.
    if (reportedBadIndex_ != index) {
        reportedBadIndex_ = index;
        console::printLine("the saved profile index " + std::to_string(index) +
                           " names no profile; using the first profile");
    }
    return 0;
}

// The reference points into the list, so adding a profile can invalidate it; fetch it again after
// newProfile().
Json& ProfileStore::getCurrentProfile() {
    return fileState[currentIndex()];
}
const Json& ProfileStore::getCurrentProfile() const {
    return fileState[currentIndex()];
}

std::string ProfileStore::getDifficulty() const {
    return valueText(getCurrentProfile()["difficulty"]);
}

std::int64_t ProfileStore::getGemsOwned() const {
    return wholeOf(getCurrentProfile()["gems"]);
}

bool ProfileStore::canAfford(std::int64_t price) const {
    return price <= getGemsOwned();
}

Json& ProfileStore::getInventory() {
    return getCurrentProfile()["inventory"];
}

std::int64_t ProfileStore::getLevelUnlocked() const {
    return wholeOf(getCurrentProfile()["levelUnlocked"]);
}

const Json& ProfileStore::modeRecord(std::string_view mode) const {
    // An unknown mode reads as locked with no levels, without changing the profile. The non-const
    // overload below would instead add an entry under that name.
    static const Json missing = modeTemplate();
    const Json& modes = getCurrentProfile()["modes"];
    const auto found = modes.find(std::string(mode));
    if (found == modes.end()) {
        console::printLine("no arcade mode named " + std::string(mode));
        return missing;
    }
    return *found;
}

Json& ProfileStore::modeRecord(std::string_view mode) {
    return getCurrentProfile()["modes"][std::string(mode)];
}

std::int64_t ProfileStore::getModeLevelCompleted(std::string_view mode) const {
    return wholeOf(modeRecord(mode)["levelCompleted"]);
}

std::int64_t ProfileStore::getModeLevelUnlocked(std::string_view mode) const {
    return wholeOf(modeRecord(mode)["levelUnlocked"]);
}

bool ProfileStore::isModeUnlocked(std::string_view mode) const {
    // A damaged save may hold anything here; only a plain false opens the mode.
    return modeRecord(mode)["locked"] == false;
}

// Compares the level alone and does not look at the mode's lock. With "levelUnlocked" at 0, level
// 1 is still closed.
bool ProfileStore::isModeLevelUnlocked(std::string_view mode, std::int64_t level) const {
    return level <= getModeLevelUnlocked(mode);
}

bool ProfileStore::isTutorialComplete() const {
    const Json& flag = getCurrentProfile()["isTutorialComplete"];
    return flag.is_boolean() && flag.get<bool>();
}

const Json& ProfileStore::getSkin() const {
    const std::string name = valueText(getCurrentProfile()["skinName"]);
    const auto found = data_.skins.find(name);
    if (found == data_.skins.end()) {
        console::printLine("no skin named \"" + name + "\"; using the default skin");
        return data_.skins["default"];
    }
    return *found;
}

// A missing key counts as an empty text, so a partly filled profile can be tested.
bool ProfileStore::isComplete(const Json& profile) {
    for (const char* key : {"avatar", "difficulty", "created"}) {
        if (valueText(profile.value(key, Json(""))).empty()) {
            return false;
        }
    }
    return true;
}

void ProfileStore::completeLevel(std::int64_t level) {
    const std::string mode = worlds_.getMode();
    if (mode == "journey") {
        completeJourneyLevel(level);
        return;
    }
    // Holds the highest level completed: replaying level 4 after level 9 leaves 9. Opening further
    // arcade levels is left to unlockModeLevel().
    if (Json& record = modeRecord(mode); level > wholeOf(record["levelCompleted"])) {
        record["levelCompleted"] = level;
    }
    save();
}

void ProfileStore::completeJourneyLevel(std::int64_t level) {
    Json& profile = getCurrentProfile();
    // "levelUnlocked" is the highest playable level, so finishing exactly that one must count.
    // With 5 unlocked, completing 5 opens 6, while completing 3 changes nothing.
    if (level >= wholeOf(profile["levelUnlocked"])) {
        profile["levelUnlocked"] = level + 1;
    }
    save();
}

void ProfileStore::completeTutorial() {
    getCurrentProfile()["isTutorialComplete"] = true;
    save();
}

// A negative val spends gems. The balance is not checked here, so ask canAfford() first. Listeners
// are told after the save, with the counts before and after.
void ProfileStore::updateGems(std::int64_t val) {
    const std::int64_t prevGems = getGemsOwned();
    const std::int64_t nextGems = saturatingAdd(prevGems, val);
    getCurrentProfile()["gems"] = nextGems;
    save();
    Profile_gemsChanged.emit(prevGems, nextGems);
}

void ProfileStore::purchase(std::string_view item, std::int64_t quantity, std::int64_t totalCost) {
    Json& count = getInventory()[std::string(item)];
    // The item is counted before updateGems() so that its single save writes both the item and the
    // payment. Two compasses at 350 arrive as quantity 2 and totalCost 700.
    count = saturatingAdd(wholeOf(count), quantity);
    updateGems(-totalCost);
}

void ProfileStore::newProfile(const Json& data) {
    fileState.push_back(functions_.deepCopyObj(templateState));
    // The record is added first so that the new index names an existing profile.
    global_.setCurrentProfile(static_cast<std::int64_t>(fileState.size()) - 1);
    // Taken after push_back, which may move the records. Keys absent from data keep the template's
    // values, and a nested object in data replaces the template's whole object.
    Json& profile = fileState.back();
    for (const auto& [key, value] : data.items()) {
        profile[key] = value;
    }
    global_.queueToast(toast("Success!", "Profile successfully created"));
    save();
}

void ProfileStore::updateProfile(const Json& data) {
    Json& profile = getCurrentProfile();
    for (const auto& [key, value] : data.items()) {
        profile[key] = value;
    }
    save();
}

void ProfileStore::setDifficulty(std::string diff) {
    getCurrentProfile()["difficulty"] = std::move(diff);
    save();
}

void ProfileStore::setPicture(std::string pic) {
    getCurrentProfile()["avatar"] = std::move(pic);
}

void ProfileStore::unlockMode(std::string_view mode) {
    // Must be a boolean false, the one value that isModeUnlocked() accepts as open.
    modeRecord(mode)["locked"] = false;
    global_.queueToast(toast("New Mode Unlocked!", "You've unlocked " + std::string(mode)));
    save();
}

void ProfileStore::unlockModeLevel(std::string_view mode, std::int64_t level) {
    Json& record = modeRecord(mode);
    // The maximum keeps an earlier unlock: with 8 open, a call for 5 leaves 8.
    record["levelUnlocked"] = std::max(wholeOf(record["levelUnlocked"]), level);
    save();
}

// Writes every profile, not just the current one.
void ProfileStore::save() {
    database_.save(Database::FILES.PROFILES, fileState);
}

} // namespace numbleap
