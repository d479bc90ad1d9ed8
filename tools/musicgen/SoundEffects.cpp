#include "SoundEffects.h"

#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace numbleap::musicgen {
namespace {

// Room for the longest release tail (a bell's, about 2.5 s) after the last note starts.
constexpr double SKETCH_SECONDS = 4.5;
// Below this the tail is inaudible; the sound ends there with a short fade.
constexpr float SILENCE = 0.004f;
constexpr double END_FADE_SECONDS = 0.01;

// C major pentatonic from C5: every step sounds good after any other.
constexpr std::array<int, CHAIN_NOTES> CHAIN_PITCHES = {72, 74, 76, 79, 81, 84, 86, 88};

// A sound being written: notes go in, then it is trimmed and levelled.
class Sketch {
public:
    Sketch() : loop_(static_cast<std::size_t>(SKETCH_SECONDS * SAMPLE_RATE)) {}

    Sketch& note(Voice voice, double start, double length, int pitch, float gain, float pan = 0) {
        play(loop_, voice, {start, length, pitch, gain, pan});
        return *this;
    }

    // Cut after the tail has died away, levelled to a peak that says how loud it is among the
    // others (a tap is far softer than a level's fanfare).
    SoundEffect finish(std::string name, float peak) {
        loop_.master(peak);
        std::size_t end = 0;
        for (std::size_t i = 0; i < loop_.frames(); ++i) {
            if (std::fabs(loop_.left(i)) > SILENCE || std::fabs(loop_.right(i)) > SILENCE) {
                end = i + 1;
            }
        }
        const auto fadeFrames = static_cast<std::size_t>(END_FADE_SECONDS * SAMPLE_RATE);
        const std::size_t frames = std::min(loop_.frames(), end + fadeFrames);
        LoopBuffer trimmed(frames);
        for (std::size_t i = 0; i < frames; ++i) {
            const float fade =
                i < end ? 1.0f
                        : 1.0f - static_cast<float>(i - end) / static_cast<float>(fadeFrames);
            trimmed.add(i, loop_.left(i) * fade, loop_.right(i) * fade);
        }
        return {std::move(name), std::move(trimmed)};
    }

private:
    LoopBuffer loop_;
};

SoundEffect tap() {
    return Sketch()
        .note(Voice::Piano, 0, 0.03, 91, 0.5f)
        .note(Voice::Bell, 0, 0.02, 79, 0.2f)
        .finish("tap", 0.22f);
}

SoundEffect chainNote(int index) {
    const int pitch = CHAIN_PITCHES[static_cast<std::size_t>(index)];
    // Later notes sit a little further right, as the chain grows across the wheel.
    const float pan = -0.3f + 0.6f * static_cast<float>(index) / (CHAIN_NOTES - 1);
    return Sketch()
        .note(Voice::Bell, 0, 0.08, pitch, 0.6f, pan)
        .note(Voice::Piano, 0, 0.1, pitch - 12, 0.3f, pan)
        .finish("chain-" + std::to_string(index + 1), 0.36f);
}

SoundEffect takeBack() {
    return Sketch()
        .note(Voice::Piano, 0, 0.06, 76, 0.4f, 0.2f)
        .note(Voice::Piano, 0.07, 0.1, 72, 0.35f, -0.2f)
        .finish("take-back", 0.28f);
}

SoundEffect rightAnswer() {
    Sketch sketch;
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        sketch.note(Voice::Piano, i * 0.06, 0.25, arpeggio[i], 0.35f,
                    -0.2f + 0.13f * static_cast<float>(i));
        sketch.note(Voice::Bell, i * 0.06, 0.1, arpeggio[i] + 12, 0.18f,
                    0.2f - 0.13f * static_cast<float>(i));
    }
    return sketch.note(Voice::Bass, 0, 0.2, 48, 0.3f).finish("right", 0.55f);
}

