/*
 * Checks the loop buffer with a handful of frames whose results can be worked out by hand, then
 * the composed theme as a whole, and last the WAV file byte by byte. The theme is judged by
 * measures that any melody can meet: whole bars, a quiet seam, a bounded peak and enough loudness.
 */
#include "ThemeSong.h"

#include "WavFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace numbleap::musicgen {
namespace {

TEST(LoopBuffer, WritesPastTheEndWrapAroundToTheStart) {
    LoopBuffer loop(10);
    // Frame 13 in a loop of 10 lands on 13 - 10 = 3.
    loop.add(13, 0.5f, -0.25f);
    EXPECT_FLOAT_EQ(loop.left(3), 0.5f);
    EXPECT_FLOAT_EQ(loop.right(3), -0.25f);

    LoopBuffer echo(10);
    // With a delay of 4 and a gain of 0.5, the first echo falls on 12 - 10 = 2 at 0.5 and the
    // second on 16 - 10 = 6 at 0.25.
    echo.add(8, 1, 0);
    echo.addEchoes(4, 0.5f, 2, true);
    // The first echo crosses the end and lands on the other side; the second comes back.
    EXPECT_FLOAT_EQ(echo.right(2), 0.5f);
    EXPECT_FLOAT_EQ(echo.left(6), 0.25f);
}

TEST(LoopBuffer, StartsAtAQuietFrameNearTheSeam) {
    LoopBuffer loop(100);
    for (std::size_t i = 0; i < 100; ++i) {
        loop.add(i, 0.5f, 0.5f);
    }
    // Added to the 0.5 already there, this makes frames 97 and 98 silent. A loop that starts at 98
    // also ends on 97, so both sides of the seam are quiet.
    loop.add(97, -0.5f, -0.5f);
    loop.add(98, -0.5f, -0.5f);
    loop.startAtQuietFrame(5);
    EXPECT_FLOAT_EQ(loop.left(0), 0.0f);
    EXPECT_FLOAT_EQ(loop.left(loop.frames() - 1), 0.0f);
}

TEST(ThemeSong, LoopsSeamlesslyOverWholeBars) {
    const LoopBuffer theme = composeTheme();
    const std::size_t framesPerBar = FRAMES_PER_BEAT * BEATS_PER_BAR;
    EXPECT_EQ(theme.frames() % framesPerBar, 0u);
    EXPECT_GE(theme.frames(), static_cast<std::size_t>(30 * SAMPLE_RATE));

    const std::size_t last = theme.frames() - 1;
    // Runs the same checks on both channels through pointers to the member functions.
    for (const auto& channel : {&LoopBuffer::left, &LoopBuffer::right}) {
        const float first = (theme.*channel)(0);
        const float end = (theme.*channel)(last);
        EXPECT_LT(std::fabs(first), 0.01f);
        EXPECT_LT(std::fabs(end), 0.01f);
        EXPECT_LT(std::fabs(first - end), 0.01f);
    }

    double sumOfSquares = 0;
    float peak = 0;
    for (std::size_t i = 0; i < theme.frames(); ++i) {
        peak = std::max({peak, std::fabs(theme.left(i)), std::fabs(theme.right(i))});
        sumOfSquares += theme.left(i) * theme.left(i) + theme.right(i) * theme.right(i);
    }
    // Each frame adds two squares, one per channel, hence the division by twice the frames.
    const double rms = std::sqrt(sumOfSquares / (2.0 * static_cast<double>(theme.frames())));
    EXPECT_LE(peak, 0.9f);
    EXPECT_GT(rms, 0.08);
}

// Reads a little-endian number from its highest byte down: 0x44 0xAC gives 0xAC, then 0xAC44 =
// 44100. The cast keeps a byte above 127 from turning negative and setting the higher bits.
std::uint32_t readNumber(const std::vector<char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

TEST(WavFile, WritesA16BitStereoPcmFile) {
    const test::TempDir folder;
    LoopBuffer loop(3);
    loop.add(0, 1.0f, -1.0f);
    loop.add(2, 0.5f, 2.0f);
    // The music folder does not exist yet, so writeWav has to create it.
    const auto path = folder / "music/theme.wav";
    ASSERT_TRUE(writeWav(loop, path));

    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    // A header of 44 bytes, then 3 frames of 2 channels with 2 bytes each.
    ASSERT_EQ(bytes.size(), 44u + 3 * 4);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The size leaves out the first 8 bytes: 56 - 8 = 48.
    EXPECT_EQ(readNumber(bytes, 4, 4), 36u + 12);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(readNumber(bytes, 20, 2), 1u);
    EXPECT_EQ(readNumber(bytes, 22, 2), 2u);
    EXPECT_EQ(readNumber(bytes, 24, 4), 44100u);
    EXPECT_EQ(readNumber(bytes, 28, 4), 44100u * 4);
    EXPECT_EQ(readNumber(bytes, 32, 2), 4u);
    EXPECT_EQ(readNumber(bytes, 34, 2), 16u);
    EXPECT_EQ(readNumber(bytes, 40, 4), 12u);
    // Left and right alternate, so sample 4 is the left side of frame 2.
    const auto sample = [&](std::size_t index) {
        return static_cast<std::int16_t>(readNumber(bytes, 44 + 2 * index, 2));
    };
    EXPECT_EQ(sample(0), 32767);
    EXPECT_EQ(sample(1), -32767);
    EXPECT_EQ(sample(2), 0);
    // Half of 32767 is 16383.5, which is rounded up here, not cut off.
    EXPECT_EQ(sample(4), 16384);
    // Out-of-range samples are clipped, not wrapped round.
    EXPECT_EQ(sample(5), 32767);
}

TEST(WavFile, ABareFileNameIsWrittenToTheWorkingFolder) {
    const test::TempDir folder;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const bool written = writeWav(LoopBuffer(3), "theme.wav");
    // Restored before the checks, as later tests share the process's working folder.
    std::filesystem::current_path(before);
    EXPECT_TRUE(written);
    EXPECT_EQ(std::filesystem::file_size(folder / "theme.wav"), 44u + 3 * 4);
}

} // namespace
} // namespace numbleap::musicgen
