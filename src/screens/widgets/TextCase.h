#pragma once

#include <cctype>
#include <string>

namespace numbleap {

// The text with its first letter in capitals ("moderate" -> "Moderate"), for names the saves keep
// in lower case.
inline std::string capitalised(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

// The text in lower case ("GPS" -> "gps"), for names that may come in any letter case.
inline std::string lowerCased(std::string text) {
    for (char& letter : text) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

} // namespace numbleap
