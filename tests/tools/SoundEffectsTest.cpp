/*
 * Composes the complete set of sound effects and measures the samples: how soon each starts, how
 * long and loud it gets, and how quietly it ends. Both cases look sounds up by name through
 * byName, whose pointers lead into the composed list.
 */
#include "SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace numbleap::musicgen {
namespace {

// The largest distance from zero on either channel; a sound without frames gives 0.
float peakOf(const LoopBuffer& sound) {
    float peak = 0;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        peak = std::max({peak, std::fabs(sound.left(i)), std::fabs(sound.right(i))});
    }
    return peak;
}

// The first frame louder than a whisper.
std::size_t onsetOf(const LoopBuffer& sound) {
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        if (std::fabs(sound.left(i)) > 0.01f || std::fabs(sound.right(i)) > 0.01f) {
            return i;
        }
    }
    // A sound that never gets that loud gives its full length, one past the last frame.
    return sound.frames();
}

// The map points into sounds, so the caller must keep that vector alive and unchanged. A name used
// twice fails the check, and the first sound keeps the name.
std::map<std::string, const LoopBuffer*> byName(const std::vector<SoundEffect>& sounds) {
    std::map<std::string, const LoopBuffer*> named;
    for (const SoundEffect& effect : sounds) {
        EXPECT_TRUE(named.emplace(effect.name, &effect.sound).second) << effect.name;
    }
    return named;
}

TEST(SoundEffects, EverySoundOfTheGameStartsAtOnceAndEndsInSilence) {
    const std::vector<SoundEffect> sounds = composeSoundEffects();
    const auto named = byName(sounds);
    for (const char* name : {"tap", "take-back", "right", "wrong", "gem", "level-complete",
                             "run-ended", "achievement", "toast"}) {
        EXPECT_EQ(named.count(name), 1u) << name;
    }
    for (int index = 1; index <= CHAIN_NOTES; ++index) {
        EXPECT_EQ(named.count("chain-" + std::to_string(index)), 1u) << index;
    }
    for (const SoundEffect& effect : sounds) {
        const LoopBuffer& sound = effect.sound;
        // Stops the test on an empty sound, for which frames() - 1 below would wrap round to a
        // huge index.
        ASSERT_GT(sound.frames(), 0u) << effect.name;
        // The limits are in frames: a hundredth of a second to the start, three seconds for the
        // whole.
        EXPECT_LT(onsetOf(sound), static_cast<std::size_t>(0.01 * SAMPLE_RATE)) << effect.name;
        EXPECT_LT(sound.frames(), static_cast<std::size_t>(3 * SAMPLE_RATE)) << effect.name;
        EXPECT_LE(peakOf(sound), 0.75f) << effect.name;
        const std::size_t last = sound.frames() - 1;
        EXPECT_LT(std::fabs(sound.left(last)) + std::fabs(sound.right(last)), 0.002f)
            << effect.name;
    }
}

TEST(SoundEffects, ControlsAreSofterThanMilestones) {
    const std::vector<SoundEffect> sounds = composeSoundEffects();
    const auto named = byName(sounds);
    // Every quiet sound is held against every loud one, 5 times 3 pairs, so the loudest control
    // must stay below the softest milestone.
    for (const char* quiet : {"tap", "take-back", "chain-1", "gem", "toast"}) {
        for (const char* loud : {"right", "level-complete", "achievement"}) {
            EXPECT_LT(peakOf(*named.at(quiet)), peakOf(*named.at(loud))) << quiet << " " << loud;
        }
    }
}

} // namespace
} // namespace numbleap::musicgen
