/*
 * Draws the difficulty editor's current page and turns what the user does into calls on that
 * page's object. It keeps no state of its own: texts, rows, open sections and choosers are read
 * from the pages each frame. The list pages collect the action of the used control in pressed
 * while drawing and run it at the end, because a handler may change the very rows being drawn. The
 * helpers for rows and choosers therefore only fill in pressed and never call an action
 * themselves.
 */
#include "dev/DifficultyEditorView.h"

#include "dev/EditPreset.h"
#include "dev/ImGuiFields.h"
#include "dev/ManageDifficulty.h"
#include "dev/ManageLevels.h"
#include "dev/ManagePresets.h"
#include "platform/IconGlyphs.h"

#include <functional>
#include <imgui.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace numbleap {

namespace {

// An icon button, as the editor's rows have ("clone", "trash-o", "eye").
bool iconButton(const char* icon) {
    return ImGui::SmallButton(iconGlyph(icon).c_str());
}

// Matched by position with EditPreset::TABLES: label t heads table t, so a table added or moved
// there needs the same change here.
constexpr const char* SECTION_LABELS[] = {"Operators", "Equation count", "Numbers", "Operand count",
                                          "Wheel count"};

// A list of chooser items; scrolls to the chosen one once when asked. Gives the item picked.
std::optional<std::size_t> chooserList(ManageLevels::Chooser& chooser) {
    std::optional<std::size_t> picked;
    if (ImGui::BeginListBox("##items", ImVec2(-1, ImGui::GetTextLineHeightWithSpacing() * 12))) {
        for (std::size_t i = 0; i < chooser.items.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            const bool chosen = chooser.selected == i;
            if (ImGui::Selectable(chooser.items[i].text.c_str(), chosen)) {
                picked = i;
            }
            if (chosen && chooser.scrollToSelected) {
                // Scrolls to the item drawn last, so it has to follow the Selectable. The flag is
                // then cleared, or the list would jump back each frame and the user could not
                // scroll away.
                ImGui::SetScrollHereY();
                chooser.scrollToSelected = false;
            }
            ImGui::PopID();
        }
        // ImGui wants this call only when BeginListBox returned true, unlike the End of a window.
        ImGui::EndListBox();
    }
    return picked;
}

// A button of a list's row: a text, or the name of an icon, and what it does.
struct RowButton {
    std::string label;
    bool isIcon = false;
    std::function<void()> action;
};

// One row of a list, its buttons on one line; the action of the one pressed goes into pressed.
void buttonRow(int id, const std::vector<RowButton>& buttons, std::function<void()>& pressed) {
    // The row's id and the button's position together make each button's id, so the same "clone"
    // icon in two rows gives two separate buttons.
    ImGui::PushID(id);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (i > 0) {
            ImGui::SameLine();
        }
        ImGui::PushID(static_cast<int>(i));
        const RowButton& button = buttons[i];
        if (button.isIcon ? iconButton(button.label.c_str())
                          : ImGui::Button(button.label.c_str())) {
            // A copy, because the callers build the buttons as a temporary list that is gone when
            // pressed runs.
            pressed = button.action;
        }
        ImGui::PopID();
    }
    ImGui::PopID();
}

// What the parts of a chooser pop-up do.
struct ChooserActions {
    std::function<void(std::string)> filter;
    std::function<void(std::size_t)> pick;
    std::function<void()> save;
    std::function<void()> cancel;
};

// A chooser pop-up: its heading, filter field, list and buttons; the action of what was used goes
// into pressed.
void drawChooser(const std::string& heading, const char* filterLabel,
                 ManageLevels::Chooser& chooser, const ChooserActions& actions,
                 std::function<void()>& pressed) {
    ImGui::TextUnformatted(heading.c_str());
    if (std::optional<std::string> text = imguiFields::textField(filterLabel, chooser.filterText)) {
        // The callback and the text are copied into the action: actions is a temporary of the
        // caller, and the action runs after drawChooser has returned.
        pressed = [filter = actions.filter, text = *text] { filter(text); };
    }
    if (std::optional<std::size_t> picked = chooserList(chooser)) {
        pressed = [pick = actions.pick, index = *picked] { pick(index); };
    }
    if (ImGui::Button("Save")) {
        // Replaces an action set above, so at most one action runs a frame and the later control
        // wins.
        pressed = actions.save;
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) {
        pressed = actions.cancel;
    }
}

} // namespace

