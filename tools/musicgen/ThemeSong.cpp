/*
 * Builds the theme bar by bar from a chord table and a written melody. Each bar's chord drives the
 * accompaniment, bass and chimes, while the drums depend on the bar number alone. Two loops are
 * filled side by side: one for the band, and one for the lead and chimes, which gets echoes before
 * the two are joined. Levelling and the choice of the starting frame come after that, on the full
 * mix.
 */
#include "ThemeSong.h"

#include "Instruments.h"

#include <array>
#include <vector>

namespace numbleap::musicgen {
namespace {

// The 60.0 keeps this a floating-point division; at 120 beats a minute it gives 0.5 seconds.
constexpr double SECONDS_PER_BEAT = 60.0 / BEATS_PER_MINUTE;

// The bass is a single low MIDI pitch. The tones run from low to high, and addChords and addChimes
// pick them by index, so there must be three.
struct Chord {
    int bass;
    std::array<int, 3> tones;
};

// The tones are inverted where needed to stay between 57 and 67, so the harmony moves in small
// steps from chord to chord.
constexpr Chord C{36, {60, 64, 67}};
constexpr Chord G{43, {59, 62, 67}};
constexpr Chord AM{45, {57, 60, 64}};
constexpr Chord F{41, {57, 60, 65}};
constexpr Chord EM{40, {59, 64, 67}};

// Two eight-bar phrases; the second ends on G so that the loop falls back home to C.
constexpr std::array<Chord, THEME_BARS> PROGRESSION = {C, G, AM, F,  C, G, F, G,
                                                       F, G, EM, AM, F, G, C, G};

// The melody as (beat within the bar, length in beats, MIDI pitch), bar by bar.
struct MelodyNote {
    double beat;
    double length;
    int pitch;
};
using Bar = std::vector<MelodyNote>;

// The table is built once, on the first call, and later calls share it. Beats that no note covers
// are rests, as in the eighth bar between beats 2 and 3.
const std::array<Bar, THEME_BARS>& melody() {
    static const std::array<Bar, THEME_BARS> bars = {{
        {{0, 1, 76}, {1, 1, 79}, {2, 0.5, 76}, {2.5, 0.5, 74}, {3, 1, 72}},
        {{0, 1, 74}, {1, 0.5, 71}, {1.5, 0.5, 74}, {2, 1.5, 79}, {3.5, 0.5, 77}},
        {{0, 1, 76}, {1, 0.5, 72}, {1.5, 0.5, 76}, {2, 1, 81}, {3, 1, 79}},
        {{0, 0.5, 77}, {0.5, 0.5, 76}, {1, 0.5, 77}, {1.5, 0.5, 81}, {2, 2, 77}},
        {{0, 1, 76}, {1, 1, 79}, {2, 0.5, 76}, {2.5, 0.5, 74}, {3, 1, 72}},
        {{0, 1, 74}, {1, 0.5, 71}, {1.5, 0.5, 74}, {2, 1, 79}, {3, 0.5, 81}, {3.5, 0.5, 83}},
        {{0, 1, 84}, {1, 1, 81}, {2, 0.5, 77}, {2.5, 0.5, 81}, {3, 1, 79}},
        {{0, 2, 74}, {3, 0.5, 67}, {3.5, 0.5, 71}},
        {{0, 1.5, 81}, {1.5, 0.5, 79}, {2, 1, 77}, {3, 1, 72}},
        {{0, 1.5, 74}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 71}},
        {{0, 1, 76}, {1, 1, 79}, {2, 1, 83}, {3, 1, 79}},
        {{0, 2, 81}, {2, 1, 76}, {3, 1, 72}},
        {{0, 0.5, 77}, {0.5, 0.5, 79}, {1, 1, 81}, {2, 1, 84}, {3, 1, 81}},
        {{0, 1.5, 83}, {1.5, 0.5, 81}, {2, 1, 79}, {3, 1, 74}},
        {{0, 1, 76}, {1, 1, 79}, {2, 2, 84}},
        {{0, 1, 83}, {1, 0.5, 81}, {1.5, 0.5, 79}, {2, 1, 74}},
    }};
    return bars;
}

// Bars and beats both count from zero: bar 3, beat 2.5 is (12 + 2.5) * 0.5 = 7.25 seconds.
double at(int bar, double beat) {
    return (bar * BEATS_PER_BAR + beat) * SECONDS_PER_BEAT;
}
double beats(double count) {
    return count * SECONDS_PER_BEAT;
}

void addChords(LoopBuffer& loop, int bar, const Chord& chord) {
    // A soft chord on the downbeat, then short bouncy chords on the off-beats.
    const float spread[] = {-0.35f, 0.0f, 0.35f};
    for (int i = 0; i < 3; ++i) {
        play(loop, Voice::Piano, {at(bar, 0), beats(1.4), chord.tones[i], 0.16f, spread[i]});
        // The off-beat chords sound an octave higher with the sides mirrored, so the lowest tone
        // moves from left to right.
        for (const double offBeat : {1.5, 2.5, 3.5}) {
            play(loop, Voice::Piano,
                 {at(bar, offBeat), beats(0.3), chord.tones[i] + 12, 0.09f, -spread[i]});
        }
    }
}

void addBass(LoopBuffer& loop, int bar, const Chord& chord) {
    // Root, fifth and octave; here each note's pitch is its step above the chord's bass.
    const MelodyNote line[] = {
        {0, 0.9, 0}, {1.5, 0.4, 0}, {2, 0.9, 7}, {3, 0.4, 12}, {3.5, 0.4, 7}};
    // Over the C chord, with its bass at 36, the line runs 36, 36, 43, 48, 43.
    for (const MelodyNote& note : line) {
        play(loop, Voice::Bass,
             {at(bar, note.beat), beats(note.length), chord.bass + note.pitch, 0.42f, 0});
    }
}

void addDrums(LoopBuffer& loop, int bar) {
    // Offsets within a bar stay below 97, so no two hits in the song share a seed.
    const auto seed = static_cast<std::uint32_t>(bar * 97);
    hit(loop, Drum::Kick, at(bar, 0), 0.9f, 0, seed);
    hit(loop, Drum::Kick, at(bar, 2), 0.8f, 0, seed + 1);
    // Every second bar gets an extra, softer kick just after the third beat.
    if (bar % 2 == 1) {
        hit(loop, Drum::Kick, at(bar, 2.5), 0.5f, 0, seed + 2);
    }
    hit(loop, Drum::Snare, at(bar, 1), 0.5f, 0.1f, seed + 3);
    hit(loop, Drum::Snare, at(bar, 3), 0.5f, 0.1f, seed + 4);
    // A crash opens each phrase; a snare run closes the first, leading into the second.
    if (bar % (THEME_BARS / 2) == 0) {
        hit(loop, Drum::Crash, at(bar, 0), 0.6f, -0.3f, seed + 5);
    }
    // This is the eighth bar: three hits at beats 3.25, 3.5 and 3.75 follow the usual snare on
    // beat 3, growing from 0.33 to 0.49.
    if (bar == THEME_BARS / 2 - 1) {
        for (int sixteenth = 1; sixteenth < 4; ++sixteenth) {
            hit(loop, Drum::Snare, at(bar, 3 + sixteenth * 0.25),
                0.25f + 0.08f * static_cast<float>(sixteenth), 0.1f,
                seed + 20 + static_cast<std::uint32_t>(sixteenth));
        }
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
        const bool offBeat = eighth % 2 == 1;
        // The off-beats are the louder ones, and the two kinds sit on opposite sides.
        hit(loop, Drum::HiHat, at(bar, eighth * 0.5), offBeat ? 0.55f : 0.3f,
            offBeat ? 0.4f : -0.4f, seed + 10 + static_cast<std::uint32_t>(eighth));
    }
}

// Chimes running up and down the chord through the second phrase.
void addChimes(LoopBuffer& loop, int bar, const Chord& chord) {
    const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int eighth = 0; eighth < 8; ++eighth) {
        // Two octaves above the chord, so the C chord gives 84, 88 and 91.
        const int pitch = chord.tones[order[eighth]] + 24;
        play(loop, Voice::Bell,
             {at(bar, eighth * 0.5), beats(0.25), pitch, 0.06f, eighth % 2 == 0 ? -0.5f : 0.5f});
    }
}

} // namespace

