#pragma once

#include <filesystem>

namespace numbleap::artgen {

// Paints the nine profile pictures, profiles/<animal>.jpg: an animal of the colour emoji font,
// enlarged onto a tile of its own colour. Prints the reason and returns false on failure.
bool writeAvatars(const std::filesystem::path& assets, const std::filesystem::path& emojiFont);

} // namespace numbleap::artgen
