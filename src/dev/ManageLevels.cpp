/*
 * Edits the table that maps level numbers to presets, one difficulty at a time. The row list is a
 * sorted snapshot of that table, so each handler that changes the table or the difficulty rebuilds
 * it. Press handlers note what is being edited and open a chooser, item handlers record a choice,
 * and save handlers write it into the shared map and emit signals. Adding an entry runs through
 * both choosers, level first and then preset, with newLevel carrying the level between them.
 */
#include "dev/ManageLevels.h"

#include "core/Global.h"
#include "core/History.h"
#include "dev/EditorToasts.h"
#include "dev/TextFilter.h"
#include "puzzle/ValueFilters.h"

#include <algorithm>
#include <utility>

namespace numbleap {

ManageLevels::ManageLevels(History& router, Global& global, Json& difficultyMap,
                           const Json& difficultyPresets, std::int64_t highestLevel)
    : router_(router), global_(global), difficultyMap_(difficultyMap),
      difficultyPresets_(difficultyPresets), highestLevel_(highestLevel) {
    buildList();
}

// Indexing inserts a null for an unknown difficulty, which is then turned into an empty object, so
// callers can iterate, erase and assign without checks. The reference leads into the shared map: a
// write through it is an edit of that map.
Json& ManageLevels::levelTable() {
    Json& table = difficultyMap_[chosenDifficulty];
    if (!table.is_object()) {
        table = Json::object();
    }
    return table;
}

void ManageLevels::buildList() {
    rows_.clear();
    for (const auto& [levelStr, presetId] : levelTable().items()) {
        // An entry whose preset is not text still gets a row, so it stays visible and can be
        // deleted.
        const std::string id = presetId.is_string() ? presetId.get<std::string>() : "";
        std::optional<std::string> name;
        const Json& preset = valueUnder(difficultyPresets_, id);
        if (preset.is_object()) {
            name = valueText(valueUnder(preset, "name"));
        }
        rows_.push_back({levelStr, id, name});
    }
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
        return stringNumberSort(a.levelStr, b.levelStr);
    });
}

void ManageLevels::_on_Difficulty_item_selected(std::size_t index) {
    if (index < idToNameMap.size()) {
        chosenDifficulty = idToNameMap[index];
        buildList();
    }
}

void ManageLevels::_on_AddLevel_pressed() {
    newLevel = Json{{"levelStr", nullptr}};
    fillLevelChooser(nullptr);
    levelChooser.open = true;
}

void ManageLevels::_on_Level_pressed(const Row& row) {
    editedLevelStr = row.levelStr;
    selectedLevelStr = row.levelStr;
    fillLevelChooser(nullptr);
    levelChooser.open = true;
    levelChooser.scrollToSelected = true;
}

void ManageLevels::_on_Preset_pressed(const Row& row) {
    editedPresetLevelStr = row.levelStr;
    selectedPresetId = row.presetId;
    openPresetChooser(row.levelStr);
}

void ManageLevels::openPresetChooser(const std::string& levelStr) {
    fillPresetChooser(nullptr);
    presetChooser.heading = "Choose Preset for Level " + levelStr;
    presetChooser.open = true;
    presetChooser.scrollToSelected = true;
}

void ManageLevels::_on_View_pressed(const Row& row) {
    router_.assign("/manage-difficulty/edit-preset", {{"id", row.presetId}});
}

void ManageLevels::_on_Delete_pressed(const Row& row) {
    // Copied since row may be an element of rows_, which buildList clears.
    const std::string levelStr = row.levelStr;
    levelTable().erase(levelStr);
    levelDeleted.emit(chosenDifficulty, levelStr);
    global_.queueToast(editorToasts::success("Level Preset Deleted"));
    buildList();
}

// Offers the levels from 0 to highestLevel_ - 1 that are free, plus the selected one although it
// is taken. With highestLevel_ 5, entries 0 and 2 and level 2 selected, the items are 1, 2, 3 and
// 4, and selected is 1.
void ManageLevels::fillLevelChooser(const TextFilter* filter) {
    levelChooser.items.clear();
    levelChooser.selected.reset();
    const Json& table = levelTable();
    for (std::int64_t level = 0; level < highestLevel_; ++level) {
        const std::string levelStr = std::to_string(level);
        Item item{"Level " + levelStr, levelStr};
        // An expression that does not compile, or that costs too much, finds nothing.
        if (filter != nullptr && filter->search(item.text) != TextFilter::Result::Match) {
            continue;
        }
        if (selectedLevelStr == levelStr) {
            // Taken before the push, so the size is the index this item is about to get.
            levelChooser.selected = levelChooser.items.size();
        } else if (table.contains(levelStr)) {
            continue;
        }
        levelChooser.items.push_back(std::move(item));
    }
}

