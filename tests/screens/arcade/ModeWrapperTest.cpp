/*
 * Checks the carousel screen alone, stepped by hand instead of by the game's frame loop: how its
 * cards follow a resize, at rest and in mid-move, and what it does with an unknown mode. The
 * fixture sets the profile and the route first, and show then builds the screen from them. Places
 * are compared after a layout, since they depend on the carousel's size.
 */
#include "screens/arcade/ModeWrapper.h"

#include "../ScreenProbe.h"
#include "../level/LevelPlay.h"
#include "base/Console.h"
#include "screens/arcade/ModeLevel.h"

#include <gtest/gtest.h>

namespace numbleap::test {
namespace {

// The carousel in a tree of its own, over fresh services with countdown open up to level 10.
class ModeWrapperTest : public ::testing::Test, protected ScreenProbe {
protected:
    ModeWrapperTest() {
        completeProfile(*services);
        Json& countdown = services->profileStore.getCurrentProfile()["modes"]["countdown"];
        countdown["locked"] = false;
        countdown["levelCompleted"] = 9;
        countdown["levelUnlocked"] = 10;
        services->history.assign("/arcade/countdown");
    }

    static void expectEveryCardAtItsPlace(const ModeWrapper& screen) {
        for (const ModeLevel* card : screen.cards()) {
            const CardPlace& place = screen.getDimensions(card->num - 1);
            EXPECT_EQ(card->position(), place.position) << "level " << card->num;
            EXPECT_EQ(card->scale(), place.scale) << "level " << card->num;
        }
    }
};

TEST_F(ModeWrapperTest, ATallerScreenMovesTheCardsStraightToTheirNewPlaces) {
    auto& screen = show<ModeWrapper>();
    // levelUnlocked is 10, so the focus starts at index 9.
    ASSERT_EQ(screen.focused(), 9);
    const Vec2 before = screen.carousel().size();
    expectEveryCardAtItsPlace(screen);

    tree.dispatch(InputEvent::resize({1080, 2100}));
    // No step follows the layout, so a card that eased to its new place would fail here.
    tree.layout();
    EXPECT_GT(screen.carousel().size().y, before.y);
    EXPECT_EQ(screen.dimensions(), CarouselPlaces::forSize(screen.carousel().size()));
    expectEveryCardAtItsPlace(screen);
}

TEST_F(ModeWrapperTest, AResizeWhileTheCardsMoveEndsTheirMoveAtTheNewPlaces) {
    auto& screen = show<ModeWrapper>();
    screen.setFocused(10);
    runSeconds(tree, ModeLevel::SHIFT_DELAY + 0.05);
    tree.dispatch(InputEvent::resize({1080, 2000}));
    tree.layout();
    expectEveryCardAtItsPlace(screen);
    // Runs past the end of the interrupted move, to show that it does not go on and pull the cards
    // away.
    runSeconds(tree, 0.3);
    expectEveryCardAtItsPlace(screen);
    EXPECT_EQ(screen.cards()[10]->position(), screen.dimensions().focus.position);
}

TEST_F(ModeWrapperTest, ARouteOfNoArcadeModeShowsAnEmptyCarouselAndSaysSoOnlyWhenBuilt) {
    services->history.assign("/arcade/nonsense");
    console::Capture lines;
    auto& screen = show<ModeWrapper>();
    EXPECT_TRUE(screen.cards().empty());
    EXPECT_EQ(screen.focused(), 0);
    EXPECT_FALSE(lines.lines().empty());
    console::Capture later;
    runSeconds(tree, 0.5);
    // front is evaluated only when the check fails, so an empty list is never asked for its first
    // line.
    EXPECT_TRUE(later.lines().empty()) << later.lines().front();
}

} // namespace
} // namespace numbleap::test
