#include "level/LevelRecords.h"
#include "services/Services.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>

namespace numbleap {
namespace {

// Plays levels as fast as it can: answers, countdown time and profile changes, every one saved.
[[noreturn]] void playForever(const std::filesystem::path& dataDir) {
    Services services(
        {dataDir, 3, nullptr, std::filesystem::path(NUMBLEAP_TEST_ASSET_DIR) / "data"});
    services.start();
    services.profileStore.getCurrentProfile()["difficulty"] = "easy";
    LevelStore& level = services.levelStore;
    for (std::int64_t round = 0;; ++round) {
        services.history.replace("/level", {{"level", round % 3 + 1}, {"mode", "countdown"}});
        for (int answer = 0; answer < 12; ++answer) {
            level.setElapsedTime(static_cast<double>(answer) / 10);
            const Json equation = level.getCurrentEquation();
            for (std::size_t i = 0; i + 2 < equation.size(); i += 2) {
                const Json& wheel = level.getNumbers();
                for (std::size_t at = 0; at < wheel.size(); ++at) {
                    if (realOf(wheel[at]) == realOf(equation[i])) {
                        level.addNumber(static_cast<std::int64_t>(at), std::nullopt);
                        break;
                    }
                }
            }
            level.checkNums();
        }
        services.history.replace("/level", {{"level", round % 40}, {"mode", "journey"}});
        level.setElapsedTime(1);
        services.profileStore.updateGems(1);
    }
}

// The game is killed at random moments while it saves; afterwards every file it wrote reads back
// whole, and every level file holds sound level records.
TEST(LevelCrashSafety, AGameKilledWhileSavingLeavesEveryFileReadable) {
    test::TempDir dir;
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> pauseMicroseconds(2000, 60000);
    constexpr int KILLS = 25;
    // On a loaded machine the first kills may all come before the player's first level save;
    // it goes on until it has seen level files, so that they are checked too.
    constexpr int MOST_KILLS = 200;
    int levelFilesSeen = 0;
    for (int kill = 0; kill < KILLS || (levelFilesSeen == 0 && kill < MOST_KILLS); ++kill) {
        ASSERT_TRUE(test::runKilledAfter([&dir] { playForever(dir.path()); },
                                         std::chrono::microseconds(pauseMicroseconds(random))))
            << "the player stopped by itself";

        Database reader(dir.path());
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::filesystem::path& path = entry.path();
            // A write cut short leaves its temporary file, which the next write replaces.
            if (path.extension() == ".tmp") {
                continue;
            }
            ASSERT_EQ(path.extension(), ".json") << "left behind: " << path.filename();
            const Json content = reader.readJsonFile(path);
            const std::string name = path.filename().string();
            if (name == "profiles.json" || name == "stats.json") {
                ASSERT_TRUE(content.is_null() || content.is_array())
                    << name << " after kill " << kill;
            } else if (name.starts_with("achievements")) {
                ASSERT_TRUE(content.is_object()) << name << " after kill " << kill;
            } else if (name != "savegame.json") {
                ASSERT_TRUE(content.is_object()) << path.filename() << " after kill " << kill;
                for (const auto& [key, record] : content.items()) {
                    ASSERT_TRUE(isSoundLevelRecord(record)) << path.filename() << " " << key;
                }
                ++levelFilesSeen;
            }
        }
    }
    EXPECT_GT(levelFilesSeen, 0);
}

} // namespace
} // namespace numbleap
