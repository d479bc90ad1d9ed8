/*
 * Checks the texts made from numbers, times and dates, mostly by tables of input and expected
 * result. Rounding differs by method: big numbers are cut, roundTo rounds halves away from zero,
 * and times are cut except just below the next step.
 */
#include "core/FormatFunctions.h"

#include "base/Console.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

const FormatFunctions format{};

// Longer values lose their front, so 125 gives 25 and 100 gives 00; an empty text is filled up to
// 00.
TEST(FormatFunctions, PadTimeKeepsTheLastTwoCharacters) {
    const struct {
        Json value;
        const char* text;
    } cases[] = {
        {0, "00"},   {9, "09"},   {5, "05"},  {12, "12"},
        {100, "00"}, {125, "25"}, {"", "00"}, {7.0, "07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format.padTime(c.value), c.text) << c.value;
    }
}

// For 60123.4, 1002 minutes take 60120 seconds and leave 3.4, hence 03 and 4. Minutes have no
// upper limit, and 59.96 keeps its 9 tenths instead of becoming a minute.
TEST(FormatFunctions, TimeObjects) {
    const struct {
        double time;
        const char* mins;
        const char* secs;
        const char* decs;
    } cases[] = {
        {75.34, "01", "15", "3"},
        {59.96, "00", "59", "9"},
        {120, "02", "00", "0"},
        {0, "00", "00", "0"},
        {3599.99, "59", "59", "9"},
        {4.99, "00", "04", "9"},
        {6000, "100", "00", "0"},
        {60123.4, "1002", "03", "4"},
        {-0.04, "00", "00", "0"},
        // A clock that adds up frame times lands a hair below whole seconds; its text rounds up
        // to the whole second, and so do the fields, never 00:00.0 for 0.99999999999993.
        {0.99999999999992617, "00", "01", "0"},
        {59.9999999999, "01", "00", "0"},
        {9.09999999999, "00", "09", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format.getTimeObj(c.time),
                  Json({{"mins", c.mins}, {"secs", c.secs}, {"decs", c.decs}}))
            << c.time;
    }
}

// 1999 is cut to 1.9K, not rounded to 2K, and a zero decimal is left out. T is the last unit, so
// larger numbers grow in front of it; -5000 gets no unit.
TEST(FormatFunctions, BigNumbersCutToOneDecimal) {
    const struct {
        std::int64_t num;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1099, "1K"},
        {1999, "1.9K"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {12333333, "12.3M"},
        {2000000000, "2B"},
        {1000000000000, "1T"},
        {999999999999999999, "999999.9T"},
        {-5000, "-5000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format.getBigNumber(c.num), c.text) << c.num;
    }
}

// A number that already fits the decimals comes back as a number, as 3.5 does; one that had to be
// rounded comes back as text with all its decimals, as 9.996 gives "10.00". A result of zero has
// no minus sign.
TEST(FormatFunctions, RoundToGivesNumbersOrTexts) {
    const struct {
        double num;
        Json result;
    } cases[] = {
        {3, 3},           {3.5, 3.5},       {3.14159, "3.14"}, {1.235, "1.24"},
        {1.2049, "1.20"}, {1.295, "1.30"},  {9.996, "10.00"},  {0.125, "0.13"},
        {0.12, 0.12},     {0.995, "1.00"},  {-1.235, "-1.24"}, {-9.999, "-10.00"},
        {-0.004, "0.00"}, {-0.001, "0.00"}, {-0.005, "-0.01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format.roundTo(c.num, 2), c.result) << c.num;
    }
    EXPECT_EQ(format.roundTo(2.45, 1), Json("2.5"));

    console::Capture capture;
    // Zero decimals are refused: the number comes back unrounded, with one console line.
    EXPECT_EQ(format.roundTo(3.14159, 0), Json(3.14159));
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(FormatFunctions, DateStrings) {
    EXPECT_EQ(format.getDateString(Json{{"year", 2024}, {"month", 3}, {"day", 7}}), "3/7/2024");
    EXPECT_EQ(format.getDateString(Json{{"year", 2025.0}, {"month", 12}, {"day", 31}}),
              "12/31/2025");
    console::Capture capture;
    // A value that is no date object gives zeros and one console line.
    EXPECT_EQ(format.getDateString(Json::array()), "0/0/0");
    EXPECT_EQ(capture.lines().size(), 1u);
}

} // namespace
} // namespace numbleap
