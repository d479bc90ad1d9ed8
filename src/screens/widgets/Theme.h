#pragma once

#include "platform/Color.h"
#include "platform/Fonts.h"

#include <cstddef>
#include <string_view>

namespace numbleap {

class Data;

// The game's shared look, read from the colour and font tables of Data.
namespace theme {

// A colour of the table by name; for "primary" and "secondary", which hold two, the one at
// index. An unknown name gives a console line and white.
Color color(const Data& data, std::string_view name, std::size_t index = 0);

// The white text style by its name ("white40" ... "white120"); an unknown name gives a console
// line and the size-60 style.
FontStyle font(const Data& data, std::string_view name);

// The style name for a heading: "white40" above 30 characters, "white50" above 21, else
// "white60".
std::string_view headingFontName(std::size_t length);

} // namespace theme

} // namespace numbleap
