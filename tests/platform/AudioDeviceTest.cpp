#include "platform/AudioDevice.h"

#include "base/Console.h"
#include "platform/Music.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

// A device that cannot open leaves a silent game: one console line, and every call of a song on
// it works and does nothing.
TEST(AudioDeviceTest, ADeviceThatCannotOpenLeavesTheGameSilent) {
    console::Capture capture;
    AudioDevice device("no-such-driver");
    EXPECT_FALSE(device.isOpen());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines().front().find("plays silently"), std::string::npos);

    Music music(device);
    int ends = 0;
    const Connection counting = music.finished.connect([&ends] { ++ends; });
    EXPECT_FALSE(music.load(NUMBLEAP_TEST_ASSET_DIR "/music/theme.wav"));
    music.play(true);
    music.setVolumeDb(-6);
    music.setPitch(0.01f);
    EXPECT_FALSE(music.isPlaying());
    music.stop();
    device.update();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// SDL_mixer has one state for the whole process: a second device would close it under the
// first, so it stays closed, and the first goes on.
TEST(AudioDeviceTest, OneDeviceAtATime) {
    AudioDevice first(AudioDevice::DUMMY_DRIVER);
    ASSERT_TRUE(first.isOpen());
    Music music(first);
    ASSERT_TRUE(music.load(NUMBLEAP_TEST_ASSET_DIR "/music/theme.wav"));
    music.play(true);
    {
        console::Capture capture;
        const AudioDevice second(AudioDevice::DUMMY_DRIVER);
        EXPECT_FALSE(second.isOpen());
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    EXPECT_TRUE(music.isPlaying());
}

TEST(AudioDeviceTest, AClosedDeviceMakesRoomForTheNext) {
    { const AudioDevice first(AudioDevice::DUMMY_DRIVER); }
    const AudioDevice next(AudioDevice::DUMMY_DRIVER);
    EXPECT_TRUE(next.isOpen());
}

} // namespace
} // namespace numbleap
