#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class Global;
class History;

// The preset list: one row per preset name, in text order, each to edit, clone or delete its
// preset, a filter field and the new-preset button. A row finds its preset by name, so two
// presets of one name give two rows for the later one. A preset that the level map still uses
// is not deleted: a toast says how many level entries use it.
class ManagePresets {
public:
    struct Row {
        std::string name;
        std::string id;
        bool visible = true;
    };

    ManagePresets(History& router, Global& global, Json& difficultyPresets,
                  const Json& difficultyMap);

    const std::vector<Row>& rows() const { return rows_; }
    const std::string& filterText() const { return filterText_; }

    // Shows the rows whose lower-case name the text, as a regular expression, finds; every row
    // when it does not compile.
    void _on_Filter_text_changed(std::string text);
    void _on_Edit_pressed(const Row& row);
    void _on_Clone_pressed(const Row& row);
    void _on_Delete_pressed(const Row& row);
    void _on_NewPreset_pressed();

    // How many level entries of every difficulty name the preset.
    static int levelEntriesUsing(const Json& difficultyMap, std::string_view id);

    Signal<const std::string&> presetDeleted;

private:
    void buildRows();
    void applyFilter();

    History& router_;
    Global& global_;
    Json& difficultyPresets_;
    const Json& difficultyMap_;
    std::vector<Row> rows_;
    std::string filterText_;
};

} // namespace numbleap
