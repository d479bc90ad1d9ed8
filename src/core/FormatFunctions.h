#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <string>

namespace numbleap {

// The texts that screens show for times, large counts, statistics and dates. Stateless: the
// Functions service takes them in as members.
class FormatFunctions {
public:
    // The last two characters of "00" followed by the text of s (a number or a text): 5 gives
    // "05", 125 gives "25".
    std::string padTime(const Json& s) const;

    // {"mins", "secs", "decs"} of a time in seconds: two-digit minutes (every digit from 100
    // minutes on), two-digit seconds and the tenths digit, cut rather than rounded.
    Json getTimeObj(double time) const;

    // A count shortened with K, M, B or T and at most one cut decimal: 1500000 gives "1.5M".
    std::string getBigNumber(std::int64_t num) const;

    // num rounded half up at decPlace decimals of its text, as a text with exactly decPlace
    // decimals; a num with no more decimals than that comes back unchanged, as a number.
    Json roundTo(double num, int decPlace) const;

    // "month/day/year" without leading zeros from a dictionary of "year", "month" and "day".
    std::string getDateString(const Json& date) const;
};

} // namespace numbleap
