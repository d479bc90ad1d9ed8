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
    ASSERT_EQ(data.skins.size(), std::size(skins));
    std::size_t i = 0;
    for (const auto& [key, skin] : data.skins.items()) {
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
    EXPECT_EQ(data.buyables.begin().key(), "map");

    int levels = 0;
    for (const Json& world : data.worlds) {
        levels += world["numLevels"].get<int>();
    }
    EXPECT_EQ(levels, 400);
}

} // namespace
} // namespace numbleap
