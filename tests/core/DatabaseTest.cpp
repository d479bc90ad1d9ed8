#include "core/Database.h"

#include "base/Console.h"
#include "platform/FileStore.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace numbleap {
namespace {

std::string readText(const std::filesystem::path& path) {
    return FileStore::readWhole(path).value_or("");
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class DatabaseTest : public ::testing::Test {
protected:
    test::TempDir dir;
    Database database{dir.path()};
    std::vector<Database::FileNotice> notices;
    Connection watch = database.fileNotice.connect(
        [this](const Database::FileNotice& notice) { notices.push_back(notice); });
    const Json shape = Json{{"cheated", false}, {"currentProfile", 0}, {"musicVolume", 3}};
};

TEST_F(DatabaseTest, TextFormIsOneCompactLineWithWholeRealsAsWholeNumbers) {
    const Json data = Json{{"b", 2.0},     {"a", Json::array({1.5, -3.0, 0.1})},
                           {"7", "seven"}, {"nested", {{"z", nullptr}, {"y", true}}},
                           {"big", 1e15},  {"tiny", 1e-7}};
    ASSERT_TRUE(database.writeJsonFile(dir / "f.json", data));
    EXPECT_EQ(readText(dir / "f.json"),
              "{\"b\":2,\"a\":[1.5,-3,0.1],\"7\":\"seven\",\"nested\":{\"z\":null,\"y\":true},"
              "\"big\":1000000000000000,\"tiny\":0.0000001}\n");
}

TEST_F(DatabaseTest, LargeAndSmallRealsAreWrittenInPlainDecimalAndReadBackEqual) {
    const Json data = Json{{"large", 1e20},
                           {"small", 1e-7},
                           {"minusZero", -0.0},
                           {"third", 1.0 / 3.0},
                           {"huge", 1e300}};
    ASSERT_TRUE(database.write("reals", data));
    const std::string text = readText(dir / "reals.json");
    EXPECT_EQ(text.rfind(R"({"large":100000000000000000000,"small":0.0000001,)", 0), 0u) << text;
    EXPECT_NE(text.find(R"("minusZero":0,)"), std::string::npos) << text;
    EXPECT_EQ(text.find("e+"), std::string::npos) << text;
    EXPECT_EQ(text.find("e-"), std::string::npos) << text;
    const Json read = database.readJsonFile(dir / "reals.json");
    for (const auto& [key, value] : data.items()) {
        EXPECT_EQ(read.at(key).get<double>(), value.get<double>()) << key;
    }
}

TEST_F(DatabaseTest, ReadBackNumbersAreRealsAndKeysKeepTheirOrder) {
    ASSERT_TRUE(database.writeJsonFile(dir / "f.json", Json{{"z", 3}, {"12", {{"a", 1}}}}));
    const Json read = database.readJsonFile(dir / "f.json");
    EXPECT_TRUE(read.at("z").is_number_float());
    EXPECT_EQ(read.at("z").get<double>(), 3.0);
    EXPECT_TRUE(read.at("12").at("a").is_number_float());
    EXPECT_EQ(read.begin().key(), "z");
}

TEST_F(DatabaseTest, MissingOrEmptyFilesGiveTheDefaultWithoutComplaint) {
    console::Capture capture;
    EXPECT_EQ(database.readJsonFile(dir / "missing.json", Json{{"d", 1}}), Json({{"d", 1}}));
    EXPECT_TRUE(std::filesystem::exists(dir / "missing.json"));
    EXPECT_EQ(readText(dir / "missing.json"), "");
    EXPECT_TRUE(database.readJsonFile(dir / "missing.json").is_null());
    writeText(dir / "blank.json", " \n");
    EXPECT_EQ(database.readJsonFile(dir / "blank.json", Json::array()), Json::array());
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(notices.empty());
}

TEST_F(DatabaseTest, ReadObjNormalisesFlatAgainstTheShape) {
    EXPECT_EQ(database.readObj(Database::FILES.SAVEGAME, shape).dump(), shape.dump());
    EXPECT_TRUE(std::filesystem::exists(dir / "savegame.json"));

    writeText(dir / "savegame.json",
              "{\"extra\":1,\"musicVolume\":\"loud\",\"cheated\":true,\"nested\":{}}\n");
    EXPECT_EQ(database.readObj("savegame", shape).dump(),
              R"({"cheated":true,"currentProfile":0,"musicVolume":"loud"})");
}

TEST_F(DatabaseTest, ReadArrNormalisesEachElement) {
    EXPECT_EQ(database.readArr(Database::FILES.PROFILES, shape), Json::array());
    writeText(dir / "profiles.json", "[]\n");
    EXPECT_EQ(database.readArr("profiles", shape), Json::array());
    writeText(dir / "profiles.json", R"([{"musicVolume":1,"x":2},{}])");
    EXPECT_EQ(database.readArr("profiles", shape).dump(),
              R"([{"cheated":false,"currentProfile":0,"musicVolume":1.0},)"
              R"({"cheated":false,"currentProfile":0,"musicVolume":3}])");
    EXPECT_TRUE(notices.empty());
}

TEST_F(DatabaseTest, ListsLongerThanTheGameHoldsAreCopiedAsideWholeFirst) {
    const std::string text = R"([{"musicVolume":1},{"musicVolume":2},{"musicVolume":3}])";
    writeText(dir / "profiles.json", text);
    writeText(dir / "profiles.json.corrupt", "from before");
    console::Capture capture;
    const Json read = database.readArr("profiles", shape, 2);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1]["musicVolume"], 2);
    EXPECT_EQ(readText(dir / "profiles.json"), R"([{"musicVolume":1},{"musicVolume":2}])"
                                               "\n");
    EXPECT_EQ(readText(dir / "profiles.json.corrupt"), "from before");
    EXPECT_EQ(readText(dir / "profiles.json.corrupt.1"), text);
    EXPECT_EQ(capture.lines().size(), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].description.find("profiles.json.corrupt.1"), std::string::npos);
    // The next start finds a list the game holds whole.
    EXPECT_EQ(database.readArr("profiles", shape, 2), read);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "profiles.json.corrupt.2"));
}

