#pragma once

#include <string>
#include <string_view>

namespace numbleap::clipboard {

// The system clipboard's text (empty when it holds none). Needs the window to be open.
std::string text();
// False, with a console line, when the clipboard cannot take the text.
bool setText(std::string_view text);

} // namespace numbleap::clipboard
