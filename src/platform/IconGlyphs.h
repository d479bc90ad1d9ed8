#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// The UTF-8 text of the Font Awesome 4 icon of that name ("trash-o", "repeat", "gamepad", ...),
// to be drawn with the "icons" face. An unknown name gives a console line and an empty text.
std::string iconGlyph(std::string_view name);

// Every name iconGlyph knows, in alphabetical order.
std::vector<std::string_view> iconNames();

} // namespace numbleap
