/*
 * Works the page where a preset is created, cloned or edited: several tables of weights, a name
 * and a save that checks them. Tests open it with openEditor, move rows by index or key, then look
 * at the rows, the toast, the page shown and the file on disk. A raise is limited by what its
 * table has left, so the order in which rows are moved matters. A refused save stays on the page
 * and leaves the file alone, while a successful one returns to the list of presets.
 */
#include "dev/EditorFixture.h"

#include <fstream>
#include <regex>

namespace numbleap::test {
namespace {

using PresetEditorTest = EditorFixture;

TEST_F(PresetEditorTest, ANewPresetSavesOnlyOnceEveryTableAddsUpTo100) {
    EditPreset& page = openEditor();
    EXPECT_EQ(page.preset, EditPreset::newPresetTemplate());
    EXPECT_FALSE(page.openSection.has_value());
    // The rows run in numeric order; sorted as text, "9" would be last instead of "20".
    EXPECT_EQ(page.rows(EditPreset::NUMBERS).front().key, "-10");
    EXPECT_EQ(page.rows(EditPreset::NUMBERS).back().key, "20");
    EXPECT_FALSE(page.canSave());

    fillTables(page);
    EXPECT_TRUE(page.canSave());
    // One short of 100 is enough to block the save: the sum must match exactly.
    page.moveRow(EditPreset::WHEEL_COUNT, 0, 99);
    EXPECT_FALSE(page.canSave());
    page.moveRow(EditPreset::WHEEL_COUNT, 0, 100);
    EXPECT_TRUE(page.canSave());
}

TEST_F(PresetEditorTest, NoRowTakesItsTablePast100) {
    EditPreset& page = openEditor();
    setWeight(page, EditPreset::AVAILABLE_OPS, "+", 60);
    // With 60 taken, 40 is left, so the 70 asked for is cut to 40 and not refused outright.
    setWeight(page, EditPreset::AVAILABLE_OPS, "-", 70);
    EXPECT_EQ(page.rows(EditPreset::AVAILABLE_OPS)[1].value, 40);
    // 60 and 30 leave 10, so each row may rise by 10 from where it stands: "+" to 70, "-" to 40,
    // the other two to 10.
    setWeight(page, EditPreset::AVAILABLE_OPS, "-", 30);
    for (const PresetSlider& row : page.rows(EditPreset::AVAILABLE_OPS)) {
        EXPECT_EQ(row.maxValue, row.value + 10) << row.key;
    }
    // Again cut to the 10 left, which fills the table: 60 + 30 + 10 + 0.
    setWeight(page, EditPreset::AVAILABLE_OPS, "*", 100);
    EXPECT_EQ(page.leftover(EditPreset::AVAILABLE_OPS), 0);
    EXPECT_EQ(page.preset[EditPreset::AVAILABLE_OPS],
              Json({{"+", 60}, {"-", 30}, {"*", 10}, {"/", 0}}));
}

TEST_F(PresetEditorTest, ATableReadPast100IsShownAsItIsAndCanOnlyComeDown) {
    // A hand edit left the operators at 130.
    const std::string id = idOf("First Steps");
    // Changed in memory, before the page is opened, because the page takes its values from there.
    editor->difficultyPresets[id]["availableOps"] = {{"+", 80}, {"-", 50}, {"*", 0}, {"/", 0}};
    EditPreset& page = openEditor(id);
    EXPECT_EQ(page.rows(EditPreset::AVAILABLE_OPS)[0].value, 80);
    EXPECT_EQ(page.rows(EditPreset::AVAILABLE_OPS)[1].value, 50);
    // 100 less 130: what is left goes negative instead of stopping at 0.
    EXPECT_EQ(page.leftover(EditPreset::AVAILABLE_OPS), -30);
    EXPECT_FALSE(page.canSave());

    // With nothing left, both raises are ignored: "*" stays at 0 and "+" at 80, neither cut down
    // to fit.
    setWeight(page, EditPreset::AVAILABLE_OPS, "*", 10);
    setWeight(page, EditPreset::AVAILABLE_OPS, "+", 90);
    EXPECT_EQ(page.rows(EditPreset::AVAILABLE_OPS)[0].value, 80);
    EXPECT_EQ(page.rows(EditPreset::AVAILABLE_OPS)[2].value, 0);
    // Lowering is allowed and gives 120 in all. That is still too much, so the 75 that follows is
    // ignored although it is below the 80 the row began with.
    setWeight(page, EditPreset::AVAILABLE_OPS, "+", 70);
    EXPECT_EQ(page.rows(EditPreset::AVAILABLE_OPS)[0].value, 70);
    setWeight(page, EditPreset::AVAILABLE_OPS, "+", 75);
    EXPECT_EQ(page.rows(EditPreset::AVAILABLE_OPS)[0].value, 70);
    // 70 + 30 is exactly 100, and the preset can be saved again.
    setWeight(page, EditPreset::AVAILABLE_OPS, "-", 30);
    EXPECT_EQ(page.leftover(EditPreset::AVAILABLE_OPS), 0);
    EXPECT_TRUE(page.canSave());
    // Valid again, the table takes raises up to what it has left.
    setWeight(page, EditPreset::AVAILABLE_OPS, "-", 20);
    setWeight(page, EditPreset::AVAILABLE_OPS, "*", 50);
    EXPECT_EQ(page.rows(EditPreset::AVAILABLE_OPS)[2].value, 10);
}

TEST_F(PresetEditorTest, TheAccordionKeepsOneSectionOpen) {
    EditPreset& page = openEditor();
    page.toggleSection(EditPreset::NUMBERS);
    EXPECT_EQ(page.openSection, EditPreset::NUMBERS);
    // Opening a section closes the one before it, as there is a single optional value; toggling
    // the open section empties that value.
    page.toggleSection(EditPreset::NAME);
    EXPECT_EQ(page.openSection, EditPreset::NAME);
    page.toggleSection(EditPreset::NAME);
    EXPECT_FALSE(page.openSection.has_value());
}

TEST_F(PresetEditorTest, SavingANewPresetWritesTheWholeFileWhichLintDataPasses) {
    EditPreset& page = openEditor();
    fillTables(page);
    // The tables are full, so the missing name is the one thing that stops this save.
    page._on_Save_pressed();
    EXPECT_EQ(lastToast(), "Plz name the preset, mon");
    EXPECT_TRUE(lastToastIsError());
    // Both files are compared as parsed JSON, so the check is about content and not about spacing.
    EXPECT_EQ(onDisk(presetsFile()), onDisk(sourceData() / DifficultyFiles::PRESETS_FILE));

    page.setName("First Steps");
    page._on_Save_pressed();
    EXPECT_EQ(lastToast(), "A preset already exists with that name");
    EXPECT_EQ(editor->page(), ManageDifficulty::Page::EditPreset);

    // Some heavier operators, so that the data stay within what the generators need.
    EditPreset& same = *editor->editPreset();
    // Differs from the stored "First Steps" in case alone and is accepted: names are compared with
    // case.
    same.setName("first steps");
    // fillTables gave all 100 to "-10", the first key. It has to be emptied first, or the raise of
    // "5" would find nothing left.
    setWeight(same, EditPreset::NUMBERS, "-10", 0);
    setWeight(same, EditPreset::NUMBERS, "5", 100);
    same._on_Save_pressed();
    EXPECT_EQ(lastToast(), "Preset \"first steps\" saved");
    EXPECT_FALSE(lastToastIsError());
    EXPECT_EQ(toasts.back()["title"], "Epic Success");
    EXPECT_EQ(toasts.back()["pos"], Json({0, 150}));
    EXPECT_EQ(editor->page(), ManageDifficulty::Page::ManagePresets);

    const Json presets = onDisk(presetsFile());
    const std::string id = idOf("first steps");
    // The new id has the form of a random UUID: the 4 marks the version, and one of 8, 9, a or b
    // the variant. regex_match needs the whole string to fit.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(presets, editor->difficultyPresets);
    std::vector<std::string> keys;
    for (const auto& [key, value] : presets[id].items()) {
        keys.push_back(key);
    }
    // The order of the keys is checked too, with the id in last place.
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "availableOps", "equationCount", "numbers",
                                              "operandCount", "wheelCount", "id"}));
    std::string lint;
    EXPECT_EQ(lintData(lint), 0) << lint;
}

