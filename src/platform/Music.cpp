#include "platform/Music.h"

#include "base/Console.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace numbleap {

namespace {

// SDL_mixer reports the end of a song on its audio thread; the frame loop picks it up.
std::atomic<bool> songEnded{false};

void SDLCALL onSongEnded() {
    songEnded = true;
}

// SDL_mixer calls the hook for a halt too, before the halt returns; a halt asked for is not the
// song ending.
void haltSong() {
    Mix_HaltMusic();
    songEnded = false;
}

bool openAudio() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
}

} // namespace

Music::Music(bool headless) {
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    opened_ = openAudio();
    if (!opened_ && !headless) {
        console::printLine(std::string("Music: no audio device (") + SDL_GetError() +
                           "), the song plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened_ = openAudio();
    }
    if (!opened_) {
        console::printLine(std::string("Music: cannot start the audio: ") + Mix_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_HookMusicFinished(onSongEnded);
}

Music::~Music() {
    if (!opened_) {
        return;
    }
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    if (song_ != nullptr) {
        Mix_FreeMusic(song_);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    songEnded = false;
}

bool Music::load(const std::filesystem::path& file) {
    if (!opened_) {
        return false;
    }
    Mix_Music* song = Mix_LoadMUS(file.string().c_str());
    if (song == nullptr) {
        console::printLine("Music: cannot read \"" + file.string() + "\": " + Mix_GetError());
        return false;
    }
    haltSong();
    if (song_ != nullptr) {
        Mix_FreeMusic(song_);
    }
    song_ = song;
    return true;
}

void Music::play(bool loop) {
    if (song_ == nullptr) {
        return;
    }
    haltSong();
    Mix_PlayMusic(song_, loop ? -1 : 0);
    Mix_VolumeMusic(mixerVolume(volumeDb_));
    if (pitch_ < MIN_AUDIBLE_PITCH) {
        Mix_PauseMusic();
    }
}

void Music::stop() {
    if (opened_) {
        haltSong();
    }
}

bool Music::isPlaying() const {
    return opened_ && Mix_PlayingMusic() != 0;
}

void Music::setVolumeDb(float decibels) {
    volumeDb_ = decibels;
    if (opened_) {
        Mix_VolumeMusic(mixerVolume(decibels));
    }
}

void Music::setPitch(float factor) {
    pitch_ = factor;
    if (!opened_ || Mix_PlayingMusic() == 0) {
        return;
    }
    if (factor < MIN_AUDIBLE_PITCH) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

int Music::mixerVolume(float decibels) {
    const double amplitude = std::pow(10.0, decibels / 20.0);
    return std::clamp(static_cast<int>(std::lround(amplitude * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

void Music::update() {
    if (songEnded.exchange(false)) {
        finished.emit();
    }
}

} // namespace numbleap
