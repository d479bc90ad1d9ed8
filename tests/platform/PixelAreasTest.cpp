/*
 * Checks that joined merges a list of changed rectangles into at most a given number, and that the
 * result still holds every one of them. Each case names the exact rectangles expected, in order,
 * and a second check tests containment without relying on those numbers.
 */
#include "platform/PixelAreas.h"

#include <gtest/gtest.h>
#include <vector>

namespace numbleap {
namespace {

// Compares in order, so the same rectangles listed differently count as unequal.
bool sameRects(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].w != b[i].w || a[i].h != b[i].h) {
            return false;
        }
    }
    return true;
}

// The places a map's buttons and stones leave and reach in one frame: clusters of small
// rectangles, far from each other.
std::vector<SDL_Rect> clusters(int count, int perCluster) {
    std::vector<SDL_Rect> areas;
    for (int part = 0; part < perCluster; ++part) {
        // Clusters vary fastest, so neighbours in the list lie far apart and joining only adjacent
        // entries would not do.
        for (int cluster = 0; cluster < count; ++cluster) {
            // Ten parts shift by up to 63 across and 45 down, so a cluster spans 63 + 30 = 93 by
            // 45 + 24 = 69 pixels.
            areas.push_back({cluster * 300 + part * 7, (cluster % 3) * 500 + part * 5, 30, 24});
        }
    }
    return areas;
}

TEST(PixelAreas, JoinedAreasHoldEveryChangeInAsFewPixelsAsTheyCan) {
    const struct {
        const char* name;
        std::vector<SDL_Rect> areas;
        std::size_t most;
        // In the overlapping case the union has 600 pixels against 800 for the two apart, so they
        // join although four areas are allowed. The last case spans 14 * 300 + 93 = 4293 by 2 *
        // 500 + 69 = 1069.
        std::vector<SDL_Rect> expected;
    } cases[] = {
        {"apart and few enough: as they are",
         {{0, 0, 10, 10}, {100, 0, 10, 10}, {0, 100, 10, 10}},
         4,
         {{0, 0, 10, 10}, {100, 0, 10, 10}, {0, 100, 10, 10}}},
        {"overlapping by more than their union adds: one, however few",
         {{0, 0, 20, 20}, {0, 10, 20, 20}, {200, 200, 5, 5}},
         4,
         {{0, 0, 20, 30}, {200, 200, 5, 5}}},
        {"too many: the nearest pair first",
         {{0, 0, 10, 10}, {12, 0, 10, 10}, {500, 500, 10, 10}},
         2,
         {{0, 0, 22, 10}, {500, 500, 10, 10}}},
        {"six clusters of ten, six at most: one for each cluster",
         clusters(6, 10),
         6,
         {{0, 0, 93, 69},
          {300, 500, 93, 69},
          {600, 1000, 93, 69},
          {900, 0, 93, 69},
          {1200, 500, 93, 69},
          {1500, 1000, 93, 69}}},
        {"very many: one around them all", clusters(15, 10), 16, {{0, 0, 4293, 1069}}},
    };
    for (const auto& c : cases) {
        const std::vector<SDL_Rect> joinedAreas = joined(c.areas, c.most);
        EXPECT_TRUE(sameRects(joinedAreas, c.expected)) << c.name;
        for (const SDL_Rect& area : c.areas) {
            // Each input must lie whole inside a single joined area; being covered by several
            // together does not count.
            bool held = false;
            for (const SDL_Rect& join : joinedAreas) {
                held = held || holds(join, area);
            }
            EXPECT_TRUE(held) << c.name;
        }
    }
}

} // namespace
} // namespace numbleap
