#include "platform/FixedDecimal.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace numbleap {

namespace {

// The browser's C++ library has no std::to_chars for reals; its printf rounds exactly as
// to_chars does.
std::string printed(const char* format, int precision, double value) {
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), format, precision, value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// The fewest significant digits that read back as value (at most 17 for a double), and where
// the last of them falls: that many decimals in fixed notation, or none.
int shortestDecimals(double value) {
    for (int digits = 1; digits < 17; ++digits) {
        const std::string text = printed("%.*e", digits - 1, value);
        if (std::strtod(text.c_str(), nullptr) == value) {
            const int exponent = std::atoi(text.c_str() + text.find('e') + 1);
            return std::max(0, digits - 1 - exponent);
        }
    }
    const std::string text = printed("%.*e", 16, value);
    return std::max(0, 16 - std::atoi(text.c_str() + text.find('e') + 1));
}

} // namespace

std::string fixedDecimal(double value, std::optional<int> decimals) {
    return printed("%.*f", decimals ? *decimals : shortestDecimals(value), value);
}

} // namespace numbleap
