/*
 * Plays one looping music file and maps the volume setting to decibels and pitch.
 */
#include "screens/shell/ThemeSong.h"

namespace numbleap {

ThemeSong::ThemeSong(std::filesystem::path file, AudioDevice& device)
    : file_(std::move(file)), music_(device) {}

void ThemeSong::start() {
    // When loading fails the song simply stays unstarted; nothing is reported or retried here.
    if (music_.load(file_)) {
        music_.play(true);
    }
}

void ThemeSong::setVolume(std::int64_t volume) {
    music_.setVolumeDb(volumeDb(volume));
    music_.setPitch(pitch(volume));
}

float ThemeSong::volumeDb(std::int64_t volume) {
    if (volume == 0) {
        return SILENT_DB;
    }
    return QUIETEST_DB + DB_PER_STEP * static_cast<float>(volume);
}

float ThemeSong::pitch(std::int64_t volume) {
    return volume == 0 ? SILENT_PITCH : 1.0f;
}

} // namespace numbleap
