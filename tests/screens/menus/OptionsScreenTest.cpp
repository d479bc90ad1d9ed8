/*
 * Runs the real game and works the options page with the pointer, following each option from the
 * control to accessOptions, to the scene tree and to the savegame file. A second start on the same
 * folder then shows that the option is read back and applied. The last two tests skip the page and
 * put odd values straight into the savegame's state, to see what the options make of them.
 */
#include "screens/menus/OptionsScreen.h"

#include "core/Database.h"
#include "platform/Fonts.h"
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/level/LevelPlay.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/FeedbackColors.h"
#include "ui/SceneTree.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

using test::findAll;

// The options page, played by the pointer in the real game: each option is stored in the
// savegame, applied at once, and applied again at the next start.
class OptionsScreenTest : public test::GameFixture {
protected:
    void SetUp() override {
        startGame();
        test::completeProfile(services());
        services().history.assign("/settings");
        seconds(0.5);
    }
    // Turns the node's centre into a press and release script. The place is read once, when the
    // script is written, so the node must already be laid out where it will be pressed.
    void tapOn(const Node& node) {
        const Vec2 centre = node.globalRect().centre();
        play("press " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\nrelease");
        frames(2);
    }
    // Searches the tree anew at each call, so no reference is kept across a change of page or a
    // restart. The text must match exactly, and at() throws when no such box is shown.
    Checkbox& checkbox(std::string_view text) {
        return *findAll<Checkbox>(tree().root(), [text](Checkbox& box) {
                    return box.text() == text;
                }).at(0);
    }
    Button& button(std::string_view text) {
        return *test::buttonsWithText(tree().root(), text).at(0);
    }
    // Reads the file itself and not the state in memory, so a test flushes the database first.
    Json savegame() {
        return services().database.readJsonFile(
            services().database.namedFilePath(Database::FILES.SAVEGAME));
    }
};

TEST_F(OptionsScreenTest, EachOptionIsStoredAppliedAtOnceAndKeptForTheNextStart) {
    tapOn(button("Options"));
    ASSERT_EQ(findAll<OptionsScreen>(tree().root()).size(), 1u);
    EXPECT_FALSE(tree().reducedMotion());
    shot("options-default");

    tapOn(checkbox("Less motion"));
    EXPECT_TRUE(services().accessOptions.reducedMotion());
    EXPECT_TRUE(tree().reducedMotion());
    tapOn(button("150%"));
    // 1.5 and 1.25 have exact binary forms, so comparing them for equality holds for both double
    // and float.
    EXPECT_EQ(services().accessOptions.textScale(), 1.5);
    seconds(0.1);
    ASSERT_NE(tree().fonts(), nullptr);
    EXPECT_EQ(tree().fonts()->textScale(), 1.5f);
    shot("options-text150");
    tapOn(button("125%"));
    seconds(0.1);
    shot("options-text125");

    services().database.flush();
    const Json saved = savegame();
    EXPECT_EQ(saved["reducedMotion"], true);
    EXPECT_EQ(saved["textScale"], 1.25);

    // The same folder again, so the new game loads what the flush above wrote. The size is then
    // 125%, the last one pressed, and not the 150% tried before it.
    startGame(dir.path());
    seconds(0.2);
    EXPECT_TRUE(services().accessOptions.reducedMotion());
    EXPECT_TRUE(tree().reducedMotion());
    EXPECT_EQ(tree().fonts()->textScale(), 1.25f);
}

TEST_F(OptionsScreenTest, TheColourBlindPaletteIsStoredAppliedAtOnceAndKeptForTheNextStart) {
    tapOn(button("Options"));
    // The tree refers to one of the shared palettes, so comparing addresses tells which one is in
    // use.
    EXPECT_EQ(&tree().feedbackColors(), &STANDARD_FEEDBACK);
    // The size in use is ringed as well as coloured.
    for (const char* size : {"100%", "125%", "150%"}) {
        EXPECT_EQ(button(size).styles().normal.borderWidth > 0, std::string(size) == "100%")
            << size;
    }

    tapOn(checkbox("Colour-blind palette"));
    EXPECT_TRUE(services().accessOptions.colorBlindPalette());
    EXPECT_EQ(&tree().feedbackColors(), &COLOR_BLIND_FEEDBACK);
    shot("options-colour-blind");
    services().database.flush();
    EXPECT_EQ(savegame()["colorBlindPalette"], true);

    startGame(dir.path());
    seconds(0.2);
    EXPECT_TRUE(services().accessOptions.colorBlindPalette());
    EXPECT_EQ(&tree().feedbackColors(), &COLOR_BLIND_FEEDBACK);

    services().history.assign("/options");
    seconds(0.5);
    // The box must already show the stored choice. If it came up empty, the tap below would switch
    // the palette on instead of off.
    ASSERT_TRUE(checkbox("Colour-blind palette").checked());
    tapOn(checkbox("Colour-blind palette"));
    EXPECT_EQ(&tree().feedbackColors(), &STANDARD_FEEDBACK);
    services().database.flush();
    EXPECT_EQ(savegame()["colorBlindPalette"], false);
}

TEST_F(OptionsScreenTest, ASavedPaletteThatIsNotTrueReadsAsTheUsualOne) {
    // Just a JSON true counts. Text, a number, null and a list that holds true each read as false.
    for (const Json& saved : {Json("true"), Json(1), Json(nullptr), Json::array({true})}) {
        services().global.fileState["colorBlindPalette"] = saved;
        EXPECT_FALSE(services().accessOptions.colorBlindPalette()) << saved.dump();
    }
}

TEST_F(OptionsScreenTest, ASavedTextSizeTheGameDoesNotOfferReadsAsTheUsualSize) {
    services().global.fileState["textScale"] = 7;
    EXPECT_EQ(services().accessOptions.textScale(), 1);
    // A size that is not offered is ignored when set as well. The 7 stays in the state: it is
    // neither replaced by 3 nor corrected to the 1 it reads as.
    services().accessOptions.setTextScale(3);
    EXPECT_EQ(services().global.fileState["textScale"], 7);
}

} // namespace
} // namespace numbleap
