/*
 * Edits the table that gives level numbers their presets, using the handlers of the level map
 * page, and checks rows, choosers, toasts and the file on disk. An edit runs in steps: a press
 * opens a chooser, an item is selected by its index in the list as filtered at that moment, and
 * the save handler applies it. Adding an entry goes through the level chooser and then the preset
 * chooser, while moving one needs only the first. The fixture's profile is set to "beginner", so
 * that table is the one shown at first.
 */
#include "dev/EditorFixture.h"

#include <algorithm>

namespace numbleap::test {
namespace {

class LevelMapTest : public EditorFixture {
protected:
    // Enters by the root page's button instead of assigning the route, so the condition for
    // offering the button is checked as well.
    ManageLevels& openMap() {
        router.assign("/manage-difficulty");
        EXPECT_TRUE(editor->canManageLevels());
        editor->_on_ManageLevels_pressed();
        EXPECT_EQ(editor->page(), ManageDifficulty::Page::ManageLevels);
        return *editor->manageLevels();
    }
    // Levels are matched as text, since the map's keys are strings. The reference points into the
    // page's rows, so callers use it at once and do not keep it across an edit.
    static const ManageLevels::Row& rowOf(const ManageLevels& page, const std::string& level) {
        const auto row = std::find_if(
            page.rows().begin(), page.rows().end(),
            [&level](const ManageLevels::Row& each) { return each.levelStr == level; });
        EXPECT_NE(row, page.rows().end()) << level;
        return *row;
    }
    static std::vector<std::string> levelTexts(const ManageLevels::Chooser& chooser) {
        std::vector<std::string> texts;
        for (const ManageLevels::Item& item : chooser.items) {
            texts.push_back(item.text);
        }
        return texts;
    }
    // The selection handlers take a position, and a filter shifts positions, so look the index up
    // after the filter is set. A missing text fails the test and yields 0, which lets it run on.
    static std::size_t indexOf(const ManageLevels::Chooser& chooser, const std::string& text) {
        for (std::size_t i = 0; i < chooser.items.size(); ++i) {
            if (chooser.items[i].text == text) {
                return i;
            }
        }
        ADD_FAILURE() << "no item " << text;
        return 0;
    }
};

TEST_F(LevelMapTest, TheListShowsTheChosenDifficultysEntriesByLevelNumber) {
    ManageLevels& page = openMap();
    EXPECT_EQ(page.chosenDifficulty, "beginner");
    std::vector<std::string> levels;
    for (const ManageLevels::Row& row : page.rows()) {
        levels.push_back(row.levelStr);
    }
    // The order is numeric: sorted as text, "150" and "250" would come before "40".
    EXPECT_EQ(levels, (std::vector<std::string>{"0", "15", "40", "80", "150", "250"}));
    EXPECT_EQ(rowOf(page, "0").presetName, "First Steps");
    // Choosing another difficulty replaces the rows on the same page, without a new route.
    page._on_Difficulty_item_selected(4);
    EXPECT_EQ(page.chosenDifficulty, "insane");
    EXPECT_EQ(page.rows().front().presetName, "Bigger Numbers");
}

TEST_F(LevelMapTest, AddingAnEntryTakesALevelThenAPresetAndWritesTheMap) {
    ManageLevels& page = openMap();
    page._on_AddLevel_pressed();
    ASSERT_TRUE(page.levelChooser.open);
    // Levels 0 to 398, less those the table has.
    EXPECT_EQ(page.levelChooser.items.size(), 399u - 6u);
    EXPECT_EQ(page.levelChooser.items.front().text, "Level 1");
    EXPECT_EQ(page.levelChooser.items.back().text, "Level 398");
    // Nothing is selected yet, so the save only shows a toast and the chooser stays open.
    page._on_LevelSave_pressed();
    EXPECT_EQ(lastToast(), "Plz select a level, mon");
    EXPECT_TRUE(page.levelChooser.open);

    // The pattern is a regular expression with an open end, so it takes Level 39 as well as 390 to
    // 398.
    page._on_FilterLevels_text_changed("^Level 39");
    EXPECT_EQ(levelTexts(page.levelChooser),
              (std::vector<std::string>{"Level 39", "Level 390", "Level 391", "Level 392",
                                        "Level 393", "Level 394", "Level 395", "Level 396",
                                        "Level 397", "Level 398"}));
    page._on_LevelItem_selected(indexOf(page.levelChooser, "Level 390"));
    // For a new entry, saving the level does not finish the edit: it clears the level filter and
    // opens the preset chooser for the chosen level.
    page._on_LevelSave_pressed();
    EXPECT_FALSE(page.levelChooser.open);
    EXPECT_EQ(page.levelChooser.filterText, "");
    ASSERT_TRUE(page.presetChooser.open);
    EXPECT_EQ(page.presetChooser.heading, "Choose Preset for Level 390");
    page._on_PresetSave_pressed();
    EXPECT_EQ(lastToast(), "Plz select a preset, mon");

    page._on_FilterPresets_text_changed("^Deep");
    // With a single item left, index 0 below is sure to be Deep Freeze.
    ASSERT_EQ(levelTexts(page.presetChooser), std::vector<std::string>{"Deep Freeze"});
    page._on_PresetItem_selected(0);
    page._on_PresetSave_pressed();
    EXPECT_EQ(lastToast(), "Level Preset Saved");
    EXPECT_FALSE(page.presetChooser.open);
    EXPECT_EQ(rowOf(page, "390").presetName, "Deep Freeze");
    // The map stores the preset's id, not its name, under the level written as a string.
    EXPECT_EQ(onDisk(mapFile())["beginner"]["390"], idOf("Deep Freeze"));
    // Comparing the whole file with the map in memory also shows that the other difficulties'
    // tables were written along with this one.
    EXPECT_EQ(onDisk(mapFile()), editor->difficultyMap);
    std::string lint;
    EXPECT_EQ(lintData(lint), 0) << lint;
}

TEST_F(LevelMapTest, MovingAnEntryKeepsItsPresetUnderTheNewLevel) {
    ManageLevels& page = openMap();
    page._on_Level_pressed(rowOf(page, "15"));
    ASSERT_TRUE(page.levelChooser.open);
    // The entry being moved is offered and chosen; the other entries' levels are not.
    ASSERT_TRUE(page.levelChooser.selected.has_value());
    EXPECT_EQ(page.levelChooser.items[*page.levelChooser.selected].text, "Level 15");
    EXPECT_TRUE(page.levelChooser.scrollToSelected);
    const std::vector<std::string> offered = levelTexts(page.levelChooser);
    // Level 40 belongs to another entry, and 399 lies just past the last level on offer, 398.
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Level 40"), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Level 399"), 0);

