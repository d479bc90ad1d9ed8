#pragma once

#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace numbleap {

// Declares the game's flags on the parser; the values land in options once it has parsed.
void addGameFlags(CLI::App& parser, AppOptions& options);

} // namespace numbleap
