#pragma once

#include <filesystem>

namespace numbleap::artgen {

// Paints the game's icon for home screens and the browser, SIZE pixels square, as a PNG at path:
// the wheel of number discs around a blue gem, on the game's blue, filling the whole square so
// that a launcher may cut any shape from it. Prints the reason and returns false on failure.
bool writeAppIcon(const std::filesystem::path& path, int size);

} // namespace numbleap::artgen
