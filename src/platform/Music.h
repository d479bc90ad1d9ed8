#pragma once

#include "base/Signal.h"
#include "platform/AudioDevice.h"

#include <filesystem>

namespace numbleap {

// A song on the audio device's music stream. On a closed device every call works and nothing is
// heard. Songs of several players take turns: playing one stops the song of the one before.
//
// The pitch factor is approximated: SDL_mixer cannot change the speed of music, so the song plays
// at its own speed for any factor from MIN_AUDIBLE_PITCH up, and is paused below it (a song
// slowed a hundredfold, as the silent setting asks, is in effect standing still).
class Music final : private AudioDevice::SongOwner {
public:
    static constexpr float MIN_AUDIBLE_PITCH = 0.1f;

    explicit Music(AudioDevice& device);
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music();

    // False, with a console line, when the file cannot be read; the old song stays.
    bool load(const std::filesystem::path& file);
    // Plays the loaded song from its start, once or looping for ever; a console line when the
    // mixer refuses it.
    void play(bool loop);
    void stop();
    bool isPlaying() const;

    void setVolumeDb(float decibels);
    float volumeDb() const { return volumeDb_; }
    void setPitch(float factor);
    float pitch() const { return pitch_; }

    // SDL_mixer's music volume (0 to 128) for a volume in decibels: 0 dB is full volume.
    static int mixerVolume(float decibels);

    // Emitted on the game's thread, from the device's update(), after the song ended by itself.
    Signal<> finished;

private:
    void songEnded() override { finished.emit(); }

    AudioDevice& device_;
    Mix_Music* song_ = nullptr;
    std::filesystem::path file_;
    float volumeDb_ = 0;
    float pitch_ = 1;
};

} // namespace numbleap
