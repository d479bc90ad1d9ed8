#include "platform/Music.h"

#include "base/Console.h"
#include "support/TempDir.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace numbleap {
namespace {

TEST(MusicTest, DecibelsMapToTheMixersVolume) {
    const std::vector<std::pair<float, int>> cases{
        {0, 128}, {6, 128}, {-6, 64}, {-12, 32}, {-30, 4}, {-80, 0},
    };
    for (const auto& [decibels, volume] : cases) {
        EXPECT_EQ(Music::mixerVolume(decibels), volume) << decibels;
    }
}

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

// Waits up to the time (in hundredths of a second) for the song to end by itself.
bool endsSoon(Music& music, int& ends, int hundredths = 200) {
    for (int i = 0; i < hundredths && ends == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        music.update();
    }
    return ends > 0;
}

TEST(MusicTest, AnEndedSongIsAnnouncedOnTheGamesThreadButAStopIsNot) {
    test::TempDir folder;
    writeSilence(folder / "short.wav", 0.05);
    Music music(true);
    int ends = 0;
    const Connection counting = music.finished.connect([&ends] { ++ends; });
    ASSERT_TRUE(music.load(folder / "short.wav"));

    music.play(false);
    EXPECT_TRUE(endsSoon(music, ends));
    EXPECT_EQ(ends, 1);

    ends = 0;
    music.play(true);
    music.stop();
    EXPECT_FALSE(endsSoon(music, ends, 30));

    // Nor is the halt of a song replaced while it plays, by another or by itself.
    writeSilence(folder / "long.wav", 2);
    music.play(true);
    ASSERT_TRUE(music.load(folder / "long.wav"));
    EXPECT_FALSE(endsSoon(music, ends, 10));
    music.play(false);
    music.play(false);
    EXPECT_FALSE(endsSoon(music, ends, 10));
}

TEST(MusicTest, SilentPitchPausesTheSongAndANormalOneResumesIt) {
    test::TempDir folder;
    // Long enough that a busy machine cannot let it end between starting and pausing it.
    writeSilence(folder / "short.wav", 0.5);
    Music music(true);
    int ends = 0;
    const Connection counting = music.finished.connect([&ends] { ++ends; });
    ASSERT_TRUE(music.load(folder / "short.wav"));
    music.setVolumeDb(-80);
    music.setPitch(0.01f);
    music.play(false);
    EXPECT_FALSE(endsSoon(music, ends, 30));
    music.setPitch(1);
    EXPECT_TRUE(endsSoon(music, ends, 400));
}

TEST(MusicTest, AnUnreadableSongIsReportedAndKeepsTheOldOne) {
    test::TempDir folder;
    writeSilence(folder / "short.wav", 0.05);
    Music music(true);
    ASSERT_TRUE(music.load(folder / "short.wav"));
    console::Capture capture;
    EXPECT_FALSE(music.load(folder / "missing.ogg"));
    EXPECT_TRUE(capture.contains("missing.ogg"));
    int ends = 0;
    const Connection counting = music.finished.connect([&ends] { ++ends; });
    music.play(false);
    EXPECT_TRUE(endsSoon(music, ends));
}

} // namespace
} // namespace numbleap
