#pragma once

#include "core/JsonValues.h"

#include <optional>
#include <string>

namespace numbleap {

// Why a route handed in from outside the game (a flag, a link) cannot be opened, in one line, or
// nothing when it can. Beyond having a screen, the route must name a world or mode that exists,
// and a level's data must name a mode and a level number that the mode has; the screens trust
// the routes that the game itself makes.
std::optional<std::string> refusalOfRoute(const std::string& path, const Json& data);

} // namespace numbleap
