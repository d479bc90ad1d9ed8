/*
 * Checks which world the store gives for a level number, for the current route and for a player's
 * progress. The fixture starts everything before each test body. The tests then move the history
 * or write to the current profile and ask the store again without notifying it, so its answers
 * have to follow those shared objects. The test of the mode worlds builds stores of its own,
 * because what it checks depends on the random seed.
 */
#include "ProgressionFixture.h"

namespace numbleap::test {
namespace {

class WorldStoreTest : public ProgressionFixture {
protected:
    void SetUp() override { startAll(); }
};

TEST_F(WorldStoreTest, HoldsTheJourneyWorldsThenTheModeWorlds) {
    const std::vector<std::string> journey{"grassland", "forest", "lagoon", "mountain",
                                           "river",     "desert", "winter", "rainforest",
                                           "valley",    "castle", "summer", "ocean"};
    EXPECT_EQ(worlds.worldsOrdered, journey);
    // An assertion that ends the test here, because the indexes 12 to 14 below would otherwise
    // reach past the end of a shorter list.
    ASSERT_EQ(worlds.worldsByName.size(), 15u);
    EXPECT_EQ(worlds.worldsByName[12].first, "countdown");
    EXPECT_EQ(worlds.worldsByName[13].first, "gauntlet");
    EXPECT_EQ(worlds.worldsByName[14].first, "suddenDeath");
    EXPECT_EQ(worlds.getHighestLevel(), 399);
    EXPECT_EQ(worlds.getWorld("winter")->font, "#ffa700");
    EXPECT_EQ(worlds.getWorld("ocean")->font, "#333333");
    EXPECT_EQ(worlds.getWorld("grassland")->thumbnailPath, "thumbnails/grassland.jpg");
}

TEST_F(WorldStoreTest, LevelsMapToWorldsAndBack) {
    const struct {
        std::int64_t level;
        const char* world;
    } cases[] = {{0, "grassland"}, {9, "grassland"}, {10, "forest"},     {139, "desert"},
                 {140, "winter"},  {399, "ocean"},   {400, "grassland"}, {10000, "grassland"}};
    // The pairs 9 and 10, and 139 and 140, sit on both sides of a world's border. Level 399 is the
    // last one with a world of its own; 400 and 10000 fall back to the first world.
    for (const auto& c : cases) {
        EXPECT_EQ(worlds.getWorldNameByLevel(c.level), c.world) << c.level;
    }
    EXPECT_EQ(worlds.getWorldLevelOffset("ocean"), 350);
    EXPECT_EQ(worlds.getWorldLevelOffset("grassland"), 0);
    EXPECT_EQ(worlds.getWorldLevelOffset("countdown"), std::nullopt);
    EXPECT_EQ(worlds.getWorld("forest")->getLastLevelNumber(), 29);
}

TEST_F(WorldStoreTest, CurrentWorldFollowsTheRoute) {
    const struct {
        const char* path;
        // The level may arrive as an integer or as a floating-point number: 45 and 45.0 must both
        // lead to lagoon.
        Json data;
        std::optional<std::string> world;
        const char* mode;
    } cases[] = {
        {"/journey/forest", nullptr, "forest", "journey"},
        {"/arcade/suddenDeath", nullptr, "suddenDeath", "suddenDeath"},
        {"/level", {{"mode", "journey"}, {"level", 45}}, "lagoon", "journey"},
        {"/level", {{"mode", "journey"}, {"level", 45.0}}, "lagoon", "journey"},
        {"/level", {{"mode", "gauntlet"}, {"level", 3}}, "gauntlet", "gauntlet"},
    };
    for (const auto& c : cases) {
        history.assign(c.path, c.data);
        EXPECT_EQ(worlds.getCurrentWorldName(), c.world) << c.path;
        EXPECT_EQ(worlds.getMode(), c.mode) << c.path;
    }
    for (const char* path : {"/", "/journey", "/store", "/pause"}) {
        history.assign(path);
        EXPECT_EQ(worlds.getCurrentWorldName(), std::nullopt) << path;
        EXPECT_EQ(worlds.getCurrentWorld(), nullptr) << path;
    }
    // The path alone is not enough here: without a mode and a level in the data there is no world.
    history.assign("/level");
    EXPECT_EQ(worlds.getCurrentWorldName(), std::nullopt);
}

TEST_F(WorldStoreTest, ModeWorldsBorrowTheLookOfAJourneyWorldOtherThanWinter) {
    // Forty seeds give the random choice many chances to land on winter, which a single seed could
    // miss by luck.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        RandomSource seeded{seed};
        WorldStore store{data, history, seeded};
        store.start(profiles);
        for (const char* mode : {"countdown", "gauntlet", "suddenDeath"}) {
            const WorldBase* world = store.getWorld(mode);
            ASSERT_NE(world, nullptr);
            EXPECT_EQ(world->mode, mode);
            EXPECT_NE(world->name, "winter");
            EXPECT_EQ(world->numLevels, 1);
            EXPECT_TRUE(world->thumbnailPath.empty());
            EXPECT_EQ(world->font, store.getWorld(world->name)->font);
        }
    }
}

TEST_F(WorldStoreTest, NextWorldAndUnlocking) {
    history.assign("/journey/grassland");
    EXPECT_EQ(worlds.getNextWorld(), "forest");
    history.assign("/journey/ocean");
    EXPECT_EQ(worlds.getNextWorld(), std::nullopt);

    // Forest ends at level 29, so 30 is just enough for lagoon and too little for mountain. An
    // unknown world counts as locked.
    profiles.getCurrentProfile()["levelUnlocked"] = 30.0;
    EXPECT_TRUE(worlds.isWorldUnlocked("grassland"));
    EXPECT_TRUE(worlds.isWorldUnlocked("lagoon"));
    EXPECT_FALSE(worlds.isWorldUnlocked("mountain"));
    EXPECT_FALSE(worlds.isWorldUnlocked("nowhere"));
}

} // namespace
} // namespace numbleap::test
