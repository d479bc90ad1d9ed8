#pragma once

#include "core/JsonValues.h"

#include <string_view>

namespace numbleap {

// Whether a character of an equation text is a decimal digit.
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether an element of an equation stands for a number: it has a whole value other than 0, or is
// "0" itself. Operators and "=" do not.
inline bool isNumberToken(std::string_view text) {
    return wholeValue(text) != 0 || text == "0";
}

} // namespace numbleap
