#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numbleap {

class Global;
class History;
class TextFilter;

// The level map: for the chosen difficulty, one row per level entry in the order of the level
// numbers, each to change its level number or its preset, to view the preset or to delete the
// entry; a level chooser pop-up and a preset chooser pop-up, each with a filter field.
class ManageLevels {
public:
    // The difficulty chooser's options, in order.
    static constexpr std::array<const char*, 5> idToNameMap = {"beginner", "easy", "moderate",
                                                               "hard", "insane"};
    static constexpr std::array<const char*, 5> DIFFICULTY_LABELS = {"Beginner", "Easy", "Moderate",
                                                                     "Hard", "Insane"};

    struct Row {
        std::string levelStr;
        std::string presetId;
        // The preset's name, or nothing when the presets have no such id.
        std::optional<std::string> presetName;
    };
    // An item of a chooser: its text and the choice it stands for (a level text or a preset id).
    struct Item {
        std::string text;
        std::string data;
    };
    // One chooser pop-up.
    struct Chooser {
        bool open = false;
        std::string heading;
        std::string filterText;
        std::vector<Item> items;
        // The item to scroll to and show chosen.
        std::optional<std::size_t> selected;
        bool scrollToSelected = false;
    };

    // highestLevel: the last journey level, which always falls under a smaller key.
    ManageLevels(History& router, Global& global, Json& difficultyMap,
                 const Json& difficultyPresets, std::int64_t highestLevel);

    std::string chosenDifficulty = "beginner";
    std::optional<std::string> selectedLevelStr;
    std::optional<std::string> selectedPresetId;
    std::optional<std::string> editedLevelStr;
    std::optional<std::string> editedPresetLevelStr;
    // {"levelStr": ...} while a new entry is being added.
    std::optional<Json> newLevel;

    const std::vector<Row>& rows() const { return rows_; }
    Chooser levelChooser;
    Chooser presetChooser;

    void _on_Difficulty_item_selected(std::size_t index);
    void _on_AddLevel_pressed();
    void _on_Level_pressed(const Row& row);
    void _on_Preset_pressed(const Row& row);
    void _on_View_pressed(const Row& row);
    void _on_Delete_pressed(const Row& row);

    void _on_FilterLevels_text_changed(std::string text);
    void _on_LevelItem_selected(std::size_t index);
    void _on_LevelSave_pressed();
    void _on_LevelCancel_pressed() { closeChooser(levelChooser); }

    void _on_FilterPresets_text_changed(std::string text);
    void _on_PresetItem_selected(std::size_t index);
    void _on_PresetSave_pressed();
    void _on_PresetCancel_pressed() { closeChooser(presetChooser); }

    // difficulty, levelStr
    Signal<const std::string&, const std::string&> levelDeleted;
    // difficulty, levelStr, presetId
    Signal<const std::string&, const std::string&, const std::string&> levelSaved;

private:
    Json& levelTable();
    void buildList();
    void fillLevelChooser(const TextFilter* filter);
    void fillPresetChooser(const TextFilter* filter);
    void openPresetChooser(const std::string& levelStr);
    static void closeChooser(Chooser& chooser);

    History& router_;
    Global& global_;
    Json& difficultyMap_;
    const Json& difficultyPresets_;
    std::int64_t highestLevel_;
    std::vector<Row> rows_;
};

} // namespace numbleap
