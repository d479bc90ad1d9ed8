// Cost of the services' tests of every frame (achievements earned, arcade modes and levels
// opened) for a player with nothing left to earn soon and for one with every mode open.
#include "services/Services.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace numbleap {
namespace {

// Started services over a data folder of their own, removed afterwards.
class StartedServices {
public:
    StartedServices()
        : folder_(std::filesystem::temp_directory_path() /
                  ("numbleap-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        services_ = std::make_unique<Services>(ServicesOptions{folder_, 7, nullptr});
        services_->start();
    }
    StartedServices(const StartedServices&) = delete;
    StartedServices& operator=(const StartedServices&) = delete;
    ~StartedServices() {
        services_.reset();
        std::filesystem::remove_all(folder_);
    }

    Services& operator*() { return *services_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Services> services_;
};

void checksOfANewProfile(benchmark::State& state) {
    StartedServices services;
    for (auto _ : state) {
        (*services).checkEveryFrame();
    }
}
BENCHMARK(checksOfANewProfile);

void checksWithEveryModeOpenAndLevelsWaiting(benchmark::State& state) {
    StartedServices services;
    Services& s = *services;
    s.profileStore.completeJourneyLevel(399);
    for (const char* mode : {"countdown", "gauntlet", "suddenDeath"}) {
        s.profileStore.getCurrentProfile()["modes"][mode] = {
            {"locked", false}, {"levelCompleted", 11}, {"levelUnlocked", 11}};
    }
    s.checkEveryFrame();
    s.global.toasts.clear();
    for (auto _ : state) {
        s.checkEveryFrame();
    }
}
BENCHMARK(checksWithEveryModeOpenAndLevelsWaiting);

} // namespace
} // namespace numbleap
