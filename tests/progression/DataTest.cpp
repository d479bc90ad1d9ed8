/*
 * Pins the contents of the built-in tables for skins, colours, fonts, items, worlds and arcade
 * modes. The tests build their own Data and only read it, so they share no state and can run in
 * any order. Changing a table means changing the expected values here with it.
 */
#include "progression/Data.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

TEST(Data, SkinsHoldTheirMessageCountsInTableOrder) {
    const Data data;
    const struct {
        const char* name;
        bool available;
        std::size_t failures;
        std::size_t successes;
    } skins[] = {{"dad", false, 0, 0},       {"default", true, 14, 21}, {"epic", false, 1, 0},
                 {"hipster", false, 14, 22}, {"teenager", false, 1, 0}, {"zombie", false, 0, 0}};
    // This has to stop the test on a mismatch: the loop below reads skins[i] without a bound of
    // its own, so a longer table would run past the end of the array.
    ASSERT_EQ(data.skins.size(), std::size(skins));
    std::size_t i = 0;
    for (const auto& [key, skin] : data.skins.items()) {
        // Keys are compared by position, so the table's order counts as well as its contents. The
        // name is held twice, as the key and inside the entry, and the two must agree.
        EXPECT_EQ(key, skins[i].name);
        EXPECT_EQ(skin["name"], key);
        EXPECT_EQ(skin["isAvailable"], skins[i].available) << key;
        EXPECT_EQ(skin["failureMessages"].size(), skins[i].failures) << key;
        EXPECT_EQ(skin["successMessages"].size(), skins[i].successes) << key;
        ++i;
    }
    EXPECT_EQ(data.skins["default"]["successMessages"].back(), "Yup");
}

TEST(Data, ColoursFontsAndItems) {
    const Data data;
    EXPECT_EQ(data.colors["darkGrey"], "#333333");
    EXPECT_EQ(data.colors["hidden"], "#00ffffff");
    EXPECT_EQ(data.colors["secondary"][1], "#ffa700");
    EXPECT_EQ(data.fonts["white40"], (Json{{"size", 40}, {"resource", "font-white-040"}}));
    EXPECT_EQ(data.fonts["white120"]["resource"], "font-white-120");
    EXPECT_EQ(data.fonts.size(), 7u);
    EXPECT_EQ(data.buyables["gps"]["cost"], 1500);
    // The map must stay the first item when the table is walked.
    EXPECT_EQ(data.buyables.begin().key(), "map");

    int levels = 0;
    for (const Json& world : data.worlds) {
        levels += world["numLevels"].get<int>();
    }
    // Just the sum is checked: levels may move from one world to another as long as 400 remain.
    EXPECT_EQ(levels, 400);
}

TEST(Data, ModesAndArcadeLevels) {
    const Data data;
    EXPECT_EQ(data.modes, (Json{{"countdown", "countdown"},
                                {"gauntlet", "gauntlet"},
                                {"journey", "journey"},
                                {"suddenDeath", "suddenDeath"}}));
    EXPECT_EQ(data.arcadeModes, (Json{"countdown", "gauntlet", "suddenDeath"}));

    ASSERT_EQ(data.modeDifficultyMap.size(), 20u);
    // Rows are keyed by the level itself, from 1 to 20, so level 12 reads row 12 with no shift by
    // one.
    EXPECT_EQ(data.modeDifficultyMap.begin()->first, 1);
    // The sampled rows sit around the steps of the table: the difficulty changes between 5 and 6,
    // and the time allowed falls from 300 to 180 at level 9 and to 60 at level 15.
    const struct {
        std::int64_t level;
        const char* difficulty;
        int timeAllowed;
        const char* speed;
    } rows[] = {{1, "easy", 300, "sluggish"},     {5, "easy", 300, "lightning"},
                {6, "moderate", 300, "sluggish"}, {8, "moderate", 300, "normal"},
                {9, "moderate", 180, "brisk"},    {12, "hard", 180, "relaxed"},
                {14, "hard", 180, "brisk"},       {15, "hard", 60, "lightning"},
                {16, "insane", 60, "sluggish"},   {20, "insane", 60, "lightning"}};
    for (const auto& row : rows) {
        EXPECT_EQ(data.modeDifficultyMap.at(row.level), (Json{{"difficulty", row.difficulty},
                                                              {"time allowed", row.timeAllowed},
                                                              {"speed", row.speed}}))
            << row.level;
    }

    // The settings that a level's route carries are the entries of its row under the mode's keys.
    const auto settingsOf = [&data](const char* mode, std::int64_t level) {
        Json settings = Json::object();
        // The mode's keys choose the columns that are taken. Row 12 holds hard, 180 and relaxed;
        // the gauntlet has no key for the time, so it gets hard and relaxed alone.
        for (const auto& [key, options] : data.modeSettings[mode].items()) {
            settings[key] = data.modeDifficultyMap.at(level)[key];
        }
        return settings;
    };
    EXPECT_EQ(settingsOf("gauntlet", 12), (Json{{"difficulty", "hard"}, {"speed", "relaxed"}}));
    EXPECT_EQ(settingsOf("countdown", 9),
              (Json{{"difficulty", "moderate"}, {"time allowed", 180}}));
    EXPECT_EQ(settingsOf("suddenDeath", 20), (Json{{"difficulty", "insane"}}));
    EXPECT_EQ(data.modeSettings["countdown"]["time allowed"], (Json{60, 180, 300}));
    EXPECT_EQ(data.modeSettings["gauntlet"]["speed"].size(), 5u);
}

} // namespace
} // namespace numbleap
