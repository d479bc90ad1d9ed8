/*
 * Looks up a route in a fixed table of patterns and asks the matching entry for an image name.
 * Entries hold functions instead of plain names because some answers depend on the state of the
 * world store at the time of the call.
 */
#include "screens/shell/BackgroundMap.h"

#include "core/Route.h"
#include "progression/WorldStore.h"

#include <functional>
#include <string_view>
#include <vector>

namespace numbleap {

namespace {

using ImageName = std::function<std::optional<std::string>(const WorldStore&)>;

std::optional<std::string> getImageName(const WorldStore& worlds) {
    if (worlds.getMode() != "journey") {
        return "desert";
    }
    return worlds.getCurrentWorldName();
}

// The lambda keeps the pointer, not a copy of the text, so the name must outlive the table; string
// literals do.
ImageName fixed(const char* name) {
    return [name](const WorldStore&) { return std::optional<std::string>(name); };
}

struct ImageMapEntry {
    std::string_view pattern;
    ImageName image;
};

const std::vector<ImageMapEntry>& imageMap() {
    static const std::vector<ImageMapEntry> table{
        {"achievements", fixed("desert")},
        {"arcade/:mode", fixed("river")},
        {"arcade", fixed("home")},
        {"createProfile", fixed("river")},
        {"/", fixed("home")},
        {"journey/:world", getImageName},
        {"journey", fixed("grassland")},
        {"level", getImageName},
        {"pause", fixed("pause-menu-sunset")},
        {"selectProfile", fixed("river")},
        {"settings", fixed("pause-menu-sunset")},
        {"stats", fixed("forest")},
        {"store", fixed("pause-menu-sunset")},
    };
    return table;
}

} // namespace

std::optional<std::string> backgroundFor(const Route& route, const WorldStore& worlds) {
    for (const ImageMapEntry& entry : imageMap()) {
        if (route.isMatch(entry.pattern)) {
            // The first match is final: if its function yields nothing, no later pattern is tried.
            return entry.image(worlds);
        }
    }
    return std::nullopt;
}

std::string backgroundPath(const std::string& imageName) {
    return "bg/" + imageName + ".jpg";
}

} // namespace numbleap
