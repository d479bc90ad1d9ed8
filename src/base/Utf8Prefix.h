#pragma once

#include <cstddef>
#include <string_view>

namespace numbleap {

// The start of text with at most maxCharacters characters, never cut inside one. A character is
// a lead byte and the continuation bytes after it, at most four bytes in all, so that even text
// that is not valid UTF-8 gives at most four bytes a character.
inline std::string_view utf8Prefix(std::string_view text, std::size_t maxCharacters) {
    constexpr std::size_t MAX_CHARACTER_BYTES = 4;
    const auto isContinuation = [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    };
    std::size_t end = 0;
    for (std::size_t count = 0; count < maxCharacters && end < text.size(); ++count) {
        const std::size_t start = end++;
        while (end < text.size() && end - start < MAX_CHARACTER_BYTES &&
               isContinuation(text[end])) {
            ++end;
        }
    }
    return text.substr(0, end);
}

} // namespace numbleap
