/*
 * Writes each file at once within write(), so waitFor() and flush() have nothing to wait for; the
 * outcomes gather in finished_ until takeFinished() empties it.
 */
#include "platform/FileWriter.h"

#include <utility>

namespace numbleap {

FileWriter::~FileWriter() = default;

void FileWriter::write(std::filesystem::path path, std::string text) {
    // The path is used here before the next line moves it away.
    FileStore::Outcome outcome = FileStore::writeWholeAtomically(path, text);
    finished_.push_back({std::move(path), std::move(outcome)});
}

void FileWriter::waitFor(const std::filesystem::path& /*path*/) {}

void FileWriter::flush() {}

std::vector<FileWriter::Finished> FileWriter::takeFinished() {
    return std::exchange(finished_, {});
}

} // namespace numbleap
