#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace numbleap::imguiFields {

// The longest text a field of the panel takes, in bytes.
inline constexpr std::size_t FIELD_BYTES = 256;

// A one-line text field showing value; the new text when the player changed it.
std::optional<std::string> textField(const char* label, const std::string& value);
// A read-only box of several lines, size in points (0: the available width).
void textBox(const char* label, const std::string& text, float width, float height);

} // namespace numbleap::imguiFields
