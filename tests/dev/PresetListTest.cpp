/*
 * Checks the list of presets: its order, its filter, deletion and the routes that lead to the
 * editor page. A filter hides rows by their visible flag and does not remove them, so shownNames
 * collects just the visible ones. Tests that need unusual presets put them into the editor's data
 * before openList opens the page. A deletion first looks for uses in the level map, and one that
 * is allowed is written to the file within the call.
 */
#include "dev/EditorFixture.h"
#include "dev/TextFilter.h"

#include <algorithm>

namespace numbleap::test {
namespace {

using PresetListTest = EditorFixture;

// Pushes the parent route first, so the router holds the same path a user would have taken.
ManagePresets& openList(History& router, ManageDifficulty& editor) {
    router.assign("/manage-difficulty");
    router.assign("/manage-difficulty/manage-presets");
    EXPECT_EQ(editor.page(), ManageDifficulty::Page::ManagePresets);
    return *editor.managePresets();
}

std::vector<std::string> shownNames(const ManagePresets& page) {
    std::vector<std::string> names;
    for (const ManagePresets::Row& row : page.rows()) {
        if (row.visible) {
            names.push_back(row.name);
        }
    }
    return names;
}

TEST_F(PresetListTest, RowsAreSortedByNameAndTheFilterSearchesTheLowerCaseName) {
    ManagePresets& page = openList(router, *editor);
    std::vector<std::string> names = shownNames(page);
    EXPECT_EQ(names.size(), editor->difficultyPresets.size());
    // Strings compare byte by byte here, so capitals sort before small letters.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

    // Finds "Below Zero" because the name is lowered before the search; a pattern with a capital
    // letter therefore cannot match.
    page._on_Filter_text_changed("zero");
    EXPECT_EQ(shownNames(page), std::vector<std::string>{"Below Zero"});
    // The pattern itself is not lowered.
    page._on_Filter_text_changed("Zero");
    EXPECT_TRUE(shownNames(page).empty());
    page._on_Filter_text_changed("^(cold|deep) ");
    EXPECT_EQ(shownNames(page), (std::vector<std::string>{"Cold Front", "Deep Freeze"}));
    // An expression that does not compile hides nothing.
    page._on_Filter_text_changed("(unclosed");
    EXPECT_EQ(shownNames(page).size(), editor->difficultyPresets.size());
}

TEST_F(PresetListTest, AFilterThatWouldBacktrackForAgesOverALongNameGivesUp) {
    // A run of 5000 letters can be split into "a" and "aa" in a huge number of ways, and the "!"
    // at the end makes each of them fail against "$".
    const std::string longName = std::string(5000, 'a') + "!";
    editor->difficultyPresets["long"] = {{"name", longName}};
    const TextFilter filter("^(a|aa)+$");
    ASSERT_TRUE(filter.compiled());
    // Giving up is a result of its own, apart from NoMatch, so that the list can treat the two
    // differently.
    EXPECT_EQ(filter.search(longName), TextFilter::Result::TooCostly);
    // The same long name is no trouble when the pattern fits, so it is the failed attempts that
    // cost, not the length.
    EXPECT_EQ(TextFilter("(a|aa)+!").search(longName), TextFilter::Result::Match);
    // From its first letter "aaa" splits in only three ways, so the search runs to its end and can
    // say there is no match.
    EXPECT_EQ(TextFilter("(a|aa)+b").search("aaa"), TextFilter::Result::NoMatch);

    // The row it gives up on stays shown, as under a filter that does not compile; the short
    // names are searched to the end and hidden.
    ManagePresets& page = openList(router, *editor);
    page._on_Filter_text_changed("^(a|aa)+$");
    EXPECT_EQ(shownNames(page), std::vector<std::string>{longName});
}

TEST_F(PresetListTest, RowsOfOneNameBothStandForTheLaterPreset) {
    editor->difficultyPresets["twin-a"] = {{"name", "Twin"}};
    editor->difficultyPresets["twin-b"] = {{"name", "Twin"}};
    ManagePresets& page = openList(router, *editor);
    int twins = 0;
    for (const ManagePresets::Row& row : page.rows()) {
        if (row.name == "Twin") {
            ++twins;
            // A row's id is found by its name, and of two equal names the later entry wins, so
            // both rows act on "twin-b".
            EXPECT_EQ(row.id, "twin-b");
        }
    }
    EXPECT_EQ(twins, 2);
}

TEST_F(PresetListTest, APresetTheLevelMapUsesIsNotDeleted) {
    ManagePresets& page = openList(router, *editor);
    const std::string id = idOf("Below Zero");
    const auto row =
        std::find_if(page.rows().begin(), page.rows().end(),
                     [](const ManagePresets::Row& each) { return each.name == "Below Zero"; });
    ASSERT_NE(row, page.rows().end());
    const int users = ManagePresets::levelEntriesUsing(editor->difficultyMap, id);
    EXPECT_EQ(users, 4);
    // The refusal must leave both the presets in memory and the file untouched; the toast gives
    // the number of entries in the way.
    page._on_Delete_pressed(*row);
    EXPECT_EQ(lastToast(), "Preset \"Below Zero\" is used by 4 level entries");
    EXPECT_TRUE(lastToastIsError());
    EXPECT_TRUE(editor->difficultyPresets.contains(id));
    EXPECT_EQ(onDisk(presetsFile()), onDisk(sourceData() / DifficultyFiles::PRESETS_FILE));
}

TEST_F(PresetListTest, DeletingAnUnusedPresetWritesTheFileWithoutIt) {
    // A fresh clone is sure to be unused, since no entry of the level map can hold its new id.
    EditPreset& clone = openEditor(idOf("Warm Up"), true);
    clone.setName("Spare");
    clone._on_Save_pressed();
    ASSERT_EQ(editor->page(), ManageDifficulty::Page::ManagePresets);
    // The save has already led back to the list, so the page is taken from the editor without
    // opening it again.
    ManagePresets& page = *editor->managePresets();
    const std::string id = idOf("Spare");
    const auto row =
        std::find_if(page.rows().begin(), page.rows().end(),
                     [](const ManagePresets::Row& each) { return each.name == "Spare"; });
    ASSERT_NE(row, page.rows().end());
    // Counted before the deletion, because the rows change during the call.
    const std::size_t before = page.rows().size();
    page._on_Delete_pressed(*row);
    EXPECT_EQ(page.rows().size(), before - 1);
    EXPECT_FALSE(onDisk(presetsFile()).contains(id));
    // Adding a preset and deleting it again brings the content back to that of the source file.
    EXPECT_EQ(onDisk(presetsFile()), onDisk(sourceData() / DifficultyFiles::PRESETS_FILE));
}

TEST_F(PresetListTest, TheRowsButtonsOpenTheEditor) {
    ManagePresets& page = openList(router, *editor);
    // Copied, because the row is used again after the page has been left and reopened. For the
    // same reason the page is asked for anew after each step back.
    const ManagePresets::Row row = page.rows().front();
    page._on_Clone_pressed(row);
    EXPECT_EQ(router.currentRoute().data, Json({{"id", row.id}, {"isClone", true}}));
    router.back();
    editor->managePresets()->_on_Edit_pressed(row);
    // An edit hands over the id alone; the isClone flag is what sets a clone apart.
    EXPECT_EQ(router.currentRoute().data, Json({{"id", row.id}}));
    EXPECT_EQ(editor->editPreset()->preset["name"], row.name);
    router.back();
    editor->managePresets()->_on_NewPreset_pressed();
    EXPECT_EQ(editor->editPreset()->preset, EditPreset::newPresetTemplate());
}

} // namespace
} // namespace numbleap::test
