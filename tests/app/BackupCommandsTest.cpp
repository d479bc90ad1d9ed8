/*
 * Runs the backup and restore commands through the real argument parser on a temporary data folder
 * and compares the files, messages and status they leave. The fixture fills the folder with the
 * saves and two files that must stay untouched. The tests cover a round trip, repeated restores,
 * saves that cannot be backed up and bundles that must be refused. The last one calls SaveBundle
 * directly in a child process that gets killed, to check that no save is left half written.
 */
#include "app/BackupCommands.h"

#include "app/SaveBundle.h"
#include "core/FileText.h"
#include "core/SaveTextParser.h"
#include "platform/FileStore.h"
#include "support/FolderSnapshot.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// The saves of a game with two profiles, and files beside them that are no saves.
const std::map<std::string, std::string> SAVES = {
    {"savegame.json", R"({"cheated":false,"currentProfile":1,"musicVolume":2})"},
    {"profiles.json", R"([{"name":"Ann","gems":40},{"name":"Bo","gems":7.5}])"},
    {"stats.json", R"([{"profile":0,"rightAnswers":12},{"profile":1,"rightAnswers":3}])"},
    {"achievements.json", R"({"First steps":{"achieved":true}})"},
    {"achievements_1.json", R"({"First steps":{"achieved":false}})"},
    {"forest.json", R"({"0":{"numbers":[1,2,3],"record":52}})"},
    {"countdown_1.json", R"({"3":{"numbers":[4,5],"record":130}})"},
};

// A failed ASSERT here leaves only this helper: the failure is recorded, but the calling test goes
// on.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    ASSERT_TRUE(FileStore::writeWholeAtomically(path, text));
}

// The substitute text equals none of the saves, so a missing file shows up as a failed comparison
// instead of an exception.
std::string readFile(const std::filesystem::path& path) {
    return FileStore::readWhole(path).value_or("(unreadable)");
}

struct CommandRun {
    int status = 0;
    std::string out;
    std::string faults;
};

// numbleap COMMAND FILE --data-dir DIR
CommandRun runCommand(const std::string& command, const std::filesystem::path& file,
                      const std::filesystem::path& dataDir) {
    // The commands are built on the parser before it parses, so that it knows their names by then;
    // run() comes after, once the parsed arguments are in place.
    CLI::App parser;
    AppOptions options;
    BackupCommands commands(parser, options);
    // CLI11 takes a vector of arguments last first.
    parser.parse(std::vector<std::string>{dataDir.string(), "--data-dir", file.string(), command});
    EXPECT_TRUE(commands.chosen());
    std::ostringstream out;
    std::ostringstream faults;
    const int status = commands.run(out, faults);
    return {status, out.str(), faults.str()};
}

class BackupCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(data);
        for (const auto& [name, text] : SAVES) {
            // The restored files are expected to end in a newline too, so the tests can compare
            // them with this text byte for byte.
            writeFile(data / name, text + "\n");
        }
        writeFile(data / "notes.txt", "not a save\n");
        writeFile(data / "savegame.json.corrupt", "{torn\n");
    }

    // Must stay declared before the two paths, which are built from it: members are initialised in
    // the order of their declaration.
    test::TempDir dir;
    const std::filesystem::path data = dir / "data";
    // Beside the data folder, not in it, so that folder scans and snapshots of the data do not see
    // the bundle.
    const std::filesystem::path bundle = dir / "saves.backup.json";
};