// In key but unresolved: the B and F of G7 falling to a low D, soft and short, so a miss does
// not sting.
SoundEffect wrongAnswer() {
    return Sketch()
        .note(Voice::Piano, 0, 0.12, 65, 0.35f, -0.15f)
        .note(Voice::Piano, 0, 0.12, 71, 0.3f, 0.15f)
        .note(Voice::Bass, 0.1, 0.22, 38, 0.5f)
        .note(Voice::Piano, 0.1, 0.22, 62, 0.3f)
        .finish("wrong", 0.45f);
}

SoundEffect gem() {
    return Sketch()
        .note(Voice::Bell, 0, 0.05, 96, 0.35f, 0.3f)
        .note(Voice::Bell, 0.045, 0.08, 100, 0.3f, 0.4f)
        .finish("gem", 0.3f);
}

SoundEffect levelComplete() {
    Sketch sketch;
    const int run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
        sketch.note(Voice::Lead, i * 0.11, 0.1, run[i], 0.35f, 0.1f);
    }
    // The held C major chord, with the bass and a sparkle on top.
    for (const int pitch : {72, 76, 79, 84}) {
        sketch.note(Voice::Piano, 0.44, 0.9, pitch, 0.25f, static_cast<float>(pitch - 78) / 20.0f);
    }
    sketch.note(Voice::Lead, 0.44, 0.8, 84, 0.35f, 0.1f);
    sketch.note(Voice::Bass, 0.44, 0.8, 36, 0.5f);
    for (int i = 0; i < 4; ++i) {
        sketch.note(Voice::Bell, 0.48 + i * 0.08, 0.1, 96 + run[i] - 67, 0.12f,
                    i % 2 == 0 ? -0.5f : 0.5f);
    }
    return sketch.finish("level-complete", 0.7f);
}

// Down the C chord to rest on the low C: finished, not failed.
SoundEffect runEnded() {
    Sketch sketch;
    const int run[] = {79, 76, 72, 67};
    for (int i = 0; i < 4; ++i) {
        sketch.note(Voice::Lead, i * 0.15, 0.14, run[i], 0.35f);
        sketch.note(Voice::Piano, i * 0.15, 0.14, run[i] - 12, 0.2f);
    }
    for (const int pitch : {60, 64, 67}) {
        sketch.note(Voice::Piano, 0.6, 0.8, pitch, 0.22f, static_cast<float>(pitch - 64) / 12.0f);
    }
    return sketch.note(Voice::Bass, 0.6, 0.8, 36, 0.5f).finish("run-ended", 0.6f);
}

SoundEffect achievement() {
    Sketch sketch;
    const int sparkle[] = {79, 84, 88, 91, 96};
    for (int i = 0; i < 5; ++i) {
        sketch.note(Voice::Bell, i * 0.07, 0.12, sparkle[i], 0.3f,
                    -0.4f + 0.2f * static_cast<float>(i));
    }
    for (const int pitch : {72, 77, 81}) {
        sketch.note(Voice::Piano, 0, 0.3, pitch, 0.18f);
    }
    for (const int pitch : {72, 76, 79, 84}) {
        sketch.note(Voice::Piano, 0.35, 0.7, pitch, 0.22f, static_cast<float>(pitch - 78) / 20.0f);
    }
    return sketch.note(Voice::Bass, 0.35, 0.6, 48, 0.4f).finish("achievement", 0.62f);
}

SoundEffect toast() {
    return Sketch()
        .note(Voice::Bell, 0, 0.08, 88, 0.3f, -0.2f)
        .note(Voice::Bell, 0.09, 0.12, 91, 0.3f, 0.2f)
        .finish("toast", 0.3f);
}

} // namespace

std::vector<SoundEffect> composeSoundEffects() {
    std::vector<SoundEffect> sounds;
    sounds.push_back(tap());
    for (int index = 0; index < CHAIN_NOTES; ++index) {
        sounds.push_back(chainNote(index));
    }
    sounds.push_back(takeBack());
    sounds.push_back(rightAnswer());
    sounds.push_back(wrongAnswer());
    sounds.push_back(gem());
    sounds.push_back(levelComplete());
    sounds.push_back(runEnded());
    sounds.push_back(achievement());
    sounds.push_back(toast());
    return sounds;
}

} // namespace numbleap::musicgen
