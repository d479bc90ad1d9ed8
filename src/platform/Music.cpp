/*
 * Plays one song at a time through a mixer stream shared with other players. The device tracks
 * whose song is on, so volume changes reach the mixer only while this player owns the stream;
 * volume and pitch are stored regardless, and play applies them.
 */
#include "platform/Music.h"

#include "base/Console.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace numbleap {

Music::Music(AudioDevice& device) : device_(device) {}

Music::~Music() {
    device_.release(*this);
    if (song_ != nullptr) {
        Mix_FreeMusic(song_);
    }
}

bool Music::load(const std::filesystem::path& file) {
    if (!device_.isOpen()) {
        return false;
    }
    // The new song is read before the old one is touched, so a failed load leaves that one
    // playing.
    Mix_Music* song = Mix_LoadMUS(file.string().c_str());
    if (song == nullptr) {
        console::printLine("Music: cannot read \"" + file.string() + "\": " + Mix_GetError());
        return false;
    }
    // The old song must be off the stream before it is freed.
    device_.haltSong(*this);
    if (song_ != nullptr) {
        Mix_FreeMusic(song_);
    }
    song_ = song;
    file_ = file;
    return true;
}

void Music::play(bool loop) {
    if (song_ == nullptr) {
        return;
    }
    if (!device_.playSong(*this, song_, loop)) {
        console::printLine("Music: cannot play \"" + file_.string() + "\": " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(volumeDb_));
    if (pitch_ < MIN_AUDIBLE_PITCH) {
        Mix_PauseMusic();
    }
}

void Music::stop() {
    device_.haltSong(*this);
}

bool Music::isPlaying() const {
    // SDL_mixer counts paused music as playing, which lets setPitch resume a song it paused.
    return device_.ownsSong(*this) && Mix_PlayingMusic() != 0;
}

void Music::setVolumeDb(float decibels) {
    volumeDb_ = decibels;
    if (device_.ownsSong(*this)) {
        Mix_VolumeMusic(mixerVolume(decibels));
    }
}

void Music::setPitch(float factor) {
    pitch_ = factor;
    if (!isPlaying()) {
        return;
    }
    if (factor < MIN_AUDIBLE_PITCH) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

int Music::mixerVolume(float decibels) {
    // At -6 dB the amplitude is about 0.501, which gives 64 of 128; anything above 0 dB is clamped
    // to 128.
    const double amplitude = std::pow(10.0, decibels / 20.0);
    return std::clamp(static_cast<int>(std::lround(amplitude * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

} // namespace numbleap
