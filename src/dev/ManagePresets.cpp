/*
 * Lists the presets by name and sends the user to the preset editor to edit, clone or create one.
 * Rows are rebuilt from the JSON after a deletion, and the current filter text is applied again
 * each time, so a filter survives the rebuild. Deleting first counts the level entries that name
 * the preset and stops if there are some.
 */
#include "dev/ManagePresets.h"

#include "core/Global.h"
#include "core/History.h"
#include "dev/EditorToasts.h"
#include "dev/TextFilter.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace numbleap {

namespace {

constexpr const char* EDIT_ROUTE = "/manage-difficulty/edit-preset";

std::string lowerCase(std::string text) {
    // The parameter is unsigned because tolower has undefined behaviour for negative values, which
    // the bytes of a non-ASCII name can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

ManagePresets::ManagePresets(History& router, Global& global, Json& difficultyPresets,
                             const Json& difficultyMap)
    : router_(router), global_(global), difficultyPresets_(difficultyPresets),
      difficultyMap_(difficultyMap) {
    buildRows();
}

// When ids a and b are both named "Hard", adding b's row also sets a's row to id b, so both rows
// act on b. Filtering has to follow the rebuild because each new row starts visible.
void ManagePresets::buildRows() {
    rows_.clear();
    for (const auto& [id, preset] : difficultyPresets_.items()) {
        const Json& name = valueUnder(preset, "name");
        const std::string text = name.is_string() ? name.get<std::string>() : valueText(name);
        rows_.push_back({text, id, true});
        // Each row finds its preset by name: the one later in the file.
        for (Row& row : rows_) {
            if (row.name == text) {
                row.id = id;
            }
        }
    }
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return a.name < b.name; });
    applyFilter();
}

void ManagePresets::_on_Filter_text_changed(std::string text) {
    filterText_ = std::move(text);
    applyFilter();
}

void ManagePresets::applyFilter() {
    const TextFilter filter(filterText_);
    for (Row& row : rows_) {
        // An expression that does not compile, or that costs too much, hides nothing.
        row.visible =
            !filter.compiled() || filter.search(lowerCase(row.name)) != TextFilter::Result::NoMatch;
    }
}

void ManagePresets::_on_Edit_pressed(const Row& row) {
    router_.assign(EDIT_ROUTE, {{"id", row.id}});
}

void ManagePresets::_on_Clone_pressed(const Row& row) {
    router_.assign(EDIT_ROUTE, {{"id", row.id}, {"isClone", true}});
}

void ManagePresets::_on_NewPreset_pressed() {
    router_.assign(EDIT_ROUTE);
}

// Counts entries, not difficulties: a preset used by two levels in one difficulty and one in
// another gives 3. Difficulties that hold no object and values that are not text are passed over.
int ManagePresets::levelEntriesUsing(const Json& difficultyMap, std::string_view id) {
    int count = 0;
    for (const auto& [difficulty, levels] : difficultyMap.items()) {
        if (!levels.is_object()) {
            continue;
        }
        for (const auto& [level, presetId] : levels.items()) {
            if (presetId.is_string() && presetId.get<std::string>() == id) {
                ++count;
            }
        }
    }
    return count;
}

void ManagePresets::_on_Delete_pressed(const Row& row) {
    // Copied because row may belong to rows_, which buildRows clears.
    const std::string id = row.id;
    const int users = levelEntriesUsing(difficultyMap_, id);
    if (users > 0) {
        global_.queueToast(editorToasts::failure("Preset \"" + row.name + "\" is used by " +
                                                 std::to_string(users) +
                                                 (users == 1 ? " level entry" : " level entries")));
        return;
    }
    difficultyPresets_.erase(id);
    // Listeners run after the erase, so they find the preset already gone.
    presetDeleted.emit(id);
    buildRows();
}

} // namespace numbleap
