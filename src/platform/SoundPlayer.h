#pragma once

#include <string_view>

namespace numbleap {

// Plays the game's short sounds by name. The game's is a SoundBank; tests put a recorder behind
// the same interface.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays the named sound once, over whatever else sounds, at a volume in decibels (0 dB is
    // full volume).
    virtual void play(std::string_view name, float decibels) = 0;
};

} // namespace numbleap
