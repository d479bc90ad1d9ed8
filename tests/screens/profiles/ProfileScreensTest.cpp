/*
 * Tests the two profile screens one at a time, and then the whole game on a damaged profile file.
 * The probe tests put profiles into the store's fileState first and show the screen afterwards, so
 * that it is built from them; they then tap nodes, let time run and check the screen, the stores,
 * the history and the saved files. Showing a screen does not change the route, so tests that
 * depend on going back assign the routes themselves.
 */
#include "base/Console.h"
#include "core/Database.h"
#include "progression/ProfileStore.h"
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/profiles/CreateProfileScreen.h"
#include "screens/profiles/DifficultyChoice.h"
#include "screens/profiles/ProfileInfo.h"
#include "screens/profiles/ProfilePic.h"
#include "screens/profiles/SelectProfileScreen.h"
#include "screens/widgets/ButtonWrapper.h"

#include <fstream>
#include <gtest/gtest.h>

namespace numbleap {
namespace {

using test::findAll;
using test::tap;

// Copies the blank template and fills four fields, so every other field keeps its starting value.
// The fixed creation text lets the card test compare it exactly.
Json profileWith(const std::string& avatar, const std::string& difficulty, int levelUnlocked) {
    Json profile = ProfileStore::templateState;
    profile["avatar"] = avatar;
    profile["created"] = "3/7/2026";
    profile["difficulty"] = difficulty;
    profile["levelUnlocked"] = levelUnlocked;
    return profile;
}

// Searches only the screen given, which matters when a test shows a second one. A name without a
// tile makes at() throw and so fails the test.
ProfilePic& tileOf(Node& screen, std::string_view name) {
    return *findAll<ProfilePic>(screen, [name](ProfilePic& pic) {
                return pic.imageName() == name;
            }).at(0);
}

DifficultyChoice& choiceOf(Node& screen, std::string_view difficulty) {
    return *findAll<DifficultyChoice>(screen, [difficulty](DifficultyChoice& choice) {
                return choice.difficulty() == difficulty;
            }).at(0);
}

// Measures the part that slides between the two steps by climbing two parents up from the first
// picture. It reads 0 at the pictures and -SLIDE_DISTANCE at the difficulties. A node added
// between picture and sliding part would make this measure the wrong one.
float lowerPartX(Node& screen) {
    return findAll<ProfilePic>(screen).at(0)->parent()->parent()->position().x;
}

class CreateProfileTest : public ::testing::Test, protected test::ScreenProbe {};

TEST_F(CreateProfileTest, FirstStartCompletesTheBlankProfileWithoutAWayOut) {
    auto& screen = show<CreateProfileScreen>();
    // The store starts with one blank profile, which this screen fills in. That is why one
    // profile, not two, is expected at the end.
    EXPECT_TRUE(screen.isEdit());
    EXPECT_TRUE(test::buttonsWithText(screen, "Cancel").empty());
    EXPECT_FALSE(valueText(screen.state()["created"]).empty());

    tap(tree, tileOf(screen, "leopard"));
    // The difficulties can be tapped only after the slide has brought them in.
    test::runSeconds(tree, 0.5);
    tap(tree, choiceOf(screen, "hard"));

    const Json& profiles = services->profileStore.getProfiles();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0]["avatar"], "leopard");
    EXPECT_EQ(profiles[0]["difficulty"], "hard");
    // Compared with the screen's own state and not with today's date, so the check does not depend
    // on the clock.
    EXPECT_EQ(profiles[0]["created"], screen.state()["created"]);
    EXPECT_EQ(services->history.currentRoute().path, "/");
    EXPECT_EQ(services->history.size(), 2u);
    // Read back through the database, to show that the profile reached the file and not only the
    // store.
    const Json saved =
        services->database.readArr(Database::FILES.PROFILES, ProfileStore::templateState);
    EXPECT_EQ(saved.at(0)["avatar"], "leopard");
}

TEST_F(CreateProfileTest, PicturesOfOtherProfilesAreCoveredAndCannotBeChosen) {
    services->profileStore.fileState =
        Json::array({profileWith("elk", "easy", 0), profileWith("heron", "easy", 0)});
    auto& screen = show<CreateProfileScreen>();
    EXPECT_FALSE(screen.isEdit());
    EXPECT_EQ(test::buttonsWithText(screen, "Cancel").size(), 1u);
    for (std::string_view name : CreateProfileScreen::pictures) {
        // One of these two is the current profile, so the player's own picture counts as taken
        // too. Going through every picture also proves that no other tile is blocked.
        const bool taken = name == "elk" || name == "heron";
        EXPECT_EQ(tileOf(screen, name).selectable(), !taken) << name;
    }
    tap(tree, tileOf(screen, "elk"));
    // Longer than a slide takes, so one started by mistake would be seen in the position below.
    test::runSeconds(tree, 0.5);
    EXPECT_EQ(screen.state()["avatar"], "");
    EXPECT_FLOAT_EQ(lowerPartX(screen), 0);
}