TEST_F(BackupCommandsTest, RoundTripBringsBackEverySaveAndKeepsWhatItReplaced) {
    const CommandRun backup = runCommand("backup", bundle, data);
    ASSERT_EQ(backup.status, 0) << backup.faults;
    const Json written = *SaveTextParser::parse(readFile(bundle));
    EXPECT_EQ(written["format"], "numbleap saves");
    EXPECT_EQ(written["version"], 1.0);
    // Only the seven saves are counted: notes.txt and the .corrupt file must not get into the
    // bundle.
    EXPECT_EQ(written["files"].size(), SAVES.size());

    // Play on after the backup: a save changes, a third profile's file appears.
    writeFile(data / "savegame.json", R"({"cheated":true,"currentProfile":2,"musicVolume":0})");
    writeFile(data / "achievements_2.json", R"({"First steps":{"achieved":true}})");
    // A save missing at restore time has to be created anew, and there is no replaced version of
    // it to keep.
    std::filesystem::remove(data / "forest.json");

    const CommandRun restore = runCommand("restore", bundle, data);
    ASSERT_EQ(restore.status, 0) << restore.faults;
    for (const auto& [name, text] : SAVES) {
        EXPECT_EQ(readFile(data / name), text + "\n") << name;
    }
    // A save the bundle does not hold must leave the data folder, or the restored game would be
    // mixed with later progress. It is looked for among the kept files below.
    EXPECT_FALSE(FileStore::hasEntry(data / "achievements_2.json"));
    EXPECT_EQ(readFile(data / "notes.txt"), "not a save\n");
    EXPECT_EQ(readFile(data / "savegame.json.corrupt"), "{torn\n");

    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.is_directory()) {
            kept.push_back(entry.path());
        }
    }
    ASSERT_EQ(kept.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this tests a prefix.
    EXPECT_EQ(kept[0].filename().string().rfind("replaced 20", 0), 0u) << kept[0];
    EXPECT_NE(restore.out.find(kept[0].string()), std::string::npos) << restore.out;
    // No newline is added here: the file was written without one after the backup, and the kept
    // copy must match it exactly.
    EXPECT_EQ(readFile(kept[0] / "savegame.json"),
              R"({"cheated":true,"currentProfile":2,"musicVolume":0})");
    EXPECT_EQ(readFile(kept[0] / "achievements_2.json"), R"({"First steps":{"achieved":true}})");
    EXPECT_FALSE(FileStore::hasEntry(kept[0] / "forest.json"));
    EXPECT_FALSE(FileStore::hasEntry(kept[0] / "notes.txt"));
}

// The two restores run straight after one another, so their folder names must differ even when
// hardly any time has passed between them.
TEST_F(BackupCommandsTest, SecondRestoreKeepsTheFirstOnesFilesInAFolderOfItsOwn) {
    ASSERT_EQ(runCommand("backup", bundle, data).status, 0);
    ASSERT_EQ(runCommand("restore", bundle, data).status, 0);
    ASSERT_EQ(runCommand("restore", bundle, data).status, 0);
    int folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        folders += entry.is_directory() ? 1 : 0;
    }
    EXPECT_EQ(folders, 2);
}

TEST_F(BackupCommandsTest, BackupLeavesOutASaveItCannotUseAndSaysSo) {
    // One save is cut off in the middle and so is not JSON; the other is valid JSON of the wrong
    // shape. Each must be reported with its own reason.
    writeFile(data / "stats.json", "[{\"profile\":0");
    writeFile(data / "forest.json", "[1,2]");
    const CommandRun backup = runCommand("backup", bundle, data);
    // Status 1 does not mean that there is no bundle: the five usable saves are still written, as
    // the end of the test checks. The faults are expected with forest.json first, although
    // stats.json was spoiled first.
    EXPECT_EQ(backup.status, 1);
    EXPECT_EQ(backup.faults, "backup: left out forest.json does not hold a dictionary of level "
                             "records\nbackup: left out stats.json is not JSON\n");
    const Json written = *SaveTextParser::parse(readFile(bundle));
    EXPECT_EQ(written["files"].size(), SAVES.size() - 2);
}

TEST_F(BackupCommandsTest, BadBundleIsRefusedWithOneLineAndChangesNothing) {
    // A valid save that differs from the one in the data folder. A restore that wrote files while
    // still checking the rest would put it in place, and the snapshots would then differ.
    const std::string good = R"("savegame.json":{"cheated":false,"currentProfile":0})";
    const auto bundleOf = [&good](const std::string& files) {
        return R"({"format":"numbleap saves","version":1,"files":{)" + good + files + "}}";
    };
    // Each text is paired with the reason expected in the message. The cases go from text that is
    // no JSON, through a wrong header, to contents of the wrong shape and file names that are not
    // allowed. In the raw strings a double backslash reaches the JSON parser as it stands and is
    // read as one, so the last name holds a single backslash.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"{\"format\":\"numbleap saves\",", "is not JSON"},
        {"", "is not JSON"},
        {"[1,2,3]", "is not a backup of Numbleap's saves"},
        {R"({"savegame.json":{}})", "is not a backup of Numbleap's saves"},
        {R"({"format":"numbleap saves","version":2,"files":{}})",
         "is a backup of version 2; this game restores version 1"},
        {R"({"format":"numbleap saves","files":{}})",
         "is a backup of version (none); this game restores version 1"},
        {R"({"format":"numbleap saves","version":1,"files":[]})", "holds no dictionary of files"},
        {bundleOf(R"(,"profiles.json":{"name":"Ann"})"),
         "holds profiles.json that is not a list of dictionaries"},
        {bundleOf(R"(,"forest.json":{"0":[1,2]})"),
         "holds forest.json that is not a dictionary of level records"},
        {bundleOf(R"(,"achievements_3.json":"yes")"),
         "holds achievements_3.json that is not a dictionary"},
        {bundleOf(R"(,"notes.json":{})"), "names a file the game does not keep: \"notes.json\""},
        {bundleOf(R"(,"achievements_01.json":{})"),
         "names a file the game does not keep: \"achievements_01.json\""},
        {bundleOf(R"(,"forest_99.json":{})"),
         "names a file the game does not keep: \"forest_99.json\""},
        {bundleOf(R"(,"savegame.json.corrupt":{})"),
         "names a file the game does not keep: \"savegame.json.corrupt\""},
        {bundleOf(R"(,"../savegame.json":{})"),
         "names a file outside the data directory: \"../savegame.json\""},
        {bundleOf(R"(,"/tmp/savegame.json":{})"),
         "names a file outside the data directory: \"/tmp/savegame.json\""},
        {bundleOf(R"(,"..":{})"), "names a file outside the data directory: \"..\""},
        {bundleOf(R"(,"sub\\stats.json":[])"),
         "names a file outside the data directory: \"sub\\stats.json\""},
    };
    for (const auto& badBundle : cases) {
        writeFile(bundle, badBundle.text);
        const test::FolderSnapshot before(data);
        const CommandRun restore = runCommand("restore", bundle, data);
        EXPECT_EQ(restore.status, 1) << badBundle.text;
        // Comparing the whole output, not just searching it for the reason, also rules out a
        // second line.
        EXPECT_EQ(restore.faults, "restore: " + bundle.string() + " " + badBundle.reason +
                                      "; nothing was changed\n")
            << badBundle.text;
        EXPECT_TRUE(test::FolderSnapshot(data) == before) << badBundle.text;
    }
}

