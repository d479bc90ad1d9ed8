#include "core/Database.h"
#include "support/TempDir.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace numbleap {
namespace {

// A child process saves one file over and over, alternating two contents, and is killed at
// random moments: after every kill the file must parse and hold one of the two whole contents.
TEST(CrashSafety, KilledWriterLeavesOldOrNewContent) {
    test::TempDir dir;
    const std::filesystem::path path = dir / "savegame.json";
    const Json contents[] = {
        Json{{"cheated", false},
             {"currentProfile", 0},
             {"musicVolume", 3},
             {"pad", std::string(3000, 'a')}},
        Json{{"cheated", true},
             {"currentProfile", 7},
             {"musicVolume", 1},
             {"pad", std::string(5000, 'b')}},
    };
    Database database(dir.path());
    ASSERT_TRUE(database.writeJsonFile(path, contents[0]));

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 8000);
    constexpr int KILLS = 120;
    int killsAfterTheSecondContent = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Database writer(dir.path());
            for (std::size_t round = 0;; ++round) {
                writer.writeJsonFile(path, contents[(round + 1) % 2]);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Json read = database.readJsonFile(path);
        ASSERT_TRUE(read == contents[0] || read == contents[1]) << "after kill " << kill;
        killsAfterTheSecondContent += read == contents[1] ? 1 : 0;
    }
    // The writer did get to work between kills.
    EXPECT_GT(killsAfterTheSecondContent, 0);
}

// The same with the game's queued saves: a child saves two files in turn through the save thread
// and is killed at random moments; both files must parse and hold whole contents.
TEST(CrashSafety, KilledSaveThreadLeavesOldOrNewContent) {
    test::TempDir dir;
    const std::filesystem::path paths[] = {dir / "forest.json", dir / "savegame.json"};
    const auto content = [](std::size_t round) {
        const std::size_t kept = round % 1000;
        return Json{{"round", static_cast<std::int64_t>(kept)},
                    {"pad", std::string(2000 + kept % 7 * 500, 'x')}};
    };
    {
        Database database(dir.path());
        for (const auto& path : paths) {
            ASSERT_TRUE(database.writeJsonFile(path, content(0)));
        }
    }
    std::mt19937 random(54321);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 8000);
    constexpr int KILLS = 60;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Database writer(dir.path());
            for (std::size_t round = 0;; ++round) {
                writer.saveJsonFile(paths[round % 2], content(round));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        Database reader(dir.path());
        for (const auto& path : paths) {
            const Json read = reader.readJsonFile(path);
            ASSERT_TRUE(read.is_object()) << "after kill " << kill << ": " << path;
            const auto round = static_cast<std::size_t>(read["round"].get<double>());
            ASSERT_EQ(read, content(round)) << "after kill " << kill << ": " << path;
        }
    }
}

} // namespace
} // namespace numbleap
