#pragma once

#include "base/Signal.h"

#include <filesystem>

typedef struct _Mix_Music Mix_Music;

namespace numbleap {

// The theme song, played through SDL_mixer. Headless runs use SDL's dummy audio driver; a machine
// without an audio device falls back to it too, so every call works and nothing is heard.
//
// The pitch factor is approximated: SDL_mixer cannot change the speed of music, so the song plays
// at its own speed for any factor from MIN_AUDIBLE_PITCH up, and is paused below it (a song
// slowed a hundredfold, as the silent setting asks, is in effect standing still).
class Music {
public:
    static constexpr float MIN_AUDIBLE_PITCH = 0.1f;

    explicit Music(bool headless);
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music();

    // False, with a console line, when the file cannot be read; the old song stays.
    bool load(const std::filesystem::path& file);
    // Plays the loaded song from its start, once or looping for ever.
    void play(bool loop);
    void stop();
    bool isPlaying() const;

    void setVolumeDb(float decibels);
    float volumeDb() const { return volumeDb_; }
    void setPitch(float factor);
    float pitch() const { return pitch_; }

    // SDL_mixer's music volume (0 to 128) for a volume in decibels: 0 dB is full volume.
    static int mixerVolume(float decibels);

    // Call once a frame: emits finished on the game's thread after the song ended by itself.
    void update();
    Signal<> finished;

private:
    bool opened_ = false;
    Mix_Music* song_ = nullptr;
    float volumeDb_ = 0;
    float pitch_ = 1;
};

} // namespace numbleap
