/*
 * Keeps each profile's play statistics by turning signals into changes of one JSON record. start
 * connects the handlers and then loads the saved list; from then on each handler fetches the
 * current profile's record through getProfileStats, changes it and saves. getProfileStats creates
 * a missing record, so handlers need no check of their own. Counts go through countOf and
 * saturating sums, and averages through runningMean, which relies on the matching count not having
 * been raised yet.
 */
#include "progression/StatsStore.h"

#include "base/Saturating.h"
#include "core/Database.h"
#include "core/Global.h"
#include "progression/ProfileStore.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr std::string_view FILE_NAME = "stats";

// A count of the record; a negative one from a damaged file starts again from 0.
std::int64_t countOf(const Json& record, const char* key) {
    return std::max<std::int64_t>(0, wholeOf(valueUnder(record, key)));
}

// Starts from countOf, so a stored -5 becomes 1 rather than -4.
void increment(Json& record, const char* key) {
    record[key] = saturatingAdd(countOf(record, key), 1);
}

// The mean of count values and one more. Reals throughout, so that streaks of 3 and 4 give 3.5
// whether or not the record has been read back from the file, and stepped from the old mean so
// that an enormous count cannot overflow the sum.
double runningMean(double mean, std::int64_t count, double value) {
    // With a mean of 3.5 over 2 values, a new 8 gives 3.5 + 4.5 / 3 = 5. count excludes the new
    // value, so the divisor is at least 1 for a count that came from countOf.
    return mean + (value - mean) / (static_cast<double>(count) + 1.0);
}

// An empty list passes too; getProfileStats then appends the first record.
bool isListOfRecords(const Json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(),
                                           [](const Json& record) { return record.is_object(); });
}

} // namespace

// Serves both as the starting record of a new profile and as the list of keys that load fills in.
// A key added here therefore reaches an older record when its profile is current at load.
const Json StatsStore::statsTemplate = Json{
    {"averageEquationTime", 0},
    {"averageStreak", 0},
    {"equationsCorrect", 0},
    {"equationsIncorrect", 0},
    {"fastestEquationTime", 0},
    {"gemsEarned", 0},
    {"gemsSpent", 0},
    {"hintsUsed", 0},
    {"longestStreak", 0},
    {"profile", 0},
    {"streaks", 0},
};

StatsStore::StatsStore(Database& database, Global& global, ProfileStore& profiles)
    : database_(database), global_(global), profiles_(profiles) {}

void StatsStore::start(Signal<bool>& badGuess, Signal<double>& equationStats) {
    global_.Global_resetStreak.connect(*this, [this](int streak) { handleResetStreak(streak); });
    equationStats.connect(*this, [this](double time) { handleEquationStats(time); });
    badGuess.connect(*this, [this](bool isRealGuess) { handleBadGuess(isRealGuess); });
    profiles_.Profile_gemsChanged.connect(*this,
                                          [this](std::int64_t prevGems, std::int64_t nextGems) {
                                              handleGemsChanged(prevGems, nextGems);
                                          });
    profiles_.Profile_updateHintStats.connect(*this, [this] { handleUpdateHintStats(); });
    load();
}

void StatsStore::load() {
    const std::filesystem::path path = getFileName();
    if (!database_.exists(path)) {
        return;
    }
    Json saved = database_.readJsonFile(path, Json::array());
    // A lone record is wrapped in a list, so that the rest of the code deals with one shape only.
    if (saved.is_object()) {
        saved["profile"] = 0;
        fileState = Json::array({std::move(saved)});
    } else if (isListOfRecords(saved)) {
        fileState = std::move(saved);
    } else {
        // Has to come before the save at the end, which writes the fresh list to this same path.
        database_.setAside(path, "holds neither a list of statistics nor one record");
        fileState = Json::array();
    }
    // Only the current profile's record is completed here; the others keep the keys they have.
    // Existing values are not overwritten.
    Json& record = getProfileStats();
    for (const auto& [key, defaultValue] : statsTemplate.items()) {
        if (!record.contains(key)) {
            record[key] = defaultValue;
        }
    }
    save();
}

