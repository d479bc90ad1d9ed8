#include "base/Console.h"
#include "platform/Fonts.h"
#include "platform/IconGlyphs.h"
#include "platform/SoftwareCanvas.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <string>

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
    Color brightest = BLACK;
    for (int x = 0; x < texture->pixelWidth(); ++x) {
        const Color seen = software.pixel(x, texture->pixelHeight() / 2);
        if (seen.r > brightest.r) {
            brightest = seen;
        }
    }
    EXPECT_EQ(brightest, WHITE);
    EXPECT_EQ(canvas.fonts().render("", bold).first, nullptr);
}

TEST(TextTest, SizesAreInLogicalUnitsWhateverThePixelScale) {
    test::SoftwareCanvas small(540, 960);
    test::SoftwareCanvas large(1080, 1920);
    const FontStyle style{"medium", 80};
    const Vec2 atHalf = small.canvas().fonts().measure("Numbleap", style);
    const Vec2 atFull = large.canvas().fonts().measure("Numbleap", style);
    EXPECT_GT(atFull.x, 200);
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
    EXPECT_GE(wrapped.y, 3 * line.y);
    EXPECT_NEAR(fonts.measure("one\ntwo", style).y, 2 * fonts.measure("one", style).y, 10);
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
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("no-such-font.ttf"));
}

TEST(TextTest, EveryIconNameHasAGlyphInTheIconFont) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(
        (std::string(NUMBLEAP_TEST_ASSET_DIR) + "/fonts/fontawesome-webfont.ttf").c_str(), 40);
    ASSERT_NE(font, nullptr);
    for (const std::string_view name : iconNames()) {
        const std::string glyph = iconGlyph(name);
        ASSERT_EQ(glyph.size(), 3u) << name;
        const auto byte = [&](int i) { return static_cast<unsigned char>(glyph[i]); };
        const Uint32 codePoint =
            ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, codePoint)) << name;
    }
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
