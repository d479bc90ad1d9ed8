#pragma once

#include "LoopBuffer.h"

#include <filesystem>

namespace numbleap::musicgen {

// Writes the loop as a 16-bit PCM stereo WAV file at SAMPLE_RATE, creating its folder when
// needed. Prints the reason and returns false when the file cannot be written.
bool writeWav(const LoopBuffer& loop, const std::filesystem::path& path);

} // namespace numbleap::musicgen
