/*
 * Generates levels from random presets and checks the equations that come out. Sound presets are
 * built from weight tables that total 100, and they must give correct levels without a single
 * console line. Presets broken in one of several ways must still let generation finish, and
 * whatever equations they do yield must be correct. Both tests go through checkLevel, and fixed
 * seeds make a failure repeatable.
 */
#include "EquationCheck.h"
#include "PuzzleFixture.h"
#include "base/Console.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace numbleap {
namespace {

// Every key of the table, with 100 split at random over a few of the allowed ones.
Json randomTable(std::mt19937& random, const std::vector<std::string>& keys,
                 const std::vector<std::string>& allowed) {
    // The allowed list must not be empty, since at least one key is kept. The shuffle followed by
    // the cut to a random length picks which keys get weight.
    std::vector<std::string> weighted = allowed;
    std::shuffle(weighted.begin(), weighted.end(), random);
    weighted.resize(std::uniform_int_distribution<std::size_t>(1, weighted.size())(random));
    // The sorted cuts divide 0 to 100 into one gap per weighted key, so the weights total 100
    // whatever is drawn. With three keys, cuts of 0, 30, 75 and 100 give weights 30, 45 and 25;
    // two equal cuts give a weight of 0.
    std::vector<int> cuts = {0, 100};
    for (std::size_t i = 1; i < weighted.size(); ++i) {
        cuts.push_back(std::uniform_int_distribution<int>(0, 100)(random));
    }
    std::sort(cuts.begin(), cuts.end());
    Json table = Json::object();
    // Writing the zeros first gives the table its keys in the order of the list, not in shuffled
    // order, and keeps the unweighted keys present.
    for (const std::string& key : keys) {
        table[key] = 0;
    }
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        table[weighted[i]] = table[weighted[i]].get<int>() + cuts[i + 1] - cuts[i];
    }
    return table;
}

// Keys of weight 0 are passed over because they cannot be drawn. A table without a positive weight
// would give 100.
int smallestWeighted(const Json& table) {
    int smallest = 100;
    for (const auto& [key, weight] : table.items()) {
        if (weight.get<int>() > 0) {
            smallest = std::min(smallest, static_cast<int>(wholeValue(key)));
        }
    }
    return smallest;
}

// A preset within every limit that the generators rely on.
Json soundRandomPreset(std::mt19937& random) {
    Json preset = Json::object();
    const std::vector<std::string> ops = {"+", "-", "*", "/"};
    // Drawn again while division holds the whole weight; that case belongs to the broken presets
    // below.
    do {
        preset["availableOps"] = randomTable(random, ops, ops);
    } while (preset["availableOps"]["/"] == 100);
    preset["equationCount"] = randomTable(random, test::numberKeys(3, 20), test::numberKeys(3, 20));
    std::vector<std::string> numbers = test::numberKeys(-10, 20);
    numbers.erase(std::find(numbers.begin(), numbers.end(), "0"));
    preset["numbers"] = randomTable(random, test::numberKeys(-10, 20), numbers);
    preset["wheelCount"] = randomTable(random, test::numberKeys(3, 7), test::numberKeys(3, 7));
    // The wheel table has to exist before this step. An equation uses a wheel entry once, so it
    // may not have more operands than the smallest wheel has numbers: a smallest wheel of 3 allows
    // 2 or 3 operands, one of 6 allows up to 4.
    const int smallestWheel = std::min(4, smallestWeighted(preset["wheelCount"]));
    preset["operandCount"] =
        randomTable(random, test::numberKeys(2, 4), test::numberKeys(2, smallestWheel));
    preset["allowNegatives"] = std::bernoulli_distribution(0.5)(random);
    return preset;
}

// Builds a level the way the level service does and checks it.
void checkLevel(const Json& preset, std::uint64_t seed) {
    test::PuzzleEngine engine(seed);
    const Json presetBefore = preset;
    const LevelRecipe::Level level = engine.recipe.generateLevel(preset, false);
    // generateNumbers erases keys of weight 0 from the table it is given, so this guards the
    // caller's preset against being changed along the way.
    ASSERT_EQ(preset, presetBefore);
    for (const Json& tokens : level.equations) {
        if (!tokens.empty()) {
            ASSERT_EQ(test::equationFault(tokens, level.numbers), "") << preset.dump();
        }
    }
}

// Four blocks of 500 presets, so that the test command can run them side by side.
class RandomSoundPresets : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomSoundPresets, AlwaysGenerateWithoutComplaint) {
    // The parameter shifts both seeds, so blocks share neither presets nor engine seeds. Block 2
    // draws its presets from seed 101 and runs the engine on seeds 1000 to 1499.
    std::mt19937 random(static_cast<std::mt19937::result_type>(99 + GetParam()));
    console::Capture capture;
    for (std::uint64_t seed = GetParam() * 500; seed < (GetParam() + 1) * 500; ++seed) {
        const Json preset = soundRandomPreset(random);
        checkLevel(preset, seed);
        // Checked after each preset, so that the message shows the preset that caused the output.
        ASSERT_EQ(capture.lines(), std::vector<std::string>{}) << preset.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RandomSoundPresets, ::testing::Values(0, 1, 2, 3));

TEST(RandomPresets, PresetsOutsideTheLimitsStillEnd) {
    const std::vector<std::function<void(Json&)>> breakages = {
        [](Json& p) {
            p["operandCount"] = {{"4", 100}}, p["wheelCount"] = {{"3", 100}};
        },
        [](Json& p) {
            p["availableOps"] = {{"+", 0}, {"-", 0}, {"*", 0}, {"/", 100}};
        },
        [](Json& p) {
            p["availableOps"] = {{"+", 0}, {"/", 0}};
        },
        [](Json& p) { p.erase("availableOps"); },
        [](Json& p) {
            p["numbers"] = {{"0", 100}};
        },
        [](Json& p) {
            p["numbers"] = {{"0", 60}, {"7", 40}};
        },
        [](Json& p) {
            // The 13 can never be rolled with a weight of 1 in first place, which leaves just the
            // 0 that no wheel may hold.
            p["numbers"] = {{"13", 1}, {"0", 99}};
        },
        [](Json& p) { p["numbers"] = Json::object(); },
        [](Json& p) {
            p["equationCount"] = {{"3", 0}};
        },
        [](Json& p) { p.erase("wheelCount"); },
        [](Json& p) {
            p["operandCount"] = {{"0", 100}};
        },
        [](Json& p) {
            p["availableOps"] = {{"/", 100}}, p["numbers"] = {{"7", 50}, {"11", 50}};
        },
        [](Json& p) {
            p["wheelCount"] = {{"100000000", 100}}, p["operandCount"] = {{"2", 100}};
        },
    };
    std::mt19937 random(5);
    console::Capture capture;
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        Json preset = soundRandomPreset(random);
        // Broken operators cost every equation its whole allowance of attempts; a few suffice.
        preset["equationCount"] = {{"3", 100}};
        breakages[seed % breakages.size()](preset);
        checkLevel(preset, seed);
    }
    // Asked once for the whole run: some breakage must be reported, but not each preset has to
    // print a line.
    EXPECT_FALSE(capture.lines().empty());
}

} // namespace
} // namespace numbleap
