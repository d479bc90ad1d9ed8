#pragma once

#include <filesystem>

namespace numbleap {

// Makes the files just written, renamed or removed in a folder last. On a disk it flushes the
// folder's list of entries, so that a rename survives a power cut. In the browser, where the
// files live in the page's memory, it asks the page to copy the data folder into IndexedDB; the
// copies run one at a time, in the order asked, each one whole or not at all.
class FolderSync {
public:
    static void sync(const std::filesystem::path& folder);
};

} // namespace numbleap