LoopBuffer composeTheme() {
    LoopBuffer band(THEME_FRAMES);
    LoopBuffer lead(THEME_FRAMES);
    // The order of calls within a bar does not matter for timing, as each note carries its own
    // start time.
    for (int bar = 0; bar < THEME_BARS; ++bar) {
        const Chord& chord = PROGRESSION[bar];
        addChords(band, bar, chord);
        addBass(band, bar, chord);
        addDrums(band, bar);
        if (bar >= THEME_BARS / 2) {
            // The chimes go into the lead's loop so that they are echoed too; the band stays dry.
            addChimes(lead, bar, chord);
        }
        for (const MelodyNote& note : melody()[bar]) {
            // Holding a note for 92 percent of its length leaves a small gap before the next, so
            // repeated steps stay distinct.
            play(lead, Voice::Lead,
                 {at(bar, note.beat), beats(note.length) * 0.92, note.pitch, 0.3f, 0.1f});
        }
    }
    // A dotted-eighth echo, bouncing between the sides, gives the lead its space.
    lead.addEchoes(FRAMES_PER_BEAT * 3 / 4, 0.32f, 4, true);
    // The echoes must be in place by now, or they would repeat the drums and bass as well.
    band.mix(lead, 1);
    band.master(0.89f);
    // Turning the loop only after the mix keeps lead and band in time with each other. The search
    // reaches 2756 frames either way, about 62 milliseconds.
    band.startAtQuietFrame(FRAMES_PER_BEAT / 8);
    return band;
}

} // namespace numbleap::musicgen