TEST_F(CreateProfileTest, StepsSlideAndTheInstructionFadesToItsNewText) {
    auto& screen = show<CreateProfileScreen>();
    // The reference is kept because the same label changes its text in place; looking it up by the
    // old text would fail after the change.
    Label& instruction = *test::labelsWithText(screen, "Select a Profile Picture").at(0);
    // The waiting difficulty step lies beside the screen, out of reach.
    tap(tree, choiceOf(screen, "easy"));
    EXPECT_EQ(screen.state()["difficulty"], "");

    tap(tree, tileOf(screen, "badger"));
    // Stops partway: the slide has left 0 but not arrived, and the label is fading out while it
    // still holds the old text. The text changes later in the fade, so a longer wait here could
    // miss this state.
    test::runSeconds(tree, 0.075);
    EXPECT_LT(lowerPartX(screen), 0);
    EXPECT_GT(lowerPartX(screen), -CreateProfileScreen::SLIDE_DISTANCE);
    EXPECT_LT(instruction.fontColor().a, 255);
    EXPECT_EQ(instruction.text(), "Select a Profile Picture");
    test::runSeconds(tree, 0.5);
    EXPECT_FLOAT_EQ(lowerPartX(screen), -CreateProfileScreen::SLIDE_DISTANCE);
    EXPECT_EQ(instruction.text(), "Select a Difficulty");
    EXPECT_EQ(instruction.fontColor(), WHITE);

    // Back to the pictures; only the last picture chosen counts.
    tap(tree, *findAll<ButtonWrapper>(screen).at(0));
    // The second slide must end before another picture is tapped, as the tiles are off to the side
    // until then.
    test::runSeconds(tree, 0.5);
    EXPECT_FLOAT_EQ(lowerPartX(screen), 0);
    EXPECT_EQ(instruction.text(), "Select a Profile Picture");
    tap(tree, tileOf(screen, "squirrel"));
    test::runSeconds(tree, 0.5);
    tap(tree, choiceOf(screen, "beginner"));
    EXPECT_EQ(services->profileStore.getCurrentProfile()["avatar"], "squirrel");
}

TEST_F(CreateProfileTest, ANewProfileIsAddedAndMadeCurrentOrTheScreenLeftUnchanged) {
    // Level 4 differs from the template's 0, so the checks below can tell whether the new profile
    // started blank and the old one was left alone.
    services->profileStore.fileState = Json::array({profileWith("elk", "easy", 4)});
    services->history.assign("/settings");
    services->history.assign("/createProfile");
    auto& screen = show<CreateProfileScreen>();
    tap(tree, tileOf(screen, "lizard"));
    test::runSeconds(tree, 0.5);
    tap(tree, choiceOf(screen, "insane"));
    ASSERT_EQ(services->profileStore.getProfiles().size(), 2u);
    EXPECT_EQ(services->global.getCurrentProfile(), 1);
    EXPECT_EQ(services->profileStore.getCurrentProfile()["avatar"], "lizard");
    EXPECT_EQ(services->profileStore.getCurrentProfile()["levelUnlocked"], 0);
    EXPECT_EQ(services->profileStore.getProfiles()[0]["levelUnlocked"], 4);

    auto& again = show<CreateProfileScreen>();
    tap(tree, *test::buttonsWithText(again, "Cancel").at(0));
    EXPECT_EQ(services->profileStore.getProfiles().size(), 2u);
    // The history starts with one entry; the two assigns make three and finishing the profile adds
    // "/" as the fourth. Cancel steps back once, which leaves three with "/createProfile" last.
    EXPECT_EQ(services->history.currentRoute().path, "/createProfile");
    EXPECT_EQ(services->history.size(), 3u);
}

class SelectProfileTest : public ::testing::Test, protected test::ScreenProbe {
protected:
    // The middle profile is the current one, so the cards stand for indices 0 and 2. Card
    // positions and profile indices therefore differ, and a mix-up of the two shows.
    void SetUp() override {
        services->profileStore.fileState =
            Json::array({profileWith("elk", "hard", 12), profileWith("heron", "easy", 0),
                         profileWith("badger", "moderate", 3)});
        services->global.setCurrentProfile(1);
        services->history.assign("/settings");
        services->history.assign("/selectProfile");
    }
};

