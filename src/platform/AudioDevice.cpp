#include "platform/AudioDevice.h"

#include "base/Console.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace numbleap {

namespace {

// SDL_mixer's end-of-song hook takes no user pointer, so it reaches the open device's flag
// through this. It is set before the hook goes in and cleared after it comes out; SDL_mixer
// swaps the hook and runs it under its audio lock, so the hook never sees a device that went.
std::atomic<bool>* songEndedOfOpenDevice = nullptr;

void SDLCALL onMusicFinished() {
    if (songEndedOfOpenDevice != nullptr) {
        *songEndedOfOpenDevice = true;
    }
}

bool openDriver(const std::string& driver) {
    if (!driver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, AudioDevice::BUFFER_FRAMES) !=
        0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

AudioDevice::AudioDevice(const std::string& driver) {
    if (songEndedOfOpenDevice != nullptr) {
        console::printLine("AudioDevice: the audio is open already; this device stays silent");
        return;
    }
    open_ = openDriver(driver);
    if (!open_ && driver.empty()) {
        const std::string reason = SDL_GetError();
        open_ = openDriver(DUMMY_DRIVER);
        if (open_) {
            console::printLine("AudioDevice: no sound device (" + reason +
                               "), the game plays silently");
        }
    }
    if (!open_) {
        console::printLine(std::string("AudioDevice: cannot open the audio (") + SDL_GetError() +
                           "), the game plays silently");
        return;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        console::printLine(std::string("AudioDevice: no OGG decoder (") + Mix_GetError() +
                           "), OGG files stay silent");
    }
    songEndedOfOpenDevice = &songEnded_;
    Mix_HookMusicFinished(onMusicFinished);
}

AudioDevice::~AudioDevice() {
    if (!open_) {
        return;
    }
    Mix_HookMusicFinished(nullptr);
    songEndedOfOpenDevice = nullptr;
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::playSong(SongOwner& owner, Mix_Music* song, bool loop) {
    if (!open_) {
        return false;
    }
    haltMusic();
    songOwner_ = &owner;
    return Mix_PlayMusic(song, loop ? -1 : 0) == 0;
}

void AudioDevice::haltSong(const SongOwner& owner) {
    if (ownsSong(owner)) {
        haltMusic();
    }
}

void AudioDevice::release(const SongOwner& owner) {
    if (ownsSong(owner)) {
        haltMusic();
        songOwner_ = nullptr;
    }
}

// SDL_mixer calls the hook for a halt too, before the halt returns; a halt asked for is not the
// song ending.
void AudioDevice::haltMusic() {
    Mix_HaltMusic();
    songEnded_ = false;
}

void AudioDevice::update() {
    if (songEnded_.exchange(false) && songOwner_ != nullptr) {
        songOwner_->songEnded();
    }
}

} // namespace numbleap
