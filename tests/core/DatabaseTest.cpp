/*
 * Checks how the database turns JSON into files and back, and what it does with missing, damaged,
 * unreadable and unwritable ones. Reads through the database must see saves still in its queue,
 * while readText looks straight at the disk and so needs a flush, a synchronous write or the end
 * of the database first. Damaged files are moved aside and told through a signal and one console
 * line.
 */
#include "core/Database.h"

#include "base/Console.h"
#include "platform/FileStore.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// A file that cannot be read gives an empty text, so a test that expects "" checks separately that
// the file exists.
std::string readText(const std::filesystem::path& path) {
    return FileStore::readWhole(path).value_or("");
}

// The stream is a temporary, so the file is closed and its text written out by the end of the
// statement.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Gives each test its own folder and database, and notes the path of each file set aside. The
// members depend on their order: the database needs the folder, and the watch is destroyed before
// the list its handler fills.
class DatabaseTest : public ::testing::Test {
protected:
    test::TempDir dir;
    Database database{dir.path()};
    std::vector<std::filesystem::path> setAside;
    Connection watch = database.damagedFileSetAside.connect(
        [this](const std::filesystem::path& path) { setAside.push_back(path); });
    // Serves both as the default content and as the list of keys a read may return.
    const Json shape = Json{{"cheated", false}, {"currentProfile", 0}, {"musicVolume", 3}};
};

// The real 2.0 is written as 2 and 1e15 with all its digits, while 1.5 keeps its fraction. Keys
// stay in the order they were added, and the line ends with a line break.
TEST_F(DatabaseTest, TextFormIsOneCompactLineWithWholeRealsAsWholeNumbers) {
    const Json data = Json{{"b", 2.0},     {"a", Json::array({1.5, -3.0, 0.1})},
                           {"7", "seven"}, {"nested", {{"z", nullptr}, {"y", true}}},
                           {"big", 1e15},  {"tiny", 1e-7}};
    ASSERT_TRUE(database.writeJsonFile(dir / "f.json", data));
    EXPECT_EQ(readText(dir / "f.json"),
              "{\"b\":2,\"a\":[1.5,-3,0.1],\"7\":\"seven\",\"nested\":{\"z\":null,\"y\":true},"
              "\"big\":1000000000000000,\"tiny\":1e-07}\n");
}

// Written as the integer 3, the value comes back as a real. The key "z" still comes first, though
// "12" would sort before it.
TEST_F(DatabaseTest, ReadBackNumbersAreRealsAndKeysKeepTheirOrder) {
    ASSERT_TRUE(database.writeJsonFile(dir / "f.json", Json{{"z", 3}, {"12", {{"a", 1}}}}));
    const Json read = database.readJsonFile(dir / "f.json");
    EXPECT_TRUE(read.at("z").is_number_float());
    EXPECT_EQ(read.at("z").get<double>(), 3.0);
    EXPECT_TRUE(read.at("12").at("a").is_number_float());
    EXPECT_EQ(read.begin().key(), "z");
}

// Reading a missing file creates it empty, so the second read meets an empty file and falls back
// to null, the default when none is given. White space alone counts as empty too, not as damage.
TEST_F(DatabaseTest, MissingOrEmptyFilesGiveTheDefaultWithoutComplaint) {
    console::Capture capture;
    EXPECT_EQ(database.readJsonFile(dir / "missing.json", Json{{"d", 1}}), Json({{"d", 1}}));
    EXPECT_TRUE(std::filesystem::exists(dir / "missing.json"));
    EXPECT_EQ(readText(dir / "missing.json"), "");
    EXPECT_TRUE(database.readJsonFile(dir / "missing.json").is_null());
    writeText(dir / "blank.json", " \n");
    EXPECT_EQ(database.readJsonFile(dir / "blank.json", Json::array()), Json::array());
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(setAside.empty());
}

