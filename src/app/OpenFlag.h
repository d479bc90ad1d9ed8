#pragma once

#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace numbleap {

// Declares --open ROUTE [DATA]: a route of the game, and its data as a JSON dictionary. A route
// that no screen shows, data that is not a dictionary, or a world, mode or level that the game
// does not have, is refused as a bad value.
void addOpenFlag(CLI::App& parser, AppOptions& options);

} // namespace numbleap
