/*
 * Checks the geometry of the arcade carousel without opening a window. forSize turns a carousel's
 * size into five places, each a top-left position and a scale, and of picks one of them from a
 * card's index and the focused index. The first test pins the numbers, the second the choice.
 */
#include "screens/arcade/CarouselPlaces.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

struct PlacesCase {
    Vec2 size;
    CarouselPlaces expected;
};

TEST(CarouselPlacesTest, TheFivePlacesFollowTheCarouselsSize) {
    // A card at full scale is a square as wide as the carousel. For 880 x 1410 the focus sits at y
    // = (1410 - 880) / 2 = 265; a preview is 880 * 0.25 = 220 wide, so x = (880 - 220) / 2 = 330,
    // and the lower one starts at 1410 - 220 = 1190.
    const std::vector<PlacesCase> cases{
        // The game's carousel on a 1080 x 1920 screen.
        {{880, 1410},
         {{{440, 0}, 0}, {{330, 0}, 0.25f}, {{0, 265}, 1}, {{330, 1190}, 0.25f}, {{440, 1410}, 0}}},
        // A carousel as wide as the whole screen, on a tall phone.
        {{1080, 2340},
         {{{540, 0}, 0}, {{405, 0}, 0.25f}, {{0, 630}, 1}, {{405, 2070}, 0.25f}, {{540, 2340}, 0}}},
        // A square carousel: the focused card fills it, and the previews lie over its edges.
        {{400, 400},
         {{{200, 0}, 0}, {{150, 0}, 0.25f}, {{0, 0}, 1}, {{150, 300}, 0.25f}, {{200, 400}, 0}}},
    };
    for (const PlacesCase& entry : cases) {
        const CarouselPlaces places = CarouselPlaces::forSize(entry.size);
        const std::string size =
            std::to_string(entry.size.x) + " x " + std::to_string(entry.size.y);
        EXPECT_EQ(places.offTop, entry.expected.offTop) << size;
        EXPECT_EQ(places.preview1, entry.expected.preview1) << size;
        EXPECT_EQ(places.focus, entry.expected.focus) << size;
        EXPECT_EQ(places.preview2, entry.expected.preview2) << size;
        EXPECT_EQ(places.offBottom, entry.expected.offBottom) << size;
    }
}

TEST(CarouselPlacesTest, EachCardTakesItsPlaceByItsDistanceFromTheFocus) {
    const CarouselPlaces places = CarouselPlaces::forSize({880, 1410});
    struct Case {
        std::int64_t index;
        std::int64_t focused;
        const CardPlace* expected;
    };
    // Two or more cards away is off: 2 - 0 and 19 - 0 both give offBottom.
    const std::vector<Case> cases{
        {0, 0, &places.focus},      {1, 0, &places.preview2},   {2, 0, &places.offBottom},
        {19, 0, &places.offBottom}, {2, 4, &places.offTop},     {3, 4, &places.preview1},
        {4, 4, &places.focus},      {5, 4, &places.preview2},   {6, 4, &places.offBottom},
        {0, 19, &places.offTop},    {18, 19, &places.preview1}, {19, 19, &places.focus},
    };
    for (const Case& entry : cases) {
        // Addresses are compared, so of must return a reference into places, not an equal copy.
        EXPECT_EQ(&places.of(entry.index, entry.focused), entry.expected)
            << "card " << entry.index << " with " << entry.focused << " in focus";
    }
}

} // namespace
} // namespace numbleap
