#pragma once

#include "platform/Music.h"

#include <cstdint>
#include <filesystem>

namespace numbleap {

// The game's one song, looping for the whole run, at the music volume of the settings (0 to 5).
class ThemeSong {
public:
    static constexpr float SILENT_DB = -80;
    static constexpr float SILENT_PITCH = 0.01f;
    static constexpr float QUIETEST_DB = -30;
    static constexpr float DB_PER_STEP = 6;

    ThemeSong(std::filesystem::path file, AudioDevice& device);

    // Loads the song and plays it from the start; the mixer plays it again from its start each
    // time it ends.
    void start();
    bool isPlaying() const { return music_.isPlaying(); }

    // Volume 0 silences the song (-80 dB, and so slow that it stands still); volume v from 1 up
    // plays it at -30 + 6 v dB, so the default 3 gives -12 dB and 5 gives 0 dB.
    void setVolume(std::int64_t volume);
    static float volumeDb(std::int64_t volume);
    static float pitch(std::int64_t volume);

    const Music& music() const { return music_; }

private:
    std::filesystem::path file_;
    Music music_;
};

} // namespace numbleap