TEST_F(PresetEditorTest, ACloneNeedsANameOfItsOwnWhileAnEditKeepsItsName) {
    const std::string id = idOf("Below Zero");
    // A clone starts with the original's name but without its id, so saving it counts as a new
    // preset and the name as taken.
    EditPreset& clone = openEditor(id, true);
    EXPECT_FALSE(clone.preset.contains("id"));
    clone._on_Save_pressed();
    EXPECT_EQ(lastToast(), "A preset already exists with that name");
    clone.setName("Below Zero Again");
    clone._on_Save_pressed();
    EXPECT_EQ(lastToast(), "Preset \"Below Zero Again\" saved");

    // An edit keeps its id, and its name is not held against the very preset it came from.
    EditPreset& edit = openEditor(id);
    EXPECT_EQ(edit.preset["id"], id);
    edit._on_Save_pressed();
    EXPECT_EQ(lastToast(), "Preset \"Below Zero\" saved");

    // Both keep the flag the generators read, which the editor has no row for.
    const Json presets = onDisk(presetsFile());
    EXPECT_EQ(presets[id]["allowNegatives"], true);
    EXPECT_EQ(presets[idOf("Below Zero Again")]["allowNegatives"], true);
    // The clone added one entry and the edit replaced its own, so the file has grown by exactly
    // one.
    EXPECT_EQ(presets.size(), onDisk(sourceData() / DifficultyFiles::PRESETS_FILE).size() + 1);
    std::string lint;
    EXPECT_EQ(lintData(lint), 0) << lint;
}

