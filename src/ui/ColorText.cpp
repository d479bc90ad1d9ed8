/*
 * Converts colours to and from hexadecimal text. Parsing takes one or two digits per channel, with
 * alpha first when there are four channels, and colorText writes the same order, so its output
 * parses back to the same colour. colorFromText wraps the parser for callers that want a colour in
 * any case.
 */
#include "ui/ColorText.h"

#include "base/Console.h"

#include <array>
#include <cstdint>
#include <string>

namespace numbleap {

namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

} // namespace

std::optional<Color> parseColorText(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    const std::size_t count = text.size();
    // Only these lengths split evenly into three or four channels of one or two digits.
    if (count != 3 && count != 4 && count != 6 && count != 8) {
        return std::nullopt;
    }
    // "f80" has 3 channels of one digit, while "80ff0000" has 4 of two.
    const std::size_t digitsPerChannel = count <= 4 ? 1 : 2;
    const std::size_t channels = count / digitsPerChannel;
    std::array<std::uint8_t, 4> values{255, 255, 255, 255};
    for (std::size_t i = 0; i < channels; ++i) {
        int value = 0;
        for (std::size_t d = 0; d < digitsPerChannel; ++d) {
            const std::optional<int> digit = hexDigit(text[i * digitsPerChannel + d]);
            // A single bad digit rejects the whole text, so no partly read colour gets out.
            if (!digit) {
                return std::nullopt;
            }
            value = value * 16 + *digit;
        }
        // One digit stands for itself repeated: "f" is 255, "9" is 153.
        values[i] = static_cast<std::uint8_t>(digitsPerChannel == 1 ? value * 17 : value);
    }
    // With four channels the first is alpha: "#80ff0000" is red 255 with alpha 128.
    if (channels == 4) {
        return Color{values[1], values[2], values[3], values[0]};
    }
    return Color{values[0], values[1], values[2], 255};
}

Color colorFromText(std::string_view text, Color fallback) {
    if (const std::optional<Color> color = parseColorText(text)) {
        return *color;
    }
    console::printLine("not a colour: \"" + std::string(text) + "\"");
    return fallback;
}

std::string colorText(Color color) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text = "#";
    const auto add = [&text, DIGITS](std::uint8_t channel) {
        // The high four bits come first, then the low four: 153 becomes "99". Small values keep
        // their leading zero, so each channel has two digits.
        text += DIGITS[channel >> 4];
        text += DIGITS[channel & 0xf];
    };
    // Opaque colours leave alpha out, and the parser fills in 255 for six digits.
    if (color.a != 255) {
        add(color.a);
    }
    add(color.r);
    add(color.g);
    add(color.b);
    return text;
}

} // namespace numbleap
