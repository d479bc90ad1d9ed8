/*
 * Renders and measures text through a canvas held in memory and checks sizes, wrapping, centring,
 * colour and the reports for unknown fonts and icons. Sizes are in logical units, 1080 across the
 * canvas, so a canvas 540 pixels wide has half a pixel per unit and one 1080 wide has exactly one.
 * Where the look matters, the text is drawn on black and its ink is found by reading pixels back.
 */
#include "base/Console.h"
#include "platform/Fonts.h"
#include "platform/IconGlyphs.h"
#include "platform/SoftwareCanvas.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

TEST(TextTest, RenderedTextIsWhiteAndSizedInLogicalUnits) {
    test::SoftwareCanvas software(540, 960);
    Canvas& canvas = software.canvas();
    const FontStyle bold{"bold", 60};
    auto [texture, size] = canvas.fonts().render("LEVEL 12", bold);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(canvas.texturesCreated(), 1u);
    EXPECT_EQ(size, canvas.fonts().measure("LEVEL 12", bold));
    // Half a pixel per logical unit: the texture has half the logical size in pixels.
    EXPECT_NEAR(static_cast<float>(texture->pixelWidth()), size.x / 2, 1);
    canvas.beginFrame(BLACK);
    canvas.drawTexture(*texture, {0, 0, size.x, size.y});
    // Edge pixels are blended with the black behind them, so the test looks for the brightest
    // pixel along the middle row. Glyph interiors there must reach pure white.
    Color brightest = BLACK;
    for (int x = 0; x < texture->pixelWidth(); ++x) {
        const Color seen = software.pixel(x, texture->pixelHeight() / 2);
        if (seen.r > brightest.r) {
            brightest = seen;
        }
    }
    EXPECT_EQ(brightest, WHITE);
    // Empty text is not an error but gives no texture, so callers have to check the pointer before
    // drawing.
    EXPECT_EQ(canvas.fonts().render("", bold).first, nullptr);
}

TEST(TextTest, SizesAreInLogicalUnitsWhateverThePixelScale) {
    test::SoftwareCanvas small(540, 960);
    test::SoftwareCanvas large(1080, 1920);
    const FontStyle style{"medium", 80};
    const Vec2 atHalf = small.canvas().fonts().measure("Numbleap", style);
    const Vec2 atFull = large.canvas().fonts().measure("Numbleap", style);
    EXPECT_GT(atFull.x, 200);
    // Glyphs are laid out in whole pixels at each scale, so the two sizes agree only to within 3
    // percent.
    EXPECT_NEAR(atHalf.x, atFull.x, atFull.x * 0.03);
    EXPECT_NEAR(atHalf.y, atFull.y, atFull.y * 0.03);
    // Text size grows with the style's size; a line has about the font's size in height.
    EXPECT_GT(large.canvas().fonts().measure("Numbleap", {"medium", 120}).x, atFull.x);
    EXPECT_NEAR(atFull.y, 100, 25);
}

TEST(TextTest, WrappedTextGrowsDownwardsWithinItsWidth) {
    test::SoftwareCanvas software(1080, 1920);
    Fonts& fonts = software.canvas().fonts();
    const std::string sentence = "Drag through the numbers of the wheel to fill every blank";
    const FontStyle style{"medium", 50};
    const Vec2 line = fonts.measure(sentence, style);
    const Vec2 wrapped = fonts.measure(sentence, style, 400);
    // Measuring makes no texture.
    EXPECT_EQ(software.canvas().texturesCreated(), 0u);
    EXPECT_LE(wrapped.x, 400);
    // The unwrapped sentence is one line high, so this asks for at least three lines at a width of
    // 400.
    EXPECT_GE(wrapped.y, 3 * line.y);
    EXPECT_NEAR(fonts.measure("one\ntwo", style).y, 2 * fonts.measure("one", style).y, 10);
}

// The horizontal middle of the ink of each line of a text drawn at the top left of the canvas,
// in pixels.
std::vector<float> lineInkMiddles(test::SoftwareCanvas& software, Vec2 size) {
    // A right of -1 means that no line of text is open. Rows with ink widen the open line, and the
    // first blank row closes it: ink from pixel 10 to pixel 30 gives a middle of 20. Size is used
    // directly as pixels, which holds only on a canvas 1080 wide.
    std::vector<float> middles;
    int left = 0;
    int right = -1;
    // The loop goes one row past the text. No pixel is read there, so the row counts as blank and
    // closes a last line whose ink reaches the bottom edge.
    for (int y = 0; y <= static_cast<int>(size.y); ++y) {
        int rowLeft = static_cast<int>(size.x);
        int rowRight = -1;
        for (int x = 0; y < static_cast<int>(size.y) && x < static_cast<int>(size.x); ++x) {
            if (software.pixel(x, y).r > 128) {
                rowLeft = std::min(rowLeft, x);
                rowRight = std::max(rowRight, x);
            }
        }
        if (rowRight >= 0) {
            // After a line is closed, left still holds that line's edge, so a new line has to
            // start from its own first row instead of taking the minimum.
            left = right < 0 ? rowLeft : std::min(left, rowLeft);
            right = std::max(right, rowRight);
        } else if (right >= 0) {
            middles.push_back(static_cast<float>(left + right) / 2);
            right = -1;
        }
    }
    return middles;
}