void ManageLevels::fillPresetChooser(const TextFilter* filter) {
    presetChooser.items.clear();
    presetChooser.selected.reset();
    for (const auto& [id, preset] : difficultyPresets_.items()) {
        Item item{valueText(valueUnder(preset, "name")), id};
        if (filter != nullptr && filter->search(item.text) != TextFilter::Result::Match) {
            continue;
        }
        presetChooser.items.push_back(std::move(item));
    }
    std::stable_sort(presetChooser.items.begin(), presetChooser.items.end(),
                     [](const Item& a, const Item& b) { return a.text < b.text; });
    // The index is looked up after sorting, because sorting moves the items.
    for (std::size_t i = 0; i < presetChooser.items.size(); ++i) {
        if (presetChooser.items[i].data == selectedPresetId) {
            presetChooser.selected = i;
        }
    }
}

void ManageLevels::_on_FilterLevels_text_changed(std::string text) {
    levelChooser.filterText = std::move(text);
    // Cleared before the refill, so Save cannot take a level picked before the filter changed. The
    // level being edited then counts as taken like the others.
    selectedLevelStr.reset();
    const TextFilter filter(levelChooser.filterText);
    fillLevelChooser(&filter);
}

void ManageLevels::_on_FilterPresets_text_changed(std::string text) {
    presetChooser.filterText = std::move(text);
    selectedPresetId.reset();
    const TextFilter filter(presetChooser.filterText);
    fillPresetChooser(&filter);
}

void ManageLevels::_on_LevelItem_selected(std::size_t index) {
    if (index < levelChooser.items.size()) {
        selectedLevelStr = levelChooser.items[index].data;
        levelChooser.selected = index;
    }
}

void ManageLevels::_on_PresetItem_selected(std::size_t index) {
    if (index < presetChooser.items.size()) {
        selectedPresetId = presetChooser.items[index].data;
        presetChooser.selected = index;
    }
}

// Leaves the selected ids alone: the save handlers close first and read their choice afterwards.
void ManageLevels::closeChooser(Chooser& chooser) {
    chooser.open = false;
    chooser.filterText.clear();
    chooser.scrollToSelected = false;
}

void ManageLevels::_on_LevelSave_pressed() {
    if (!selectedLevelStr) {
        global_.queueToast(editorToasts::failure("Plz select a level, mon"));
        return;
    }
    closeChooser(levelChooser);
    const std::string chosen = *selectedLevelStr;
    // For a new entry this is only the first half: nothing reaches the table until a preset is
    // saved.
    if (newLevel) {
        (*newLevel)["levelStr"] = chosen;
        selectedLevelStr.reset();
        openPresetChooser(chosen);
        return;
    }
    if (!editedLevelStr) {
        return;
    }
    const std::string oldKey = *editedLevelStr;
    Json& table = levelTable();
    // A copy, because the erase below destroys the entry. Erasing comes before writing so that
    // saving level 3 as 3 again keeps it; the signals follow the same order, deleted and then
    // saved.
    const Json presetId = valueUnder(table, oldKey);
    table.erase(oldKey);
    table[chosen] = presetId;
    levelDeleted.emit(chosenDifficulty, oldKey);
    levelSaved.emit(chosenDifficulty, chosen, valueText(presetId));
    global_.queueToast(editorToasts::success("Level Updated"));
    editedLevelStr.reset();
    selectedLevelStr.reset();
    buildList();
}

void ManageLevels::_on_PresetSave_pressed() {
    if (!selectedPresetId) {
        global_.queueToast(editorToasts::failure("Plz select a preset, mon"));
        return;
    }
    closeChooser(presetChooser);
    std::string levelStr;
    // The level comes from the new entry or else from the pressed row, and its holder is cleared
    // so that it serves one save.
    if (newLevel) {
        levelStr = valueText(valueUnder(*newLevel, "levelStr"));
        newLevel.reset();
    } else if (editedPresetLevelStr) {
        levelStr = *editedPresetLevelStr;
        editedPresetLevelStr.reset();
    } else {
        return;
    }
    const std::string presetId = *selectedPresetId;
    levelSaved.emit(chosenDifficulty, levelStr, presetId);
    levelTable()[levelStr] = presetId;
    global_.queueToast(editorToasts::success("Level Preset Saved"));
    selectedPresetId.reset();
    buildList();
}

} // namespace numbleap
