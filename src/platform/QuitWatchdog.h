#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace numbleap {

// Ends the game within a second of a quit request from the system (SIGTERM or SIGINT), even
// from a frame that hangs. The request raises a flag that the frame loop checks after every
// frame; a thread of the watchdog's own ends the process outright, with 128 + the signal's
// number, if the game is still running when the grace time is over. Every save is written
// atomically, so ending outright cannot tear a file.
// One watchdog at a time: it owns the two signals while it lives and gives them back after.
class QuitWatchdog {
public:
    static constexpr std::chrono::milliseconds GRACE{1000};

    explicit QuitWatchdog(std::chrono::milliseconds grace = GRACE);
    QuitWatchdog(const QuitWatchdog&) = delete;
    QuitWatchdog& operator=(const QuitWatchdog&) = delete;
    ~QuitWatchdog();

    bool quitRequested() const;

private:
    void watch();

    std::chrono::milliseconds grace_;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace numbleap
