#pragma once

#include "LoopBuffer.h"

namespace numbleap::musicgen {

// The game's theme song: sixteen bars of a cheerful tune in C major at 120 beats a minute, 32
// seconds that loop without a seam.
constexpr int THEME_BARS = 16;
constexpr int BEATS_PER_BAR = 4;
constexpr int BEATS_PER_MINUTE = 120;
constexpr std::size_t FRAMES_PER_BEAT = SAMPLE_RATE * 60 / BEATS_PER_MINUTE;
constexpr std::size_t THEME_FRAMES =
    FRAMES_PER_BEAT * static_cast<std::size_t>(BEATS_PER_BAR * THEME_BARS);

LoopBuffer composeTheme();

} // namespace numbleap::musicgen
