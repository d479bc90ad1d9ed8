/*
 * Feeds the colour parser good and bad texts, then checks the fallback and its console line.
 */
#include "ui/ColorText.h"

#include "base/Console.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

TEST(ColorText, ReadsEveryLengthWithAlphaFirst) {
    struct Case {
        std::string text;
        Color expected;
    };
    // Short forms double each digit: d becomes dd, 221, and the 9 of "#9000" becomes an alpha of
    // 99, 153.
    const std::vector<Case> cases = {
        {"#d00", {221, 0, 0, 255}},      {"fff", {255, 255, 255, 255}},
        {"#9000", {0, 0, 0, 153}},       {"#0fff", {255, 255, 255, 0}},
        {"#02dafd", {2, 218, 253, 255}}, {"02DAFD", {2, 218, 253, 255}},
        {"#80ff0000", {255, 0, 0, 128}}, {"#ff123456", {0x12, 0x34, 0x56, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseColorText(c.text), c.expected) << c.text;
    }
}

TEST(ColorText, RejectsOtherTexts) {
    // "##fff" has four characters after the first sign, an accepted length, but the second sign is
    // no digit.
    for (const std::string text :
         {"", "#", "#12", "#12345", "#1234567", "#123456789", "#ggg", "##fff", "#12 45"}) {
        EXPECT_EQ(parseColorText(text), std::nullopt) << text;
    }
}

TEST(ColorText, BadDataTextGivesTheFallbackAndOneLine) {
    console::Capture capture;
    // Only this call may report; the good text below adds no line.
    EXPECT_EQ(colorFromText("red", BLACK), BLACK);
    EXPECT_EQ(colorFromText("#fff", BLACK), WHITE);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("red"));
}

} // namespace
} // namespace numbleap