TEST_F(PresetEditorTest, CancelGoesBackWithoutWriting) {
    EditPreset& page = openEditor(idOf("Warm Up"));
    // The name changes on the page's own copy; the stored preset keeps its name until a save.
    page.setName("Changed");
    page._on_Cancel_pressed();
    EXPECT_EQ(editor->page(), ManageDifficulty::Page::ManagePresets);
    EXPECT_EQ(onDisk(presetsFile()), onDisk(sourceData() / DifficultyFiles::PRESETS_FILE));
    EXPECT_EQ(editor->difficultyPresets[idOf("Warm Up")]["name"], "Warm Up");
}

TEST_F(PresetEditorTest, AFileThatCouldNotBeReadIsNeverWrittenOver) {
    // The closing brace is missing, so this does not parse as JSON.
    const std::string damaged = "{\"a\": {\"name\": \"half a hand edit\"";
    { std::ofstream(presetsFile()) << damaged; }
    // The fixture's editor read its data before the file was damaged. A second one, on a router of
    // its own, reads the damaged file as it is built and ends up with no presets.
    History panelRouter;
    ManageDifficulty restarted(panelRouter, *services);
    EXPECT_TRUE(restarted.difficultyPresets.empty());
    panelRouter.assign("/manage-difficulty/edit-preset");
    EditPreset& page = *restarted.editPreset();
    // Full tables and a free name rule out the other reasons for refusing a save.
    fillTables(page);
    page.setName("Fresh");
    page._on_Save_pressed();
    EXPECT_EQ(lastToast(), "difficulty-presets.json could not be read, so it is not written over");
    EXPECT_TRUE(lastToastIsError());
    // Counts the refusal alone: opening the damaged file showed no toast.
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(restarted.page(), ManageDifficulty::Page::EditPreset);
    // Compared as raw text, since onDisk would have to parse it.
    EXPECT_EQ(FileStore::readWhole(presetsFile()), damaged);
}

} // namespace
} // namespace numbleap::test
