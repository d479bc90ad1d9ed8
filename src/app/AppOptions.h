#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <optional>
#include <string>

namespace numbleap {

// A route to open at the start, with its data (a dictionary, or nothing).
struct RouteRequest {
    std::string path;
    Json data;
};

// What the command line asked of a run of the game.
struct AppOptions {
    std::string dataDir;   // empty: the platform's per-user data directory
    std::string assetsDir; // empty: assets/ beside the executable
    std::optional<std::uint64_t> seed;
    bool headless = false;
    std::optional<int> frames; // nothing: run until the player quits
    std::string scriptFile;
    std::string screenshotDir;
    // As given with --window; otherwise 540x960, or 1080x1920 headless, where every logical unit
    // is one pixel of the screenshots.
    int windowWidth = 540;
    int windowHeight = 960;
    // Whether --window gave the size; otherwise a desktop window takes the one it had last time.
    bool windowGiven = false;
    bool gallery = false;
    // Opened once the profile gate has passed (--open).
    std::optional<RouteRequest> open;
};

} // namespace numbleap
