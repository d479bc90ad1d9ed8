/*
 * Checks where level records are stored and how they are loaded, repaired and saved. The mode, the
 * world and the current profile choose the file, and the level number is the key inside it.
 * Loading happens on entry, so a test writes its file with writeText first, enters the level and
 * then compares fileState and the file with what it wrote. A sound record is played on as it is,
 * while one that fails the checks is built anew and its sound neighbours are kept.
 */
#include "LevelFixture.h"
#include "platform/FileStore.h"
#include "puzzle/EquationCheck.h"

#include <fstream>

namespace numbleap::test {
namespace {

class LevelFiles : public LevelFixture {
protected:
    void writeText(const std::string& fileName, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before a level is entered. Binary mode keeps the bytes exact for the later
        // comparisons.
        std::ofstream(dir / fileName, std::ios::binary) << text;
    }

    // A half played level: the first of two equations is solved, so 4 * 2 = 8 is the current one.
    // The wheel covers the operands 2, 3 and 4 and has a spare 7.
    static Json wholeRecord() {
        return Json{{"elapsedTime", 12.5},
                    {"equations", {{"2", "+", "3", "=", "5"}, {"4", "*", "2", "=", "8"}}},
                    {"failed", false},
                    {"hints", {{"1", "3"}}},
                    {"points", 0},
                    {"numbers", {2, 3, 4, 7}},
                    {"record", 40},
                    {"solvedEquations", {{"0", {2, 3}}}}};
    }
};

TEST_F(LevelFiles, TheFirstEntryBuildsTheLevelInMemoryAndTheFirstSaveWritesIt) {
    enter(0);
    EXPECT_EQ(level.getKey(), "0");
    EXPECT_EQ(level.getFileName(), dir / "grassland.json");
    ASSERT_TRUE(level.isLevelLoaded());
    const Json& record = level.fileState["0"];
    EXPECT_EQ(record["equations"].size(), 5u);
    EXPECT_EQ(record["numbers"].size(), 5u);
    for (const Json& equation : record["equations"]) {
        EXPECT_EQ(equationFault(equation, record["numbers"]), "");
    }
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) {
        keys.push_back(key);
    }
    // The list is compared in order. "points" stands before "numbers", so the keys keep the order
    // in which they were added and are not sorted.
    EXPECT_EQ(keys, (std::vector<std::string>{"elapsedTime", "equations", "failed", "hints",
                                              "points", "numbers", "record", "solvedEquations"}));
    EXPECT_FALSE(database.exists(dir / "grassland.json"));