    page._on_LevelItem_selected(indexOf(page.levelChooser, "Level 20"));
    page._on_LevelSave_pressed();
    EXPECT_EQ(lastToast(), "Level Updated");
    // Read back from disk: the move has to remove the old key as well as add the new one, or the
    // preset would stand under both levels.
    const Json map = onDisk(mapFile());
    EXPECT_FALSE(map["beginner"].contains("15"));
    EXPECT_EQ(map["beginner"]["20"], idOf("Warm Up"));
    // A finished move clears both marks, unlike a cancel, which leaves its pending level set.
    EXPECT_FALSE(page.editedLevelStr.has_value());
    EXPECT_FALSE(page.selectedLevelStr.has_value());
}

TEST_F(LevelMapTest, AnInvalidLevelFilterOffersNoLevel) {
    ManageLevels& page = openMap();
    page._on_AddLevel_pressed();
    // An unclosed bracket does not compile as an expression. Here that empties the list, whereas
    // the filter of the preset list then shows every row.
    page._on_FilterLevels_text_changed("[");
    EXPECT_TRUE(page.levelChooser.items.empty());
    page._on_LevelCancel_pressed();
    EXPECT_FALSE(page.levelChooser.open);
    // Cancel leaves what was pending.
    EXPECT_TRUE(page.newLevel.has_value());
}

