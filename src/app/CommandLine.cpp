#include "app/CommandLine.h"

#include <string>

namespace numbleap {

namespace {

// Parses "WxH" into a window size; CLI11 reports anything else as a bad value.
std::string parseWindowSize(const std::string& text, AppOptions& options) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return "expected WIDTHxHEIGHT, for example 540x960";
    }
    try {
        const int width = std::stoi(text.substr(0, cross));
        const int height = std::stoi(text.substr(cross + 1));
        if (width < 100 || height < 100) {
            return "the window must be at least 100x100";
        }
        options.windowWidth = width;
        options.windowHeight = height;
    } catch (const std::exception&) {
        return "expected WIDTHxHEIGHT, for example 540x960";
    }
    return {};
}

} // namespace

void addGameFlags(CLI::App& parser, AppOptions& options) {
    parser.add_option("--data-dir", options.dataDir,
                      "Folder for saves instead of the per-user one");
    parser.add_option("--assets", options.assetsDir, "Folder of the game's read-only resources");
    parser.add_option("--seed", options.seed, "Seed of the random source, for reproducible levels");
    parser.add_flag("--headless", options.headless,
                    "Offscreen video, software renderer, dummy audio, fixed time step");
    parser.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--script", options.scriptFile, "Scripted input, one action per line")
        ->check(CLI::ExistingFile);
    parser.add_option("--screenshot-dir", options.screenshotDir, "Where shot lines write PNGs");
    auto* window = parser.add_option_function<std::string>(
        "--window",
        [&options](const std::string& text) {
            if (const std::string error = parseWindowSize(text, options); !error.empty()) {
                throw CLI::ValidationError("--window", error);
            }
        },
        "Window size in pixels, WIDTHxHEIGHT (default 540x960, headless 1080x1920)");
    parser.add_flag("--gallery", options.gallery, "Show the widget gallery");
    parser.parse_complete_callback([&options, window] {
        if (options.headless && window->count() == 0) {
            options.windowWidth = 1080;
            options.windowHeight = 1920;
        }
    });
}

} // namespace numbleap
