#pragma once

#include "LoopBuffer.h"

#include <cstdint>

namespace numbleap::musicgen {

// The pitched voices of the theme, all synthesised: an FM electric piano for the chords, a soft
// flute-like lead, a round bass and an FM bell for sparkle.
enum class Voice { Piano, Lead, Bass, Bell };
enum class Drum { Kick, Snare, HiHat, Crash };

// One note: when it starts and how long it is held, in seconds; its pitch as a MIDI number;
// its loudness; and where it sits, from -1 (left) to 1 (right).
struct Note {
    double start;
    double length;
    int pitch;
    float gain;
    float pan;
};

float midiFrequency(int pitch);
// Adds the note and its release tail to the loop.
void play(LoopBuffer& loop, Voice voice, const Note& note);
// Adds one drum hit; `seed` varies the noise from hit to hit.
void hit(LoopBuffer& loop, Drum drum, double start, float gain, float pan, std::uint32_t seed);

} // namespace numbleap::musicgen
