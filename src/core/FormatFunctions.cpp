/*
 * Turns times, counts, statistics and dates into display text. Times and rounded numbers are
 * worked out from the digits of numberText, so the results agree with that text; large counts need
 * integer division only. Unusable input gets a fallback value, and roundTo and getDateString also
 * print a console line.
 */
#include "core/FormatFunctions.h"

#include "base/Console.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace numbleap {

namespace {

struct BigNumberSuffix {
    std::int64_t threshold;
    const char* suffix;
};

// Largest threshold first, because getBigNumber takes the first row that fits.
constexpr std::array<BigNumberSuffix, 4> bigNumMap{{
    {1000000000000, "T"},
    {1000000000, "B"},
    {1000000, "M"},
    {1000, "K"},
}};

} // namespace

std::string FormatFunctions::padTime(const Json& s) const {
    // The leading zeros guarantee two characters, so the cut never starts before the text.
    const std::string padded = "00" + valueText(s);
    return padded.substr(padded.size() - 2);
}

Json FormatFunctions::getTimeObj(double time) const {
    // A clock that ran a little past zero still shows zero.
    if (!(time >= 0.0) || !std::isfinite(time)) {
        // NaN and the infinities show as zero too.
        time = 0.0;
    }
    const std::string timeText = numberText(time);
    // Every field follows the text, which rounds at six decimals: a clock that adds up frame
    // times lands a hair below whole seconds, and 0.99999999999993 must read 00:01.0, not 00:00.0.
    const double shown = std::strtod(timeText.c_str(), nullptr);
    const double minutes = std::floor(shown / 60.0);
    const std::size_t point = timeText.find('.');
    // A time of 83.47 gives 01, 23 and 4. Minutes from 100 on skip padTime, which would cut 125 to
    // 25.
    return Json{
        {"mins", minutes >= 100.0 ? numberText(minutes) : padTime(minutes)},
        {"secs", padTime(std::fmod(std::trunc(shown), 60.0))},
        {"decs", point == std::string::npos ? std::string("0") : timeText.substr(point + 1, 1)},
    };
}

std::string FormatFunctions::getBigNumber(std::int64_t num) const {
    for (const BigNumberSuffix& row : bigNumMap) {
        if (row.threshold <= num) {
            const std::int64_t head = num / row.threshold;
            // A tenth of the threshold is the unit of the decimal: 1999 leaves 999 / 100 = 9 and
            // gives 1.9K, while 1050 leaves 0 and gives 1K.
            const std::int64_t trail = (num % row.threshold) / (row.threshold / 10);
            return std::to_string(head) + (trail != 0 ? "." + std::to_string(trail) : "") +
                   row.suffix;
        }
    }
    // Counts below 1000, negative ones included, keep all their digits.
    return std::to_string(num);
}

Json FormatFunctions::roundTo(double num, int decPlace) const {
    if (decPlace < 1) {
        console::printLine("roundTo needs at least one decimal place, got " +
                           std::to_string(decPlace));
        return num;
    }
    const std::string text = numberText(num);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return num;
    }
    std::string whole = text.substr(0, point);
    std::string decimals = text.substr(point + 1);
    const auto places = static_cast<std::size_t>(decPlace);
    if (decimals.size() <= places) {
        return num;
    }
    // Shorter texts have returned above, so this digit exists, and it alone decides.
    const bool roundUp = decimals[places] >= '5';
    decimals.resize(places);
    if (roundUp) {
        // Carry through the kept decimals, then through the whole part's digits.
        std::string digits = whole + decimals;
        // For 9.996 at two places the digits 999 become 000 and gain a leading 1; splitting 1000
        // before its last two digits gives 10.00. In a negative number the 1 goes in after the
        // sign.
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '-') {
                digits.insert(i + 1, "1");
                break;
            }
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0) {
                digits.insert(0, "1");
            }
        }
        whole = digits.substr(0, digits.size() - places);
        decimals = digits.substr(digits.size() - places);
    }
    std::string rounded = whole + "." + decimals;
    // What rounds to zero has no sign: -0.004 gives "0.00".
    if (rounded.front() == '-' && rounded.find_first_not_of("-0.") == std::string::npos) {
        rounded.erase(0, 1);
    }
    return rounded;
}

std::string FormatFunctions::getDateString(const Json& date) const {
    if (!date.is_object()) {
        console::printLine("getDateString needs a dictionary of year, month and day");
        return "0/0/0";
    }
    return std::to_string(wholeOf(valueUnder(date, "month"))) + "/" +
           std::to_string(wholeOf(valueUnder(date, "day"))) + "/" +
           std::to_string(wholeOf(valueUnder(date, "year")));
}

} // namespace numbleap