    // Setting the time is enough to cause a save, and the flush makes sure it has reached the disk
    // before the file is read.
    level.setElapsedTime(1);
    database.flush();
    const std::string text = FileStore::readWhole(dir / "grassland.json").value_or("");
    // The first line break is also the last character, so the whole file is a single line of JSON.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    EXPECT_EQ(Json::parse(text)["0"]["elapsedTime"], 1);
    EXPECT_EQ(saved("grassland.json")["0"]["equations"], record["equations"]);
}

TEST_F(LevelFiles, EachWorldModeAndProfileHasItsOwnFile) {
    // Two copies of the first profile, so that the profile indexes 1 and 2 used below exist.
    profiles.fileState.push_back(profiles.fileState[0]);
    profiles.fileState.push_back(profiles.fileState[0]);
    // Profile 0 has no suffix and the others add their index. An index stored as 1.0 must still
    // give "_1". Journey levels take the file of their world, as 15 does with forest, and arcade
    // levels that of their mode.
    const struct {
        Json profile;
        std::int64_t level;
        const char* mode;
        const char* file;
        const char* key;
    } cases[] = {
        {0, 0, "journey", "grassland.json", "0"},
        {0, 9, "journey", "grassland.json", "9"},
        {2, 15, "journey", "forest_2.json", "15"},
        {0, 3, "countdown", "countdown.json", "3"},
        {1.0, 7, "suddenDeath", "suddenDeath_1.json", "7"},
        {2, 399, "journey", "ocean_2.json", "399"},
        {1, 20, "gauntlet", "gauntlet_1.json", "20"},
    };
    for (const auto& c : cases) {
        global.fileState["currentProfile"] = c.profile;
        enter(c.level, c.mode);
        EXPECT_EQ(level.getFileName(), dir / c.file) << c.file;
        EXPECT_EQ(level.getKey(), c.key) << c.file;
        level.saveLevel(false);
        EXPECT_TRUE(saved(c.file).contains(c.key)) << c.file;
    }
}

TEST_F(LevelFiles, AnArcadeLevelPlaysThePresetOfTenTimesItsNumber) {
    difficultyData.presets["Q"] = difficultyData.presets["P"];
    // Q differs from P only in its wheel of 7 numbers instead of 5, so the size of the wheel tells
    // which preset was used.
    difficultyData.presets["Q"]["wheelCount"] = {{"7", 100}};
    // Each key is the first level its preset applies to. Countdown level 3 looks up 3 * 10 = 30
    // and gets Q, while journey level 29 is still on P and 30 is the first on Q.
    difficultyData.map["moderate"] = {{"0", "P"}, {"30", "Q"}};
    enter(3, "countdown");
    EXPECT_EQ(level.getNumbers().size(), 7u);
    EXPECT_EQ(level.getEquations().size(), 1u);
    enter(29);
    EXPECT_EQ(level.getNumbers().size(), 5u);
    enter(30);
    EXPECT_EQ(level.getNumbers().size(), 7u);
}

TEST_F(LevelFiles, OffALevelRouteCallsSayWhyAndWorkOnLevelZero) {
    console::Capture capture;
    // No level has been entered, so each of the two calls writes one line and answers for level 0.
    EXPECT_EQ(level.getKey(), "0");
    EXPECT_EQ(level.getCurrentLevel(), 0);
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0],
              "why are we doing stuff (getKey) in level store when we are not at a /level route?");
    EXPECT_EQ(capture.lines()[1],
              "why are we getting the current level when we are not in a /level route?");
}

TEST_F(LevelFiles, AHalfPlayedLevelIsPlayedOnUnchanged) {
    // A save ends the file with a line break, which this text lacks, so even a save of equal
    // records would show in the last comparison.
    const std::string text = Json{{"15", wholeRecord()}}.dump();
    writeText("forest.json", text);
    enter(15);
    EXPECT_EQ(level.getPersistedState(), wholeRecord());
    EXPECT_EQ(level.getCurrentEquation(), (Json{"4", "*", "2", "=", "8"}));
    EXPECT_EQ(level.getUsedHints(), (Json{{"1", "3"}}));
    // Nothing was written: the stored record is played as it is.
    EXPECT_EQ(FileStore::readWhole(dir / "forest.json"), text);
}

TEST_F(LevelFiles, EveryLoadReplacesTheRecordsOfTheFileBefore) {
    writeText("forest.json", Json{{"15", wholeRecord()}}.dump());
    enter(15);
    enter(3);
    // Level 3 belongs to another world and so to another file, and the record of level 15 must not
    // be carried over into it.
    EXPECT_EQ(level.fileState.size(), 1u);
    EXPECT_TRUE(level.fileState.contains("3"));
}

TEST_F(LevelFiles, ARecordWhoseWheelLacksAnOperandIsBuiltAnew) {
    Json edited = wholeRecord();
    // The 4 is gone from the wheel, and the second equation, 4 * 2 = 8, needs it.
    edited["numbers"] = {2, 3, 7, 9};
    writeText("forest.json", Json{{"15", edited}, {"16", wholeRecord()}}.dump());
    console::Capture capture;
    enter(15);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("forest.json"));
    const Json& rebuilt = level.getPersistedState();
    // The record outlives the rebuilding. The solved answers belong to the old equations and are
    // dropped.
    EXPECT_EQ(rebuilt["record"], 40);
    EXPECT_EQ(rebuilt["solvedEquations"], Json::object());
    EXPECT_EQ(rebuilt["equations"].size(), 5u);
    for (const Json& equation : rebuilt["equations"]) {
        EXPECT_EQ(equationFault(equation, rebuilt["numbers"]), "");
    }
    EXPECT_EQ(level.fileState["16"], wholeRecord());
}

