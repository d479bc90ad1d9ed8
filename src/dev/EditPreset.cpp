/*
 * Turns a preset's JSON record into rows of sliders and keeps the two in step. The constructor
 * builds the rows from the record, a movement that is taken is written back into it, and the row
 * limits of that table are then worked out again from what it has left. Save hands out the record
 * itself, so entries without a row, such as an id, travel along with it.
 */
#include "dev/EditPreset.h"

#include "puzzle/ValueFilters.h"

#include <algorithm>
#include <utility>

namespace numbleap {

namespace {

// Both ends are included: 3 and 20 give the 18 keys "3" to "20".
Json zeroWeights(std::int64_t first, std::int64_t last) {
    Json table = Json::object();
    for (std::int64_t key = first; key <= last; ++key) {
        table[std::to_string(key)] = 0;
    }
    return table;
}

} // namespace

Json EditPreset::newPresetTemplate() {
    Json preset = Json::object();
    preset[NAME] = "";
    preset[AVAILABLE_OPS] = {{"+", 0}, {"-", 0}, {"*", 0}, {"/", 0}};
    preset[EQUATION_COUNT] = zeroWeights(3, 20);
    preset[NUMBERS] = zeroWeights(-10, 20);
    preset[OPERAND_COUNT] = zeroWeights(2, 4);
    preset[WHEEL_COUNT] = zeroWeights(3, 7);
    return preset;
}

EditPreset::EditPreset(Json workingRecord) : preset(std::move(workingRecord)) {
    for (const char* name : TABLES) {
        Table built{name, {}};
        const Json& weights = valueUnder(preset, name);
        // A table that is missing or is no object gets no rows. It then has all 100 left, which
        // keeps Save blocked.
        if (weights.is_object()) {
            for (const auto& [key, weight] : weights.items()) {
                built.rows.emplace_back(key, wholeOf(weight));
            }
        }
        // The other tables have numbers written as text for keys, and in text order "10" would
        // come before "3". The operators stay in the order the record gives.
        if (built.name != AVAILABLE_OPS) {
            std::stable_sort(built.rows.begin(), built.rows.end(),
                             [](const PresetSlider& a, const PresetSlider& b) {
                                 return stringNumberSort(a.key, b.key);
                             });
        }
        tables_.push_back(std::move(built));
    }
    // The limits wait until every table is in tables_, because leftover finds a table there by its
    // name.
    for (Table& each : tables_) {
        bringUpToDate(each);
    }
}

void EditPreset::toggleSection(std::string_view section) {
    if (openSection == section) {
        openSection.reset();
    } else {
        openSection = std::string(section);
    }
}

void EditPreset::setName(std::string name) {
    preset[NAME] = std::move(name);
}

const std::vector<PresetSlider>& EditPreset::rows(std::string_view name) const {
    return table(name).rows;
}

void EditPreset::moveRow(std::string_view name, std::size_t row, std::int64_t value) {
    Table& changed = table(name);
    if (row >= changed.rows.size() || !changed.rows[row].moveTo(value)) {
        return;
    }
    const PresetSlider& slider = changed.rows[row];
    // The record takes the value the slider ended up with, not the one asked for, so the two
    // cannot differ.
    preset[changed.name][slider.key] = slider.value;
    bringUpToDate(changed);
}

std::int64_t EditPreset::leftover(std::string_view name) const {
    std::int64_t sum = 0;
    for (const PresetSlider& row : table(name).rows) {
        sum += row.value;
    }
    return 100 - sum;
}

bool EditPreset::canSave() const {
    return std::all_of(TABLES.begin(), TABLES.end(),
                       [this](const char* name) { return leftover(name) == 0; });
}

void EditPreset::_on_Save_pressed() {
    if (canSave()) {
        save.emit(preset);
    }
}

EditPreset::Table& EditPreset::table(std::string_view name) {
    return *std::find_if(tables_.begin(), tables_.end(),
                         [name](const Table& each) { return each.name == name; });
}

const EditPreset::Table& EditPreset::table(std::string_view name) const {
    return *std::find_if(tables_.begin(), tables_.end(),
                         [name](const Table& each) { return each.name == name; });
}

void EditPreset::bringUpToDate(Table& changed) {
    // A table past 100 gives no row room to grow: its rows can only come down.
    const std::int64_t room = std::max<std::int64_t>(leftover(changed.name), 0);
    // Weights of 50, 30 and 0 leave 20, so the limits become 70, 50 and 20.
    for (PresetSlider& row : changed.rows) {
        row.maxValue = row.value + room;
    }
}

} // namespace numbleap
