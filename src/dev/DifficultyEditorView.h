#pragma once

namespace numbleap {

class EditPreset;
class ManageDifficulty;
class ManageLevels;
class ManagePresets;

// Draws the difficulty editor's shown page with Dear ImGui, inside the developer panel, and
// passes each button, field and slider on to the page's handlers.
class DifficultyEditorView {
public:
    static void draw(ManageDifficulty& editor);

private:
    static void drawRoot(ManageDifficulty& editor);
    static void drawPresets(ManagePresets& page);
    static void drawEditor(EditPreset& page);
    static void drawLevels(ManageLevels& page);
};

} // namespace numbleap
