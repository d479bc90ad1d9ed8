/*
 * Plays sounds through SDL_mixer on a dummy audio device and checks how many channels are busy and
 * which console lines appear, also for a missing sound and a device that failed to open.
 */
#include "platform/SoundBank.h"

#include "base/Console.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace numbleap {
namespace {

const std::filesystem::path SOUNDS = std::filesystem::path(NUMBLEAP_TEST_ASSET_DIR) / "sounds";

TEST(SoundBank, PlaysTheGamesSoundsOverEachOther) {
    AudioDevice device(AudioDevice::DUMMY_DRIVER);
    ASSERT_TRUE(device.isOpen());
    console::Capture capture;
    {
        SoundBank bank(device, SOUNDS, "wav");
        bank.play("right", -12);
        bank.play("gem", 0);
        // Channel -1 asks about all channels together, so the result is the number of sounds
        // playing.
        EXPECT_EQ(Mix_Playing(-1), 2);
    }
    // The bank stops what it played when it goes.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(capture.lines().empty());
}

TEST(SoundBank, AMissingSoundIsToldOnceAndStaysSilent) {
    AudioDevice device(AudioDevice::DUMMY_DRIVER);
    console::Capture capture;
    SoundBank bank(device, SOUNDS, "wav");
    bank.play("no-such-sound", 0);
    bank.play("no-such-sound", 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("no-such-sound.wav"), std::string::npos);
}

TEST(SoundBank, OnAClosedDeviceNothingIsReadOrPlayed) {
    console::Capture capture;
    AudioDevice device("no-such-driver");
    ASSERT_FALSE(device.isOpen());
    // The failed device may have reported lines of its own; only lines added after this point
    // would come from the bank.
    const std::size_t deviceLines = capture.lines().size();
    SoundBank bank(device, "/no/such/folder", "wav");
    bank.play("tap", 0);
    EXPECT_EQ(capture.lines().size(), deviceLines);
}

} // namespace
} // namespace numbleap
