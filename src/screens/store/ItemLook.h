#pragma once

#include "platform/Color.h"

#include <string_view>

namespace numbleap {

// How the hint items look wherever they are shown (the hint menu, the hint explanation, the
// store): an icon of the icon font and a colour of their own.
namespace item_look {

// "map", "compass" or "gps"; any other name gets a question mark in grey.
std::string_view icon(std::string_view item);
Color color(std::string_view item);
// What the item does, in two or three words ("Solves it").
std::string_view effect(std::string_view item);

} // namespace item_look

} // namespace numbleap
