#pragma once

#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace numbleap {

// The sides a window may have, in pixels.
constexpr int MIN_WINDOW_SIDE = 100;
constexpr int MAX_WINDOW_SIDE = 16384;

// Declares the game's flags on the parser; the values land in options once it has parsed. A
// value that is not exactly what its flag takes is refused with a message that says what is.
void addGameFlags(CLI::App& parser, AppOptions& options);

} // namespace numbleap