void DifficultyEditorView::draw(ManageDifficulty& editor) {
    // The page objects are dereferenced unchecked, so page() may name a page only while the editor
    // holds its object.
    switch (editor.page()) {
    case ManageDifficulty::Page::Root:
        drawRoot(editor);
        break;
    case ManageDifficulty::Page::ManagePresets:
        drawPresets(*editor.managePresets());
        break;
    case ManageDifficulty::Page::EditPreset:
        drawEditor(*editor.editPreset());
        break;
    case ManageDifficulty::Page::ManageLevels:
        drawLevels(*editor.manageLevels());
        break;
    case ManageDifficulty::Page::None:
        break;
    }
}

void DifficultyEditorView::drawRoot(ManageDifficulty& editor) {
    const ImVec2 full(-1, 0);
    if (ImGui::Button("Manage Presets", full)) {
        editor._on_ManagePresets_pressed();
        // The press may have changed the page, so nothing more of this one is drawn.
        return;
    }
    // A disabled button reports no press, so the handler needs no check of its own. EndDisabled
    // has to follow on each path from here.
    ImGui::BeginDisabled(!editor.canManageLevels());
    if (ImGui::Button("Manage Levels", full)) {
        editor._on_ManageLevels_pressed();
    }
    ImGui::EndDisabled();
}

void DifficultyEditorView::drawPresets(ManagePresets& page) {
    std::function<void()> pressed;
    if (std::optional<std::string> text = imguiFields::textField("Filter", page.filterText())) {
        pressed = [&page, text = *text] { page._on_Filter_text_changed(text); };
    }
    if (ImGui::Button("New Preset", ImVec2(-1, 0))) {
        pressed = [&page] { page._on_NewPreset_pressed(); };
    }
    ImGui::Separator();
    int id = 0;
    for (const ManagePresets::Row& row : page.rows()) {
        if (!row.visible) {
            continue;
        }
        // Each action holds its own copy of row, since a handler may rebuild the list that the
        // loop's reference points into.
        buttonRow(id++,
                  {{row.name, false, [&page, row] { page._on_Edit_pressed(row); }},
                   {"clone", true, [&page, row] { page._on_Clone_pressed(row); }},
                   {"trash-o", true, [&page, row] { page._on_Delete_pressed(row); }}},
                  pressed);
    }
    // A button may rebuild the rows or leave the page: it acts once they are drawn.
    if (pressed) {
        pressed();
    }
}

void DifficultyEditorView::drawEditor(EditPreset& page) {
    // The page, not ImGui, decides which section is open: its state is forced on the header each
    // frame. CollapsingHeader returns the state after a click, so a result that differs from the
    // forced one means that the header was clicked.
    ImGui::SetNextItemOpen(page.openSection == EditPreset::NAME);
    if (ImGui::CollapsingHeader("Name") != (page.openSection == EditPreset::NAME)) {
        page.toggleSection(EditPreset::NAME);
    }
    // Reads openSection again after the toggle, so the name field appears or goes in the same
    // frame as the click.
    if (page.openSection == EditPreset::NAME) {
        if (std::optional<std::string> name =
                imguiFields::textField("##name", valueText(page.preset[EditPreset::NAME]))) {
            page.setName(*name);
        }
    }
    for (std::size_t t = 0; t < EditPreset::TABLES.size(); ++t) {
        const char* table = EditPreset::TABLES[t];
        // Shows the share already given out: a leftover of 30 reads "(70%)". ImGui makes the id
        // only from what follows "###", so the header stays the same item while its percentage
        // changes.
        const std::string label = std::string(SECTION_LABELS[t]) + " (" +
                                  std::to_string(100 - page.leftover(table)) + "%)###" + table;
        const bool open = page.openSection == table;
        ImGui::SetNextItemOpen(open);
        if (ImGui::CollapsingHeader(label.c_str()) != open) {
            page.toggleSection(table);
        }
        // Uses the state from before the click, so a table that was just opened shows its sliders
        // from the next frame on.
        if (!open) {
            continue;
        }
        const std::vector<PresetSlider>& rows = page.rows(table);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            int value = static_cast<int>(rows[r].value);
            const std::string key = rows[r].key;
            // The slider edits a local copy, and the page changes only through moveRow. The clamp
            // flag also holds numbers typed into the slider to the range from 0 to maxValue.
            if (ImGui::SliderInt(key.c_str(), &value, 0, static_cast<int>(rows[r].maxValue), "%d%%",
                                 ImGuiSliderFlags_AlwaysClamp)) {
                page.moveRow(table, r, value);
            }
        }
    }
    ImGui::Separator();
    ImGui::BeginDisabled(!page.canSave());
    // The press is only noted here, so that EndDisabled and the Cancel button still follow before
    // the page is left.
    const bool save = ImGui::Button("Save");
    ImGui::EndDisabled();
    ImGui::SameLine();
    const bool cancel = ImGui::Button("Cancel");
    // Either leaves the page.
    if (save) {
        page._on_Save_pressed();
    } else if (cancel) {
        page._on_Cancel_pressed();
    }
}

