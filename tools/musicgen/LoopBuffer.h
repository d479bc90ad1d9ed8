#pragma once

#include <cstddef>
#include <vector>

namespace numbleap::musicgen {

constexpr int SAMPLE_RATE = 44100;

// A stereo recording that loops: whatever is written past its end wraps around to its start, so
// notes that ring over the end of the last bar sound on at the beginning, as they will when the
// song repeats.
class LoopBuffer {
public:
    explicit LoopBuffer(std::size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}

    std::size_t frames() const { return left_.size(); }
    void add(std::size_t frame, float left, float right) {
        left_[frame % left_.size()] += left;
        right_[frame % right_.size()] += right;
    }
    // Mixes another loop of the same length into this one.
    void mix(const LoopBuffer& other, float gain);
    // Repeats of the whole buffer, each `delayFrames` later and `feedback` times softer, going
    // round the loop's end like everything else.
    void addEchoes(std::size_t delayFrames, float feedback, int repeats, bool pingPong);
    // Scales so that the loudest sample reaches `peak`, after rounding off the highest peaks.
    void master(float peak);
    // Starts the loop a few frames earlier or later, at the quietest frame near the start, so
    // that the first and the last sample are both close to zero.
    void startAtQuietFrame(std::size_t searchFrames);

    float left(std::size_t frame) const { return left_[frame]; }
    float right(std::size_t frame) const { return right_[frame]; }

private:
    std::vector<float> left_;
    std::vector<float> right_;
};

} // namespace numbleap::musicgen
