// What saving a level costs the frame: saveLevel of a full arcade file (20 runs of 200 equations)
// and of a full journey world (50 levels), median and 99th percentile over many saves; one second
// of a countdown (ten saves a tenth of a second apart); and, for comparison, the same full arcade
// file written on the caller's thread with its flush to the disk.
#include "BuildSettings.h"
#include "services/Services.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <vector>

namespace numbleap {
namespace {

using Clock = std::chrono::steady_clock;

// A folder of its own under the system's temporary folder, removed at the end.
struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("numbleap-bench-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

struct Game {
    BenchFolder folder;
    Services services{
        {folder.path, 12345, nullptr, std::filesystem::path(build::SOURCE_ASSET_DIR) / "data"}};
    Game() {
        services.start();
        services.profileStore.getCurrentProfile()["difficulty"] = "insane";
    }
    LevelStore& level() { return services.levelStore; }

    // Enters the level, then plays it on by equationCount generated equations, all but the last
    // solved, as a long run leaves its record.
    void fill(std::int64_t levelNumber, const char* mode, int equationCount) {
        services.history.replace("/level", {{"level", levelNumber}, {"mode", mode}});
        Json solved = Json::object();
        while (static_cast<int>(level().getEquations().size()) < equationCount) {
            const Json equation = level().getCurrentEquation();
            Json operands = Json::array();
            for (std::size_t i = 0; i + 2 < equation.size(); i += 2) {
                operands.push_back(wholeValue(equation[i].get<std::string>()));
            }
            solved[std::to_string(solved.size())] = operands;
            level().setSolvedEquations(solved);
            Json next = level().generateEquation();
            level().getEquations().push_back(std::move(next));
        }
        level().getPersistedState()["points"] = 4000;
        level().getPersistedState()["elapsedTime"] = 123.4;
    }
};

void reportTimes(benchmark::State& state, std::vector<double>& milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["max_ms"] = milliseconds.back();
}

// Times each save the way the frame sees it: from the call to its return.
template <typename Save> void timeSaves(benchmark::State& state, Save save) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = Clock::now();
        save();
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count());
        milliseconds.push_back(elapsed.count() * 1000.0);
    }
    reportTimes(state, milliseconds);
}

Game& fullArcadeFile() {
    static Game game;
    static const bool filled = [] {
        for (std::int64_t arcadeLevel = 1; arcadeLevel <= 20; ++arcadeLevel) {
            game.fill(arcadeLevel, "countdown", 200);
            game.level().saveLevel(false);
        }
        return true;
    }();
    benchmark::DoNotOptimize(filled);
    return game;
}

void saveLevelOfAFullArcadeFile(benchmark::State& state) {
    Game& game = fullArcadeFile();
    game.services.history.replace("/level", {{"level", 20}, {"mode", "countdown"}});
    timeSaves(state, [&game] { game.level().saveLevel(false); });
    game.services.database.flush();
    state.counters["file_kB"] =
        static_cast<double>(std::filesystem::file_size(game.folder.path / "countdown.json")) /
        1000.0;
}
BENCHMARK(saveLevelOfAFullArcadeFile)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void saveLevelOfAFullJourneyWorld(benchmark::State& state) {
    static Game game;
    // The ocean holds the journey's last 50 levels, 350 to 399.
    for (std::int64_t journeyLevel = 350; journeyLevel <= 399; ++journeyLevel) {
        game.services.history.replace("/level", {{"level", journeyLevel}, {"mode", "journey"}});
        game.level().saveLevel(false);
    }
    timeSaves(state, [] { game.level().saveLevel(false); });
    game.services.database.flush();
    state.counters["records"] = static_cast<double>(game.level().fileState.size());
}
BENCHMARK(saveLevelOfAFullJourneyWorld)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One second of a countdown on the full arcade file: the ten saves of its elapsed time, a tenth
// of a second apart. The time is the frame thread's share of that second.
void countdownSecondOfSaves(benchmark::State& state) {
    Game& game = fullArcadeFile();
    game.services.history.replace("/level", {{"level", 20}, {"mode", "countdown"}});
    std::vector<double> seconds;
    std::vector<double> saves;
    double elapsed = 0;
    for (auto _ : state) {
        double spent = 0;
        for (int tenth = 0; tenth < 10; ++tenth) {
            const auto start = Clock::now();
            game.level().setElapsedTime(elapsed += 0.1);
            const std::chrono::duration<double> save = Clock::now() - start;
            spent += save.count();
            saves.push_back(save.count() * 1000.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(100) - save);
        }
        state.SetIterationTime(spent);
        seconds.push_back(spent * 1000.0);
    }
    std::sort(saves.begin(), saves.end());
    state.counters["second_ms"] = *std::max_element(seconds.begin(), seconds.end());
    state.counters["worst_save_ms"] = saves.back();
}
BENCHMARK(countdownSecondOfSaves)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// For comparison: the full arcade file written and flushed to the disk on the caller's thread.
void synchronousWriteOfAFullArcadeFile(benchmark::State& state) {
    Game& game = fullArcadeFile();
    const std::filesystem::path path = game.folder.path / "countdown-copy.json";
    timeSaves(state, [&game, &path] {
        game.services.database.writeJsonFile(path, game.level().fileState);
    });
}
BENCHMARK(synchronousWriteOfAFullArcadeFile)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace numbleap
