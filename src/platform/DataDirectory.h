#pragma once

#include <filesystem>
#include <string_view>

namespace numbleap {

// Where the saves live: the folder the player asked for with --data-dir, or the platform's
// per-user folder for the organisation and application "numbleap".
class DataDirectory {
public:
    // Creates the folder when it is missing. When the platform gives no per-user folder, the
    // current folder is used and one console line says so.
    static std::filesystem::path resolve(std::string_view requested);
};

} // namespace numbleap
