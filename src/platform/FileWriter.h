#pragma once

#include "platform/FileStore.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace numbleap {

// Writes whole files on a thread of its own, one after another in the order they were asked for,
// each atomically (FileStore::writeWholeAtomically), so that a slow disk never holds up a frame
// and a killed game leaves every file with its old or its new text. A write asked for while the
// last one waiting in line is for the same file replaces that one's text: a file saved many
// times in a row is written once, and no file is ever written out of turn.
// In the browser, which has no threads here, each write is done at once: the files live in the
// page's memory, and copying them into IndexedDB runs in the background anyway (FolderSync).
class FileWriter {
public:
    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    // Finishes every write asked for before it returns.
    ~FileWriter();

    // Returns at once; the thread starts with the first write.
    void write(std::filesystem::path path, std::string text);
    // Returns once every write asked for to path so far is done, so that a read sees it.
    void waitFor(const std::filesystem::path& path);
    // Returns once every write asked for so far is done.
    void flush();
    // A finished write, and whether it worked; a failed one left the file's old text.
    struct Finished {
        std::filesystem::path path;
        FileStore::Outcome outcome;
    };
    // The writes finished since the last call, in their order.
    std::vector<Finished> takeFinished();

private:
    struct Job {
        std::filesystem::path path;
        std::string text;
        std::uint64_t number = 0;
    };

    void run();
    void waitUntilDone(std::unique_lock<std::mutex>& lock, std::uint64_t number);

    std::mutex mutex_;
    std::condition_variable jobArrived_;
    std::condition_variable jobDone_;
    std::deque<Job> queue_;
    // The number of the newest job of each file not yet written.
    std::map<std::filesystem::path, std::uint64_t> newestJobOf_;
    std::uint64_t lastQueued_ = 0;
    std::uint64_t lastDone_ = 0;
    std::vector<Finished> finished_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace numbleap
