#pragma once

#include <filesystem>

namespace numbleap::artgen {

// Paints the three gem icons, ui/icons/gem-blue.png, gem-green.png and gem-red.png: cut gems
// with lit facets on a transparent ground. Prints the reason and returns false on failure.
bool writeGems(const std::filesystem::path& assets);

} // namespace numbleap::artgen