TEST_F(SelectProfileTest, CardsShowTheOtherProfilesInOneRow) {
    auto& screen = show<SelectProfileScreen>();
    const std::vector<ProfileInfo*> cards = findAll<ProfileInfo>(screen);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->index(), 0);
    EXPECT_EQ(cards[1]->index(), 2);
    EXPECT_EQ(cards[0]->position().y, cards[1]->position().y);
    // Cards stand 32 apart, so their left edges differ by one card's width plus 32.
    EXPECT_FLOAT_EQ(cards[1]->position().x - cards[0]->position().x, ProfileInfo::WIDTH + 32);
    EXPECT_EQ(test::labelsWithText(*cards[0], "Journey Progress: 12").size(), 1u);
    // The stored "hard" is shown with a capital letter.
    EXPECT_EQ(test::labelsWithText(*cards[0], "Difficulty: Hard").size(), 1u);
    EXPECT_EQ(test::labelsWithText(*cards[0], "Created: 3/7/2026").size(), 1u);
}

TEST_F(SelectProfileTest, ASavedIndexThatNamesNoProfileHidesTheFirstOneThatIsPlaying) {
    // Index 7 lies outside the three profiles. The first profile then counts as playing, which
    // leaves cards for 1 and 2.
    services->global.fileState["currentProfile"] = 7;
    auto& screen = show<SelectProfileScreen>();
    const std::vector<ProfileInfo*> cards = findAll<ProfileInfo>(screen);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->index(), 1);
    EXPECT_EQ(cards[1]->index(), 2);
}

TEST_F(SelectProfileTest, PressingACardMakesItCurrentAndSaysSo) {
    auto& screen = show<SelectProfileScreen>();
    Json shown;
    // Connected before the tap, because the toast is announced while the press is handled.
    services->global.Global_showToast.connect(screen,
                                              [&shown](const Json& toast) { shown = toast; });
    // The second card stands for profile 2, not 1, since the current profile has no card.
    tap(tree, *findAll<ProfileInfo>(screen).at(1));
    EXPECT_EQ(services->global.getCurrentProfile(), 2);
    EXPECT_EQ(services->history.currentRoute().path, "/");
    EXPECT_EQ(shown, (Json{{"title", "Success!"},
                           {"desc", "Your selected profile has been updated"},
                           {"pos", {0, 100}}}));
    const Json savegame =
        services->database.readObj(Database::FILES.SAVEGAME, services->global.fileState);
    EXPECT_EQ(wholeOf(savegame["currentProfile"]), 2);
}

TEST_F(SelectProfileTest, NewProfileAndBackNavigate) {
    auto& screen = show<SelectProfileScreen>();
    tap(tree, *test::buttonsWithText(screen, "New Profile").at(0));
    EXPECT_EQ(services->history.currentRoute().path, "/createProfile");
    // The route is still "/createProfile" although this screen is shown, so Back returns to
    // "/selectProfile" and not to "/settings".
    auto& again = show<SelectProfileScreen>();
    tap(tree, *test::buttonsWithText(again, "Back").at(0));
    EXPECT_EQ(services->history.currentRoute().path, "/selectProfile");
    EXPECT_EQ(services->global.getCurrentProfile(), 1);
}

// Uses the whole game, since the point is how a file found on disk is loaded at start.
class DamagedProfilesTest : public test::GameFixture {};

TEST_F(DamagedProfilesTest, FiveMegabytesOfTextInAProfileStillOpenTheProfilesScreen) {
    // Made of digits so that the text in levelUnlocked also reads as a number, one far beyond any
    // level. The card must show it as 10001.
    const std::string huge(5'000'000, '7');
    std::ofstream file(dir / "profiles.json");
    // The JSON is written by hand: a sound first profile, then a second object opened here. The
    // loop ends each field with a comma, so the gems field must come last to close the object
    // properly.
    file << "[" << profileWith("elk", "easy", 3).dump() << ",{";
    for (const char* field : {"avatar", "created", "difficulty", "levelUnlocked", "skinName"}) {
        file << '"' << field << "\":\"" << huge << "\",";
    }
    file << R"("gems":0}])";
    // Closing flushes the buffered text, so the game finds the whole file when it starts.
    file.close();
    // Must be in place before the start, when the file is read and complaints about it are
    // printed.
    console::Capture console;
    startGame();
    services().history.assign("/settings");
    services().history.assign("/selectProfile");
    frames(3);
    shot("profiles-with-five-megabyte-texts");

    const std::vector<ProfileInfo*> cards = findAll<ProfileInfo>(shell());
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(test::labelsWithText(*cards[0], "Journey Progress: 10001").size(), 1u);
    // Only the first 12 characters of an overlong text reach the card.
    EXPECT_EQ(test::labelsWithText(*cards[0], "Created: " + huge.substr(0, 12)).size(), 1u);
    EXPECT_EQ(test::labelsWithText(*cards[0], "Difficulty: " + huge.substr(0, 12)).size(), 1u);
    int fileLines = 0;
    for (const std::string& line : console.lines()) {
        fileLines += line.find("profiles.json") != std::string::npos ? 1 : 0;
    }
    // Five fields are damaged, yet the console may name the file only once.
    EXPECT_EQ(fileLines, 1);
}

} // namespace
} // namespace numbleap
