/*
 * Plays the game with key lines only, from the title to finished runs. tabTo moves the focus ring
 * until it stands on a wanted node, pressWithKeys presses that node with Enter, and typeAnswer
 * turns places on the wheel into number keys. The tests use these to go through profile, maps,
 * levels and overlays, then check the route, the level store and the saved profile as a pointer
 * test would. The last test looks at the ring itself: its order, the arrow keys, sliders and how
 * the pointer hides it.
 */
#include "LevelPlayFixture.h"
#include "screens/arcade/ModeLevel.h"
#include "screens/arcade/ModeWrapper.h"
#include "screens/journey/LevelButton.h"
#include "screens/journey/WorldThumbnail.h"
#include "screens/level/CompletionOverlay.h"
#include "screens/level/LevelPopup.h"
#include "screens/level/TutorialPanel.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/RoundButton.h"
#include "ui/Button.h"
#include "ui/DragTrail.h"
#include "ui/FocusRing.h"
#include "ui/Label.h"
#include "ui/SceneTree.h"
#include "ui/Slider.h"

#include <fstream>

namespace numbleap::test {
namespace {

// The game played with key lines only: the ring moved with Tab and the arrows, Enter to press,
// the wheel's numbers by their keys.
class KeyboardPlayTest : public LevelPlayFixture {
protected:
    // Asks with the tree's present root and top layer at each call, so the answer stays right when
    // a screen changes or a pop-up opens.
    Node* focused() {
        return tree().focusRing().focused(tree().root(), tree().topLayer(), tree().screenSize());
    }
    // Tab until the ring is on the node, at most once round every control.
    void tabTo(const Node& node) {
        // Sends no Tab when the ring is already there. The limit of 40 ends the loop for a node
        // that cannot be reached, and the assertion below then reports it.
        for (int i = 0; i < 40 && focused() != &node; ++i) {
            play("key Tab");
        }
        ASSERT_EQ(focused(), &node);
    }
    void pressWithKeys(const Node& node) {
        tabTo(node);
        play("key Return");
        // Gives the press two frames to take effect before the caller looks at the result.
        frames(2);
    }
    // The numbers' keys, by their places on the wheel, then Enter.
    void typeAnswer(const std::vector<std::int64_t>& places) {
        // Places count from 0 and keys from 1, so the places 0 and 2 become "key 1", "key 3" and
        // then "key Return". A place without a key of its own stops the helper before anything is
        // typed.
        ASSERT_FALSE(places.empty());
        std::string lines;
        for (const std::int64_t place : places) {
            ASSERT_LT(place, static_cast<std::int64_t>(WheelWidget::KEYED_NUMBERS));
            lines += "key " + std::to_string(place + 1) + "\n";
        }
        play(lines + "key Return");
    }
};

TEST_F(KeyboardPlayTest, ANewPlayerPlaysTheFirstJourneyLevelWithTheKeyboard) {
    startGame();
    seconds(0.5);
    play("key Tab");
    EXPECT_TRUE(tree().focusRing().shown());
    shot("keyboard-1-profile-ring");
    // A game without a saved profile first asks for a picture and a difficulty; the title's
    // buttons can be used only after that.
    pressWithKeys(*findAll<ProfilePic>(tree().root()).at(0));
    seconds(0.4);
    pressWithKeys(*findAll<DifficultyChoice>(tree().root(), [](DifficultyChoice& choice) {
                       return choice.difficulty() == "beginner";
                   }).at(0));
    seconds(0.5);

    // From the title through the list of worlds and the first world's map.
    pressWithKeys(*buttonsWithText(tree().root(), "Journey").at(0));
    seconds(0.5);
    // Nodes of a screen that has been left may still be in the tree, so discarded ones are passed
    // over here and in the search for the level button.
    pressWithKeys(*findAll<WorldThumbnail>(tree().root(), [](WorldThumbnail& world) {
                       return world.worldName() == "grassland" && !world.isDiscarded();
                   }).at(0));
    seconds(0.5);
    pressWithKeys(*findAll<LevelButton>(tree().root(), [](LevelButton& button) {
                       return button.isNext() && !button.isDiscarded();
                   }).at(0));
    seconds(0.5);
    ASSERT_EQ(services().history.currentRoute().path, "/level");

    LevelScreen& first = screen();
    ASSERT_TRUE(first.levelPopup().isOpen());
    // Only the pop-up's controls take the ring while it is open.
    pressWithKeys(first.levelPopup().tutorial().playButton());
    EXPECT_FALSE(first.levelPopup().isOpen());
    seconds(0.3);

    // A number joined and let go again: Backspace, then the back request, which first only
    // lets go of the selection.
    play("key 1\nkey 2");
    // Each key joins one number, and the trail gets a point for it just as it would from dragging.
    EXPECT_EQ(level().state.selectedNumberDescriptors.size(), 2u);
    EXPECT_EQ(first.wheel().trail().points().size(), 2u);
    EXPECT_TRUE(first.wheel().showsKeyHints());
    shot("keyboard-2-two-numbers-with-key-hints");
    play("key Backspace");
    EXPECT_EQ(level().state.selectedNumberDescriptors.size(), 1u);
    play("key Escape");
    // Escape used up the selection, so the route has to be unchanged: leaving the level would take
    // another press.
    EXPECT_TRUE(level().state.selectedNumberDescriptors.empty());
    EXPECT_EQ(services().history.currentRoute().path, "/level");

    // Taken once before the loop, as the number of rounds must not depend on what answering does
    // to the level.
    const auto equations = level().getEquations().size();
    for (std::size_t i = 0; i < equations; ++i) {
        typeAnswer(answerFor(services(), true));
        EXPECT_EQ(level().getCurrentEquationIndex(), static_cast<std::int64_t>(i + 1));
        // Typing goes on only after the change to the next equation, since the following answer is
        // worked out for the one then current.
        seconds(1.3);
    }
    CompletionOverlay& overlay = first.completionOverlay();
    ASSERT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.heading().text(), "LEVEL COMPLETE!");
    EXPECT_EQ(wholeOf(savedProfile()["levelUnlocked"]), 1);
    play("key Tab");
    shot("keyboard-3-level-complete");

