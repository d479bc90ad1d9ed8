/*
 * Builds the complete WAV file in memory, header first and then the samples, and writes it in one
 * go. The sizes in the header are worked out from the frame count beforehand, so nothing has to be
 * patched later.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

namespace numbleap::musicgen {
namespace {

void putText(std::vector<char>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// WAV numbers are little-endian whatever the machine.
void putNumber(std::vector<char>& bytes, std::uint32_t value, int size) {
    // The lowest byte goes first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

std::uint16_t toPcm(float sample) {
    // Clamping keeps values beyond full scale from wrapping round to the other sign. A sample of
    // -1 becomes -32767, stored as the bytes 01 80.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
}

} // namespace

bool writeWav(const LoopBuffer& loop, const std::filesystem::path& path) {
    constexpr int CHANNELS = 2;
    constexpr int BYTES_PER_SAMPLE = 2;
    const auto dataSize = static_cast<std::uint32_t>(loop.frames() * CHANNELS * BYTES_PER_SAMPLE);
    std::vector<char> bytes;
    bytes.reserve(44 + dataSize);
    putText(bytes, "RIFF");
    // This size leaves out the first 8 bytes of the 44-byte header.
    putNumber(bytes, 36 + dataSize, 4);
    putText(bytes, "WAVE");
    putText(bytes, "fmt ");
    putNumber(bytes, 16, 4);
    putNumber(bytes, 1, 2);
    putNumber(bytes, CHANNELS, 2);
    putNumber(bytes, SAMPLE_RATE, 4);
    putNumber(bytes, SAMPLE_RATE * CHANNELS * BYTES_PER_SAMPLE, 4);
    putNumber(bytes, CHANNELS * BYTES_PER_SAMPLE, 2);
    putNumber(bytes, 8 * BYTES_PER_SAMPLE, 2);
    putText(bytes, "data");
    putNumber(bytes, dataSize, 4);
    // Left and right alternate, frame by frame.
    for (std::size_t frame = 0; frame < loop.frames(); ++frame) {
        putNumber(bytes, toPcm(loop.left(frame)), 2);
        putNumber(bytes, toPcm(loop.right(frame)), 2);
    }

    // A missing folder is made; a bare file name goes to the working folder.
    if (!path.parent_path().empty()) {
        std::error_code ignored;
        // An error here needs no report of its own, because opening the file then fails and is
        // caught below.
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after close, which flushes, so that one test covers opening, writing and the final
    // flush.
    if (!file) {
        std::cerr << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace numbleap::musicgen