// A child restores two bundles in turn, over and over, and is killed at random moments: after
// every kill each save must hold its whole text from one bundle or the other.
TEST_F(BackupCommandsTest, RestoreKilledHalfwayLeavesEverySaveWhole) {
    Json bundles[2] = {
        Json{{"format", "numbleap saves"}, {"version", 1}, {"files", Json::object()}},
        Json{{"format", "numbleap saves"}, {"version", 1}, {"files", Json::object()}}};
    for (const auto& [name, text] : SAVES) {
        const Json saved = *SaveTextParser::parse(text);
        bundles[0]["files"][name] = saved;
        // The second bundle differs from the first in every save, and its long text gives a kill
        // more time to land in the middle of a write. The value is wrapped as a list or a
        // dictionary to keep the shape each file needs.
        const Json other{{"other", std::string(4000, 'b')}};
        bundles[1]["files"][name] = saved.is_array() ? Json::array({other}) : Json{{"9", other}};
    }
    // Both bundles must pass the check that finds faults, so that the child really has two
    // restorable states to switch between.
    for (const Json& restorable : bundles) {
        ASSERT_FALSE(SaveBundle::fault(restorable)) << *SaveBundle::fault(restorable);
    }
    // Kills spread over two restores, however fast the disk is.
    const auto start = std::chrono::steady_clock::now();
    // Besides giving the time, this puts the data folder into the state of the first bundle before
    // any child starts.
    SaveBundle::restore(data, bundles[0], "timed");
    const auto restoreTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    std::mt19937 random(2026);
    // If the timed restore took 3000 microseconds, the pauses range from 0 to 6000. The seed is
    // fixed, but this range still varies with the machine.
    std::uniform_int_distribution<std::int64_t> pauseMicroseconds(0, 2 * restoreTime.count());
    constexpr int KILLS = 40;
    for (int kill = 0; kill < KILLS; ++kill) {
        const auto restoreForever = [this, &bundles, kill] {
            // The loop has no end of its own; only the kill stops the child.
            for (int round = 0;; ++round) {
                // Even rounds restore the first bundle and odd rounds the second. The kill and
                // round numbers, such as 3-0, make each label unique across all the children.
                SaveBundle::restore(data, bundles[round % 2],
                                    std::to_string(kill) + "-" + std::to_string(round));
            }
        };
        ASSERT_TRUE(test::runKilledAfter(restoreForever,
                                         std::chrono::microseconds(pauseMicroseconds(random))));
        for (const auto& [name, text] : SAVES) {
            const std::string read = readFile(data / name);
            // An empty, cut or mixed text matches neither side. Each save is judged alone, so one
            // may come from the first bundle and its neighbour from the second: the test asks for
            // whole files, not for a whole restore.
            EXPECT_TRUE(read == text + "\n" || read == fileText(bundles[1]["files"][name]) + "\n")
                << name << " after kill " << kill << ": " << read.substr(0, 80);
        }
    }
}

} // namespace
} // namespace numbleap
