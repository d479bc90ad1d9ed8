#pragma once

#include "app/AppOptions.h"
#include "app/Game.h"
#include "platform/Assets.h"
#include "services/Services.h"
#include "ui/Node.h"

#include <cstdint>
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

// A player who has made a profile and seen the lesson; journey levels up to levelUnlocked are
// open.
inline void readyPlayer(Game& game, std::int64_t levelUnlocked = 0) {
    Services& services = game.services();
    Json& profile = services.profileStore.getCurrentProfile();
    profile["avatar"] = "cat";
    profile["created"] = "1/1/2026";
    profile["difficulty"] = "easy";
    profile["isTutorialComplete"] = true;
    profile["levelUnlocked"] = levelUnlocked;
    services.profileStore.save();
}

// The screen of type T that the shell shows after one more frame, or null.
template <typename T> T* shownScreen(Game& game) {
    game.loop().runFrame(FrameLoop::FIXED_STEP);
    for (Node* node = &game.shell().wrapper().pageArea(); node;) {
        if (node->children().empty()) {
            return nullptr;
        }
        node = node->children().back().get();
        if (auto* screen = dynamic_cast<T*>(node)) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace numbleap::bench
