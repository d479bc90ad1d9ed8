#pragma once

#include "Canvas.h"

#include <filesystem>
#include <string_view>

namespace numbleap::artgen {

// Three tones per stone: facets turned to the light, the body colour, and facets in shadow.
// Mixing between tones of one hue keeps the stone saturated where white or black would not.
struct GemRecipe {
    std::string_view name;
    Color light;
    Color body;
    Color dark;
};

inline constexpr GemRecipe BLUE_GEM{"gem-blue", Color::hex(0xa6e4ff), Color::hex(0x2f8aff),
                                    Color::hex(0x16358f)};

// The size of a gem icon's square, in pixels.
constexpr int GEM_ICON_SIZE = 256;
// One cut gem lit from the upper left, on a transparent square of GEM_ICON_SIZE.
Canvas paintGem(const GemRecipe& recipe);

// Paints the three gem icons, ui/icons/gem-blue.png, gem-green.png and gem-red.png: cut gems
// with lit facets on a transparent ground. Prints the reason and returns false on failure.
bool writeGems(const std::filesystem::path& assets);

} // namespace numbleap::artgen
