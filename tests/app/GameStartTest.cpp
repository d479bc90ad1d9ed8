#include "app/Game.h"
#include "base/Console.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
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

} // namespace
} // namespace numbleap
