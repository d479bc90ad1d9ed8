#pragma once

#include <optional>
#include <string>

namespace numbleap {

class Route;
class WorldStore;

// The background image of each route: the table's patterns are tried in order, and the first
// that the route matches exactly names the image, assets/bg/<name>.jpg. World maps and journey
// levels show their world's own image, arcade levels the desert. Nothing for a route that
// matches no pattern: the background then stays as it is.
std::optional<std::string> backgroundFor(const Route& route, const WorldStore& worlds);

// The image's path below the assets folder.
std::string backgroundPath(const std::string& imageName);

} // namespace numbleap
