// Reading a save: a profiles file of 1,000 to 20,000 profiles, far more than the game holds, as
// a damaged or hostile file may be. The time grows with the file, not with its square.
#include "core/Database.h"
#include "progression/ProfileStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace numbleap {
namespace {

void readProfilesFile(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("numbleap-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Json profiles = Json::array();
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        Json profile = ProfileStore::templateState;
        profile["gems"] = i;
        profiles.push_back(profile);
    }
    std::ofstream(folder / "profiles.json") << profiles.dump();
    Database database(folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.readJsonFile(folder / "profiles.json"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(folder);
}
BENCHMARK(readProfilesFile)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace numbleap
