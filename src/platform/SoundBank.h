#pragma once

#include "platform/AudioDevice.h"
#include "platform/SoundPlayer.h"

#include <filesystem>
#include <map>
#include <string>

struct Mix_Chunk;

namespace numbleap {

// The game's sounds, files NAME.EXTENSION in one folder, played on the audio device's channels.
// A sound is read the first time it is played, so a game that plays none reads none. On a
// closed device nothing is read or heard; a sound that cannot be read stays silent, with one
// console line.
class SoundBank final : public SoundPlayer {
public:
    SoundBank(AudioDevice& device, std::filesystem::path folder, std::string extension);
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    // Stops what still sounds; the device must still be open.
    ~SoundBank() override;

    void play(std::string_view name, float decibels) override;

private:
    Mix_Chunk* sound(std::string_view name);

    AudioDevice& device_;
    std::filesystem::path folder_;
    std::string extension_;
    // Null for a sound that could not be read, so it is tried only once.
    std::map<std::string, Mix_Chunk*, std::less<>> sounds_;
};

} // namespace numbleap
