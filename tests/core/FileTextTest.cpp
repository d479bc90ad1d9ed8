/*
 * Checks the text fileText gives for JSON values, and that parsing this text gives back the same
 * values. Reals are written in plain decimal without an exponent, and everything else as compact
 * JSON.
 */
#include "core/FileText.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace numbleap {
namespace {

TEST(FileText, RealsArePlainDecimalAndEverythingElseCompactJson) {
    // Reals lose what plain decimal does not need: 2.0 gives 2, -0.0 gives 0 and 1e-7 gives
    // 0.0000001. NaN and infinity have no JSON form and become null. An invalid byte becomes the
    // replacement character, the three bytes ef bf bd.
    const struct {
        Json value;
        std::string text;
    } cases[] = {
        {Json(2.0), "2"},
        {Json(-3.0), "-3"},
        {Json(-0.0), "0"},
        {Json(1.5), "1.5"},
        {Json(0.1), "0.1"},
        {Json(1e15), "1000000000000000"},
        {Json(1e20), "100000000000000000000"},
        {Json(-1e21), "-1000000000000000000000"},
        {Json(1e-7), "0.0000001"},
        {Json(1.25e-5), "0.0000125"},
        {Json(1e22), "10000000000000000000000"},
        {Json(std::numeric_limits<double>::quiet_NaN()), "null"},
        {Json(std::numeric_limits<double>::infinity()), "null"},
        {Json(7), "7"},
        {Json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Json(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Json(true), "true"},
        {Json(nullptr), "null"},
        {Json("say \"hi\"\n\\"), R"("say \"hi\"\n\\")"},
        {Json("ünïcode"), "\"ünïcode\""},
        {Json(std::string("a\xff") + "b"), "\"a\xef\xbf\xbd"
                                           "b\""},
        {Json::array(), "[]"},
        {Json::object(), "{}"},
        {Json{{"b", 2.0}, {"a", Json::array({1.5, -3.0, 1e-7})}, {"7", "seven"}},
         R"({"b":2,"a":[1.5,-3,0.0000001],"7":"seven"})"},
        {Json{{"n\"k", {{"z", nullptr}, {"y", Json::array({Json::object(), 1e20})}}}},
         R"({"n\"k":{"z":null,"y":[{},100000000000000000000]}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileText(c.value), c.text) << c.value.dump();
    }
}

TEST(FileText, ReadsBackAsTheSameValues) {
    // Values that show lost digits: 5e-324 is the smallest positive double, and
    // 0.30000000000000004 is the very next double after 0.3.
    const Json data =
        Json{{"reals", Json::array({1.0 / 3.0, 1e-300, 5e-324, -1.7976931348623157e308, 123456.789,
                                    0.30000000000000004})},
             {"text", "x"}};
    const Json read = Json::parse(fileText(data));
    for (std::size_t i = 0; i < data["reals"].size(); ++i) {
        // Compared exactly, without a tolerance, and as doubles whatever number type the parser
        // chose.
        EXPECT_EQ(read["reals"][i].get<double>(), data["reals"][i].get<double>()) << i;
    }
    EXPECT_EQ(read["text"], "x");
}

} // namespace
} // namespace numbleap