    // The overlay's next-level button, pressed with Enter.
    pressWithKeys(overlay.mainButton());
    seconds(0.5);
    EXPECT_EQ(wholeOf(services().history.currentRoute().data["level"]), 1);
}

TEST_F(KeyboardPlayTest, AnArcadeRunIsPlayedFromTheTitleToItsEndWithTheKeyboard) {
    // A copy, so the shared template stays as it is for other tests. Setting these fields lets the
    // game start at the title, without the first questions or the tutorial, and with Sudden Death
    // unlocked.
    Json profile = ProfileStore::templateState;
    profile["avatar"] = "fox";
    profile["created"] = "3/4/2026";
    profile["difficulty"] = "beginner";
    profile["isTutorialComplete"] = true;
    profile["modes"]["suddenDeath"] =
        Json{{"locked", false}, {"levelCompleted", 0}, {"levelUnlocked", 1}};
    // Written before the game starts, which is when it is needed. The stream is a temporary and
    // closes at the end of the statement, so the file is complete by then. Profiles are saved as
    // an array, even a single one.
    std::ofstream(dir.path() / "profiles.json") << Json::array({profile}).dump() << '\n';
    startGame();
    seconds(0.4);
    pressWithKeys(*buttonsWithText(tree().root(), "Arcade").at(0));
    pressWithKeys(*buttonsWithText(tree().root(), "Sudden Death").at(0));
    seconds(0.4);
    ASSERT_EQ(services().history.currentRoute().path, "/arcade/suddenDeath");
    // Two live carousels would make the first card ambiguous, so discarded ones are left out and
    // exactly one is required.
    const std::vector<ModeWrapper*> carousels = findAll<ModeWrapper>(
        tree().root(), [](ModeWrapper& shown) { return !shown.isDiscarded(); });
    ASSERT_EQ(carousels.size(), 1u);
    shot("keyboard-4-carousel");
    pressWithKeys(carousels[0]->cards().at(0)->playControl());
    seconds(0.4);
    ASSERT_EQ(services().history.currentRoute().path, "/level");

    LevelScreen& run = screen();
    // A right answer first, so the run has points; the wrong one after it ends a run in this mode
    // with the outcome "die".
    typeAnswer(answerFor(services(), true));
    EXPECT_GT(level().getPoints(), 0);
    seconds(1.3);
    typeAnswer(answerFor(services(), false));
    seconds(1);
    CompletionOverlay& overlay = run.completionOverlay();
    ASSERT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.type(), "die");
    shot("keyboard-5-run-ended");
    // Retry from the keyboard.
    pressWithKeys(overlay.mainButton());
    seconds(0.5);
    // The screen is asked for again, since the retry goes through the route.
    EXPECT_FALSE(screen().completionOverlay().visible());
}

TEST_F(KeyboardPlayTest, ArrowsFollowTheLayoutAndThePointerHidesTheRing) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}});
    services().history.assign("/settings");
    // Half a second at sixty frames, for the settings to be in place before the controls are
    // measured.
    frames(30);
    const std::vector<Node*> order =
        FocusRing::candidates(tree().root(), tree().topLayer(), tree().screenSize());
    ASSERT_GE(order.size(), 4u);
    // A control may not lie wholly above the middle of the one before it. Comparing with the lower
    // edge leaves room for neighbours in one line: a centre at 100 followed by one at 95 with a
    // height of 40 passes, as 100 < 115.
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Rect before = order[i - 1]->globalRect();
        const Rect after = order[i]->globalRect();
        EXPECT_TRUE(before.centre().y < after.centre().y + after.h / 2) << i;
    }
    // The first Down shows the ring on the first control; the next goes below it.
    play("key Down");
    EXPECT_EQ(focused(), order[0]);
    play("key Down");
    ASSERT_NE(focused(), nullptr);
    // Compares centres, so a control beside the first one would not do for Down.
    EXPECT_GT(focused()->globalRect().centre().y, order[0]->globalRect().centre().y);
    shot("keyboard-6-settings-ring");
    // A focused slider takes Left and Right as steps of its value.
    const std::vector<Slider*> sliders = findAll<Slider>(tree().root());
    ASSERT_EQ(sliders.size(), 2u);
    tabTo(*sliders[1]);
    const double before = sliders[1]->value();
    play("key Left");
    // The step is 1 and needs a value above the slider's lowest. The new value must also reach the
    // sound volume at once, without leaving the screen.
    EXPECT_DOUBLE_EQ(sliders[1]->value(), before - 1);
    EXPECT_EQ(services().global.getSoundVolume(), static_cast<std::int64_t>(before - 1));

    // A touch near the corner is enough: the pointer hides the ring whether or not it hits a
    // control.
    play("press 5 5\nrelease");
    EXPECT_FALSE(tree().focusRing().shown());
}

} // namespace
} // namespace numbleap::test
