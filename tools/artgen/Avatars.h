#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace numbleap::artgen {

// Paints the profile pictures of the animals named, profiles/<animal>.jpg: an animal of the colour
// emoji font, enlarged onto a tile of its own colour. Prints the reason and returns false on
// failure, an animal without a recipe among them.
bool writeAvatars(const std::filesystem::path& assets, const std::filesystem::path& emojiFont,
                  const std::vector<std::string>& names);

} // namespace numbleap::artgen
