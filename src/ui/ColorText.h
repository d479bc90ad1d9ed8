#pragma once

#include "platform/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace numbleap {

// The colour of a colour text: 3, 4, 6 or 8 hex digits after an optional "#", one or two digits
// per channel, alpha first when there are 4 or 8 ("#9000" is black at 60 % opacity). Nothing for
// any other text.
std::optional<Color> parseColorText(std::string_view text);

// The same, for colours written in the game's data: a bad text gives one console line and
// fallback.
Color colorFromText(std::string_view text, Color fallback = WHITE);

// The colour text of a colour: "#rrggbb", or "#aarrggbb" when it is not opaque.
std::string colorText(Color color);

} // namespace numbleap
