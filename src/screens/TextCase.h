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

} // namespace numbleap