// A record is kept or dropped by itself, but a file whose top level is not an object keeps
// nothing. Missing points are accepted and the record stays without them, while missing hints or
// numbers of the wrong type rule a record out.
TEST_F(LevelFiles, DamagedFilesAreKeptAsideAndTheirSoundRecordsKept) {
    Json wrongKind = wholeRecord();
    wrongKind["numbers"] = "2,3,4";
    Json missingKey = wholeRecord();
    missingKey.erase("hints");
    Json noPoints = wholeRecord();
    noPoints.erase("points");
    const struct {
        const char* name;
        std::string text;
        Json kept;
    } cases[] = {
        {"not JSON", "{\"15\":{\"elapsedTime\":", Json::object()},
        {"a list", "[1,2,3]", Json::object()},
        {"a text", "\"forest\"", Json::object()},
        {"a record of the wrong kind",
         Json{{"15", wrongKind}, {"16", wholeRecord()}, {"17", noPoints}}.dump(),
         Json{{"16", wholeRecord()}, {"17", noPoints}}},
        {"a record without hints", Json{{"15", missingKey}, {"16", 3}}.dump(), Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText("forest.json", c.text);
        // Cleared for each case, so that the single error toast expected below comes from this
        // load.
        global.toasts.clear();
        console::Capture capture;
        enter(15);
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains("forest.json"));
        // The copy must match the damaged text byte for byte, because the file itself is written
        // again with the sound records.
        EXPECT_EQ(FileStore::readWhole(dir / "forest.json.corrupt"), c.text);
        ASSERT_EQ(global.toasts.size(), 1u);
        EXPECT_EQ(global.toasts.front()["isError"], true);
        // Level 15 is built anew; the sound records are kept, in the file too.
        EXPECT_TRUE(level.isLevelLoaded());
        EXPECT_EQ(level.getRecord(), 0);
        Json expected = c.kept;
        // The rebuilt level 15 is generated and cannot be predicted, so it is copied into the
        // expected records and only counts towards their number.
        expected["15"] = level.fileState["15"];
        EXPECT_EQ(level.fileState.size(), expected.size());
        for (const auto& [key, record] : c.kept.items()) {
            EXPECT_EQ(level.fileState[key], record) << key;
        }
        const Json onDisk = saved("forest.json");
        for (const auto& [key, record] : c.kept.items()) {
            EXPECT_EQ(onDisk[key], record) << key;
        }
        // Removed so that the next case has to make a copy of its own.
        std::filesystem::remove(dir / "forest.json.corrupt");
    }
}

TEST_F(LevelFiles, ALevelWithoutAnApplicablePresetStartsFromTheNearestOne) {
    difficultyData.presets["Q"] = difficultyData.presets["P"];
    difficultyData.presets["Q"]["wheelCount"] = {{"7", 100}};
    // Level 5 lies below the first key, 20, and level 45 falls to the key 40, whose preset does
    // not exist. Both end up with Q, which the wheel of 7 numbers shows.
    difficultyData.map["moderate"] = {{"20", "Q"}, {"40", "missing"}};
    const struct {
        std::int64_t level;
        const char* line;
    } cases[] = {{5, "no preset of \"moderate\" applies at 5"},
                 {45, "the difficulty presets have no preset \"missing\""}};
    for (const auto& c : cases) {
        console::Capture capture;
        enter(c.level);
        EXPECT_TRUE(level.isLevelLoaded()) << c.level;
        EXPECT_EQ(level.getNumbers().size(), 7u) << c.level;
        // The fallback is reported once for each entry, and the line names the level or the preset
        // that was not found.
        ASSERT_EQ(capture.lines().size(), 1u) << c.level;
        EXPECT_TRUE(capture.contains(c.line)) << capture.lines()[0];
    }
}

} // namespace
} // namespace numbleap::test
