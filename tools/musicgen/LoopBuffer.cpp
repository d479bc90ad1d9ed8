/*
 * Reworks a whole stereo loop in place: mixing in another, adding echoes, levelling and choosing
 * where it begins. The echoes and the seam search take frame numbers modulo the length, so what
 * runs past the end lands at the start. Both channels get the same gains and time shifts and so
 * stay aligned.
 */
#include "LoopBuffer.h"

#include <algorithm>
#include <cmath>

namespace numbleap::musicgen {

void LoopBuffer::mix(const LoopBuffer& other, float gain) {
    // The shorter loop sets the range; frames beyond it keep their values.
    const std::size_t count = std::min(frames(), other.frames());
    for (std::size_t i = 0; i < count; ++i) {
        left_[i] += other.left_[i] * gain;
        right_[i] += other.right_[i] * gain;
    }
}

void LoopBuffer::addEchoes(std::size_t delayFrames, float feedback, int repeats, bool pingPong) {
    // Each repeat reads these untouched copies. Reading the live channels would echo the echoes
    // already added. With a feedback of 0.5 the repeats come in at 0.5, 0.25 and 0.125.
    const std::vector<float> dryLeft = left_;
    const std::vector<float> dryRight = right_;
    const std::size_t count = frames();
    float gain = 1;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        gain *= feedback;
        const std::size_t shift = (delayFrames * repeat) % count;
        // Ping-pong echoes alternate between the two sides.
        const bool swapSides = pingPong && repeat % 2 == 1;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t target = (i + shift) % count;
            left_[target] += (swapSides ? dryRight[i] : dryLeft[i]) * gain;
            right_[target] += (swapSides ? dryLeft[i] : dryRight[i]) * gain;
        }
    }
}

void LoopBuffer::master(float peak) {
    // A gentle curve above the knee keeps drum hits from setting the level of everything else.
    const auto soften = [](float x) {
        constexpr float KNEE = 0.6f;
        const float magnitude = std::fabs(x);
        if (magnitude <= KNEE) {
            return x;
        }
        // At the knee both branches give 0.6, so the curve has no jump; a full level of 1 comes
        // out near 0.905.
        const float over = (magnitude - KNEE) / (1 - KNEE);
        return std::copysign(KNEE + (1 - KNEE) * std::tanh(over), x);
    };
    float loudest = 0;
    for (std::size_t i = 0; i < frames(); ++i) {
        loudest = std::max({loudest, std::fabs(left_[i]), std::fabs(right_[i])});
    }
    // Silence stays as it is, since the next pass divides by this level.
    if (loudest <= 0) {
        return;
    }
    float softest = 0;
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] = soften(left_[i] / loudest);
        right_[i] = soften(right_[i] / loudest);
        softest = std::max({softest, std::fabs(left_[i]), std::fabs(right_[i])});
    }
    // Here softest holds the highest level left after the curve, which this factor brings to the
    // peak.
    const float scale = peak / softest;
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] *= scale;
        right_[i] *= scale;
    }
}

void LoopBuffer::startAtQuietFrame(std::size_t searchFrames) {
    const std::size_t count = frames();
    // How loud a frame and the one before it are: both become ends of the loop.
    const auto seamLevel = [&](std::size_t frame) {
        // Adding count first keeps frame 0 from dropping below zero in unsigned arithmetic.
        const std::size_t before = (frame + count - 1) % count;
        return std::fabs(left_[frame]) + std::fabs(right_[frame]) + std::fabs(left_[before]) +
               std::fabs(right_[before]);
    };
    std::size_t quietest = 0;
    float quietestLevel = seamLevel(0);
    // Look on both sides of the start: just before it lies the end of the last bar.
    for (std::size_t offset = 1; offset <= searchFrames && offset < count; ++offset) {
        for (const std::size_t frame : {offset, count - offset}) {
            const float level = seamLevel(frame);
            // On a tie the earlier candidate stays, which is the one nearer the old start.
            if (level < quietestLevel) {
                quietestLevel = level;
                quietest = frame;
            }
        }
    }
    std::rotate(left_.begin(), left_.begin() + static_cast<std::ptrdiff_t>(quietest), left_.end());
    std::rotate(right_.begin(), right_.begin() + static_cast<std::ptrdiff_t>(quietest),
                right_.end());
}

} // namespace numbleap::musicgen
