/*
 * Builds the worlds and answers questions about them from the current route and the journey order.
 * start must run first, as it fills both lists and sets the progress that isWorldUnlocked reads.
 * Route questions pass through getCurrentWorldName, whose result getCurrentWorld and getMode look
 * up by name. Level questions add up numLevels along worldsOrdered, so levels count from 0 across
 * the whole journey and reordering the worlds renumbers them.
 */
#include "progression/WorldStore.h"

#include "base/Console.h"
#include "core/History.h"
#include "platform/RandomSource.h"
#include "progression/Data.h"
#include "progression/JourneyProgress.h"

namespace numbleap {

WorldStore::WorldStore(const Data& data, const History& history, RandomSource& random)
    : data_(data), history_(history), random_(random) {}

void WorldStore::start(const JourneyProgress& progress) {
    progress_ = &progress;
    // Journey worlds come first because borrowedLook draws from worldsOrdered, which must be
    // filled before a mode world is made.
    for (const Json& row : data_.worlds) {
        auto world = std::make_unique<NormalWorld>(*this, row);
        worldsOrdered.push_back(world->name);
        worldsByName.emplace_back(world->name, std::move(world));
    }
    for (const Json& mode : data_.arcadeModes) {
        const std::string modeName = mode.get<std::string>();
        worldsByName.emplace_back(modeName,
                                  std::make_unique<ModeWorld>(*this, modeName, borrowedLook()));
    }
}

// Winter's orange heading would clash with the arcade screens, so it is never borrowed.
const WorldBase& WorldStore::borrowedLook() {
    // Draws again until the name fits, so the journey needs at least one world besides winter for
    // this to end.
    for (;;) {
        const std::string& name = worldsOrdered[random_.next() % worldsOrdered.size()];
        if (name != "winter") {
            return *getWorld(name);
        }
    }
}

std::optional<std::string> WorldStore::getCurrentWorldName() const {
    const Route& route = history_.currentRoute();
    if (route.isMatch("/journey/:world")) {
        return route.toParams("/journey/:world")["world"].get<std::string>();
    }
    if (route.isMatch("/arcade/:mode")) {
        return route.toParams("/arcade/:mode")["mode"].get<std::string>();
    }
    // A level route names a mode, not a world. An arcade mode is its own answer, while for the
    // journey the world follows from the level number.
    if (route.isMatch("/level")) {
        const Json mode = route.get("mode");
        if (mode.is_null()) {
            return std::nullopt;
        }
        if (valueText(mode) != "journey") {
            return valueText(mode);
        }
        return getWorldNameByLevel(wholeOf(route.get("level")));
    }
    return std::nullopt;
}

const WorldBase* WorldStore::getCurrentWorld() const {
    const std::optional<std::string> name = getCurrentWorldName();
    return name ? getWorld(*name) : nullptr;
}

std::string WorldStore::getMode() const {
    // The fallback below also covers a route whose name matches no known world.
    if (const WorldBase* world = getCurrentWorld()) {
        return world->mode;
    }
    console::printLine("why are we asking for the mode when the route names no world?");
    return "journey";
}

const WorldBase* WorldStore::getWorld(std::string_view name) const {
    for (const auto& [key, world] : worldsByName) {
        if (key == name) {
            return world.get();
        }
    }
    return nullptr;
}

// With worlds of 10 and 15 levels, level 9 lies in the first (10 > 9) and level 10 in the second
// (10 is not above 10, but 25 is). A level past the end of the journey gives the first world.
std::string WorldStore::getWorldNameByLevel(std::int64_t level) const {
    std::int64_t total = 0;
    for (const std::string& name : worldsOrdered) {
        total += getWorld(name)->numLevels;
        if (total > level) {
            return name;
        }
    }
    return worldsOrdered.front();
}

// The number of levels before the world, which is also its first level's number: 0 for the first,
// 10 for the one after a world of 10 levels. Mode names have no offset.
std::optional<std::int64_t> WorldStore::getWorldLevelOffset(std::string_view worldName) const {
    std::int64_t total = 0;
    for (const std::string& name : worldsOrdered) {
        if (name == worldName) {
            return total;
        }
        total += getWorld(name)->numLevels;
    }
    return std::nullopt;
}

std::int64_t WorldStore::getHighestLevel() const {
    return getWorld(worldsOrdered.back())->getLastLevelNumber();
}

std::optional<std::string> WorldStore::getNextWorld() const {
    const std::optional<std::string> current = getCurrentWorldName();
    // Stops one short of the end, so the last world has no successor; an arcade mode matches
    // nothing and has none either.
    for (std::size_t i = 0; current && i + 1 < worldsOrdered.size(); ++i) {
        if (worldsOrdered[i] == *current) {
            return worldsOrdered[i + 1];
        }
    }
    return std::nullopt;
}

bool WorldStore::isWorldUnlocked(std::string_view worldName) const {
    const std::optional<std::int64_t> first = getWorldLevelOffset(worldName);
    if (progress_ == nullptr) {
        console::printLine("isWorldUnlocked: the worlds have not been started");
        return false;
    }
    // A world opens together with its first level. An arcade mode has no offset and so counts as
    // locked here; ProfileStore answers for modes.
    return first && *first <= progress_->getLevelUnlocked();
}

} // namespace numbleap
