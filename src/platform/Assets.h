#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace numbleap {

// The game's read-only resources: data tables, images, fonts and the song, in assets/ beside the
// executable (or under the install prefix) or in the folder given with --assets. Paths are relative
// to that folder, with "/".
class Assets {
public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

    // assets/ beside the running executable (beside the working folder when the platform cannot
    // tell where the executable is); for an installed game without one, share/numbleap under
    // its prefix.
    static std::filesystem::path besideExecutable();
    // The folder given (with --assets), or assets/ beside the executable when none is given.
    static std::filesystem::path givenOrBesideExecutable(const std::string& given);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path pathOf(std::string_view relative) const { return root_ / relative; }
    bool exists(std::string_view relative) const;
    // The whole file, or nothing when it cannot be read (one console line).
    std::optional<std::string> readText(std::string_view relative) const;

private:
    std::filesystem::path root_;
};

} // namespace numbleap
