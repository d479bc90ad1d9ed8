/*
 * Starts the game under two bad conditions: a data folder that cannot be written, and a windowed
 * start with no display. The first must still give a running game with a single complaint, the
 * second a null game and one line of explanation. In both, the console capture is made before
 * Game::open, so that messages from the start itself are caught.
 */
#include "app/Game.h"
#include "base/Console.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace numbleap {
namespace {

AppOptions headlessOptions(const std::filesystem::path& dataDir) {
    AppOptions options;
    options.dataDir = dataDir.string();
    options.assetsDir = NUMBLEAP_TEST_ASSET_DIR;
    options.seed = 7;
    options.headless = true;
    options.windowWidth = 108;
    options.windowHeight = 192;
    return options;
}

TEST(GameStartTest, ADataFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    test::TempDir dir;
    // A folder inside a regular file can be neither made nor written, even by root.
    std::ofstream(dir / "file") << "x";
    console::Capture capture;
    const auto game = Game::open(headlessOptions(dir / "file" / "saves"));
    ASSERT_NE(game, nullptr);
    Global& global = game->services().global;
    // Every round changes a setting and runs a frame, so a report made per failed save would show
    // up several times. The last volume set is 4, and reading it back below shows that changes
    // hold in memory.
    for (int volume = 0; volume < 5; ++volume) {
        global.setMusicVolume(volume);
        game->loop().runFrame(FrameLoop::FIXED_STEP);
    }
    game->services().profileStore.updateGems(5);
    EXPECT_EQ(global.getMusicVolume(), 4);
    const auto saveLines =
        std::count_if(capture.lines().begin(), capture.lines().end(), [](const std::string& line) {
            return line.find("Could not save") != std::string::npos;
        });
    EXPECT_EQ(saveLines, 1);
    // The one toast has been shown; no other waits behind it.
    EXPECT_TRUE(global.toasts.empty());
}

// Takes an environment variable away while it lives.
class WithoutVariable {
public:
    explicit WithoutVariable(const char* name) : name_(name) {
        // The value is copied before unsetenv, which may invalidate the pointer from getenv. If
        // the variable was not set, saved_ stays empty and the destructor leaves it unset.
        if (const char* value = std::getenv(name)) {
            saved_ = value;
        }
        ::unsetenv(name);
    }
    WithoutVariable(const WithoutVariable&) = delete;
    WithoutVariable& operator=(const WithoutVariable&) = delete;
    ~WithoutVariable() {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(GameStartTest, WithoutADisplayAWindowedStartSaysSoAndFails) {
    const WithoutVariable noX("DISPLAY");
    const WithoutVariable noWayland("WAYLAND_DISPLAY");
    const WithoutVariable noChoice("SDL_VIDEODRIVER");
    // With no driver named, SDL picks the first one that works. Its name is copied before
    // SDL_VideoQuit, after which no driver is current. Anything but offscreen or dummy means that
    // SDL can show windows here after all, so the test is skipped.
    ASSERT_EQ(SDL_VideoInit(nullptr), 0);
    const std::string fallback = SDL_GetCurrentVideoDriver();
    SDL_VideoQuit();
    if (fallback != "offscreen" && fallback != "dummy") {
        GTEST_SKIP() << "this machine shows windows without X or Wayland (" << fallback << ")";
    }
    test::TempDir dir;
    AppOptions options = headlessOptions(dir.path());
    options.headless = false;
    console::Capture capture;
    EXPECT_EQ(Game::open(options), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("there is no display"));
    EXPECT_TRUE(capture.contains("--headless"));
}

} // namespace
} // namespace numbleap