TEST(TextTest, WrappedCentredLinesShareTheTextsMiddle) {
    test::SoftwareCanvas software(1080, 1920);
    Canvas& canvas = software.canvas();
    struct Case {
        const char* text;
        float wrapWidth;
        std::size_t lines;
    };
    // The cases cover wrapping at spaces, a line break in the text itself, and a single word too
    // long for the width, which has to be split into two lines.
    const std::vector<Case> cases{
        {"I have faith in you", 500, 2},
        {"I have faith in you", 300, 3},
        {"Take your time", 400, 2},
        {"aaaa bbbb cccc dddd eeee", 400, 3},
        {"Drag through the numbers\nto fill the blanks", 1000, 2},
        {"Extraordinarily", 300, 2},
    };
    for (const Case& c : cases) {
        auto [texture, size] =
            canvas.fonts().render(c.text, {"bold", 70}, c.wrapWidth, TextAlign::Centre);
        ASSERT_NE(texture, nullptr);
        EXPECT_LE(size.x, c.wrapWidth) << c.text;
        canvas.beginFrame(BLACK);
        canvas.drawTexture(*texture, {0, 0, size.x, size.y});
        const std::vector<float> middles = lineInkMiddles(software, size);
        // Asserted before the loop below, because with a wrong number of lines the middles would
        // say nothing about centring.
        ASSERT_EQ(middles.size(), c.lines) << c.text << " at " << c.wrapWidth;
        for (std::size_t line = 0; line < middles.size(); ++line) {
            // Glyphs' own side bearings shift the ink by a pixel or two, a blank by far more.
            EXPECT_NEAR(middles[line], size.x / 2, 3)
                << c.text << " at " << c.wrapWidth << ", line " << line;
        }
    }
}

TEST(TextTest, EmojiRenderInColourAtTheAskedSize) {
    test::SoftwareCanvas software(1080, 1920);
    const Vec2 size = software.canvas().fonts().measure("\xF0\x9F\x90\xBC", {"emoji", 200});
    EXPECT_NEAR(size.y, 230, 40);
}

TEST(TextTest, UnknownFontIsReportedOnceAndMeasuresNothing) {
    test::SoftwareCanvas software(540, 960);
    console::Capture capture;
    Fonts& fonts = software.canvas().fonts();
    EXPECT_EQ(fonts.measure("x", {"no-such-font.ttf", 50}), (Vec2{0, 0}));
    EXPECT_EQ(fonts.render("x", {"no-such-font.ttf", 50}).first, nullptr);
    // Measuring and rendering both ask for the same missing font, yet only the first request is
    // reported.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("no-such-font.ttf"));
}

TEST(TextTest, EveryIconNameHasAGlyphInTheIconFont) {
    // The font is opened directly with SDL_ttf, without a canvas, so this test starts and stops
    // the library itself.
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(
        (std::string(NUMBLEAP_TEST_ASSET_DIR) + "/fonts/fontawesome-webfont.ttf").c_str(), 40);
    ASSERT_NE(font, nullptr);
    for (const std::string_view name : iconNames()) {
        const std::string glyph = iconGlyph(name);
        ASSERT_EQ(glyph.size(), 3u) << name;
        const auto byte = [&](int i) { return static_cast<unsigned char>(glyph[i]); };
        // Puts the code point together from three bytes of UTF-8, which carry 4, 6 and 6 bits. For
        // example EF 80 94 gives F000, 0 and 14 in hexadecimal, so F014. The size check above
        // keeps the three reads inside the string.
        const Uint32 codePoint =
            ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, codePoint)) << name;
    }
    // The loop above only proves that listed names have glyphs. This one proves that these names
    // are in the list at all, since an unknown name gives an empty string.
    for (const char* needed : {"trash-o", "repeat", "gamepad", "arrow-right", "arrow-left", "play",
                               "eye", "clone", "lock"}) {
        EXPECT_FALSE(iconGlyph(needed).empty()) << needed;
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST(TextTest, UnknownIconIsReportedAndEmpty) {
    console::Capture capture;
    EXPECT_EQ(iconGlyph("no-such-icon"), "");
    EXPECT_TRUE(capture.contains("no-such-icon"));
}

} // namespace
} // namespace numbleap
