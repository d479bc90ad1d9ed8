#pragma once

#include "LoopBuffer.h"

#include <string>
#include <vector>

namespace numbleap::musicgen {

// One of the game's short sounds, named as its file in the assets (sounds/NAME.wav).
struct SoundEffect {
    std::string name;
    LoopBuffer sound;
};

// The longest selection that gets a note of its own; longer chains repeat the top note.
constexpr int CHAIN_NOTES = 8;

// The game's sounds, one set in the theme's key of C major and its voices: "tap" on a control;
// "chain-1" to "chain-8", one note for each number joined to a selection, rising through the
// major pentatonic scale; "take-back"; "right" and "wrong" answers; "gem" reaching the counter;
// "level-complete", "run-ended", "achievement" and "toast". Each starts at once and ends in
// silence, with no sound wrapped round its end.
std::vector<SoundEffect> composeSoundEffects();

} // namespace numbleap::musicgen
