/*
 * Turns JSON values into texts, whole numbers and reals, so that callers can read a record without
 * first checking which kind each entry has. The readers do not throw on an unexpected kind but
 * fall back on 0 or an empty value. valueText relies on numberText, and wholeOf relies on
 * wholeValue for texts.
 */
#include "core/JsonValues.h"

#include "core/FileText.h"
#include "platform/FixedDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace numbleap {

namespace {

// Fixed notation, never an exponent, and never "-0".
std::string fixedText(double value, std::optional<int> precision) {
    std::string text = fixedDecimal(value, precision);
    if (text == "-0") {
        text = "0";
    }
    return text;
}

} // namespace

std::string numberText(double value) {
    // Tested first, because an infinity equals its own truncation and would otherwise pass as a
    // whole value.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    }
    if (value == std::trunc(value)) {
        return fixedText(value, 0);
    }
    std::string text = fixedText(value, 6);
    // The decimal point stops this loop, so zeros of the whole part survive: 2.5 goes from
    // "2.500000" to "2.5", and 99.9999999 from "100.000000" to "100".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative value turns into "-0" only here, after its zeros are stripped, too late for
    // the check in fixedText.
    return text == "-0" ? "0" : text;
}

std::string plainDecimalText(double value) {
    return fixedText(value, std::nullopt);
}

std::string valueText(const Json& value) {
    if (value.is_number()) {
        return numberText(value.get<double>());
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "true" : "false";
    }
    if (value.is_null()) {
        return "";
    }
    return fileText(value);
}

// Characters other than digits are skipped, not treated as an end: "-3a4" gives -34 and "12.7"
// gives 12. A minus counts only as the very first character, so " -5" gives 5.
std::int64_t wholeValue(std::string_view text) {
    constexpr std::int64_t LIMIT = std::numeric_limits<std::int64_t>::max();
    const bool negative = !text.empty() && text.front() == '-';
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c == '.') {
            break;
        }
        if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            // Tests before multiplying, so the sum cannot overflow. Once held at the limit, the
            // magnitude stays there for the remaining digits.
            magnitude = magnitude > (LIMIT - digit) / 10 ? LIMIT : magnitude * 10 + digit;
        }
    }
    return negative ? -magnitude : magnitude;
}

std::int64_t wholeOf(const Json& value) {
    // Goes before the integer test, which is true for unsigned numbers as well; there a value
    // above the signed limit would wrap to a negative one.
    if (value.is_number_unsigned()) {
        constexpr auto LIMIT = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(std::min(value.get<std::uint64_t>(), LIMIT));
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number()) {
        const double real = std::trunc(value.get<double>());
        // Slightly below 2^63 (about 9.223e18), since casting a double outside the 64-bit range is
        // undefined. Reals from 9.2e18 up give the maximum.
        constexpr double LIMIT = 9.2e18;
        if (std::isnan(real)) {
            return 0;
        }
        return real >= LIMIT    ? std::numeric_limits<std::int64_t>::max()
               : real <= -LIMIT ? std::numeric_limits<std::int64_t>::min()
                                : static_cast<std::int64_t>(real);
    }
    if (value.is_string()) {
        return wholeValue(value.get_ref<const std::string&>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    return 0;
}

double realOf(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        // strtod leaves end at the start when it finds no number. Otherwise the leading number
        // counts and the rest is ignored: "2.5x" gives 2.5.
        return end == text.c_str() ? 0.0 : parsed;
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0 : 0.0;
    }
    return 0.0;
}

bool sameValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        if (a.is_number_float() || b.is_number_float()) {
            return a.get<double>() == b.get<double>();
        }
        return a == b;
    }
    return a == b;
}

// The result refers into dictionary, or to a shared null that lives as long as the program. Don't
// keep it across the adding or removing of keys: an ordered dictionary stores its entries in a
// vector and may move them.
const Json& valueUnder(const Json& dictionary, std::string_view key) {
    static const Json nothing;
    if (!dictionary.is_object()) {
        return nothing;
    }
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nothing : *found;
}

// One sign at most is removed, so "+-5" and a lone "-" fail. The length is not limited, so a text
// that passes may still exceed 64 bits.
bool isWholeNumberText(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

} // namespace numbleap
