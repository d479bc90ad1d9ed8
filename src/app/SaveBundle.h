#pragma once

#include "core/JsonValues.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// Every save of a data directory in one JSON dictionary, {"format", "version", "files"}, where
// "files" maps each save's file name to what it holds; and the way back from such a bundle.
class SaveBundle {
public:
    static constexpr std::string_view FORMAT = "numbleap saves";
    static constexpr int VERSION = 1;

    // The bundle of the saves in dataDirectory. A save that is empty (never written) is not a
    // save yet; one that cannot be read or does not hold its kind is left out, with one line in
    // leftOut for each.
    static Json collect(const std::filesystem::path& dataDirectory,
                        std::vector<std::string>& leftOut);
    // Why bundle cannot be restored, as the end of a sentence ("is not JSON" is the caller's), or
    // nothing when every file in it is a save of the game holding what that save holds.
    static std::optional<std::string> fault(const Json& bundle);

    struct Restored {
        // Empty when every file was written.
        std::string failure;
        std::size_t written = 0;
        // Where the files it replaced are kept; empty when it replaced none.
        std::filesystem::path keptIn;
    };
    // Makes the saves of dataDirectory those of a bundle without fault: the saves there now are
    // first copied into the folder "replaced <stamp>" beside them, then each file of the bundle
    // is written atomically, then the saves the bundle does not have are removed. Whenever it
    // stops, every save is whole: its old text or the bundle's.
    static Restored restore(const std::filesystem::path& dataDirectory, const Json& bundle,
                            std::string_view stamp);

private:
    // The names of the saves now in dataDirectory, in name order.
    static std::vector<std::string> savesIn(const std::filesystem::path& dataDirectory);
};

} // namespace numbleap