// The result has the keys of the shape in the shape's order: "extra" and "nested" are dropped and
// currentProfile is filled in. Types are not compared, so the text "loud" stays in place of a
// number. Comparing dumps makes the key order count.
TEST_F(DatabaseTest, ReadObjNormalisesFlatAgainstTheShape) {
    EXPECT_EQ(database.readObj(Database::FILES.SAVEGAME, shape).dump(), shape.dump());
    EXPECT_TRUE(std::filesystem::exists(dir / "savegame.json"));

    writeText(dir / "savegame.json",
              "{\"extra\":1,\"musicVolume\":\"loud\",\"cheated\":true,\"nested\":{}}\n");
    EXPECT_EQ(database.readObj("savegame", shape).dump(),
              R"({"cheated":true,"currentProfile":0,"musicVolume":"loud"})");
}

// The 1.0 was read from the file and is therefore a real; the 3 was filled in from the shape and
// stays an integer. An element without any keys becomes a whole copy of the shape.
TEST_F(DatabaseTest, ReadArrNormalisesEachElement) {
    EXPECT_EQ(database.readArr(Database::FILES.PROFILES, shape), Json::array());
    writeText(dir / "profiles.json", "[]\n");
    EXPECT_EQ(database.readArr("profiles", shape), Json::array());
    writeText(dir / "profiles.json", R"([{"musicVolume":1,"x":2},{}])");
    EXPECT_EQ(database.readArr("profiles", shape).dump(),
              R"([{"cheated":false,"currentProfile":0,"musicVolume":1.0},)"
              R"({"cheated":false,"currentProfile":0,"musicVolume":3}])");
    EXPECT_TRUE(setAside.empty());
}

TEST_F(DatabaseTest, DamagedFilesAreKeptAsideAndDefaultsUsed) {
    // Well-formed JSON, but nested 5000 deep: it must be treated as damage and not exhaust the
    // stack.
    const std::string tooDeep = std::string(5000, '[') + std::string(5000, ']');
    // Damage is more than text that does not parse: the wrong kind of value at the top counts,
    // even a plain null, and so does a single element that is no object, which condemns its whole
    // list.
    const struct {
        const char* name;
        const char* text;
        bool list;
    } cases[] = {
        {"savegame", "{\"cheated\":tru", false},
        {"savegame", "[1,2]", false},
        {"savegame", "\"just text\"", false},
        {"savegame", "null", false},
        {"profiles", "garbage", true},
        {"profiles", "{\"cheated\":true}", true},
        {"profiles", "[{\"cheated\":true},3]", true},
        {"profiles", tooDeep.c_str(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::filesystem::path path = dir / (std::string(c.name) + ".json");
        writeText(path, c.text);
        // The list lives as long as the fixture, so paths from earlier cases must go first.
        setAside.clear();
        console::Capture capture;
        const Json read =
            c.list ? database.readArr(c.name, shape) : database.readObj(c.name, shape);
        EXPECT_EQ(read, c.list ? Json::array() : shape);
        EXPECT_EQ(setAside, std::vector<std::filesystem::path>{path});
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find(path.string()), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(path));
        std::filesystem::path aside = path;
        aside += ".corrupt";
        EXPECT_EQ(readText(aside), c.text);
        // Frees the name for the next case, which would otherwise end up in .corrupt.1.
        std::filesystem::remove(aside);
    }
}

TEST_F(DatabaseTest, EarlierDamagedFilesAreNotOverwritten) {
    const std::filesystem::path path = dir / "savegame.json";
    for (const std::string text : {"first", "second", "third"}) {
        // Each read moves the damaged file away, so every round writes a new one at the same path
        // and the next free suffix is used.
        writeText(path, text);
        database.readObj("savegame", shape);
    }
    EXPECT_EQ(readText(dir / "savegame.json.corrupt"), "first");
    EXPECT_EQ(readText(dir / "savegame.json.corrupt.1"), "second");
    EXPECT_EQ(readText(dir / "savegame.json.corrupt.2"), "third");
}

TEST_F(DatabaseTest, FailedWriteKeepsTheOldFileAndSaysSo) {
    ASSERT_TRUE(database.write("savegame", shape));
    const std::string before = readText(dir / "savegame.json");

    // A path whose folder is a regular file cannot be written, even by root.
    writeText(dir / "plain", "x");
    Database blocked(dir / "plain");
    console::Capture capture;
    EXPECT_FALSE(blocked.write("savegame", shape));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("savegame.json"));

    // A target that cannot be replaced (a folder in its place) leaves it and no temporary file.
    std::filesystem::create_directory(dir / "folder.json");
    EXPECT_FALSE(database.writeJsonFile(dir / "folder.json", shape));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "folder.json.tmp"));
    EXPECT_EQ(readText(dir / "savegame.json"), before);
}

