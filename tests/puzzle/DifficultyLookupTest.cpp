/*
 * Checks how a difficulty and a count lead to a preset: the map gives a preset id by level key,
 * and the presets give the data for that id. The fixture fills both tables in memory, and its
 * tests switch the difficulty or replace a table before asking again. When the direct lookup
 * fails, a nearby preset is taken and one line reports it. The last test does the same lookup
 * through real files, which may change between two calls.
 */
#include "puzzle/DifficultyLookup.h"

#include "PuzzleFixture.h"
#include "base/Console.h"
#include "core/Database.h"
#include "puzzle/DifficultyFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

Json preset(const std::string& id) {
    return {{"id", id}, {"name", "Preset " + id}, {"numbers", {{"2", 50}, {"3", 50}}}};
}

class DifficultyLookup : public ::testing::Test {
protected:
    DifficultyLookup() {
        // The keys are out of order on purpose of the tests: the result must not depend on how
        // they are listed. The keys 9 and 10 sort differently as text and as numbers, easy has
        // nothing below 5, and insane names a preset that does not exist.
        engine.data.map = {{"moderate", {{"50", "C"}, {"0", "A"}, {"10", "B"}}},
                           {"hard", {{"9", "N"}, {"10", "T"}}},
                           {"easy", {{"5", "A"}}},
                           {"insane", {{"0", "missing"}}}};
        engine.data.presets = {{"A", preset("A")},
                               {"B", preset("B")},
                               {"C", preset("C")},
                               {"N", preset("N")},
                               {"T", preset("T")}};
    }

    // Turns a null result into the word nothing, so that a failed lookup can be compared like an
    // id.
    std::string idAt(std::int64_t count) {
        const Json found = engine.functions.getDifficulty(count);
        return found.is_null() ? "nothing" : found["id"].get<std::string>();
    }

    test::PuzzleEngine engine;
};

TEST_F(DifficultyLookup, LevelKeysApplyUpToTheNextLargerKey) {
    // The largest key not above the count applies, so 49 still gives B and 50 gives C. The last
    // key has no upper end.
    const struct {
        std::int64_t count;
        const char* id;
    } cases[] = {{0, "A"}, {9, "A"}, {10, "B"}, {49, "B"}, {50, "C"}, {200, "C"}, {399, "C"}};
    for (const auto& c : cases) {
        EXPECT_EQ(idAt(c.count), c.id) << c.count;
    }
}

TEST_F(DifficultyLookup, KeysCompareByValue) {
    engine.difficulty.difficulty = "hard";
    // Both 9 and 10 apply at 12 and the larger number wins. Compared as text, 9 would come after
    // 10 and N would be found.
    EXPECT_EQ(idAt(12), "T");
    EXPECT_EQ(idAt(9), "N");
    EXPECT_EQ(findPresetId(engine.data.map["hard"], 12), "T");
}

TEST_F(DifficultyLookup, ADifficultyWithoutAnyPresetGivesNothingWithOneLine) {
    const struct {
        const char* difficulty;
        std::int64_t count;
    } cases[] = {{"insane", 0}, {"beginner", 0}};
    // Insane has a table whose only preset is missing, and beginner has no table at all, so
    // neither has a preset to fall back on.
    for (const auto& c : cases) {
        engine.difficulty.difficulty = c.difficulty;
        console::Capture capture;
        EXPECT_EQ(idAt(c.count), "nothing") << c.difficulty;
        EXPECT_EQ(capture.lines().size(), 1u) << c.difficulty;
    }
    engine.difficulty.difficulty = "easy";
    EXPECT_EQ(idAt(5), "A");
    engine.data.map = nullptr;
    console::Capture capture;
    EXPECT_EQ(idAt(5), "nothing");
}

// A level whose lookup finds nothing still plays: the nearest preset below, or the difficulty's
// first one.
TEST_F(DifficultyLookup, AFailedLookupTakesTheNearestPresetWithOneLine) {
    // At 12 the key 10 names a missing preset, so the search goes down to 5 and gives N. At 45 it
    // goes from 40 to 20 and gives T. At 2 no key applies, so the first one by value, 5, is used.
    engine.data.map["hard"] = {{"20", "T"}, {"5", "N"}, {"10", "missing"}, {"40", "gone"}};
    const struct {
        const char* difficulty;
        std::int64_t count;
        const char* id;
        const char* line;
    } cases[] = {
        {"easy", 4, "A", "no preset of \"easy\" applies at 4"},
        {"hard", 12, "N", "no preset \"missing\""},
        {"hard", 45, "T", "no preset \"gone\""},
        {"hard", 2, "N", "applies at 2"},
    };
    for (const auto& c : cases) {
        engine.difficulty.difficulty = c.difficulty;
        console::Capture capture;
        EXPECT_EQ(idAt(c.count), c.id) << c.difficulty << " " << c.count;
        ASSERT_EQ(capture.lines().size(), 1u) << c.difficulty << " " << c.count;
        EXPECT_TRUE(capture.contains(c.line)) << capture.lines()[0];
        EXPECT_TRUE(capture.contains(std::string("\"") + c.id + "\" instead"));
    }
    EXPECT_EQ(findNearestPresetId(engine.data.map["hard"], engine.data.presets, 30), "T");
    // Without presets no id in the map can be confirmed, so there is no nearest one.
    EXPECT_EQ(findNearestPresetId(engine.data.map["hard"], nullptr, 30), std::nullopt);
}

TEST_F(DifficultyLookup, EveryLookupGivesAFreshCopy) {
    Json first = engine.functions.getDifficulty(0);
    // The filter returns a reference to the table it was given, so the erase changes the first
    // result itself. Neither the next lookup nor the stored preset may lose the entry.
    engine.functions.filterNullValues(first["numbers"]).erase("2");
    EXPECT_EQ(engine.functions.getDifficulty(0)["numbers"].size(), 2u);
    EXPECT_EQ(engine.data.presets["A"]["numbers"].size(), 2u);
}

TEST(DifficultyFilesLookup, ReadsTheFilesAgainOnEveryLookup) {
    test::TempDir folder;
    Database database(folder.path());
    const DifficultyFiles files(database, folder.path());
    test::SettableDifficulty difficulty;
    RandomSource random(1);
    // Everything is set up before the two files are written, so the lookups below can only succeed
    // by reading at the time of the call.
    const Functions functions(random, files, difficulty);
    database.writeJsonFile(folder / "difficulty-map.json", {{"moderate", {{"0", "A"}}}});
    database.writeJsonFile(folder / "difficulty-presets.json", {{"A", preset("A")}});
    EXPECT_EQ(functions.getDifficulty(3)["name"], "Preset A");
    // An edit, as the difficulty editor makes it, applies to the next lookup.
    database.writeJsonFile(folder / "difficulty-map.json", {{"moderate", {{"0", "B"}}}});
    database.writeJsonFile(folder / "difficulty-presets.json",
                           {{"A", preset("A")}, {"B", preset("B")}});
    EXPECT_EQ(functions.getDifficulty(3)["name"], "Preset B");
}

} // namespace
} // namespace numbleap
