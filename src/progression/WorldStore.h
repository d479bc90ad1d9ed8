#pragma once

#include "progression/WorldBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace numbleap {

class Data;
class History;
class JourneyProgress;
class RandomSource;

// The twelve journey worlds and one pseudo-world per arcade mode; tells which world the
// current route is about, so every part of the game asks for the mode being played one way.
class WorldStore {
public:
    WorldStore(const Data& data, const History& history, RandomSource& random);
    WorldStore(const WorldStore&) = delete;
    WorldStore& operator=(const WorldStore&) = delete;

    // Builds the worlds; the mode worlds draw the journey world whose look they borrow. The
    // profiles, built after the worlds because they ask for the mode being played, tell which
    // worlds are open.
    void start(const JourneyProgress& progress);

    // The journey worlds under their names in journey order, then the mode worlds under the
    // mode names.
    std::vector<std::pair<std::string, std::unique_ptr<WorldBase>>> worldsByName;
    std::vector<std::string> worldsOrdered;

    // The world or mode name the current route is about, or nothing.
    std::optional<std::string> getCurrentWorldName() const;
    const WorldBase* getCurrentWorld() const;
    // The mode being played; asked only while the route names a world.
    std::string getMode() const;
    // nullptr for a name that is no world.
    const WorldBase* getWorld(std::string_view name) const;
    std::string getWorldNameByLevel(std::int64_t level) const;
    std::optional<std::int64_t> getWorldLevelOffset(std::string_view worldName) const;
    std::int64_t getHighestLevel() const;
    std::optional<std::string> getNextWorld() const;
    bool isWorldUnlocked(std::string_view worldName) const;

private:
    const WorldBase& borrowedLook();

    const Data& data_;
    const History& history_;
    const JourneyProgress* progress_ = nullptr;
    RandomSource& random_;
};

} // namespace numbleap
