/*
 * Reads a folder's direct entries into a map sorted by name, so that comparing two snapshots does
 * not depend on the order in which the system lists them.
 */
#include "support/FolderSnapshot.h"

#include <fstream>
#include <sstream>

namespace numbleap::test {

FolderSnapshot::FolderSnapshot(const std::filesystem::path& folder) {
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder)) {
        std::ostringstream bytes;
        // Other kinds, such as a subfolder, keep empty bytes, and their contents are not visited.
        if (entry.is_regular_file()) {
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        }
        entries_[entry.path().filename().string()] = {entry.status().type(), bytes.str(),
                                                      entry.status().permissions(),
                                                      entry.last_write_time()};
    }
}

std::string FolderSnapshot::names() const {
    std::string names;
    for (const auto& [name, entry] : entries_) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

} // namespace numbleap::test