TEST_F(DatabaseTest, ALongListThatCannotBeCopiedAsideIsNotWrittenOver) {
    // The copy's name is too long for the disk; the temporary file of a save is not.
    const std::string name = std::string(245, 'p');
    const std::filesystem::path path = dir / (name + ".json");
    writeText(path, "[{},{},{}]");
    console::Capture capture;
    EXPECT_EQ(database.readArr(name, shape, 1).size(), 1u);
    EXPECT_FALSE(database.write(name, Json::array()));
    EXPECT_EQ(readText(path), "[{},{},{}]");
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(DatabaseTest, DamagedFilesAreKeptAsideAndDefaultsUsed) {
    const std::string tooDeep = std::string(5000, '[') + std::string(5000, ']');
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
        notices.clear();
        console::Capture capture;
        const Json read =
            c.list ? database.readArr(c.name, shape) : database.readObj(c.name, shape);
        EXPECT_EQ(read, c.list ? Json::array() : shape);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].path, path);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find(path.string()), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(path));
        std::filesystem::path aside = path;
        aside += ".corrupt";
        EXPECT_EQ(readText(aside), c.text);
        std::filesystem::remove(aside);
    }
}

TEST_F(DatabaseTest, EarlierDamagedFilesAreNotOverwritten) {
    const std::filesystem::path path = dir / "savegame.json";
    for (const std::string text : {"first", "second", "third"}) {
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

TEST_F(DatabaseTest, UnreadableSavesAreKeptAsideAndNeverOpenedAsStreams) {
    using Make = void (*)(const std::filesystem::path&);
    const struct {
        const char* name;
        Make make;
        std::filesystem::file_type keptType;
    } cases[] = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         std::filesystem::file_type::directory},
        // Opened as a stream, a pipe without a writer would wait for ever.
        {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         std::filesystem::file_type::fifo},
        {"a link to a device",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         std::filesystem::file_type::symlink},
        {"a link to nothing",
         [](const std::filesystem::path& p) {
             std::filesystem::create_symlink(p.parent_path() / "nowhere", p);
         },
         std::filesystem::file_type::symlink},
    };
    const std::filesystem::path path = dir / "profiles.json";
    std::filesystem::path aside = path;
    aside += ".corrupt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(path);
        notices.clear();
        console::Capture capture;
        EXPECT_EQ(database.readArr("profiles", shape), Json::array());
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains(path.string()));
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].path, path);
        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), c.keptType);
        EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));

        EXPECT_TRUE(database.write("profiles", Json::array({shape})));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        std::filesystem::remove(path);
        std::filesystem::remove(aside);
    }
}

