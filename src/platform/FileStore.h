#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace numbleap {

// Whole-file access to the per-user data directory and the read-only resources. Nothing here
// throws: every operation reports what happened.
class FileStore {
public:
    // What a change on disk did: done, or the reason it was not.
    struct Outcome {
        bool ok = true;
        std::string error;
        explicit operator bool() const { return ok; }
    };

    // Whether path names an existing file (through links, as readers see it).
    static bool exists(const std::filesystem::path& path);
    // Whether anything at all sits at path, even a link that leads nowhere.
    static bool hasEntry(const std::filesystem::path& path);
    // The whole text of a regular file, or nothing when it cannot be read, with the reason in
    // whyNot. Anything but a regular file (a pipe, a device, a folder) is refused without waiting
    // on it.
    static std::optional<std::string> readWhole(const std::filesystem::path& path,
                                                std::string* whyNot = nullptr);
    // Writes text to a temporary file beside path, flushes it to the disk and renames it over
    // path, so that path holds either its old or its new text at any moment, even after a crash.
    // On failure the old file is untouched. Whatever else is at path (a device, a pipe, a folder)
    // is refused and left as it is.
    static Outcome writeWholeAtomically(const std::filesystem::path& path, std::string_view text);
    // Creates an empty file when nothing is at path yet; an existing file is left as it is, and
    // a link that leads nowhere is not followed.
    static Outcome createEmpty(const std::filesystem::path& path);
    static Outcome remove(const std::filesystem::path& path);
    // Renames path to path + suffix, or to path + suffix + ".1", ".2", ... when those are taken,
    // so that nothing set aside earlier is overwritten. Gives the new path.
    static std::optional<std::filesystem::path> renameAside(const std::filesystem::path& path,
                                                            std::string_view suffix);
    // Writes a copy of the file at path under the first free name renameAside would take, and
    // leaves path as it is. Gives the copy's path.
    static std::optional<std::filesystem::path> copyAside(const std::filesystem::path& path,
                                                          std::string_view suffix);

private:
    // path + suffix, or with ".1", ".2", ... added, whichever is free first.
    static std::filesystem::path freeNameBeside(const std::filesystem::path& path,
                                                std::string_view suffix);
};

} // namespace numbleap
