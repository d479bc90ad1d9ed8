#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"
#include "dev/PresetSlider.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// The preset editor: the working record of one preset, an accordion of its name and its five
// weight tables, and one weight row per table key. A row can never take its table past 100: its
// slider stops at its weight plus what the table has left. A table read with more than 100 is
// shown as it is, and each of its rows can then only be lowered until the table adds up to 100
// or less. Save is possible while every table adds up to exactly 100.
class EditPreset {
public:
    static constexpr const char* NAME = "name";
    static constexpr const char* AVAILABLE_OPS = "availableOps";
    static constexpr const char* EQUATION_COUNT = "equationCount";
    static constexpr const char* NUMBERS = "numbers";
    static constexpr const char* OPERAND_COUNT = "operandCount";
    static constexpr const char* WHEEL_COUNT = "wheelCount";
    // The weight tables, in the order they are brought up to date.
    static constexpr std::array<const char*, 5> TABLES = {AVAILABLE_OPS, EQUATION_COUNT, NUMBERS,
                                                          OPERAND_COUNT, WHEEL_COUNT};

    // A new preset: no name, every key of every table at weight 0.
    static Json newPresetTemplate();

    explicit EditPreset(Json workingRecord);

    Json preset;
    // NAME, one of TABLES, or nothing when every section is closed.
    std::optional<std::string> openSection;

    // A section's button: opens it and closes the others, or closes it when it is open.
    void toggleSection(std::string_view section);
    void setName(std::string name);

    const std::vector<PresetSlider>& rows(std::string_view table) const;
    // A movement of a row's slider; the table takes the new weight and is brought up to date.
    void moveRow(std::string_view table, std::size_t row, std::int64_t value);
    // 100 minus the sum of the table's weights.
    std::int64_t leftover(std::string_view table) const;
    bool canSave() const;

    // Save publishes save with the working record, when every table adds up to 100.
    void _on_Save_pressed();
    void _on_Cancel_pressed() { cancel.emit(); }

    Signal<const Json&> save;
    Signal<> cancel;

private:
    struct Table {
        std::string name;
        std::vector<PresetSlider> rows;
    };
    Table& table(std::string_view name);
    const Table& table(std::string_view name) const;
    void bringUpToDate(Table& table);

    std::vector<Table> tables_;
};

} // namespace numbleap