// A folder in place of the file cannot be read at all, which is not damage: there is one console
// line, but nothing is moved or announced.
TEST_F(DatabaseTest, UnreadableFileGivesTheDefaultAndIsLeftAlone) {
    std::filesystem::create_directory(dir / "profiles.json");
    console::Capture capture;
    EXPECT_EQ(database.readArr("profiles", shape), Json::array());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "profiles.json"));
    EXPECT_TRUE(setAside.empty());
}

TEST_F(DatabaseTest, InvalidTextInValuesIsWrittenWithoutFailing) {
    // The byte ff is never valid in UTF-8. The literal is split because the b would otherwise be
    // read as a further hex digit of the escape.
    EXPECT_TRUE(database.write("odd", Json{{"name", std::string("a\xff"
                                                                "b")}}));
    EXPECT_TRUE(database.readJsonFile(dir / "odd.json").is_object());
}

// Save only queues, so each round would read an older number, or the default -1, if the read did
// not take the queue into account.
TEST_F(DatabaseTest, QueuedSavesAreSeenByTheNextReadDeletionOrTest) {
    for (int round = 0; round < 50; ++round) {
        database.save("savegame", Json{{"round", round}});
        EXPECT_EQ(database.readObj("savegame", Json{{"round", -1}})["round"], round);
    }
    database.saveJsonFile(dir / "level.json", Json{{"0", 1}});
    EXPECT_TRUE(database.exists(dir / "level.json"));
    database.saveJsonFile(dir / "level.json", Json{{"0", 2}});
    // The deletion must come after the queued save, or that save would bring the file back.
    // Deleting a file that is already gone counts as success, as the second call shows.
    EXPECT_TRUE(database.deleteFile(dir / "level.json"));
    EXPECT_FALSE(database.exists(dir / "level.json"));
    EXPECT_TRUE(database.deleteFile(dir / "level.json"));
    // A synchronous write comes after the queued ones of its file.
    database.saveJsonFile(dir / "mixed.json", Json{{"queued", true}});
    ASSERT_TRUE(database.writeJsonFile(dir / "mixed.json", Json{{"queued", false}}));
    EXPECT_TRUE(database.flush());
    EXPECT_EQ(readText(dir / "mixed.json"), "{\"queued\":false}\n");
}

TEST_F(DatabaseTest, AFailedQueuedSaveIsToldOnceWithItsFile) {
    writeText(dir / "plain", "x");
    Database blocked(dir / "plain");
    console::Capture capture;
    blocked.save("savegame", shape);
    EXPECT_FALSE(blocked.flush());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("savegame.json"));
    // The first flush has handed over the failure, so a second one with nothing new queued
    // succeeds and prints nothing more.
    EXPECT_TRUE(blocked.flush());
    EXPECT_EQ(capture.lines().size(), 1u);
}

// No flush is called: the end of the scope alone must bring the queued save to disk.
TEST_F(DatabaseTest, EndingWritesWhatWasQueued) {
    {
        Database ending(dir.path());
        ending.save("profiles", Json::array({shape}));
    }
    EXPECT_EQ(readText(dir / "profiles.json"),
              "[{\"cheated\":false,\"currentProfile\":0,\"musicVolume\":3}]\n");
}

} // namespace
} // namespace numbleap
