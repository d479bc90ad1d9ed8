/*
 * Fills in the two kinds of world, one from a table row and one from another world's look, and
 * leaves level numbering to the store, which knows the journey order.
 */
#include "progression/WorldBase.h"

#include "progression/WorldStore.h"

namespace numbleap {

std::int64_t WorldBase::getFirstLevelNumber() const {
    return store_.getWorldLevelOffset(name).value_or(0);
}

NormalWorld::NormalWorld(const WorldStore& store, const Json& row) : WorldBase(store, "journey") {
    name = row["name"].get<std::string>();
    thumbnailOverlayColor = row["thumbnailOverlayColor"].get<std::string>();
    font = row["font"].get<std::string>();
    numLevels = wholeOf(row["numLevels"]);
    thumbnailPath = "thumbnails/" + name + ".jpg";
}

// name becomes the borrowed world's name; the arcade mode's own name is found in mode.
ModeWorld::ModeWorld(const WorldStore& store, std::string modeName, const WorldBase& lookOf)
    : WorldBase(store, std::move(modeName)) {
    name = lookOf.name;
    thumbnailOverlayColor = lookOf.thumbnailOverlayColor;
    font = lookOf.font;
}

} // namespace numbleap
