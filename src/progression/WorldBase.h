#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <string>

namespace numbleap {

class WorldStore;

// What every world shares, journey worlds and the pseudo-worlds of the arcade modes alike.
class WorldBase {
public:
    WorldBase(const WorldStore& store, std::string modeName)
        : mode(std::move(modeName)), store_(store) {}
    WorldBase(const WorldBase&) = delete;
    WorldBase& operator=(const WorldBase&) = delete;
    virtual ~WorldBase() = default;

    std::string name;
    std::string thumbnailOverlayColor;
    // Colour text of what is drawn over the world.
    std::string font;
    std::string mode;
    std::int64_t numLevels = 1;
    // The thumbnail among the read-only resources, or empty when the world has none.
    std::string thumbnailPath;

    std::int64_t getFirstLevelNumber() const;
    std::int64_t getLastLevelNumber() const { return getFirstLevelNumber() + numLevels - 1; }

private:
    const WorldStore& store_;
};

// A world of the journey, built from one row of the world table.
class NormalWorld : public WorldBase {
public:
    NormalWorld(const WorldStore& store, const Json& row);
};

// Stands for an arcade mode while its screens and levels are shown; it borrows the look of a
// journey world and has no levels of its own.
class ModeWorld : public WorldBase {
public:
    ModeWorld(const WorldStore& store, std::string modeName, const WorldBase& lookOf);
};

} // namespace numbleap
