#include "platform/FileStore.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace numbleap {

namespace {

FileStore::Outcome failure(std::string_view what, const std::filesystem::path& path, int error) {
    return {false, std::string(what) + " " + path.string() + ": " + std::strerror(error)};
}

// Flushes a folder's entry list, so that a rename inside it survives a power cut.
void syncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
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

bool FileStore::exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> FileStore::readWhole(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
}

FileStore::Outcome FileStore::writeWholeAtomically(const std::filesystem::path& path,
                                                   std::string_view text) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return failure("cannot create", temporary, errno);
    }
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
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
    syncFolder(path.parent_path());
    return {};
}

FileStore::Outcome FileStore::createEmpty(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return failure("cannot create", path, errno);
    }
    ::close(fd);
    return {};
}

FileStore::Outcome FileStore::remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) {
        return failure("cannot delete", path, errno);
    }
    return {};
}

std::optional<std::filesystem::path> FileStore::renameAside(const std::filesystem::path& path,
                                                            std::string_view suffix) {
    std::filesystem::path aside = path;
    aside += suffix;
    for (int number = 1; exists(aside); ++number) {
        aside = path;
        aside += std::string(suffix) + "." + std::to_string(number);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        return std::nullopt;
    }
    return aside;
}

} // namespace numbleap
