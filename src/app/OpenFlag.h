#pragma once

#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace numbleap {

// Declares --open ROUTE [DATA]: a route of the game, and its data as a JSON dictionary. A route
// that no screen shows, or data that is not a dictionary, is refused as a bad value.
void addOpenFlag(CLI::App& parser, AppOptions& options);

} // namespace numbleap
