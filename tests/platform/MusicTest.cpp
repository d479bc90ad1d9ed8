#include "platform/Music.h"

#include "base/Console.h"
#include "support/TempDir.h"

#include <SDL_mixer.h>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace numbleap {
namespace {

// A WAV file of silence, 16-bit mono.
void writeSilence(const std::filesystem::path& file, double seconds) {
    constexpr std::uint32_t RATE = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * RATE);
    std::ofstream out(file, std::ios::binary);
    const auto put32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    put32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(RATE);
    put32(RATE * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(samples * 2);
    const std::vector<char> zeros(samples * 2, 0);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// A player with a song loaded, counting the ends it is told of.
struct Player {
    Player(AudioDevice& device, const std::filesystem::path& song) : music(device) {
        counting = music.finished.connect([this] { ++ends; });
        loaded = music.load(song);
    }

    Music music;
    bool loaded = false;
    int ends = 0;
    Connection counting;
};

// Songs of silence on the dummy audio device, which plays them in real time without a sound.
class MusicTest : public ::testing::Test {
protected:
    std::filesystem::path silence(const std::string& name, double seconds) {
        writeSilence(folder / name, seconds);
        return folder / name;
    }

    // Waits up to the time (in hundredths of a second) for a song to end by itself, passing the
    // device's news on as the frame loop does.
    bool endsSoon(const int& ends, int hundredths = 200) {
        for (int i = 0; i < hundredths && ends == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            device.update();
        }
        return ends > 0;
    }

    AudioDevice device{AudioDevice::DUMMY_DRIVER};
    test::TempDir folder;
};

TEST_F(MusicTest, DecibelsMapToTheMixersVolume) {
    const std::vector<std::pair<float, int>> cases{
        {0, 128}, {6, 128}, {-6, 64}, {-12, 32}, {-30, 4}, {-80, 0},
    };
    for (const auto& [decibels, volume] : cases) {
        EXPECT_EQ(Music::mixerVolume(decibels), volume) << decibels;
    }
}

TEST_F(MusicTest, AnEndedSongIsAnnouncedOnTheGamesThreadButAStopIsNot) {
    Player player(device, silence("short.wav", 0.05));
    ASSERT_TRUE(player.loaded);
    Music& music = player.music;

    music.play(false);
    EXPECT_TRUE(endsSoon(player.ends));
    EXPECT_EQ(player.ends, 1);

    player.ends = 0;
    music.play(true);
    music.stop();
    EXPECT_FALSE(endsSoon(player.ends, 30));

    // Nor is the halt of a song replaced while it plays, by another or by itself.
    const std::filesystem::path longSong = silence("long.wav", 2);
    music.play(true);
    ASSERT_TRUE(music.load(longSong));
    EXPECT_FALSE(endsSoon(player.ends, 10));
    music.play(false);
    music.play(false);
    EXPECT_FALSE(endsSoon(player.ends, 10));
}

TEST_F(MusicTest, SilentPitchPausesTheSongAndANormalOneResumesIt) {
    // Long enough that a busy machine cannot let it end between starting and pausing it.
    Player player(device, silence("short.wav", 0.5));
    ASSERT_TRUE(player.loaded);
    player.music.setVolumeDb(-80);
    player.music.setPitch(0.01f);
    player.music.play(false);
    EXPECT_FALSE(endsSoon(player.ends, 30));
    player.music.setPitch(1);
    EXPECT_TRUE(endsSoon(player.ends, 400));
}

// Sound effects and the song share the audio: a second player coming and going must leave the
// first one's song playing, and its end still announced.
TEST_F(MusicTest, ASecondPlayerGoneLeavesTheFirstSongPlayingAndAnnounced) {
    const std::filesystem::path song = silence("song.wav", 1);
    Player first(device, song);
    ASSERT_TRUE(first.loaded);
    first.music.play(false);
    {
        const Player second(device, song);
        ASSERT_TRUE(second.loaded);
    }
    EXPECT_TRUE(first.music.isPlaying());
    EXPECT_TRUE(endsSoon(first.ends, 400));
}

// The music stream holds one song: a second player's song stops the first without its end being
// announced, and the second song's end goes to the second player only.
TEST_F(MusicTest, ASecondPlayersSongTakesOverAndItsEndIsItsOwn) {
    Player first(device, silence("long.wav", 2));
    Player second(device, silence("short.wav", 0.2));
    ASSERT_TRUE(first.loaded && second.loaded);
    first.music.play(true);
    first.music.setVolumeDb(-6);

    second.music.setVolumeDb(-80);
    second.music.play(false);
    EXPECT_FALSE(first.music.isPlaying());
    EXPECT_TRUE(second.music.isPlaying());
    // The first player no longer reaches the stream: neither its volume nor its pitch touch the
    // second song.
    first.music.setVolumeDb(0);
    first.music.setPitch(0.01f);
    EXPECT_EQ(Mix_VolumeMusic(-1), Music::mixerVolume(-80));
    EXPECT_EQ(Mix_PausedMusic(), 0);
    first.music.stop();
    EXPECT_TRUE(second.music.isPlaying());
    EXPECT_TRUE(endsSoon(second.ends, 400));
    EXPECT_EQ(first.ends, 0);
}

TEST_F(MusicTest, AnUnreadableSongIsReportedAndKeepsTheOldOne) {
    Player player(device, silence("short.wav", 0.05));
    ASSERT_TRUE(player.loaded);
    console::Capture capture;
    EXPECT_FALSE(player.music.load(folder / "missing.ogg"));
    EXPECT_TRUE(capture.contains("missing.ogg"));
    player.music.play(false);
    EXPECT_TRUE(endsSoon(player.ends));
}

} // namespace
} // namespace numbleap