TEST_F(LevelMapTest, DeletingAnEntryWritesTheMapWithoutIt) {
    ManageLevels& page = openMap();
    // Deleting asks for no confirmation: the row is gone and the file written within the call,
    // leaving five of six entries.
    page._on_Delete_pressed(rowOf(page, "250"));
    EXPECT_EQ(lastToast(), "Level Preset Deleted");
    EXPECT_EQ(page.rows().size(), 5u);
    EXPECT_FALSE(onDisk(mapFile())["beginner"].contains("250"));
    std::string lint;
    EXPECT_EQ(lintData(lint), 0) << lint;
}

TEST_F(LevelMapTest, DataThatLintDataRefusesAreWrittenWithAWarning) {
    ManageLevels& page = openMap();
    // Each difficulty the lint checks must have a level "0"; the deletion is still carried out and
    // written, and the broken rule is only reported.
    page._on_Delete_pressed(rowOf(page, "0"));
    EXPECT_FALSE(onDisk(mapFile())["beginner"].contains("0"));
    // The warning comes before the success message, so it is second from the end. This check also
    // keeps the unsigned subtraction below from wrapping round.
    ASSERT_GE(toasts.size(), 2u);
    EXPECT_EQ(toasts[toasts.size() - 2]["desc"],
              "lint-data: difficulty-map.json: \"beginner\" has no level \"0\"");
    EXPECT_EQ(toasts[toasts.size() - 2]["isError"], true);
    EXPECT_EQ(lastToast(), "Level Preset Deleted");
    std::string lint;
    // The command gives the same verdict on the file as the toast did, here as exit code 1.
    EXPECT_EQ(lintData(lint), 1) << lint;
}

TEST_F(LevelMapTest, TheNextLevelBuiltFollowsTheEditedData) {
    // A clone of the first preset with seven numbers on the wheel and twenty equations...
    EditPreset& clone = openEditor(idOf("First Steps"), true);
    clone.setName("Seven And Twenty");
    // Every row goes to 0 before the last one is raised, because a raise is cut to what the table
    // has left. With the highest count alone at 100, the generator has no other count to draw, so
    // the sizes checked below do not depend on the seed.
    for (const char* table : {EditPreset::WHEEL_COUNT, EditPreset::EQUATION_COUNT}) {
        for (std::size_t row = 0; row < clone.rows(table).size(); ++row) {
            clone.moveRow(table, row, 0);
        }
        clone.moveRow(table, clone.rows(table).size() - 1, 100);
    }
    clone._on_Save_pressed();
    ASSERT_EQ(lastToast(), "Preset \"Seven And Twenty\" saved");

    // ... made the preset of the beginner's first levels.
    ManageLevels& page = openMap();
    page._on_Preset_pressed(rowOf(page, "0"));
    EXPECT_EQ(page.presetChooser.heading, "Choose Preset for Level 0");
    // Changing the preset of an existing entry starts with its present preset selected.
    ASSERT_TRUE(page.presetChooser.selected.has_value());
    EXPECT_EQ(page.presetChooser.items[*page.presetChooser.selected].text, "First Steps");
    page._on_PresetItem_selected(indexOf(page.presetChooser, "Seven And Twenty"));
    page._on_PresetSave_pressed();
    EXPECT_EQ(lastToast(), "Level Preset Saved");

    // Level 3 has no entry of its own and takes the one for level 0, which holds until the next
    // entry at 15. The services were not restarted, so the new level must come from the data just
    // saved.
    services->history.assign("/level", {{"level", 3}, {"mode", "journey"}});
    EXPECT_EQ(services->levelStore.getNumbers().size(), 7u);
    EXPECT_EQ(services->levelStore.getEquations().size(), 20u);
    std::string lint;
    EXPECT_EQ(lintData(lint), 0) << lint;
}

} // namespace
} // namespace numbleap::test
