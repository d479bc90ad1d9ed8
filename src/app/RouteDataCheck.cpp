/*
 * Decides whether a route and its data name something that the progression tables contain, and
 * words the refusal if not. refusalOfRoute picks the check by the route's pattern: a world, an
 * arcade mode, or the data of a level. The limits and the names in the messages come from one
 * shared Data object, so they follow the tables.
 */
#include "app/RouteDataCheck.h"

#include "core/Route.h"
#include "progression/Data.h"

#include <cmath>
#include <cstdint>

namespace numbleap {

namespace {

// Built at the first call and then shared by all the checks.
const Data& tables() {
    static const Data data;
    return data;
}

bool isJourneyWorld(const std::string& name) {
    for (const Json& world : tables().worlds) {
        if (world.at("name") == name) {
            return true;
        }
    }
    return false;
}

bool isArcadeMode(const std::string& name) {
    for (const Json& mode : tables().arcadeModes) {
        if (mode == name) {
            return true;
        }
    }
    return false;
}

// Journey levels are numbered through all worlds, so the count is a sum: worlds of 10 and 20
// levels would give 30, and 29 as the last level.
std::int64_t journeyLevelCount() {
    std::int64_t count = 0;
    for (const Json& world : tables().worlds) {
        count += world.at("numLevels").get<std::int64_t>();
    }
    return count;
}

std::string modeNames() {
    std::string names = "journey";
    for (const Json& mode : tables().arcadeModes) {
        names += ", " + mode.get<std::string>();
    }
    return names;
}

std::optional<std::string> refusalOfLevel(const Json& data) {
    const std::string example = ", such as '{\"level\":0,\"mode\":\"journey\"}'";
    // Data that are no dictionary, or lack a mode, become null here and fail the string test
    // below.
    const Json mode = data.is_object() && data.contains("mode") ? data.at("mode") : Json();
    if (!mode.is_string() || (mode != "journey" && !isArcadeMode(mode.get<std::string>()))) {
        return "/level needs a \"mode\" out of " + modeNames() + example;
    }
    const bool journey = mode == "journey";
    // Journey levels count from 0 over all worlds; arcade levels from 1 within their mode.
    const std::int64_t first = journey ? 0 : tables().modeDifficultyMap.begin()->first;
    // Both ends are inclusive. An arcade mode takes the lowest and highest key of
    // modeDifficultyMap, whichever mode it is.
    const std::int64_t last =
        journey ? journeyLevelCount() - 1 : tables().modeDifficultyMap.rbegin()->first;
    const Json level = data.contains("level") ? data.at("level") : Json();
    // A whole number may be written as 3 or 3.0, while 2.5 is refused. The type test comes first
    // because get throws for a value that is not a number.
    const bool whole = level.is_number() && std::trunc(level.get<double>()) == level.get<double>();
    // Compared as doubles, so that a huge number such as 1e300 is refused without a conversion to
    // an integer.
    if (!whole || level.get<double>() < static_cast<double>(first) ||
        level.get<double>() > static_cast<double>(last)) {
        return "/level needs a \"level\" from " + std::to_string(first) + " to " +
               std::to_string(last) + " for " + mode.get<std::string>();
    }
    if (data.contains("settings") && !data.at("settings").is_object()) {
        return "the level's \"settings\" must be a JSON dictionary";
    }
    return std::nullopt;
}

} // namespace

// Data matter only for /level; a path that matches none of the three patterns is not refused here.
std::optional<std::string> refusalOfRoute(const std::string& path, const Json& data) {
    const Route route(path);
    if (route.isMatch("/journey/:world")) {
        const std::string world = route.toParams("/journey/:world").at("world");
        if (!isJourneyWorld(world)) {
            return "the journey has no world named " + world;
        }
    } else if (route.isMatch("/arcade/:mode")) {
        const std::string mode = route.toParams("/arcade/:mode").at("mode");
        if (!isArcadeMode(mode)) {
            return "the arcade has no mode named " + mode;
        }
    } else if (route.isMatch("/level")) {
        return refusalOfLevel(data);
    }
    return std::nullopt;
}

} // namespace numbleap
