#pragma once

#include "app/AppOptions.h"
#include "app/Game.h"
#include "platform/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace numbleap::bench {

// The game's resources: NUMBLEAP_ASSETS, or the build's bin/assets beside the bench/ folder.
inline std::filesystem::path assetsDir() {
    if (const char* dir = std::getenv("NUMBLEAP_ASSETS")) {
        return dir;
    }
    return Assets::besideExecutable().parent_path().parent_path() / "bin" / "assets";
}

// A fresh data folder for one game, removed with it.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("numbleap-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The real game, headless at 1080 × 1920 with a fixed seed, saving into data.
inline std::unique_ptr<Game> openHeadlessGame(const ScratchFolder& data) {
    AppOptions options;
    options.dataDir = data.path().string();
    options.assetsDir = assetsDir().string();
    options.seed = 7;
    options.headless = true;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    return Game::open(options);
}

} // namespace numbleap::bench
