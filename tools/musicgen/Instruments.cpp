#include "Instruments.h"

#include "NoiseSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace numbleap::musicgen {
namespace {

constexpr double TAU = 2 * std::numbers::pi;

struct Envelope {
    double attack;
    double decay;
    double sustain;
    double release;
};

// Attack from silence, a fall toward the sustain level while held, then an exponential release
// that a short final fade brings to exactly zero.
double envelopeLevel(const Envelope& envelope, double t, double held) {
    const auto holding = [&](double time) {
        if (time < envelope.attack) {
            return time / envelope.attack;
        }
        const double fall = std::exp(-(time - envelope.attack) / envelope.decay);
        return envelope.sustain + (1 - envelope.sustain) * fall;
    };
    if (t < held) {
        return holding(t);
    }
    const double since = t - held;
    const double tail = 5 * envelope.release;
    const double fadeOut = std::clamp((tail - since) / (tail * 0.1), 0.0, 1.0);
    return holding(held) * std::exp(-since / envelope.release) * fadeOut;
}

Envelope envelopeOf(Voice voice) {
    switch (voice) {
    case Voice::Piano:
        return {0.004, 0.7, 0.15, 0.25};
    case Voice::Lead:
        return {0.02, 0.5, 0.6, 0.12};
    case Voice::Bass:
        return {0.006, 0.35, 0.45, 0.08};
    case Voice::Bell:
        return {0.002, 0.45, 0.0, 0.5};
    }
    return {0.01, 0.3, 0.5, 0.1};
}

double oscillator(Voice voice, double t, double frequency) {
    const double phase = TAU * frequency * t;
    switch (voice) {
    case Voice::Piano: {
        // FM with a modulator at the carrier's pitch: bright at the strike, mellow after.
        const double index = 0.4 + 1.6 * std::exp(-t / 0.25);
        return std::sin(phase + index * std::sin(phase)) * 0.8 + std::sin(2 * phase) * 0.08;
    }
    case Voice::Lead: {
        // A vibrato that sets in after the attack, like a player's.
        const double depth = std::min(1.0, t / 0.3) * 0.0035 * frequency / 5.5;
        const double wobble = phase + depth * TAU * std::sin(TAU * 5.5 * t);
        return std::sin(wobble) * 0.75 + std::sin(2 * wobble) * 0.18 + std::sin(3 * wobble) * 0.07;
    }
    case Voice::Bass:
        return std::tanh(1.6 * (std::sin(phase) + 0.3 * std::sin(2 * phase))) * 0.8;
    case Voice::Bell: {
        const double index = 1.2 * std::exp(-t / 0.4);
        return std::sin(phase + index * std::sin(3.5 * phase));
    }
    }
    return 0;
}

void addPanned(LoopBuffer& loop, double start, std::size_t index, double value, float pan) {
    // Equal-power panning.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const auto frame = static_cast<std::size_t>(std::llround(start * SAMPLE_RATE)) + index;
    loop.add(frame, static_cast<float>(value * std::cos(angle)),
             static_cast<float>(value * std::sin(angle)));
}

} // namespace

float midiFrequency(int pitch) {
    return static_cast<float>(440.0 * std::pow(2.0, (pitch - 69) / 12.0));
}

void play(LoopBuffer& loop, Voice voice, const Note& note) {
    const Envelope envelope = envelopeOf(voice);
    const double frequency = midiFrequency(note.pitch);
    const auto total = static_cast<std::size_t>((note.length + 5 * envelope.release) * SAMPLE_RATE);
    for (std::size_t i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double value =
            oscillator(voice, t, frequency) * envelopeLevel(envelope, t, note.length) * note.gain;
        addPanned(loop, note.start, i, value, note.pan);
    }
}

void hit(LoopBuffer& loop, Drum drum, double start, float gain, float pan, std::uint32_t seed) {
    NoiseSource noise(seed);
    const double length = drum == Drum::Kick    ? 0.45
                          : drum == Drum::Snare ? 0.3
                          : drum == Drum::Crash ? 1.6
                                                : 0.12;
    const auto total = static_cast<std::size_t>(length * SAMPLE_RATE);
    // One-pole filters shape the noise: a band around a few kilohertz for the snare, only the
    // top for the hi-hat. Raw white noise would sound harsh.
    float smooth = 0;
    float slow = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // Every drum ends with a short fade, so no hit stops with a click.
        const double fade = std::clamp((length - t) / 0.02, 0.0, 1.0);
        const double attack = std::min(1.0, t / 0.002);
        const float white = noise.next();
        smooth += (white - smooth) * 0.45f;
        slow += (white - slow) * 0.08f;
        const float band = smooth - slow;
        const float top = white - smooth;
        double value = 0;
        switch (drum) {
        case Drum::Kick: {
            // A sine that drops quickly in pitch: the thump of a soft kick.
            const double phase = TAU * (48 * t + 95 * 0.035 * (1 - std::exp(-t / 0.035)));
            value = std::sin(phase) * std::exp(-t / 0.13);
            break;
        }
        case Drum::Snare:
            value = band * 0.9 * std::exp(-t / 0.07) +
                    std::sin(TAU * 185 * t) * 0.5 * std::exp(-t / 0.04);
            break;
        case Drum::Crash:
            value = top * 0.22 * std::exp(-t / 0.45);
            break;
        case Drum::HiHat:
            value = top * 0.35 * std::exp(-t / 0.02);
            break;
        }
        addPanned(loop, start, i, value * attack * fade * gain, pan);
    }
}

} // namespace numbleap::musicgen
