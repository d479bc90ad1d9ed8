/*
 * Plays whole sessions of the game through pointer input and checks what the player would see,
 * what the stores hold and what reaches the disk. startGame prepares the data directory and starts
 * the game, the finders look nodes up in the live tree, and tapOn presses them. createFirstProfile
 * needs a game just started without a profile, because it taps its way through the creation
 * screen. The waits between taps matter: steps slide in and toasts linger, so an early tap or
 * check would meet the state before.
 */
#include "core/AccessOptions.h"
#include "core/Database.h"
#include "platform/Date.h"
#include "progression/ProfileStore.h"
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/menus/SettingsScreen.h"
#include "screens/menus/TitleScreen.h"
#include "screens/profiles/CreateProfileScreen.h"
#include "screens/profiles/DifficultyChoice.h"
#include "screens/profiles/ProfileInfo.h"
#include "screens/profiles/ProfilePic.h"
#include "screens/profiles/SelectProfileScreen.h"
#include "screens/shell/Toast.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace numbleap {
namespace {

using test::findAll;

// A player's journey through the real game, headless, with the pointer as the only input, at
// each size of text the options offer: every label must still hold its text.
class FirstRunJourneyTest : public test::GameFixture, public ::testing::WithParamInterface<double> {
protected:
    // The savegame of a first start: nothing, or the text size chosen.
    Json startingSavegame() const {
        // Only textScale varies with the parameter. The first test also compares the saved file
        // with this object, so the other values must stay equal to what the game itself holds
        // after a first start.
        return Json{{"cheated", false},           {"currentProfile", 0},
                    {"musicVolume", 3},           {"soundVolume", 3},
                    {"reducedMotion", false},     {"textScale", GetParam()},
                    {"colorBlindPalette", false}, {"windowWidth", 0},
                    {"windowHeight", 0},          {"fullscreen", false}};
    }
    // At scale 1 nothing is written, so the game meets a data directory without a savegame. Any
    // other scale has to be in the savegame before the game starts, as the options screen is not
    // used to choose it.
    void startGame() {
        if (GetParam() != 1) {
            std::filesystem::create_directories(dir.path());
            Database(dir.path()).write(Database::FILES.SAVEGAME, startingSavegame());
        }
        GameFixture::startGame();
    }
    // Declaring startGame() above hides every base overload of that name, so this one is passed on
    // by hand. It starts the game on a directory that already holds data and writes no savegame.
    void startGame(const std::filesystem::path& dataDir) { GameFixture::startGame(dataDir); }
    // A press and a release at the centre of the node, played through the input script.
    void tapOn(const Node& node) {
        const Vec2 centre = node.globalRect().centre();
        play("press " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\nrelease");
        // Gives the game two frames to act on the release before the caller looks at the result.
        frames(2);
    }
    // A screenshot once the background's cross-fade is over.
    void settledShot(const std::string& name) {
        seconds(0.4);
        // Scale 1 keeps the bare name and the others get a suffix, so shots do not overwrite each
        // other. Rounding matters: 1.15 * 100 falls just below 115 in floating point, and cutting
        // it off would give 114.
        shot(GetParam() == 1 ? name
                             : name + "-text" + std::to_string(std::lround(GetParam() * 100)));
    }
    // Returns null when there is no such node and also when there are several, so a null result
    // means "not exactly one".
    template <typename T> T* onScreen() {
        const std::vector<T*> found = findAll<T>(tree().root());
        return found.size() == 1 ? found[0] : nullptr;
    }
    Button& button(std::string_view text) {
        const std::vector<Button*> found = test::buttonsWithText(tree().root(), text);
        EXPECT_EQ(found.size(), 1u) << text;
        // EXPECT_EQ lets the test run on, so at() is used to throw on an empty list where [] would
        // read past its end.
        return *found.at(0);
    }
    ProfilePic& picture(std::string_view name) {
        return *findAll<ProfilePic>(tree().root(), [name](ProfilePic& pic) {
                    return pic.imageName() == name;
                }).at(0);
    }
    DifficultyChoice& difficulty(std::string_view name) {
        return *findAll<DifficultyChoice>(tree().root(), [name](DifficultyChoice& choice) {
                    return choice.difficulty() == name;
                }).at(0);
    }
    // Collects each toast's desc, the longer message, and not its title. Toasts are looked up in
    // the tree's top layer, apart from the page.
    std::vector<std::string> toastTitles() {
        std::vector<std::string> titles;
        for (Toast* toast : findAll<Toast>(tree().topLayer())) {
            titles.push_back(toast->desc);
        }
        return titles;
    }
    // Every text shown on the page lies inside its label, as wide and as tall as its lines.
    void expectTextsFit(const std::string& where) {
        // One frame lets the layout take in the latest change before sizes are compared.
        frames(1);
        for (Label* label : findAll<Label>(shell())) {
            if (!label->isVisibleInTree() || label->text().empty()) {
                continue;
            }
            // The half unit added below allows for rounding: a text 20.4 high passes in a label of
            // 20, one of 20.6 fails.
            const Vec2 needed = label->shownTextSize();
            EXPECT_LE(needed.y, label->size().y + 0.5f)
                << where << " at text size " << GetParam() << ": " << label->text();
            EXPECT_LE(needed.x, label->size().x + 0.5f)
                << where << " at text size " << GetParam() << ": " << label->text();
        }
    }
    Json savedFile(std::string_view name) {
        return services().database.readJsonFile(services().database.namedFilePath(name));
    }

    // The first start's profile: a picture, then a difficulty.
    void createFirstProfile(const std::string& shotPrefix) {
        // The pauses let each step finish moving. After the picture is tapped, 0.4 seconds here
        // and 0.4 in settledShot pass before the difficulty is tapped, since that step starts
        // beside the screen and cannot be reached until it has slid in.
        seconds(0.5);
        settledShot(shotPrefix + "-1-pictures");
        expectTextsFit("first profile");
        tapOn(picture("leopard"));
        seconds(0.4);
        settledShot(shotPrefix + "-2-difficulty");
        tapOn(difficulty("moderate"));
        seconds(0.5);
        settledShot(shotPrefix + "-3-title");
    }

    // Month and day get no leading zeros, so month 3 and day 7 begin "3/7/". The form must match
    // what the creation screen stores, as the saved profile is compared as a whole.
    static std::string today() {
        const Date date = Date::today();
        return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
               std::to_string(date.year);
    }
};

TEST_P(FirstRunJourneyTest, AFirstStartAsksForAPictureAndADifficultyThenShowsTheTitle) {
    startGame();
    seconds(0.5);
    CreateProfileScreen* creation = onScreen<CreateProfileScreen>();
    ASSERT_NE(creation, nullptr);
    EXPECT_TRUE(creation->isEdit());
    EXPECT_TRUE(test::buttonsWithText(tree().root(), "Cancel").empty());
    // The creation screen appears on the title's own route, without a route of its own.
    EXPECT_EQ(services().history.currentRoute().path, "/");

    createFirstProfile("first-run");
    EXPECT_EQ(onScreen<CreateProfileScreen>(), nullptr);
    EXPECT_NE(onScreen<TitleScreen>(), nullptr);

    // Starting from the template and changing three fields makes the comparison cover the whole
    // profile: any other field altered by the creation screen would fail it.
    Json expected = ProfileStore::templateState;
    expected["avatar"] = "leopard";
    expected["created"] = today();
    expected["difficulty"] = "moderate";
    EXPECT_EQ(savedFile(Database::FILES.PROFILES), Json::array({expected}));
    const Json savegame = savedFile(Database::FILES.SAVEGAME);
    const Json defaults = startingSavegame();
    // A start without a savegame may leave none behind, so null is accepted; a file that exists
    // must hold exactly the starting values. Reading it with defaults must give the same object
    // either way.
    EXPECT_TRUE(savegame.is_null() || savegame == defaults) << savegame.dump();
    EXPECT_EQ(services().database.readObj(Database::FILES.SAVEGAME, defaults), defaults);
}

TEST_P(FirstRunJourneyTest, ASecondStartGoesToTheTitleAndAddsAProfileOfItsOwn) {
    startGame();
    createFirstProfile("second-run-setup");
    // Starts again on the same directory, so the title can only appear if the first profile was
    // saved and read back.
    startGame(dir.path());
    seconds(0.5);
    ASSERT_NE(onScreen<TitleScreen>(), nullptr);
    settledShot("second-run-1-title");
    expectTextsFit("title");

    tapOn(button("Settings"));
    ASSERT_NE(onScreen<SettingsScreen>(), nullptr);
    settledShot("second-run-2-settings");
    expectTextsFit("settings");
    tapOn(button("Profiles"));
    ASSERT_NE(onScreen<SelectProfileScreen>(), nullptr);
    settledShot("second-run-3-no-other-profiles");
    expectTextsFit("no other profiles");
    tapOn(button("New Profile"));
    CreateProfileScreen* creation = onScreen<CreateProfileScreen>();
    ASSERT_NE(creation, nullptr);
    EXPECT_FALSE(creation->isEdit());
    EXPECT_FALSE(picture("leopard").selectable());
    settledShot("second-run-4-new-profile");
    expectTextsFit("new profile");
    // The first profile uses this picture, so the tap must not count as a choice. The wait leaves
    // time for a wrongly started slide to show its effect.
    tapOn(picture("leopard"));
    seconds(0.4);
    EXPECT_EQ(creation->state()["avatar"], "");
    tapOn(picture("badger"));
    seconds(0.4);
    expectTextsFit("difficulty");
    tapOn(difficulty("easy"));
    seconds(0.3);
    ASSERT_NE(onScreen<TitleScreen>(), nullptr);
    EXPECT_EQ(toastTitles(), std::vector<std::string>{"Profile successfully created"});
    settledShot("second-run-5-created");

    ProfileStore& profiles = services().profileStore;
    ASSERT_EQ(profiles.getProfiles().size(), 2u);
    EXPECT_EQ(services().global.getCurrentProfile(), 1);
    EXPECT_EQ(profiles.getCurrentProfile()["avatar"], "badger");
    EXPECT_EQ(profiles.getCurrentProfile()["difficulty"], "easy");
    // The new profile's items and modes are its own.
    profiles.purchase("compass", 2, 0);
    profiles.unlockMode("gauntlet");
    const Json& first = profiles.getProfiles()[0];
    // Had the two profiles shared their nested objects, the purchase and the unlocking above would
    // show here as 2 and as unlocked.
    EXPECT_EQ(first["inventory"]["compass"], 0);
    EXPECT_EQ(first["modes"]["gauntlet"]["locked"], true);
    EXPECT_EQ(profiles.getCurrentProfile()["inventory"]["compass"], 2);

    // The toast check after the next choice expects exactly one entry, so the creation toast must
    // be gone by then.
    seconds(6); // the toasts go by
    tapOn(button("Settings"));
    tapOn(button("Profiles"));
    const std::vector<ProfileInfo*> cards = findAll<ProfileInfo>(tree().root());
    // Two profiles exist but one card is shown: the playing profile, index 1, is left out.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->index(), 0);
    settledShot("second-run-6-select");
    expectTextsFit("profile cards");
    tapOn(*cards[0]);
    seconds(0.3);
    EXPECT_EQ(services().global.getCurrentProfile(), 0);
    EXPECT_EQ(profiles.getCurrentProfile()["avatar"], "leopard");
    EXPECT_EQ(wholeOf(savedFile(Database::FILES.SAVEGAME)["currentProfile"]), 0);
    ASSERT_NE(onScreen<TitleScreen>(), nullptr);
    EXPECT_EQ(toastTitles(), std::vector<std::string>{"Your selected profile has been updated"});
    settledShot("second-run-7-selected");
}

TEST_P(FirstRunJourneyTest, TenPressesOnTheLogoTurnTheCheatOnAndOnALaterVisitOff) {
    startGame();
    createFirstProfile("cheat-setup");
    // The button is looked up at each call, because the visit to Settings between the calls can
    // replace the title's nodes.
    auto pressLogo = [this](int times) {
        Button& devMode = *test::buttonsWithText(tree().root(), "").at(0);
        for (int i = 0; i < times; ++i) {
            tapOn(devMode);
        }
    };
    pressLogo(10);
    EXPECT_TRUE(services().global.getCheated());
    EXPECT_EQ(services().profileStore.getInventory()["map"], 1000);
    EXPECT_EQ(services().profileStore.getLevelUnlocked(), 10001);

    tapOn(button("Settings"));
    tapOn(button("Back"));
    // Makes sure a savegame exists, so that its absence after the second ten presses proves it was
    // deleted.
    services().global.save();
    // Kept only to compare addresses. The rebuild may destroy this screen, so the pointer must not
    // be followed afterwards.
    TitleScreen* before = onScreen<TitleScreen>();
    pressLogo(10);
    frames(2);
    EXPECT_FALSE(services().global.getCheated());
    EXPECT_FALSE(
        std::filesystem::exists(services().database.namedFilePath(Database::FILES.SAVEGAME)));
    // The shell was built anew for the same route, and the cheat's gifts stay.
    TitleScreen* after = onScreen<TitleScreen>();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // Finishing the first profile leaves two entries, so neither the trip to Settings and back nor
    // the rebuild may add one.
    EXPECT_EQ(services().history.size(), 2u);
    EXPECT_EQ(services().profileStore.getInventory()["map"], 1000);
}

INSTANTIATE_TEST_SUITE_P(TextSizes, FirstRunJourneyTest,
                         ::testing::ValuesIn(AccessOptions::TEXT_SCALES),
                         [](const ::testing::TestParamInfo<double>& scale) {
                             // GoogleTest allows only letters, digits and underscores here, so a
                             // scale of 1.5 becomes "Text150" without its point.
                             return "Text" + std::to_string(std::lround(scale.param * 100));
                         });

} // namespace
} // namespace numbleap
