#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace numbleap::test {

// What a folder holds: every entry's name, kind, bytes, permissions and date of last change. Two
// snapshots are equal when nothing in the folder was created, removed, renamed or written.
class FolderSnapshot {
public:
    explicit FolderSnapshot(const std::filesystem::path& folder);

    bool operator==(const FolderSnapshot&) const = default;
    // The entries' names, for a failure message.
    std::string names() const;

private:
    struct Entry {
        std::filesystem::file_type type;
        std::string bytes;
        std::filesystem::perms permissions;
        std::filesystem::file_time_type date;
        bool operator==(const Entry&) const = default;
    };
    std::map<std::string, Entry> entries_;
};

} // namespace numbleap::test
