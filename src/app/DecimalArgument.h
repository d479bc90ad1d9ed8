#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <system_error>

namespace numbleap {

// The whole number that a command-line text spells in decimal digits (after a "-" for a signed
// type), or nothing: for any other text ("0x10", "+3", " 7", "1e3", "") and for a number that
// the type cannot hold. CLI11's own conversion reads "0x10" as hex and "010" as octal, and
// clamps numbers past 64 bits.
template <std::integral Whole> std::optional<Whole> decimalArgument(std::string_view text) {
    Whole value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace numbleap
