/*
 * Checks the helpers that turn loosely typed Json values into text, whole numbers and reals. The
 * tables pin the edge cases of each direction: rounding and plain decimal notation for output, and
 * cutting, bounding and fallback values for input. Unusable input gives a plain result such as 0,
 * an empty text or null.
 */
#include "core/JsonValues.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace numbleap {
namespace {

// The value is rounded to six decimals and trailing zeros are dropped, so 75.340000 becomes
// "75.34". Whatever rounds to zero is written "0" without a minus sign, which covers -0.0 and
// -1e-7.
TEST(JsonValues, NumberTextDropsWholeFractionsAndKeepsSixDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.0, "3"},
        {-4.0, "-4"},
        {0.0, "0"},
        {-0.0, "0"},
        {1.0 / 3.0, "0.333333"},
        {2.0 / 3.0, "0.666667"},
        {75.34, "75.34"},
        {-2.5, "-2.5"},
        {1e-7, "0"},
        {-1e-7, "0"},
        {1000000000000.0, "1000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    }
}

struct RealText {
    double value;
    std::string text;
};

// Every digit of the real nearest to 1e300.
const std::string EXACT_1E300 =
    "1000000000000000052504760255204420248704468581108159154915854115511802457988908"
    "1957863713750804478640437044438328838781769425232353604305756447921847867069828"
    "4838720092657580373783023379478809005936895323497079994508111903896764088007465"
    "2742780142494579258788820056842838115669472196386865459400540160";

// No exponent appears at any size, and the digits are those of the stored real. The double nearest
// to 1e23 is 99999999999999991611392, so that is the text expected.
TEST(JsonValues, NumberTextIsPlainDecimalAtAnySize) {
    const RealText cases[] = {
        {1e20, "100000000000000000000"},
        {-1e20, "-100000000000000000000"},
        {1e23, "99999999999999991611392"},
        {1e62, "100000000000000003502199685943161173046080317798311825604870144"},
        {1e300, EXACT_1E300},
        {std::numeric_limits<double>::max(),
         "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058"
         "95586327668781715404589535143824642343213268894641827684675467035375169860499105765512"
         "82076245490090389328944075868508455133942304583236903222948165808559332123348274797826"
         "204144723168738177180919299881250404026184124858368"},
        {123456789.25, "123456789.25"},
        {-1e-300, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    }
    // The largest double has 309 digits, and the minus sign makes 310 characters.
    EXPECT_EQ(numberText(-std::numeric_limits<double>::max()).size(), 310u);
}

// Unlike numberText, this form may not lose anything: a third needs 16 decimals here instead of
// six, and 1e-7 is not rounded away. The last row is the smallest positive double, with 323 zeros
// before its digit.
TEST(JsonValues, PlainDecimalTextReadsBackAsTheSameReal) {
    const RealText cases[] = {
        {2.0, "2"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e20, "100000000000000000000"},
        {1e-7, "0.0000001"},
        {-1.5e-10, "-0.00000000015"},
        {1e300, EXACT_1E300},
        {5e-324, "0." + std::string(323, '0') + "5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainDecimalText(c.value), c.text) << c.value;
        // Reading the text back has to give the same double. The row for -0.0 passes although its
        // text has no sign, because 0.0 and -0.0 compare equal.
        EXPECT_EQ(std::strtod(c.text.c_str(), nullptr), c.value) << c.text;
    }
}

TEST(JsonValues, ValueTextOfEveryKind) {
    EXPECT_EQ(valueText(Json(12)), "12");
    EXPECT_EQ(valueText(Json(12.0)), "12");
    EXPECT_EQ(valueText(Json("+")), "+");
    EXPECT_EQ(valueText(Json(true)), "true");
    EXPECT_EQ(valueText(Json()), "");
    EXPECT_EQ(valueText(Json::array({1, "a"})), "[1,\"a\"]");
    // The byte ff is not valid UTF-8. It comes out as the replacement character U+FFFD, so that
    // odd text still gives a result.
    EXPECT_EQ(valueText(Json::array({std::string("a\xff")})), "[\"a\xef\xbf\xbd\"]");
}

// Reading stops at the decimal point, so "12.9" gives 12 and ".5" gives 0, while letters are
// skipped, so "3a4" gives 34. A number too long for 64 bits ends at INT64_MAX.
TEST(JsonValues, WholeValueOfTexts) {
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"12", 12}, {"-12", -12}, {"12.9", 12}, {"-0.5", 0}, {"abc", 0},
        {"", 0},    {"+7", 7},    {"3a4", 34},  {".5", 0},   {"99999999999999999999999", INT64_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wholeValue(c.text), c.value) << c.text;
    }
}

// Reals are cut towards zero, so -3.7 gives -3, and values out of range end at the nearest limit.
// Not-a-number and null give 0.
TEST(JsonValues, WholeAndRealOfValuesFromFiles) {
    EXPECT_EQ(wholeOf(Json(3.0)), 3);
    EXPECT_EQ(wholeOf(Json(-3.7)), -3);
    EXPECT_EQ(wholeOf(Json("5")), 5);
    EXPECT_EQ(wholeOf(Json(1e30)), INT64_MAX);
    EXPECT_EQ(wholeOf(Json(-1e300)), INT64_MIN);
    EXPECT_EQ(wholeOf(Json(std::numeric_limits<double>::quiet_NaN())), 0);
    EXPECT_EQ(wholeOf(Json(std::numeric_limits<std::uint64_t>::max())), INT64_MAX);
    EXPECT_EQ(wholeOf(Json()), 0);
    EXPECT_DOUBLE_EQ(realOf(Json("2.25")), 2.25);
    EXPECT_DOUBLE_EQ(realOf(Json("x")), 0.0);
    EXPECT_DOUBLE_EQ(realOf(Json(4)), 4.0);
}

TEST(JsonValues, SameValueComparesNumbersByValue) {
    EXPECT_TRUE(sameValue(Json(5), Json(5.0)));
    // Signed, unsigned and real numbers are compared by value, but a number never equals a text,
    // so 5 and "5" differ.
    EXPECT_TRUE(sameValue(Json(5u), Json(5)));
    EXPECT_FALSE(sameValue(Json(5), Json(5.5)));
    EXPECT_FALSE(sameValue(Json(5), Json("5")));
    EXPECT_TRUE(sameValue(Json("a"), Json("a")));
}

TEST(JsonValues, ValueUnderAKeyIsNothingUnlessADictionaryHoldsIt) {
    const Json dictionary = {{"level", 4}, {"mode", nullptr}};
    EXPECT_EQ(valueUnder(dictionary, "level"), 4);
    // A key that holds null and a key that is missing give the same answer, so a caller can't tell
    // them apart with valueUnder.
    EXPECT_TRUE(valueUnder(dictionary, "mode").is_null());
    EXPECT_TRUE(valueUnder(dictionary, "missing").is_null());
    for (const Json& other : {Json(), Json(4), Json("level"), Json::array({"level"})}) {
        EXPECT_TRUE(valueUnder(other, "level").is_null()) << other.dump();
    }
}

// One optional sign and at least one digit are accepted, and nothing else. This is stricter than
// wholeValue, which reads a number even from "12.9" or "3a4".
TEST(JsonValues, WholeNumberTexts) {
    for (const char* yes : {"3", "-10", "+0", "007"}) {
        EXPECT_TRUE(isWholeNumberText(yes)) << yes;
    }
    for (const char* no : {"", "-", "+", "1.5", "a1", "1 ", "--1"}) {
        EXPECT_FALSE(isWholeNumberText(no)) << no;
    }
}

} // namespace
} // namespace numbleap
