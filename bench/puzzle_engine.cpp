// Speed of the puzzle engine: answer checks, single equations, whole levels of every shipped
// preset (median and 99th percentile over 1,000 levels) and the repeat check's worst case.
#include "BuildSettings.h"
#include "core/Database.h"
#include "platform/RandomSource.h"
#include "puzzle/DifficultyFiles.h"
#include "puzzle/EG.h"
#include "puzzle/FixedDifficulty.h"
#include "puzzle/Functions.h"
#include "puzzle/GlobalMath.h"
#include "puzzle/LG.h"
#include "puzzle/LevelRecipe.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <vector>

namespace numbleap {
namespace {

// The shipped difficulty data, read as the game reads them.
struct Engine {
    // Members are built in declaration order and most constructors take earlier members, such as
    // functions before eg and eg before lg, so this order has to stay.
    std::filesystem::path folder = std::filesystem::path(build::SOURCE_ASSET_DIR) / "data";
    Database database{folder};
    DifficultyFiles data{database, folder};
    // One random sequence serves every benchmark that goes through engine(), so what one of them
    // draws depends on which ran before it and for how long.
    RandomSource random{12345};
    FixedDifficulty difficulty{"insane"};
    GlobalMath globalMath;
    Functions functions{random, data, difficulty};
    EG eg{functions, globalMath};
    LG lg{eg, functions};
    LevelRecipe recipe{functions, eg, lg};
};

Engine& engine() {
    // Built on the first call, which comes from PRESETS_REGISTERED before main; a plain global
    // would depend on being defined above it.
    static Engine shared;
    return shared;
}

void checkSolutionOfFourOperands(benchmark::State& state) {
    GlobalMath math;
    for (auto _ : state) {
        benchmark::DoNotOptimize(math.checkSolution("12/-4*7+-9"));
    }
}
BENCHMARK(checkSolutionOfFourOperands);

void oneEquationOfTheHardestPreset(benchmark::State& state) {
    Engine& e = engine();
    // The preset and the wheel are set up once, outside the loop, so only generating the equation
    // is timed.
    const Json preset = e.functions.getDifficulty(399);
    const Json wheel = {4, -1, 10, -7, -2, 14, -3};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            e.eg.generateEquation(preset["availableOps"], 4, Json::array(), wheel, true));
    }
}
BENCHMARK(oneEquationOfTheHardestPreset);

void wholeLevelOfPreset(benchmark::State& state, const std::string& id) {
    Engine& e = engine();
    const Json preset = e.data.readDifficultyPresets()[id];
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(e.recipe.generateLevel(preset, false));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // Registered with UseManualTime, so the reported time is this value, and storing the
        // sample below stays out of it.
        state.SetIterationTime(elapsed.count());
        milliseconds.push_back(elapsed.count() * 1000.0);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    // With the 1,000 registered iterations this is index 990, leaving nine slower samples above
    // it; the median is index 500.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["max_ms"] = milliseconds.back();
}

// A level whose equations all share one skeleton: every equation after the first is taken only
// after twenty refused repeats.
void levelOfOneSkeleton(benchmark::State& state) {
    Engine& e = engine();
    // Each table offers a single choice, and the wheel below holds only sevens, so 7*7*7*7 is what
    // every one of the twenty equations comes down to.
    const Json preset = {{"availableOps", {{"*", 100}}},
                         {"equationCount", {{"20", 100}}},
                         {"operandCount", {{"4", 100}}}};
    const Json wheel = {7, 7, 7, 7, 7, 7, 7};
    for (auto _ : state) {
        benchmark::DoNotOptimize(e.lg.generateLevel(preset, wheel));
    }
}
BENCHMARK(levelOfOneSkeleton)->Unit(benchmark::kMicrosecond);

// The constant exists for its initializer, which registers one benchmark per preset before main
// runs them, as the names are known only once the data is read. An exception thrown here, for
// instance by a preset whose name is not a string, would end the program before any benchmark
// starts.
const bool PRESETS_REGISTERED = [] {
    const Json presets = engine().data.readDifficultyPresets();
    for (const auto& [id, preset] : presets.items()) {
        benchmark::RegisterBenchmark(("wholeLevel/" + preset["name"].get<std::string>()).c_str(),
                                     wholeLevelOfPreset, id)
            ->Iterations(1000)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
} // namespace numbleap