TEST_F(DatabaseTest, UnreadableSaveThatCannotBeMovedIsNeverWrittenOver) {
    // Long enough that the name with ".corrupt" is too long for the disk, short enough that
    // the temporary file of a save could still be made.
    const std::filesystem::path path = dir / (std::string(245, 'p') + ".json");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    console::Capture capture;
    EXPECT_EQ(database.readJsonFile(path, Json::object()), Json::object());
    EXPECT_EQ(database.readJsonFile(path, Json::object()), Json::object());
    EXPECT_FALSE(database.writeJsonFile(path, shape));
    EXPECT_FALSE(database.writeJsonFile(path, shape));
    EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(capture.lines().size(), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].path, path);
    EXPECT_NE(notices[0].description.find("without saving"), std::string::npos);
}

// Root reads a file whatever its mode, so there the case runs as nobody in a child process.
void asUnprivilegedUser(const std::filesystem::path& folder, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        const bool dropped = ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0;
        if (dropped) {
            body();
        }
        std::_Exit(dropped && !::testing::Test::HasFailure() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(DatabaseTest, SaveWithoutReadPermissionIsKeptAsideWhole) {
    const std::filesystem::path path = dir / "profiles.json";
    writeText(path, R"([{"avatar":"elk"}])");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    asUnprivilegedUser(dir.path(), [&] {
        console::Capture capture;
        EXPECT_EQ(database.readArr("profiles", shape), Json::array());
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_TRUE(database.write("profiles", Json::array()));
    });
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::filesystem::permissions(aside, std::filesystem::perms::owner_read);
    EXPECT_EQ(readText(aside), R"([{"avatar":"elk"}])");
}

TEST_F(DatabaseTest, SavesThatFailAreReportedOnceUntilOneSucceeds) {
    Database later(dir / "later");
    std::vector<Database::FileNotice> told;
    const Connection listen =
        later.fileNotice.connect([&told](const Database::FileNotice& n) { told.push_back(n); });
    console::Capture capture;
    EXPECT_FALSE(later.write("savegame", shape));
    EXPECT_FALSE(later.write("profiles", Json::array()));
    EXPECT_FALSE(later.write("savegame", shape));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(told.size(), 1u);

    // Once saving works again, a new failure is news again.
    std::filesystem::create_directory(dir / "later");
    EXPECT_TRUE(later.write("savegame", shape));
    EXPECT_TRUE(later.write("profiles", Json::array()));
    std::filesystem::remove_all(dir / "later");
    EXPECT_FALSE(later.write("savegame", shape));
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(DatabaseTest, InvalidTextInValuesIsWrittenWithoutFailing) {
    EXPECT_TRUE(database.write("odd", Json{{"name", std::string("a\xff"
                                                                "b")}}));
    EXPECT_TRUE(database.readJsonFile(dir / "odd.json").is_object());
}

TEST_F(DatabaseTest, QueuedSavesAreSeenByTheNextReadDeletionOrTest) {
    for (int round = 0; round < 50; ++round) {
        database.save("savegame", Json{{"round", round}});
        EXPECT_EQ(database.readObj("savegame", Json{{"round", -1}})["round"], round);
    }
    database.saveJsonFile(dir / "level.json", Json{{"0", 1}});
    EXPECT_TRUE(database.exists(dir / "level.json"));
    database.saveJsonFile(dir / "level.json", Json{{"0", 2}});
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
    EXPECT_TRUE(blocked.flush());
    EXPECT_EQ(capture.lines().size(), 1u);
}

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
