#pragma once

#include <atomic>
#include <string>

typedef struct _Mix_Music Mix_Music;

namespace numbleap {

// The game's one audio output, opened once for the run and shared by everything that makes a
// sound: the song on SDL_mixer's music stream, short sounds on its channels. One device lives at
// a time, and it outlives everything that plays through it.
//
// Where the device cannot be opened it stays closed, with one console line, and the game plays
// silently: its users check isOpen() and do nothing.
//
// The music stream holds one song at a time. Its owner plays the song through the device and is
// told, on the game's thread, when it ended by itself; a song stopped on purpose, or replaced by
// another owner's, ends without a word.
class AudioDevice {
public:
    // Plays a song on the music stream.
    class SongOwner {
    public:
        virtual void songEnded() = 0;

    protected:
        ~SongOwner() = default;
    };

    // The driver that plays nothing, for headless runs.
    static constexpr const char* DUMMY_DRIVER = "dummy";
    // Sample frames per buffer, about 12 ms: a sound starts that soon after it is asked for, and
    // closing, where SDL waits for two buffers to drain whatever was played, takes about 25 ms.
    static constexpr int BUFFER_FRAMES = 512;

    // Opens the named SDL audio driver and only that one; with no name, the platform's own,
    // falling back to the dummy driver on a machine without a sound device.
    explicit AudioDevice(const std::string& driver = "");
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    // Halts the song and closes the audio.
    ~AudioDevice();

    bool isOpen() const { return open_; }

    // Makes owner the music stream's and plays the song from its start, once or looping for ever;
    // false, with the mixer's reason in SDL_GetError, when it cannot be played.
    bool playSong(SongOwner& owner, Mix_Music* song, bool loop);
    // Whether owner's song is the one on the music stream (playing, paused or ended by itself).
    bool ownsSong(const SongOwner& owner) const { return open_ && songOwner_ == &owner; }
    // Stops owner's song; another owner's is left alone.
    void haltSong(const SongOwner& owner);
    // Owner is going: its song stops and it is told nothing more.
    void release(const SongOwner& owner);

    // Call once a frame on the game's thread: tells the owner whose song ended by itself.
    void update();

private:
    void haltMusic();

    bool open_ = false;
    SongOwner* songOwner_ = nullptr;
    // Set on the audio thread when a song ends, taken by update().
    std::atomic<bool> songEnded_{false};
};

} // namespace numbleap
