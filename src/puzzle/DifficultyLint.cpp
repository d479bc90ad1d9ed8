/*
 * Walks the presets first and the map second, appending readable lines to one list and carrying on
 * after a fault, so a single run can report many problems. Each preset gets a PresetLint that puts
 * the preset's label before its lines. Its tables are checked one at a time, and the checks that
 * compare tables run only when all five can be rolled. The map check looks its preset ids up in
 * the same presets, which is why it takes both documents.
 */
#include "puzzle/DifficultyLint.h"

#include "base/Saturating.h"
#include "puzzle/DifficultyLookup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace numbleap {

namespace {

constexpr std::int64_t LAST_LEVEL_KEY = 398;

// A weight table's name in a preset and the exact set of keys it must have: checkTable reports
// both a missing key and an extra one.
struct TableRange {
    const char* name;
    std::vector<std::string> keys;
};

// Both ends are included, so numberKeys(2, 4) gives "2", "3" and "4".
std::vector<std::string> numberKeys(int first, int last) {
    std::vector<std::string> keys;
    for (int key = first; key <= last; ++key) {
        keys.push_back(std::to_string(key));
    }
    return keys;
}

const std::vector<TableRange>& tableRanges() {
    static const std::vector<TableRange> ranges = {
        {"availableOps", {"+", "-", "*", "/"}}, {"equationCount", numberKeys(3, 20)},
        {"numbers", numberKeys(-10, 20)},       {"operandCount", numberKeys(2, 4)},
        {"wheelCount", numberKeys(3, 7)},
    };
    return ranges;
}

// The type test must come first, because get<double>() throws on a text. 2 and 2.0 pass; 2.5, -1
// and "3" do not.
bool isWholeWeight(const Json& weight) {
    return weight.is_number() && std::trunc(weight.get<double>()) == weight.get<double>() &&
           weight.get<double>() >= 0;
}

// A missing key or a malformed weight counts as 0 here without a line, since checkTable has
// already reported it.
std::int64_t weightOf(const Json& table, const std::string& key) {
    const auto found = table.find(key);
    return found != table.end() && isWholeWeight(*found) ? wholeOf(*found) : 0;
}

// Holds a reference to the caller's list, so that list must outlive the object; where_ is the
// label put before each line.
class PresetLint {
public:
    PresetLint(std::vector<std::string>& faults, std::string where)
        : faults_(faults), where_(std::move(where)) {}

    void fault(const std::string& what) { faults_.push_back(where_ + ": " + what); }

    // Checks one table; true when it can be rolled, so the checks across tables make sense.
    bool checkTable(const Json& preset, const TableRange& range) {
        const auto found = preset.find(range.name);
        if (found == preset.end() || !found->is_object()) {
            fault(std::string(range.name) + " is missing or not a weight table");
            return false;
        }
        const Json& table = *found;
        std::int64_t total = 0;
        for (const auto& [key, weight] : table.items()) {
            if (std::find(range.keys.begin(), range.keys.end(), key) == range.keys.end()) {
                fault(std::string(range.name) + " has the unknown key \"" + key + "\"");
            }
            if (!isWholeWeight(weight)) {
                fault(std::string(range.name) + " \"" + key + "\" has the weight " + weight.dump() +
                      ", not a whole number of at least 0");
                // A malformed weight is left out of the total, so it can also cause the line about
                // the sum: 50 and "50" add up to 50. The weight of an unknown key does count.
                continue;
            }
            // Held at the limit, so that absurd weights give a line rather than an overflow.
            total = saturatingAdd(total, wholeOf(weight));
        }
        for (const std::string& key : range.keys) {
            if (!table.contains(key)) {
                fault(std::string(range.name) + " lacks the key \"" + key + "\"");
            }
        }
        if (total == 0) {
            fault(std::string(range.name) + " has no non-zero weight");
            return false;
        }
        // A wrong sum is reported, yet the table still passes: weights are relative, so it can be
        // rolled and compared with the others.
        if (total != 100) {
            fault(std::string(range.name) + " weights add up to " + std::to_string(total) +
                  ", not 100");
        }
        return true;
    }