void DifficultyEditorView::drawLevels(ManageLevels& page) {
    std::function<void()> pressed;
    // An open chooser takes the place of the level list, and the level chooser goes before the
    // preset chooser should both be open.
    if (page.levelChooser.open) {
        drawChooser(
            "Choose Level", "FilterLevels", page.levelChooser,
            {[&page](std::string text) { page._on_FilterLevels_text_changed(std::move(text)); },
             [&page](std::size_t index) { page._on_LevelItem_selected(index); },
             [&page] { page._on_LevelSave_pressed(); },
             [&page] { page._on_LevelCancel_pressed(); }},
            pressed);
    } else if (page.presetChooser.open) {
        drawChooser(
            page.presetChooser.heading, "FilterPresets", page.presetChooser,
            {[&page](std::string text) { page._on_FilterPresets_text_changed(std::move(text)); },
             [&page](std::size_t index) { page._on_PresetItem_selected(index); },
             [&page] { page._on_PresetSave_pressed(); },
             [&page] { page._on_PresetCancel_pressed(); }},
            pressed);
    } else {
        // Stays 0, the first entry, when the chosen difficulty matches no name. The index found in
        // idToNameMap also picks the label, so both arrays need the same order.
        int chosen = 0;
        for (std::size_t i = 0; i < ManageLevels::idToNameMap.size(); ++i) {
            if (page.chosenDifficulty == ManageLevels::idToNameMap[i]) {
                chosen = static_cast<int>(i);
            }
        }
        if (ImGui::Combo("Difficulty", &chosen, ManageLevels::DIFFICULTY_LABELS.data(),
                         static_cast<int>(ManageLevels::DIFFICULTY_LABELS.size()))) {
            pressed = [&page, chosen] {
                page._on_Difficulty_item_selected(static_cast<std::size_t>(chosen));
            };
        }
        if (ImGui::Button("Add Level", ImVec2(-1, 0))) {
            pressed = [&page] { page._on_AddLevel_pressed(); };
        }
        ImGui::Separator();
        if (page.rows().empty()) {
            const char* empty = "- no levels set for this difficulty -";
            // Centres the line: in a window 400 wide, a text 240 wide starts at 80.
            ImGui::SetCursorPosX((ImGui::GetWindowWidth() - ImGui::CalcTextSize(empty).x) / 2);
            ImGui::TextUnformatted(empty);
        }
        int id = 0;
        for (const ManageLevels::Row& row : page.rows()) {
            buttonRow(id++,
                      {{"Lv " + row.levelStr, false, [&page, row] { page._on_Level_pressed(row); }},
                       {row.presetName.value_or("(no such preset)"), false,
                        [&page, row] { page._on_Preset_pressed(row); }},
                       {"eye", true, [&page, row] { page._on_View_pressed(row); }},
                       {"trash-o", true, [&page, row] { page._on_Delete_pressed(row); }}},
                      pressed);
        }
    }
    // Runs once the rows or the chooser are drawn, since the handlers may open or close a chooser
    // or change the rows.
    if (pressed) {
        pressed();
    }
}

} // namespace numbleap
