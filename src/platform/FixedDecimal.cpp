#include "platform/FixedDecimal.h"

#include <array>
#include <charconv>

namespace numbleap {

std::string fixedDecimal(double value, std::optional<int> decimals) {
    // The largest double has 309 digits; the smallest needs 324 decimals to show its first digit.
    std::array<char, 400> buffer{};
    const std::to_chars_result written =
        decimals ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::fixed, *decimals)
                 : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::fixed);
    return std::string(buffer.data(), written.ptr);
}

} // namespace numbleap
