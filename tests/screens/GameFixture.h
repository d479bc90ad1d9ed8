#pragma once

#include "app/Game.h"
#include "base/Console.h"
#include "platform/InputScript.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace numbleap::test {

// The whole game, headless, over a temporary data folder (or one a test keeps for a second
// start): the window, the started services, the shell and the frame loop at 1/60 s a frame.
// Screenshots go to "shots" in the test's working folder, for people to look at.
class GameFixture : public ::testing::Test {
protected:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    void startGame(const std::filesystem::path& dataDir) {
        game.reset();
        AppOptions options;
        options.dataDir = dataDir.string();
        options.assetsDir = NUMBLEAP_TEST_ASSET_DIR;
        options.seed = 7;
        options.headless = true;
        options.windowWidth = windowWidth;
        options.windowHeight = windowHeight;
        options.screenshotDir = shotsDir().string();
        options.open = openAtStart;
        game = Game::open(options);
        ASSERT_NE(game, nullptr);
        frames(1);
    }
    void startGame() { startGame(dir.path()); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->loop().runFrame(FrameLoop::FIXED_STEP);
        }
    }
    void seconds(double time) { frames(static_cast<int>(time / FrameLoop::FIXED_STEP) + 1); }

    // Plays script lines (those of InputScript) to their end.
    void play(std::string_view script) {
        std::optional<InputScript> parsed = InputScript::parse(script);
        ASSERT_TRUE(parsed.has_value()) << script;
        const std::size_t count = parsed->frameCount();
        game->loop().setScript(std::move(*parsed));
        frames(std::max(static_cast<int>(count), 1));
    }

    // A PNG of the current frame, after drawing one more.
    void shot(const std::string& name) { play("shot " + name); }

    static std::filesystem::path shotsDir() { return std::filesystem::current_path() / "shots"; }

    Services& services() { return game->services(); }
    Wrapper& shell() { return game->shell().wrapper(); }
    SceneTree& tree() { return game->tree(); }

    // The window's size in pixels at the next start.
    int windowWidth = WIDTH;
    int windowHeight = HEIGHT;
    TempDir dir;
    // What --open asks for at the next start.
    std::optional<RouteRequest> openAtStart;
    std::unique_ptr<Game> game;
};

} // namespace numbleap::test
