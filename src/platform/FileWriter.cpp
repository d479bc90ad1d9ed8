/*
 * Passes file writes from callers to one worker thread through a queue under a mutex. Each new job
 * gets the next number, and the worker records the number it finished last, so waiting means
 * comparing two numbers. On destruction the worker still empties the queue before it leaves.
 */
#include "platform/FileWriter.h"

#include "platform/FileStore.h"

#include <utility>

namespace numbleap {

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobArrived_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FileWriter::write(std::filesystem::path path, std::string text) {
    {
        const std::lock_guard lock(mutex_);
        // With A and B waiting, a new A goes to the end instead of changing the first one. A
        // replaced text keeps its job's number, so waiters stay right.
        if (!queue_.empty() && queue_.back().path == path) {
            queue_.back().text = std::move(text);
            return;
        }
        ++lastQueued_;
        newestJobOf_[path] = lastQueued_;
        queue_.push_back({std::move(path), std::move(text), lastQueued_});
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    jobArrived_.notify_one();
}

void FileWriter::waitFor(const std::filesystem::path& path) {
    std::unique_lock lock(mutex_);
    const auto newest = newestJobOf_.find(path);
    if (newest != newestJobOf_.end()) {
        waitUntilDone(lock, newest->second);
    }
}

void FileWriter::flush() {
    std::unique_lock lock(mutex_);
    waitUntilDone(lock, lastQueued_);
}

std::vector<FileWriter::Failure> FileWriter::takeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void FileWriter::waitUntilDone(std::unique_lock<std::mutex>& lock, std::uint64_t number) {
    jobDone_.wait(lock, [this, number] { return lastDone_ >= number; });
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        jobArrived_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Callers can queue and return while the disk is busy.
        lock.unlock();
        const FileStore::Outcome outcome = FileStore::writeWholeAtomically(job.path, job.text);
        lock.lock();
        if (!outcome) {
            failures_.push_back({job.path, outcome.error});
        }
        // A newer job for this path may have been queued during the write; its entry must stay for
        // waitFor.
        if (const auto newest = newestJobOf_.find(job.path);
            newest != newestJobOf_.end() && newest->second == job.number) {
            newestJobOf_.erase(newest);
        }
        lastDone_ = job.number;
        jobDone_.notify_all();
    }
}

} // namespace numbleap
