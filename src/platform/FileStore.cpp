/*
 * Reads, replaces, creates, removes and sets aside whole files through POSIX calls, reporting
 * system errors in return values. Replacing goes through a temporary file and a rename, and the
 * parent folder is then synced so that the new name lasts. Setting a file aside first looks for a
 * free name, then either renames the file or reads it and writes the text out by that same atomic
 * path. No state is kept between calls: each one asks the file system afresh.
 */
#include "platform/FileStore.h"

#include "platform/FolderSync.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace numbleap {

namespace {

// Takes the error number as an argument because callers close or unlink first, which may change
// errno.
FileStore::Outcome failure(std::string_view what, const std::filesystem::path& path, int error) {
    return {false, std::string(what) + " " + path.string() + ": " + std::strerror(error)};
}

// A write may take fewer bytes than offered: if 4 of 10 are taken, the loop goes on with the last
// 6. On false, errno still holds the reason for the caller.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            // Interrupted by a signal before a byte was written, so the same bytes are offered
            // again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

// Each try is built from path again, so numbers do not pile up: "a" with ".old" gives "a.old",
// "a.old.1", "a.old.2".
std::filesystem::path FileStore::freeNameBeside(const std::filesystem::path& path,
                                                std::string_view suffix) {
    std::filesystem::path aside = path;
    aside += suffix;
    // A link that leads nowhere counts as taken, which exists would miss.
    for (int number = 1; hasEntry(aside); ++number) {
        aside = path;
        aside += std::string(suffix) + "." + std::to_string(number);
    }
    return aside;
}

bool FileStore::exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool FileStore::hasEntry(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::optional<std::string> FileStore::readWhole(const std::filesystem::path& path,
                                                std::string* whyNot) {
    const auto refuse = [whyNot](std::string reason) -> std::optional<std::string> {
        if (whyNot != nullptr) {
            *whyNot = std::move(reason);
        }
        return std::nullopt;
    };
    // Checked before opening, so that a device is never opened at all, and again on the open
    // file, in case something else took the name in between. Opening without blocking keeps a
    // pipe with no writer from holding the game.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return refuse(std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return refuse("not a regular file");
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return refuse(std::strerror(errno));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse("not a regular file");
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        // A count of 0 is the end of the file, so an empty file gives an empty text and not
        // nullopt.
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Kept before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            return refuse(std::strerror(error));
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return text;
}

FileStore::Outcome FileStore::writeWholeAtomically(const std::filesystem::path& path,
                                                   std::string_view text) {
    // A rename would put the file in place of a device, a pipe or a folder of that name.
    struct stat info {};
    // When nothing is at path, stat fails and the write goes on to create the file.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return {false, "cannot replace " + path.string() + ": not a regular file"};
    }
    // Beside path, so that the rename stays within one file system. O_TRUNC empties a leftover
    // from an earlier run.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return failure("cannot create", temporary, errno);
    }
    // The text must be on the disk before the rename, or a crash could leave the new name on
    // missing data.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
    // The file is closed in either case, and a failing close also fails the write. The first error
    // is the one reported.
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return failure("cannot write", temporary, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure("cannot replace", path, error);
    }
    FolderSync::sync(path.parent_path());
    return {};
}

FileStore::Outcome FileStore::createEmpty(const std::filesystem::path& path) {
    // O_EXCL makes the check and the creation one step, so EEXIST simply means there is nothing to
    // do.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) {
            return {};
        }
        return failure("cannot create", path, errno);
    }
    ::close(fd);
    return {};
}

FileStore::Outcome FileStore::remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) {
        return failure("cannot delete", path, errno);
    }
    FolderSync::sync(path.parent_path());
    return {};
}

std::optional<std::filesystem::path> FileStore::renameAside(const std::filesystem::path& path,
                                                            std::string_view suffix) {
    const std::filesystem::path aside = freeNameBeside(path, suffix);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        return std::nullopt;
    }
    FolderSync::sync(path.parent_path());
    return aside;
}

std::optional<std::filesystem::path> FileStore::copyAside(const std::filesystem::path& path,
                                                          std::string_view suffix) {
    // Tests for a missing text, not an empty one, so an empty file is copied too.
    const std::optional<std::string> text = readWhole(path);
    if (!text) {
        return std::nullopt;
    }
    const std::filesystem::path aside = freeNameBeside(path, suffix);
    if (!writeWholeAtomically(aside, *text)) {
        return std::nullopt;
    }
    return aside;
}

} // namespace numbleap