// Searches by the stored index, not by position in the list, so records may stand in any order.
// The reference points into fileState, and a later append may move the records, so use it at once
// instead of keeping it.
Json& StatsStore::getProfileStats() {
    const Json index = global_.getCurrentProfile();
    for (Json& record : fileState) {
        if (sameValue(valueUnder(record, "profile"), index)) {
            return record;
        }
    }
    Json record = statsTemplate;
    record["profile"] = index;
    fileState.push_back(std::move(record));
    return fileState.back();
}

// Cannot be const: asking for a stat may append the current profile's record.
Json StatsStore::getStat(std::string_view stat) {
    return valueUnder(getProfileStats(), stat);
}

std::int64_t StatsStore::getTotalEquations() {
    const Json& record = getProfileStats();
    return saturatingAdd(countOf(record, "equationsCorrect"),
                         countOf(record, "equationsIncorrect"));
}

std::filesystem::path StatsStore::getFileName() const {
    return database_.namedFilePath(FILE_NAME);
}

void StatsStore::save() {
    database_.saveJsonFile(getFileName(), fileState);
}

void StatsStore::handleResetStreak(int streak) {
    Json& record = getProfileStats();
    // The number of earlier streaks, read before the increment below. Raising it first would make
    // runningMean divide by one too many.
    const std::int64_t streaks = countOf(record, "streaks");
    // The first streak replaces both values outright, so whatever they held before has no
    // influence.
    if (streaks == 0) {
        record["averageStreak"] = streak;
        record["longestStreak"] = streak;
    } else {
        record["averageStreak"] = runningMean(realOf(record["averageStreak"]), streaks, streak);
        record["longestStreak"] = std::max<std::int64_t>(wholeOf(record["longestStreak"]), streak);
    }
    increment(record, "streaks");
    save();
}

void StatsStore::handleEquationStats(double time) {
    Json& record = getProfileStats();
    // Doubles as the number of times already averaged, since every right answer brings exactly one
    // time.
    const std::int64_t solved = countOf(record, "equationsCorrect");
    if (solved == 0) {
        record["averageEquationTime"] = time;
        record["fastestEquationTime"] = time;
    } else {
        record["averageEquationTime"] =
            runningMean(realOf(record["averageEquationTime"]), solved, time);
        // An old record may never have had its fastest time set.
        const double fastest = std::min(time, realOf(record["fastestEquationTime"]));
        // A stored 0 means no time yet: with 0 stored, a time of 4.2 gives a minimum of 0 and 4.2
        // is kept, while a stored 3.0 stays 3.0.
        record["fastestEquationTime"] = fastest == 0 ? time : fastest;
    }
    increment(record, "equationsCorrect");
    save();
}

void StatsStore::handleBadGuess(bool isRealGuess) {
    if (!isRealGuess) {
        return;
    }
    increment(getProfileStats(), "equationsIncorrect");
    save();
}

void StatsStore::handleGemsChanged(std::int64_t prevGems, std::int64_t nextGems) {
    Json& record = getProfileStats();
    // The sign picks the total: going from 50 to 30 gems gives -20 and raises gemsSpent by 20,
    // going from 30 to 45 raises gemsEarned by 15. Both totals only grow. The negation saturates
    // as well, because the lowest 64-bit value has no positive counterpart.
    const std::int64_t change = saturatingSubtract(nextGems, prevGems);
    if (change < 0) {
        record["gemsSpent"] =
            saturatingAdd(countOf(record, "gemsSpent"), saturatingSubtract(0, change));
    } else {
        record["gemsEarned"] = saturatingAdd(countOf(record, "gemsEarned"), change);
    }
    save();
}

// Counts completed uses only, since useHint emits the signal after the item has done its work.
void StatsStore::handleUpdateHintStats() {
    increment(getProfileStats(), "hintsUsed");
    save();
}

} // namespace numbleap
