/*
 * Checks level records for shape and loads them from a save file. The small predicates at the top
 * combine into isSoundLevelRecord, which readLevelFile uses to sort the records worth keeping from
 * the rest. The wheel check is separate: it asks whether a record's current equation can be
 * formed, and loading does not call it.
 */
#include "level/LevelRecords.h"

#include "core/Database.h"
#include "puzzle/EquationTokens.h"

#include <algorithm>

namespace numbleap {

namespace {

// An empty list passes, as all_of is true for no elements.
bool isListOf(const Json& value, bool (*isElement)(const Json&)) {
    return value.is_array() && std::all_of(value.begin(), value.end(), isElement);
}

bool isNumber(const Json& value) {
    return value.is_number();
}

bool isToken(const Json& value) {
    return value.is_number() || value.is_string();
}

bool isEquation(const Json& value) {
    return isListOf(value, isToken);
}

bool isListOfNumbers(const Json& value) {
    return isListOf(value, isNumber);
}

// A missing key fails, so a field that may be absent needs its own test, as "points" has below.
bool hasKind(const Json& record, const char* key, bool (*kind)(const Json&)) {
    const auto found = record.find(key);
    return found != record.end() && kind(*found);
}

} // namespace

bool isSoundLevelRecord(const Json& record) {
    if (!record.is_object()) {
        return false;
    }
    const auto points = record.find("points");
    const Json& solved = valueUnder(record, "solvedEquations");
    return hasKind(record, "elapsedTime", isNumber) &&
           hasKind(record, "equations", [](const Json& v) { return isListOf(v, isEquation); }) &&
           hasKind(record, "failed", [](const Json& v) { return v.is_boolean(); }) &&
           hasKind(record, "hints", [](const Json& v) { return v.is_object(); }) &&
           (points == record.end() || points->is_number()) &&
           hasKind(record, "numbers", isListOfNumbers) && hasKind(record, "record", isNumber) &&
           solved.is_object() && std::all_of(solved.begin(), solved.end(), isListOfNumbers);
}

bool currentEquationFitsWheel(const Json& record) {
    const Json& equations = valueUnder(record, "equations");
    const Json& wheel = valueUnder(record, "numbers");
    // The number of solved equations is the index of the current one: with two solved, it is
    // equations[2].
    const std::size_t index = valueUnder(record, "solvedEquations").size();
    if (index >= equations.size()) {
        return true;
    }
    // Only the tokens before "=" are checked. With 2 and 3 on the wheel, 2 + 5 = 7 fails at 5, and
    // the 7 is never reached. Operators are passed over because they are not number tokens.
    for (const Json& token : equations[index]) {
        if (token == "=") {
            return true;
        }
        const bool onWheel = std::any_of(wheel.begin(), wheel.end(), [&token](const Json& number) {
            return realOf(number) == realOf(token);
        });
        if (isNumberToken(valueText(token)) && !onWheel) {
            return false;
        }
    }
    return true;
}

Json readLevelFile(Database& database, const std::filesystem::path& path) {
    if (!database.exists(path)) {
        return Json::object();
    }
    const Json content = database.readJsonFile(path, Json::object());
    if (!content.is_object()) {
        database.setAside(path, "does not hold a dictionary of level records");
        return Json::object();
    }
    Json sound = Json::object();
    for (const auto& [key, record] : content.items()) {
        if (isSoundLevelRecord(record)) {
            sound[key] = record;
        }
    }
    // A smaller count means that some record was dropped. The file is set aside before the save,
    // so the damaged content is kept and the sound records take its place under the old path.
    if (sound.size() != content.size()) {
        database.setAside(path, "holds level records that cannot be played");
        database.saveJsonFile(path, sound);
    }
    return sound;
}

} // namespace numbleap
