/*
 * Runs the services together on a fresh temporary folder and checks both their state in memory and
 * the files they leave behind. A case first puts files in the folder if it needs any, then
 * constructs the services, calls start() and drives the stores directly. Saves are queued, so
 * readText flushes the database before it looks at the disk.
 */
#include "services/Services.h"

#include "base/Console.h"
#include "platform/FileStore.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace numbleap {
namespace {

// The text of a file once the services' queued saves are written.
std::string readText(Services& services, const std::filesystem::path& path) {
    // Without the flush the file could still be absent or hold an older save.
    services.database.flush();
    // A file that cannot be read gives empty text, so the caller's comparison fails with a
    // readable message.
    return FileStore::readWhole(path).value_or("");
}

// The savegame of a first start, as written.
constexpr std::string_view DEFAULT_SAVEGAME =
    "{\"cheated\":false,\"currentProfile\":0,\"musicVolume\":3,\"soundVolume\":3,"
    "\"reducedMotion\":false,\"textScale\":1,\"colorBlindPalette\":false,\"windowWidth\":0,"
    "\"windowHeight\":0,\"fullscreen\":false}\n";

TEST(Services, FirstStartWritesTheDefaultSavegame) {
    test::TempDir dir;
    Services services({dir.path(), 7, nullptr});
    EXPECT_FALSE(services.global.loaded);
    // Started twice on purpose: the second call must neither add a second history entry nor change
    // the savegame.
    services.start();
    services.start();
    EXPECT_TRUE(services.global.loaded);
    EXPECT_EQ(services.history.size(), 1u);
    EXPECT_EQ(readText(services, dir / "savegame.json"), DEFAULT_SAVEGAME);

    // A second set of services with the same number, 7, in its own folder must draw the same
    // random number and build the same world. Each side draws exactly once before its world is
    // read, which keeps the two sequences in step.
    test::TempDir otherDir;
    Services sameSeed({otherDir.path(), 7, nullptr});
    sameSeed.start();
    EXPECT_EQ(services.random.next(), sameSeed.random.next());
    EXPECT_EQ(services.worldStore.getWorld("gauntlet")->name,
              sameSeed.worldStore.getWorld("gauntlet")->name);
}

TEST(Services, TheDeveloperCheatFillsTheInventoryAndOpensTheWholeJourney) {
    test::TempDir dir;
    Services services({dir.path(), 7, nullptr});
    services.start();
    // Begins at 3 to show that the cheat sets the count: adding 1000 would give 1003.
    services.profileStore.getInventory()["map"] = 3;
    services.global.unlockCheats();
    const Json expected = {{"compass", 1000}, {"map", 1000}, {"gps", 1000}};
    EXPECT_EQ(services.profileStore.getInventory(), expected);
    EXPECT_EQ(services.profileStore.getLevelUnlocked(), 10001);
    EXPECT_TRUE(services.worldStore.isWorldUnlocked("ocean"));
    EXPECT_TRUE(services.global.getCheated());
    // The cheat must also reach the disk, in the first profile of the saved list.
    const Json saved = Json::parse(readText(services, dir / "profiles.json"));
    EXPECT_EQ(saved[0]["inventory"], expected);
    EXPECT_EQ(saved[0]["levelUnlocked"], 10001);
}

TEST(Services, GarbageSavegameIsKeptAsideAndReported) {
    test::TempDir dir;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // start() reads them.
    std::ofstream(dir / "savegame.json") << "\x01garbage";
    Services services({dir.path(), 1, nullptr});
    // Must exist before start(), or the reported line would go by uncaught.
    console::Capture capture;
    services.start();
    EXPECT_TRUE(capture.contains("savegame.json"));
    EXPECT_EQ(readText(services, dir / "savegame.json.corrupt"), "\x01garbage");
    EXPECT_EQ(services.global.getMusicVolume(), 3);
    EXPECT_EQ(readText(services, dir / "savegame.json"), DEFAULT_SAVEGAME);
    ASSERT_EQ(services.global.toasts.size(), 1u);
    EXPECT_EQ(services.global.toasts.front()["isError"], true);
}

TEST(Services, DamagedProfilesAreKeptAsideAndTheGameStartsWithABlankProfile) {
    // The texts fail at different depths: the first does not parse, the second parses to an
    // object, and the third is a list whose entries are not profiles.
    const struct {
        const char* name;
        const char* text;
    } damaged[] = {{"not JSON", "[{\"avatar\":"},
                   {"not a list", R"({"avatar":"elk"})"},
                   {"a list of numbers", "[1,2,3]"}};
    for (const auto& file : damaged) {
        test::TempDir dir;
        std::ofstream(dir / "profiles.json") << file.text;
        // The name for the kept file is already taken, so the new copy must go to ".1" and leave
        // the older one as it was.
        std::ofstream(dir / "profiles.json.corrupt") << "from an earlier start";
        Services services({dir.path(), 1, nullptr});
        console::Capture capture;
        services.start();
        EXPECT_TRUE(capture.contains("profiles.json")) << file.name;
        EXPECT_EQ(readText(services, dir / "profiles.json.corrupt"), "from an earlier start")
            << file.name;
        EXPECT_EQ(readText(services, dir / "profiles.json.corrupt.1"), file.text) << file.name;
        ASSERT_EQ(services.profileStore.getProfiles().size(), 1u) << file.name;
        EXPECT_EQ(services.profileStore.getCurrentProfile(), ProfileStore::templateState);
        ASSERT_EQ(services.global.toasts.size(), 1u) << file.name;
        EXPECT_EQ(services.global.toasts.front()["isError"], true) << file.name;
    }
}

TEST(Services, TheLevelServiceServesTheRouterTheProfilesAndTheArcadeTargets) {
    test::TempDir dir;
    Services services({dir.path(), 7, nullptr});
    services.start();
    services.profileStore.getCurrentProfile()["difficulty"] = "moderate";
    services.profileStore.getInventory()["gps"] = 1;
    // Going to the level's route must load the level by itself; no other call comes before the
    // check.
    services.history.assign("/level", {{"level", 9}, {"mode", "countdown"}});
    LevelStore& level = services.levelStore;
    ASSERT_TRUE(level.isLevelLoaded());
    EXPECT_EQ(services.modeStore.getPointsReq("countdown", 9), 189);
    // The hint solves the first equation: the index moves from 0 to 1, and one solved equation is
    // stored under the level's number, "9".
    EXPECT_TRUE(services.profileStore.useHint("gps"));
    EXPECT_EQ(level.getCurrentEquationIndex(), 1);
    EXPECT_EQ(services.database.readJsonFile(dir / "countdown.json")["9"]["solvedEquations"].size(),
              1u);
}

} // namespace
} // namespace numbleap
