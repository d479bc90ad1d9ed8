/*
 * Plays sounds by name, reading each file at its first use and keeping the chunk until the bank is
 * destroyed.
 */
#include "platform/SoundBank.h"

#include "base/Console.h"
#include "platform/Music.h"

#include <SDL_mixer.h>

namespace numbleap {

SoundBank::SoundBank(AudioDevice& device, std::filesystem::path folder, std::string extension)
    : device_(device), folder_(std::move(folder)), extension_(std::move(extension)) {}

SoundBank::~SoundBank() {
    if (device_.isOpen()) {
        // Silences every channel before the chunks they may be playing are freed.
        Mix_HaltChannel(-1);
    }
    for (auto& [name, chunk] : sounds_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
}

Mix_Chunk* SoundBank::sound(std::string_view name) {
    if (const auto found = sounds_.find(name); found != sounds_.end()) {
        return found->second;
    }
    const std::filesystem::path file = folder_ / (std::string(name) + "." + extension_);
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        console::printLine("SoundBank: cannot read \"" + file.string() + "\": " + Mix_GetError());
    }
    // A failed load is kept as null, so a missing file is tried and reported only once.
    sounds_.emplace(std::string(name), chunk);
    return chunk;
}

void SoundBank::play(std::string_view name, float decibels) {
    if (!device_.isOpen()) {
        return;
    }
    Mix_Chunk* chunk = sound(name);
    if (chunk == nullptr) {
        return;
    }
    // The volume belongs to the chunk, so an earlier play of the same sound that is still running
    // changes with it.
    Mix_VolumeChunk(chunk, Music::mixerVolume(decibels));
    // With every channel busy the sound is left out; the next one will be heard.
    Mix_PlayChannel(-1, chunk, 0);
}

} // namespace numbleap
