/*
 * Flushes a folder's entries to the disk, taking an empty path as the current folder; failures go
 * unreported.
 */
#include "platform/FolderSync.h"

#include <fcntl.h>
#include <unistd.h>

namespace numbleap {

void FolderSync::sync(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace numbleap