    // Call this only after checkTable returned true for every table: at() throws on a missing one,
    // and the searches below rely on at least one positive weight in each table.
    void checkAcrossTables(const Json& preset) {
        const Json& numbers = preset.at("numbers");
        if (weightOf(numbers, "0") != 0) {
            fault("numbers gives the number 0 a weight; 0 never stands on a wheel");
        }
        bool anyNumber = false;
        for (const auto& [key, weight] : numbers.items()) {
            anyNumber = anyNumber || (key != "0" && weightOf(numbers, key) > 0);
        }
        if (!anyNumber) {
            fault("numbers gives no number other than 0 a weight");
        }
        const Json& ops = preset.at("availableOps");
        // A division needs a fitting divisor on the wheel. With "/" alone, EG::addToEquation has
        // no operator to switch to when there is none, as with 5 followed by only 3, and the
        // attempt fails.
        if (weightOf(ops, "+") == 0 && weightOf(ops, "-") == 0 && weightOf(ops, "*") == 0) {
            fault("availableOps weights no operator other than \"/\"");
        }
        std::int64_t largestOperands = 0;
        const Json& operandCounts = preset.at("operandCount");
        for (const auto& [key, weight] : operandCounts.items()) {
            if (weightOf(operandCounts, key) > 0) {
                largestOperands = std::max(largestOperands, wholeValue(key));
            }
        }
        const Json& wheelCounts = preset.at("wheelCount");
        std::int64_t smallestWheel = std::numeric_limits<std::int64_t>::max();
        for (const auto& [key, weight] : wheelCounts.items()) {
            if (weightOf(wheelCounts, key) > 0) {
                smallestWheel = std::min(smallestWheel, wholeValue(key));
            }
        }
        // The worst pairing decides, as the two tables are weighted separately: 4 operands and a
        // wheel of 3 can meet even if larger wheels are likelier. Each operand uses up a wheel
        // entry, so such an equation cannot be built.
        if (largestOperands > smallestWheel) {
            fault("operandCount weights " + std::to_string(largestOperands) +
                  " operands but wheelCount weights a wheel of " + std::to_string(smallestWheel));
        }
    }

private:
    std::vector<std::string>& faults_;
    std::string where_;
};

void lintPresets(const Json& presets, std::vector<std::string>& faults) {
    if (!presets.is_object()) {
        faults.push_back("difficulty-presets.json: not a dictionary of presets");
        return;
    }
    std::set<std::string> names;
    for (const auto& [id, preset] : presets.items()) {
        // The label shows the name with the id in brackets when there is a name text, otherwise
        // just the id, so a broken preset can still be found.
        const bool named =
            preset.is_object() && preset.contains("name") && preset["name"].is_string();
        PresetLint lint(faults, "difficulty-presets.json: preset \"" +
                                    (named ? preset["name"].get<std::string>() + "\" (" + id + ")"
                                           : id + "\""));
        if (!preset.is_object()) {
            lint.fault("is not a dictionary");
            continue;
        }
        const auto presetId = preset.find("id");
        // Compares the JSON value itself with the key text, so the number 7 under the key "7" is
        // reported as well.
        if (presetId == preset.end() || *presetId != id) {
            lint.fault("its \"id\" is not \"" + id + "\"");
        }
        const auto name = preset.find("name");
        if (name == preset.end() || !name->is_string() || name->get<std::string>().empty()) {
            // insert returns false in second when the name is already in the set, so the first
            // preset with a name passes and the later ones are reported.
            lint.fault("has no name");
        } else if (!names.insert(name->get<std::string>()).second) {
            lint.fault("has the name \"" + name->get<std::string>() + "\" of another preset");
        }
        const auto allowNegatives = preset.find("allowNegatives");
        // Leaving allowNegatives out is accepted; only a value of another type is a fault.
        if (allowNegatives != preset.end() && !allowNegatives->is_boolean()) {
            lint.fault("allowNegatives is not true or false");
        }
        bool rollable = true;
        for (const TableRange& range : tableRanges()) {
            // The call stands to the left of && so that it runs for every table; the other way
            // round, the first failure would silence the remaining tables.
            rollable = lint.checkTable(preset, range) && rollable;
        }
        if (rollable) {
            lint.checkAcrossTables(preset);
        }
    }
}

void lintMap(const Json& map, const Json& presets, std::vector<std::string>& faults) {
    const std::string file = "difficulty-map.json: ";
    if (!map.is_object()) {
        faults.push_back(file + "not a dictionary of level tables");
        return;
    }
    for (const auto& [difficulty, levelTable] : map.items()) {
        // This pass finds names that should not be there, the next one finds difficulties that are
        // absent. Level tables under an unknown name are not looked into.
        if (std::find(DIFFICULTY_NAMES.begin(), DIFFICULTY_NAMES.end(), difficulty) ==
            DIFFICULTY_NAMES.end()) {
            faults.push_back(file + "\"" + difficulty + "\" is not a difficulty");
        }
    }
    for (const std::string_view name : DIFFICULTY_NAMES) {
        const std::string difficulty(name);
        const auto levelTable = map.find(difficulty);
        if (levelTable == map.end() || !levelTable->is_object()) {
            faults.push_back(file + "\"" + difficulty + "\" has no level table");
            continue;
        }
        if (!levelTable->contains("0")) {
            faults.push_back(file + "\"" + difficulty + "\" has no level \"0\"");
        }
        for (const auto& [level, presetId] : levelTable->items()) {
            const std::string where = file + "\"" + difficulty + "\" level \"" + level + "\"";
            // Printing the value back and comparing rejects other spellings of a number: "07" has
            // the value 7, which prints as "7".
            if (!isWholeNumberText(level) || level.front() == '+' ||
                std::to_string(wholeValue(level)) != level || wholeValue(level) < 0 ||
                wholeValue(level) > LAST_LEVEL_KEY) {
                faults.push_back(where + " is not a level from 0 to " +
                                 std::to_string(LAST_LEVEL_KEY));
            }
            // presets is tested again because lintPresets only reports a bad document and this
            // check still runs. is_string comes before get, which would throw on another type.
            if (!presetId.is_string() || !presets.is_object() ||
                !presets.contains(presetId.get<std::string>())) {
                faults.push_back(where + " names the preset " + presetId.dump() +
                                 ", which does not exist");
            }
        }
    }
}

} // namespace

std::vector<std::string> lintDifficultyData(const Json& presets, const Json& map) {
    std::vector<std::string> faults;
    lintPresets(presets, faults);
    lintMap(map, presets, faults);
    return faults;
}

} // namespace numbleap
