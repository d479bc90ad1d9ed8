/*
 * Checks the difficulty data in the assets folder rather than invented tables. The fixture loads
 * the presets and the map from difficulty to presets, and the tests then look at them from three
 * sides: the lint must find nothing, generated levels must be correct, and demands must not fall
 * as levels rise.
 */
#include "EquationCheck.h"
#include "PuzzleFixture.h"
#include "base/Console.h"
#include "puzzle/DifficultyLint.h"
#include "puzzle/DifficultyLookup.h"

#include <gtest/gtest.h>
#include <set>

namespace numbleap {
namespace {

// The mean key of a weight table of numbers.
double meanOf(const Json& table) {
    double sum = 0;
    for (const auto& [key, weight] : table.items()) {
        sum += static_cast<double>(wholeValue(key)) * weight.get<double>() / 100.0;
    }
    return sum;
}

// Gives the summed weight of the keys below zero, in percent.
double negativeShare(const Json& numbers) {
    double share = 0;
    for (const auto& [key, weight] : numbers.items()) {
        share += wholeValue(key) < 0 ? weight.get<double>() : 0.0;
    }
    return share;
}

class ShippedData : public ::testing::Test {
protected:
    // Both files are read again for each test, so a test cannot see changes made by another. Text
    // that does not parse gives a discarded value instead of an exception.
    ShippedData()
        : presets(test::readJson(test::shippedDataFolder() / "difficulty-presets.json")),
          map(test::readJson(test::shippedDataFolder() / "difficulty-map.json")) {}

    Json presets;
    Json map;
};

TEST_F(ShippedData, KeepsEveryLimitOfTheGenerators) {
    EXPECT_EQ(lintDifficultyData(presets, map), std::vector<std::string>{});
}

TEST_F(ShippedData, EveryPresetGivesSoundLevels) {
    // Levels the way the level service builds them, from every preset and many seeds.
    console::Capture capture;
    // A fresh engine per seed makes each level depend on its preset and seed alone. No equation is
    // skipped for being empty, unlike in the random preset checks.
    for (const auto& [id, preset] : presets.items()) {
        for (std::uint64_t seed = 0; seed < 25; ++seed) {
            test::PuzzleEngine engine(seed);
            const LevelRecipe::Level level = engine.recipe.generateLevel(preset, false);
            EXPECT_GE(level.numbers.size(), 3u);
            EXPECT_LE(level.numbers.size(), 7u);
            EXPECT_GE(level.equations.size(), 3u);
            EXPECT_LE(level.equations.size(), 20u);
            for (const Json& tokens : level.equations) {
                ASSERT_EQ(test::equationFault(tokens, level.numbers), "") << preset["name"];
            }
        }
    }
    EXPECT_EQ(capture.lines(), std::vector<std::string>{});
}

TEST_F(ShippedData, CurveRisesFromGentleToHard) {
    // Returns a reference into presets, so no preset is copied while the 400 levels are walked.
    const auto presetAt = [&](const char* difficulty, std::int64_t level) -> const Json& {
        return presets[findPresetId(map[difficulty], level).value_or("")];
    };
    // The preset is const here, so a lookup cannot add a missing key. The tables must therefore
    // list the keys asked for, even those of weight 0.
    const auto weight = [](const Json& preset, const char* table, const char* key) {
        return preset[table][key].get<int>();
    };
    // The first levels of beginner: small positive numbers, "+" and "-", two operands, a wheel of
    // three or four.
    const Json first = presetAt("beginner", 0);
    EXPECT_EQ(weight(first, "availableOps", "*") + weight(first, "availableOps", "/"), 0);
    EXPECT_EQ(weight(first, "operandCount", "2"), 100);
    EXPECT_EQ(weight(first, "wheelCount", "3") + weight(first, "wheelCount", "4"), 100);
    for (int number = -10; number <= 0; ++number) {
        EXPECT_EQ(weight(first, "numbers", std::to_string(number).c_str()), 0);
    }
    // The last levels of insane: negatives, all four operators, four operands, wheels of seven
    // and up to 20 equations.
    const Json last = presetAt("insane", 399);
    for (const char* op : {"+", "-", "*", "/"}) {
        EXPECT_GT(weight(last, "availableOps", op), 0) << op;
    }
    EXPECT_GT(weight(last, "operandCount", "4"), 50);
    EXPECT_EQ(weight(last, "wheelCount", "7"), 100);
    EXPECT_GT(weight(last, "equationCount", "20"), 0);
    EXPECT_GT(weight(last, "numbers", "-10"), 0);
    // Along every difficulty, the preset changes with the level and never gets easier: no fewer
    // equations, operands, wheel numbers, products and quotients, or negative numbers.
    for (const std::string_view name : DIFFICULTY_NAMES) {
        const std::string difficulty(name);
        // One slot for each of the five demands below, in the same order. Starting from zero lets
        // level 0 pass, and starting again per difficulty means that difficulties are not compared
        // with each other.
        std::vector<double> previous(5, 0.0);
        std::set<std::string> journey;
        std::set<std::string> arcade;
        for (std::int64_t level = 0; level < 400; ++level) {
            const Json& preset = presetAt(difficulty.c_str(), level);
            // Stops the test at once, because the following lines read tables out of the preset.
            ASSERT_TRUE(preset.is_object()) << difficulty << " " << level;
            const std::vector<double> demand = {
                meanOf(preset["equationCount"]), meanOf(preset["operandCount"]),
                meanOf(preset["wheelCount"]),
                static_cast<double>(weight(preset, "availableOps", "*") +
                                    weight(preset, "availableOps", "/")),
                negativeShare(preset["numbers"])};
            // Equal values pass, since neighbouring levels may share a preset. The index in the
            // message tells which demand fell: 0 is equations, 4 is negative numbers.
            for (std::size_t i = 0; i < demand.size(); ++i) {
                EXPECT_GE(demand[i], previous[i]) << difficulty << " level " << level << " " << i;
            }
            previous = demand;
            journey.insert(preset["id"].get<std::string>());
            // Takes every tenth level from 10 to 200, twenty in total, and these alone must meet
            // at least four different presets.
            if (level >= 10 && level <= 200 && level % 10 == 0) {
                arcade.insert(preset["id"].get<std::string>());
            }
        }
        EXPECT_GE(journey.size(), 6u) << difficulty;
        EXPECT_GE(arcade.size(), 4u) << difficulty;
    }
}

} // namespace
} // namespace numbleap
