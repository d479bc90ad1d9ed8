/*
 * Runs the list of worlds in the whole game, first for a player with nothing done and then for one
 * part of the way through. The first test reads names, counts and locks off the thumbnails. The
 * second keeps to one thumbnail and tells a slow drag, a flick and a tap apart by the route, the
 * scroll position and whether the thumbnail is enabled.
 */
#include "JourneyFixture.h"
#include "screens/shell/HUD.h"
#include "ui/Label.h"

namespace numbleap::test {
namespace {

class WorldsScreenTest : public JourneyFixture {};

TEST_F(WorldsScreenTest, TheTitleLeadsToTheWorldsWithCountsAndLocksOfANewPlayer) {
    startPlayerAt(0);
    tapOn(*buttonsWithText(tree().root(), "Journey").at(0));
    seconds(0.4);
    EXPECT_EQ(routePath(), "/journey");
    WorldsScreen& shown = worlds();
    ASSERT_EQ(shown.thumbnails().size(), 12u);
    EXPECT_EQ(shown.thumbnails().front()->worldName(), "grassland");
    EXPECT_EQ(shown.thumbnails().back()->worldName(), "ocean");
    EXPECT_EQ(thumbnail("grassland").nameLabel().text(), "Grassland");
    EXPECT_EQ(thumbnail("grassland").countLabel().text(), "0/10");
    EXPECT_FALSE(thumbnail("grassland").isLocked());
    EXPECT_EQ(thumbnail("forest").countLabel().text(), "0/20");
    // Starts at 1 because the first world is open even to a new player.
    for (std::size_t i = 1; i < shown.thumbnails().size(); ++i) {
        EXPECT_TRUE(shown.thumbnails()[i]->isLocked()) << shown.thumbnails()[i]->worldName();
    }
    settledShot("worlds-new-player");
}

TEST_F(WorldsScreenTest, ASwipeThatEndsOnAThumbnailOpensNothingAndATapOpensTheWorldsMap) {
    // With 60 levels done, ten of them count for this world, so fifty belong to the worlds before
    // it; the next world stays locked until its thirty are done.
    startPlayerAt(60);
    services().history.assign("/journey");
    seconds(0.4);
    WorldsScreen& shown = worlds();
    Scroller& list = shown.scroller();
    tree().layout();
    WorldThumbnail& mountain = thumbnail("mountain");
    EXPECT_EQ(mountain.countLabel().text(), "10/30");
    EXPECT_FALSE(mountain.isLocked());
    EXPECT_TRUE(thumbnail("river").isLocked());
    const float before = list.scroll().y;
    const Vec2 start = mountain.globalRect().centre();

    // Slowly up and down again, ending where it began, on the thumbnail: nothing opens.
    play("press " + point(start) + "\nmove " + point(start - Vec2{0, 100}) + "\nwait 3\nmove " +
         point(start - Vec2{0, 40}) + "\nwait 3\nrelease");
    frames(2);
    EXPECT_EQ(routePath(), "/journey");
    // Pointer positions come in whole pixels of the half-size window.
    EXPECT_NEAR(list.scroll().y, before + 40, 1);
    // The list has followed the finger by the same 40 units, so the release still lands on the
    // thumbnail and would count as a tap if dragging did not prevent it.
    EXPECT_TRUE(mountain.globalRect().contains(start - Vec2{0, 40}));
    EXPECT_FALSE(mountain.enabled());

    // A quick flick with the finger on the thumbnail: the list runs on, nothing opens.
    swipe(mountain.globalRect().centre(), mountain.globalRect().centre() - Vec2{0, 300}, 75);
    EXPECT_EQ(routePath(), "/journey");
    seconds(2.1);
    // The drag left the list 40 units on and the finger adds 300, so anything past 340 is the list
    // running on by itself.
    EXPECT_GT(list.scroll().y, before + 400);
    // A thumbnail is disabled by the scrolling and enabled again once the list has come to rest,
    // which the tap below depends on.
    EXPECT_TRUE(mountain.enabled());
    settledShot("worlds-flicked");

    tapOn(thumbnail("mountain"));
    EXPECT_EQ(routePath(), "/journey/mountain");
}

} // namespace
} // namespace numbleap::test
