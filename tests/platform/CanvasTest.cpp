/*
 * Draws on a software canvas and reads the pixels back to check shapes, transforms, clipping,
 * textures and pictures. Drawing is given in logical units, 1080 across, while pixels are read in
 * output pixels, so on a canvas 540 wide unit 200 is pixel 100. Counters of clears and prepared
 * copies, and the blend mode left on a texture, show how something was drawn where the pixels
 * alone would not. A frame starts with beginFrame, and its clear may be put off until the first
 * drawing is known, so some tests read a pixel or flush before they look at a counter.
 */
#include "platform/Canvas.h"

#include "base/Console.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "platform/SoftwareCanvas.h"
#include "platform/Texture.h"

#include <SDL.h>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <vector>

namespace numbleap {
namespace {

// On black, the red channel alone tells how much of a red shape covers a pixel.
constexpr Color BACKGROUND{0, 0, 0, 255};
constexpr Color RED{255, 0, 0, 255};

// A texture of one colour, made from a surface of the format as images and texts are; the
// corner pixel may have another alpha. Drawn 1:1 on a canvas 108 pixels wide, 10 units a pixel.
std::unique_ptr<Texture> plainTexture(Canvas& canvas, SDL_PixelFormatEnum format, Color color,
                                      std::uint8_t cornerAlpha = 255) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, format);
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    const SDL_Rect corner{0, 0, 1, 1};
    // SDL_FillRect writes the pixel without blending, so the corner gets just this alpha, whatever
    // the first fill left there. A format without alpha drops the value.
    SDL_FillRect(surface, &corner,
                 SDL_MapRGBA(surface->format, color.r, color.g, color.b, cornerAlpha));
    // The surface stays this function's to free, and the texture goes on being used after it is
    // gone.
    std::unique_ptr<Texture> texture = canvas.createTexture(surface);
    SDL_FreeSurface(surface);
    return texture;
}

SDL_BlendMode blendModeOf(const Texture& texture) {
    // If the query fails, the mode stays invalid and matches none of the modes a test expects.
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(texture.sdlTexture(), &mode);
    return mode;
}

TEST(CanvasTest, LogicalSizeFollowsTheOutputsAspectButStaysAtLeast1920High) {
    struct Case {
        int pixelWidth;
        int pixelHeight;
        Vec2 logicalSize;
        float scale;
        Vec2 logicalOfPixelZero;
    };
    // The scale is the smaller of width / 1080 and height / 1920. For 540 x 1200 that is 0.5, and
    // the height left over makes the logical size 2400 high. For 1920 x 1080 it is 0.5625: the
    // area is 607.5 pixels wide with bars of 656.25 on each side, so pixel 0 lies about 1167 units
    // left of the area.
    const std::vector<Case> cases{
        {1080, 1920, {1080, 1920}, 1, {0, 0}},
        {540, 960, {1080, 1920}, 0.5f, {0, 0}},
        {1080, 2400, {1080, 2400}, 1, {0, 0}},
        {540, 1200, {1080, 2400}, 0.5f, {0, 0}},
        // Wider than 9:16: the 1080 x 1920 area is centred, with bars at the sides.
        {1920, 1080, {1080, 1920}, 0.5625f, {-(1920 - 1080 * 0.5625f) / 2 / 0.5625f, 0}},
    };
    test::SoftwareCanvas software(8, 8);
    Canvas& canvas = software.canvas();
    for (const Case& c : cases) {
        canvas.setOutputSize(c.pixelWidth, c.pixelHeight);
        EXPECT_FLOAT_EQ(canvas.logicalSize().x, c.logicalSize.x) << c.pixelWidth;
        EXPECT_FLOAT_EQ(canvas.logicalSize().y, c.logicalSize.y) << c.pixelWidth;
        EXPECT_FLOAT_EQ(canvas.scale(), c.scale) << c.pixelWidth;
        EXPECT_NEAR(canvas.toLogical({0, 0}).x, c.logicalOfPixelZero.x, 0.01) << c.pixelWidth;
        // The middle of the bottom edge is unit 540 for every output, because the area is centred
        // across. This ties the offset and the scale together, where pixel 0 alone would show only
        // the offset.
        const Vec2 far = canvas.toLogical(
            {static_cast<float>(c.pixelWidth) / 2, static_cast<float>(c.pixelHeight)});
        EXPECT_NEAR(far.x, 540, 0.01) << c.pixelWidth;
        EXPECT_NEAR(far.y, c.logicalSize.y, 0.01) << c.pixelWidth;
    }
}

// Curved and slanted edges must be soft: walking out from inside, some pixel gets part of the
// colour; pixels well inside get all of it, pixels well outside none.
TEST(CanvasTest, ShapesAreFilledInsideUntouchedOutsideAndBlendedOnTheirEdge) {
    struct Case {
        const char* name;
        void (*draw)(Canvas&);
        std::vector<std::pair<int, int>> inside;
        std::vector<std::pair<int, int>> outside;
        // The walk goes from the first point to the second, and somewhere on it a soft pixel must
        // be met. The first lies inside the shape or, for the border, on its outer corner.
        std::pair<Vec2, Vec2> acrossEdge;
        // A soft pixel has more than a trace of red and less than the shape's inside.
        int insideRed = 255;
    };
    const std::vector<Case> cases{
        {"circle",
         [](Canvas& c) {
             // The top of the circle is at 540 - 200.3 = 339.7, so 345 is inside and 337 outside.
             // The point 390, 390 is about 212 from the centre and shows that the disc is no
             // square.
             c.fillCircle({540, 540}, 200.3f, RED);
         },
         {{540, 540}, {540, 345}, {735, 540}},
         {{540, 337}, {745, 540}, {390, 390}},
         {{540, 540}, {340, 340}}},
        {"rounded rect",
         [](Canvas& c) {
             // The rectangle spans 100 to 500 across and 100 to 400 down. The point 102, 102 lies
             // in it but outside the rounding, whose edge meets the diagonal near 123.
             c.fillRoundedRect({100, 100, 400, 300}, 80, RED);
         },
         {{300, 250}, {102, 250}, {300, 397}},
         {{102, 102}, {98, 250}, {300, 402}},
         {{180, 180}, {100, 100}}},
        {"border",
         [](Canvas& c) {
             // The width of 20 lies wholly inside the rectangle: on the left the stroke covers 100
             // to 120, so 110 is red while 125 and 97 stay empty.
             c.strokeRoundedRect({100, 100, 400, 300}, 40, 20, RED);
         },
         {{110, 250}, {300, 110}, {489, 250}},
         {{300, 250}, {125, 250}, {97, 250}},
         {{100, 100}, {140, 140}}},
        {"ring",
         [](Canvas& c) {
             // The stroke grows inwards from the radius and covers distances 90 to 100. The point
             // 540, 445 is 95 from the centre and must be fully red, which a stroke centred on the
             // radius would reach only with its soft rim.
             c.strokeCircle({540, 540}, 100, 10, RED);
         },
         {{540, 445}, {635, 540}},
         {{540, 540}, {540, 430}, {540, 460}},
         {{540, 540}, {400, 400}}},
        {"line",
         [](Canvas& c) {
             // Half the width is 20.2. The point 400, 720 is about 16.6 from the axis and inside,
             // 400, 750 about 41.6 and outside. Both end points must be fully red, so the line
             // reaches past them, but not as far as 75, 483, about 30 away.
             c.drawLine({100, 500}, {700, 900}, 40.4f, RED);
         },
         {{100, 500}, {400, 700}, {700, 900}, {400, 720}},
         {{400, 650}, {400, 750}, {75, 483}},
         {{400, 700}, {400, 650}}},
        {"translucent line",
         [](Canvas& c) {
             // No inside points are given, since those are compared with full RED and this line
             // leaves about 128. For the same reason the upper limit of a soft pixel drops to 118.
             c.drawLine({100, 500}, {700, 900}, 40.4f, RED.withAlpha(128));
         },
         {},
         {{400, 650}, {400, 750}, {75, 483}},
         {{400, 700}, {400, 650}},
         128},
        // An L: the notch between its arms stays empty.
        {"concave polygon",
         [](Canvas& c) {
             const std::vector<Vec2> shape{{100, 100}, {300, 100}, {300, 500},
                                           {700, 500}, {700, 700}, {100, 700}};
             // The walk crosses the right side of the upright arm at 300, which falls between two
             // pixels. Even a straight edge on a pixel boundary must be soft here.
             c.fillPolygon(shape, RED);
         },
         {{200, 300}, {600, 600}, {150, 650}},
         {{500, 300}, {305, 400}, {650, 480}},
         {{200, 300}, {400, 300}}},
        // Three quarters of a disc from the top clockwise, drawn as a fan from its centre: the
        // quarter left out stays empty.
        {"fan",
         [](Canvas& c) {
             std::vector<Vec2> rim;
             for (int k = 0; k <= 96; ++k) {
                 // With y growing downwards, -0.5 pi is the top and the angle runs clockwise: k =
                 // 32 is the right, 64 the bottom and 96 the left. The quarter at the upper left
                 // has no rim points, so 545, 300 is filled and 535, 300 is not.
                 const float angle =
                     std::numbers::pi_v<float> * (-0.5f + 1.5f * static_cast<float>(k) / 96);
                 rim.push_back({540 + 300 * std::cos(angle), 540 + 300 * std::sin(angle)});
             }
             c.fillFan({540, 540}, rim, RED);
         },
         {{700, 450}, {540, 800}, {300, 560}, {545, 300}},
         {{400, 400}, {535, 300}, {540, 860}, {860, 540}},
         {{540, 700}, {540, 900}}},
    };
    for (const Case& c : cases) {
        // A new canvas for each case keeps one shape from filling the outside points of the next.
        // At 1080 x 1920 one unit is one pixel.
        test::SoftwareCanvas software(1080, 1920);
        software.canvas().beginFrame(BACKGROUND);
        c.draw(software.canvas());
        for (const auto& [x, y] : c.inside) {
            EXPECT_EQ(software.pixel(x, y), RED) << c.name << " at " << x << "," << y;
        }
        for (const auto& [x, y] : c.outside) {
            EXPECT_EQ(software.pixel(x, y), BACKGROUND) << c.name << " at " << x << "," << y;
        }
        const auto [from, to] = c.acrossEdge;
        bool soft = false;
        // The longest walk covers 200 units on each axis, so 400 steps move half a pixel at a time
        // and no pixel on the way is jumped over.
        for (int step = 0; step <= 400; ++step) {
            const Vec2 at = from + (to - from) * (static_cast<float>(step) / 400);
            const Color seen = software.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
            // The margin of 10 at both ends keeps rounding near black or near the full colour from
            // passing as a soft edge.
            soft = soft || (seen.r > 10 && seen.r < c.insideRed - 10);
        }
        EXPECT_TRUE(soft) << c.name;
    }
}

// A polyline drawn segment by segment shares its joints; a joint covered in between by
// something else, or cut off by the clip of the segment before, must be drawn again by the next
// segment.
TEST(CanvasTest, PolylineJointsAreWholeEvenWhenCoveredBetweenSegments) {
    test::SoftwareCanvas software(1080, 1920);
    Canvas& canvas = software.canvas();
    constexpr Color BLUE{0, 0, 255, 255};
    canvas.beginFrame(BACKGROUND);
    canvas.drawLine({100, 100}, {300, 300}, 20, RED);
    canvas.drawLine({300, 300}, {500, 100}, 20, RED);
    // The blue area covers the joint at 700, 300 after the first segment has drawn it. The next
    // segment starts there and must draw the joint again, or its round end would be missing.
    canvas.drawLine({600, 300}, {700, 300}, 20, RED);
    canvas.fillRect({680, 280, 60, 40}, BLUE);
    canvas.drawLine({700, 300}, {800, 300}, 20, RED);
    // The clip ends at 200 across, so this segment never shows its end at 300. The one after it
    // must draw that joint itself, although it follows directly on the same point.
    canvas.pushClip({0, 400, 200, 200});
    canvas.drawLine({100, 500}, {300, 500}, 20, RED);
    canvas.popClip();
    canvas.drawLine({300, 500}, {500, 500}, 20, RED);
    EXPECT_EQ(software.pixel(300, 306), RED);
    // This pixel lies left of 700, where the second segment begins, so only its round end can turn
    // the blue back to red. The pixel at 294 further down proves the same for the clipped joint.
    EXPECT_EQ(software.pixel(696, 300), RED);
    EXPECT_EQ(software.pixel(700, 308), RED);
    // Fifteen units below the axis is beyond half the width of 10, so the cover stays here: the
    // joint alone is repaired, not the whole area.
    EXPECT_EQ(software.pixel(730, 315), BLUE);
    EXPECT_EQ(software.pixel(250, 500), BACKGROUND);
    EXPECT_EQ(software.pixel(294, 500), RED);
}

TEST(CanvasTest, DrawsInLogicalUnitsAtAnyScale) {
    test::SoftwareCanvas software(540, 960);
    software.canvas().beginFrame(BACKGROUND);
    // The scale is 0.5, so units 100 to 300 become pixels 50 to 150. The points checked lie one or
    // two pixels to either side of those edges.
    software.canvas().fillRect({100, 100, 200, 200}, RED);
    EXPECT_EQ(software.pixel(51, 51), RED);
    EXPECT_EQ(software.pixel(148, 148), RED);
    EXPECT_EQ(software.pixel(151, 151), BACKGROUND);
    EXPECT_EQ(software.pixel(49, 49), BACKGROUND);
}

TEST(CanvasTest, TransformsModulationAndClippingStack) {
    test::SoftwareCanvas software(1080, 1920);
    Canvas& canvas = software.canvas();
    canvas.beginFrame(BACKGROUND);
    // Each push builds on the one before. The first clip becomes 100 to 300 on screen, and the
    // second transform moves the origin to 250, so the second clip starts there and is cut off at
    // 300.
    canvas.pushTransform({100, 100});
    canvas.pushClip({0, 0, 200, 200});
    canvas.pushTransform({150, 0});
    // Nested clips intersect: only 250..300 across is left, in screen units.
    canvas.pushClip({0, 0, 500, 500});
    EXPECT_EQ(canvas.clip(), (Rect{250, 100, 50, 200}));
    // Far larger than the clip on every side, so the clip alone decides which pixels turn red.
    canvas.fillRect({-1000, -1000, 3000, 3000}, RED);
    // Pops run in the reverse order of the pushes. The first transform stays until the end, so the
    // fill below lands at 100, 500 on screen, outside the clips used before.
    canvas.popClip();
    canvas.popTransform();
    canvas.popClip();
    // Nested tints multiply: half alpha, then no red, turns white into 0, 255, 255 at alpha 128.
    // Over black that gives a green of about 128.
    canvas.pushModulate({255, 255, 255, 128});
    canvas.pushModulate({0, 255, 255, 255});
    canvas.fillRect({0, 400, 100, 100}, {255, 255, 255, 255});
    canvas.popModulate();
    canvas.popModulate();
    canvas.popTransform();

    EXPECT_EQ(software.pixel(260, 150), RED);
    EXPECT_EQ(software.pixel(240, 150), BACKGROUND);
    EXPECT_EQ(software.pixel(310, 150), BACKGROUND);
    EXPECT_EQ(software.pixel(260, 310), BACKGROUND);
    const Color tinted = software.pixel(150, 550);
    EXPECT_EQ(tinted.r, 0);
    EXPECT_NEAR(tinted.g, 128, 2);
    // After the matching pops the clip is the whole canvas again, so nothing leaks into later
    // drawing.
    EXPECT_EQ(canvas.clip(), (Rect{0, 0, 1080, 1920}));
}

// A node scaled by its transform looks as if it had been drawn at the scaled coordinates.
TEST(CanvasTest, AScaledTransformScalesPositionsAndEveryLength) {
    struct Case {
        const char* name;
        // A case draws the same shape for any offset and scale and multiplies each length itself,
        // radii and stroke widths included. Called with no offset and scale 1 it leaves that work
        // to the transform.
        void (*draw)(Canvas&, Vec2 offset, float scale);
    };
    const std::vector<Case> cases{
        {"rect",
         [](Canvas& c, Vec2 o, float k) {
             c.fillRect({o.x + 10 * k, o.y, 90 * k, 40 * k}, RED);
         }},
        {"rounded rect",
         [](Canvas& c, Vec2 o, float k) {
             c.fillRoundedRect({o.x, o.y, 100 * k, 60 * k}, 20 * k, RED);
         }},
        {"border",
         [](Canvas& c, Vec2 o, float k) {
             c.strokeRoundedRect({o.x, o.y, 100 * k, 60 * k}, 20 * k, 8 * k, RED);
         }},
        {"circle",
         [](Canvas& c, Vec2 o, float k) {
             c.fillCircle({o.x + 50 * k, o.y + 50 * k}, 30 * k, RED);
         }},
        {"ring",
         [](Canvas& c, Vec2 o, float k) {
             c.strokeCircle({o.x + 50 * k, o.y + 50 * k}, 30 * k, 6 * k, RED);
         }},
        {"line",
         [](Canvas& c, Vec2 o, float k) {
             c.drawLine({o.x, o.y}, {o.x + 120 * k, o.y + 70 * k}, 12 * k, RED);
         }},
        {"polygon",
         [](Canvas& c, Vec2 o, float k) {
             const std::array<Vec2, 3> points{Vec2{o.x, o.y}, Vec2{o.x + 100 * k, o.y + 20 * k},
                                              Vec2{o.x + 30 * k, o.y + 90 * k}};
             c.fillPolygon(points, RED);
         }},
        {"fan",
         [](Canvas& c, Vec2 o, float k) {
             const std::array<Vec2, 3> rim{Vec2{o.x + 100 * k, o.y},
                                           Vec2{o.x + 90 * k, o.y + 50 * k},
                                           Vec2{o.x + 40 * k, o.y + 90 * k}};
             c.fillFan({o.x, o.y}, rim, RED);
         }},
        {"clip",
         [](Canvas& c, Vec2 o, float k) {
             // The fill is larger than the clip, so the red square shows the size of the clip: 40
             // units at scale 1 and 80 at scale 2.
             c.pushClip({o.x + 20 * k, o.y + 20 * k, 40 * k, 40 * k});
             c.fillRect({o.x, o.y, 100 * k, 100 * k}, RED);
             c.popClip();
         }},
    };
    constexpr Vec2 OFFSET{200, 300};
    constexpr float SCALE = 2;
    for (const Case& c : cases) {
        test::SoftwareCanvas transformed(540, 960);
        transformed.canvas().beginFrame(BACKGROUND);
        // Nested: the inner push moves by units of the outer one and scales on top of it.
        transformed.canvas().pushTransform({OFFSET.x - 2 * SCALE * 10, OFFSET.y}, SCALE * 2);
        // The outer push puts the origin at 200 - 40 = 160 with scale 4. Ten of its units are 40,
        // which leads to 200, and 4 * 0.5 = 2, so both pushes together equal OFFSET and SCALE.
        transformed.canvas().pushTransform({10, 0}, 0.5f);
        c.draw(transformed.canvas(), {}, 1);
        transformed.canvas().popTransform();
        transformed.canvas().popTransform();
        test::SoftwareCanvas direct(540, 960);
        direct.canvas().beginFrame(BACKGROUND);
        c.draw(direct.canvas(), OFFSET, SCALE);

        int painted = 0;
        int differing = 0;
        // At half scale these pixels cover units 180 to 460 across and 280 to 520 down, which
        // holds each shape at its doubled size. Every second pixel each way gives 4200 samples,
        // compared exactly.
        for (int y = 140; y < 260; y += 2) {
            for (int x = 90; x < 230; x += 2) {
                const Color expected = direct.pixel(x, y);
                painted += expected != BACKGROUND ? 1 : 0;
                differing += transformed.pixel(x, y) != expected ? 1 : 0;
            }
        }
        // Two empty canvases would also be equal, so the shape must have left a mark in the
        // sampled area.
        EXPECT_GT(painted, 20) << c.name;
        EXPECT_EQ(differing, 0) << c.name;
    }
}

// The software renderer draws copies of textures with a steady tint or size baked in; they must
// look the same as the tinted or scaled draw, and a tint or a size that changes every frame must
// not make copies.
TEST(CanvasTest, SteadyTintsAndSizesAreCopiedOnceAndLookTheSameAsTheDrawsTheyReplace) {
    struct Case {
        const char* name;
        float scale;
        Color tint;
    };
    const std::vector<Case> cases{
        {"tinted", 1, {250, 200, 0, 200}},
        {"scaled", 0.6f, WHITE},
        {"tinted and scaled", 1.7f, {0, 200, 250, 255}},
    };
    for (const Case& c : cases) {
        test::SoftwareCanvas software(1080, 1920);
        Canvas& canvas = software.canvas();
        auto [text, size] = canvas.fonts().render("Numbleap", {"bold", 120});
        ASSERT_NE(text, nullptr);
        const Rect area{100, 100, size.x * c.scale, size.y * c.scale};
        const int row = 100 + static_cast<int>(area.h / 2);
        const auto drawFrame = [&](const Rect& where, Color color) {
            canvas.beginFrame(BACKGROUND);
            canvas.drawTexture(*text, where, color);
        };
        // One row through the middle of the text, every third pixel. It crosses the glyphs, so it
        // holds full colour, soft edges and gaps.
        const auto sample = [&] {
            std::vector<Color> seen;
            for (int x = 100; x < 100 + static_cast<int>(area.w); x += 3) {
                seen.push_back(software.pixel(x, row));
            }
            return seen;
        };
        // After one draw the tint and size cannot yet be known to be steady, so this frame serves
        // as the reference for the copy.
        drawFrame(area, c.tint);
        const std::vector<Color> firstFrame = sample();
        for (int frame = 0; frame < 5; ++frame) {
            drawFrame(area, c.tint);
        }
        EXPECT_EQ(canvas.preparedCopiesMade(), 1u) << c.name;
        // Unscaled, the copy gives the same pixels. Scaled once instead of every frame, the
        // glyphs' edges may land up to a pixel apart, never with other colours or more ink.
        const std::vector<Color> steady = sample();
        // Summing each channel along the row compares how much colour is laid down, even where an
        // edge has moved by a pixel and single samples differ.
        std::array<double, 3> inkFirst{};
        std::array<double, 3> inkSteady{};
        for (std::size_t i = 0; i < steady.size(); ++i) {
            if (c.scale == 1) {
                EXPECT_NEAR(steady[i].r, firstFrame[i].r, 3) << c.name << " " << i;
                EXPECT_NEAR(steady[i].g, firstFrame[i].g, 3) << c.name << " " << i;
                EXPECT_NEAR(steady[i].b, firstFrame[i].b, 3) << c.name << " " << i;
            }
            inkFirst = {inkFirst[0] + firstFrame[i].r, inkFirst[1] + firstFrame[i].g,
                        inkFirst[2] + firstFrame[i].b};
            inkSteady = {inkSteady[0] + steady[i].r, inkSteady[1] + steady[i].g,
                         inkSteady[2] + steady[i].b};
        }
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // The extra 1 is for channels the tint switches off: with a blue of 0 the sum is 0,
            // and 3 percent of it would leave no room at all.
            EXPECT_NEAR(inkSteady[channel], inkFirst[channel], inkFirst[channel] * 0.03 + 1)
                << c.name;
        }
        // Size and alpha change in each of the 30 frames, from 1.00 to 1.29 times and from 100 to
        // 129. A copy per frame would cost more than it saves, so the count must stay at 1.
        for (int frame = 0; frame < 30; ++frame) {
            const float grow = 1 + static_cast<float>(frame) / 100;
            drawFrame({100, 100, area.w * grow, area.h * grow},
                      c.tint.withAlpha(static_cast<std::uint8_t>(100 + frame)));
        }
        EXPECT_EQ(canvas.preparedCopiesMade(), 1u) << c.name;
    }
}

// Where the renderer refuses to draw offscreen, the copy must not be painted over the frame: the
// texture is drawn as it is, and the refusal is reported once.
TEST(CanvasTest, ARefusedOffscreenTargetLeavesTheFrameAsDrawnWithoutCopies) {
    test::SoftwareCanvas software(1080, 1920);
    Canvas& canvas = software.canvas();
    // Stands in for the renderer's switch of targets and fails each time, as SDL reports failure
    // with a negative value.
    canvas.setTargetSwitch([](SDL_Renderer*, SDL_Texture*) { return -1; });
    auto [text, size] = canvas.fonts().render("Numbleap", {"bold", 120});
    ASSERT_NE(text, nullptr);
    const Rect area{100, 100, size.x, size.y};
    const int row = 100 + static_cast<int>(size.y / 2);
    const auto drawFrame = [&] {
        canvas.beginFrame(BACKGROUND);
        canvas.fillRect({0, 0, 1080, 1920}, RED);
        canvas.drawTexture(*text, area, {250, 200, 0, 200});
    };
    const auto sample = [&] {
        std::vector<Color> seen;
        for (int x = 100; x < 100 + static_cast<int>(size.x); x += 3) {
            seen.push_back(software.pixel(x, row));
        }
        return seen;
    };
    // Capturing starts before the first frame, so the single line expected at the end covers all
    // six frames, however often the switch is tried.
    console::Capture capture;
    drawFrame();
    const std::vector<Color> firstFrame = sample();
    for (int frame = 0; frame < 5; ++frame) {
        drawFrame();
        // This point is far from the text. It loses its red if the frame itself is cleared or
        // painted over while a copy is being prepared.
        EXPECT_EQ(software.pixel(900, 1800), RED) << frame;
        // Without copies each frame takes the same path, so the samples must match exactly, with
        // no tolerance.
        EXPECT_EQ(sample(), firstFrame) << frame;
    }
    EXPECT_EQ(canvas.preparedCopiesMade(), 0u);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(CanvasTest, TheClearIsLeftOutOnlyWhenTheFirstDrawingCoversTheScreen) {
    test::SoftwareCanvas software(540, 960);
    Canvas& canvas = software.canvas();
    constexpr Color BLUE{0, 0, 255, 255};
    canvas.beginFrame(BACKGROUND);
    canvas.fillRect({0, 0, 1080, 1920}, RED);
    EXPECT_EQ(software.pixel(10, 10), RED);

    canvas.beginFrame(BACKGROUND);
    canvas.fillRect({0, 0, 100, 100}, BLUE);
    // The frame before was red all over. Black here shows that the clear was made after all, since
    // the small blue square could not hide the old picture.
    EXPECT_EQ(software.pixel(300, 300), BACKGROUND);

    // Translucent, or not the whole screen: the clear must still come first.
    for (const Rect& area : {Rect{0, 0, 1080, 1900}, Rect{0, 0, 1080, 1920}}) {
        // A red frame is laid down first and the pixel read so that it is really drawn. A missing
        // clear then shows up as red in the next frame.
        canvas.beginFrame(BACKGROUND);
        canvas.fillRect({0, 0, 1080, 1920}, RED);
        software.pixel(0, 0);
        canvas.beginFrame(BACKGROUND);
        canvas.fillRect(area, area.h < 1920 ? BLUE : BLUE.withAlpha(128));
        // Pixel row 955 is unit 1910, in the strip the shorter area leaves uncovered. With the
        // full but half transparent blue, a skipped clear would leave a red of about 127 there.
        EXPECT_EQ(software.pixel(270, 955).r, 0) << area.h;
    }
}

// Blending an image without transparent pixels changes nothing but costs the software renderer
// most of a frame: such an image, drawn at full alpha, replaces what lies below.
TEST(CanvasTest, OpaqueTexturesAtFullAlphaAreDrawnWithoutBlending) {
    struct Case {
        const char* name;
        SDL_PixelFormatEnum format;
        // The alpha of one pixel in the corner; every other pixel is opaque.
        std::uint8_t cornerAlpha;
        Color modulate;
        SDL_BlendMode drawnWith;
    };
    // One pixel with alpha 254 is enough to need blending, while a tint alone is not. Full alpha
    // in both the image and the tint is what allows the plain copy.
    const std::vector<Case> cases{
        {"no alpha channel", SDL_PIXELFORMAT_RGB888, 255, WHITE, SDL_BLENDMODE_NONE},
        {"alpha all 255", SDL_PIXELFORMAT_ARGB8888, 255, WHITE, SDL_BLENDMODE_NONE},
        {"tinted", SDL_PIXELFORMAT_RGB888, 255, {200, 100, 50, 255}, SDL_BLENDMODE_NONE},
        {"one soft pixel", SDL_PIXELFORMAT_ARGB8888, 254, WHITE, SDL_BLENDMODE_BLEND},
        {"faded", SDL_PIXELFORMAT_RGB888, 255, {255, 255, 255, 128}, SDL_BLENDMODE_BLEND},
    };
    for (const Case& c : cases) {
        test::SoftwareCanvas software(108, 192);
        Canvas& canvas = software.canvas();
        constexpr Color GREEN{0, 200, 0, 255};
        const std::unique_ptr<Texture> texture =
            plainTexture(canvas, c.format, GREEN, c.cornerAlpha);
        ASSERT_NE(texture, nullptr);

        canvas.beginFrame(RED);
        canvas.drawTexture(*texture, {0, 0, 1080, 1920}, c.modulate);
        // The pixel is read before the blend mode is asked for, so the texture has been drawn by
        // then and carries the mode used for it.
        const Color seen = software.pixel(10, 10);
        EXPECT_EQ(blendModeOf(*texture), c.drawnWith) << c.name;
        // The frame is cleared to red, so red shows only through what the image lets pass. Faded
        // to 128, green is 200 * 128 / 255, about 100, and red 127. At full alpha no red is left.
        const Color expected = GREEN.modulated(c.modulate);
        EXPECT_NEAR(seen.g, expected.g * expected.a / 255, 2) << c.name;
        EXPECT_NEAR(seen.r, 255 - expected.a, 2) << c.name;
    }
}

// The software renderer's copies of a scaled or tinted texture keep it opaque only at full alpha.
TEST(CanvasTest, CopiesOfAnOpaqueTextureStayOpaqueAtFullAlpha) {
    for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{200}}) {
        test::SoftwareCanvas software(108, 192);
        Canvas& canvas = software.canvas();
        const std::unique_ptr<Texture> texture =
            plainTexture(canvas, SDL_PIXELFORMAT_RGB888, {0, 200, 0, 255});
        // The texture has 108 x 192 pixels and is drawn at 50 x 50, so each frame scales it. Four
        // equal frames are enough for the copy to be made.
        for (int frame = 0; frame < 4; ++frame) {
            canvas.beginFrame(RED);
            canvas.drawTexture(*texture, {0, 0, 500, 500}, WHITE.withAlpha(alpha));
        }
        // No pixel is read in this test, so the drawing is pushed through here before the copies
        // are looked at.
        canvas.flush();
        ASSERT_EQ(canvas.preparedCopiesMade(), 1u) << int{alpha};
        const Texture& copy = *texture->preparedCopies().at(0).texture;
        // The alpha is baked into the copy. At 200 its pixels are translucent although the source
        // is opaque, and drawing it without blending would lose the red below.
        EXPECT_EQ(copy.opaque(), alpha == 255);
        EXPECT_EQ(blendModeOf(copy), alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
}

TEST(CanvasTest, AnOpaqueImageOverTheWholeScreenFirstLeavesTheClearOut) {
    struct Case {
        const char* name;
        std::uint8_t cornerAlpha;
        Rect area;
        Color modulate;
        bool cleared;
    };
    // The image may reach past the screen, here from -20 to 1100, but must not fall short of it. A
    // single transparent pixel, even in the corner, brings the clear back.
    const std::vector<Case> cases{
        {"opaque, whole screen", 255, {0, 0, 1080, 1920}, WHITE, false},
        {"opaque, wider than the screen", 255, {-20, 0, 1120, 1920}, WHITE, false},
        {"opaque, part of the screen", 255, {0, 0, 1080, 1900}, WHITE, true},
        {"faded", 255, {0, 0, 1080, 1920}, {255, 255, 255, 128}, true},
        {"a transparent pixel", 0, {0, 0, 1080, 1920}, WHITE, true},
    };
    for (const Case& c : cases) {
        test::SoftwareCanvas software(108, 192);
        Canvas& canvas = software.canvas();
        const std::unique_ptr<Texture> texture =
            plainTexture(canvas, SDL_PIXELFORMAT_ARGB8888, {0, 0, 255, 255}, c.cornerAlpha);
        canvas.beginFrame(BACKGROUND);
        canvas.fillRect({0, 0, 1080, 1920}, RED);
        software.pixel(0, 0);
        // The counter runs on over the canvas's life and has counted earlier frames, so only the
        // difference belongs to the frame under test.
        const std::size_t before = canvas.clearsMade();
        canvas.beginFrame(BACKGROUND);
        canvas.drawTexture(*texture, c.area, c.modulate);
        // A clear that was put off counts only once the drawing has gone through, so the flush
        // must come before the counter is read.
        canvas.flush();
        EXPECT_EQ(canvas.clearsMade() - before, c.cleared ? 1u : 0u) << c.name;
        // Whatever the first drawing left uncovered shows the clear colour, never the last frame.
        EXPECT_EQ(software.pixel(50, 191).r, 0) << c.name;
    }
}

TEST(CanvasTest, UnbalancedPopsAreReportedAndHarmless) {
    test::SoftwareCanvas software(64, 64);
    console::Capture capture;
    // Nothing has been pushed on this canvas, so each pop finds its own stack without a matching
    // entry and gives one line.
    software.canvas().popClip();
    software.canvas().popTransform();
    software.canvas().popModulate();
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_TRUE(capture.contains("popClip without a matching push"));
}

// A picture is drawn over whatever lies below it as its pieces would have been: soft edges over
// nothing, translucent parts, a text over a disc, on a backdrop of several colours.
TEST(CanvasTest, APictureShowsJustWhatItsPiecesDrawDirectly) {
    constexpr Vec2 AT{300, 400};
    constexpr Vec2 SIZE{240, 260};
    const auto backdrop = [](Canvas& canvas) {
        // Eight bands of 40 units run from 380 to 700 and so lie behind the whole picture and its
        // margin. Their differing colours bring out blending errors that one plain colour could
        // hide.
        for (int band = 0; band < 8; ++band) {
            const auto value = static_cast<std::uint8_t>(band * 32);
            canvas.fillRect({0, 380 + 40.0f * static_cast<float>(band), 1080, 40},
                            {value, static_cast<std::uint8_t>(255 - value), 90, 255});
        }
    };
    // Both ways of drawing share these pieces, given from the picture's own corner. The order
    // matters, as the later ones blend over the earlier ones.
    const auto paint = [](Canvas& canvas, const Texture* number) {
        canvas.fillCircle({110, 120}, 100.3f, {170, 120, 96, 255});
        canvas.fillCircle({110, 110}, 100.3f, {255, 255, 255, 255});
        canvas.fillCircle({110, 110}, 92, {34, 159, 212, 255});
        canvas.fillRoundedRect({150, 160, 85, 95}, 20, {250, 40, 40, 128});
        canvas.drawLine({10, 250}, {230, 10}, 9, {20, 20, 20, 200});
        if (number != nullptr) {
            canvas.drawText(*number, {60, 70, 100, 70}, WHITE);
        }
    };
    const auto shown = [&](bool asPicture) {
        test::SoftwareCanvas software(1080, 1920);
        Canvas& canvas = software.canvas();
        auto [number, numberSize] = canvas.fonts().render("326", {"bold", 80});
        std::unique_ptr<Picture> picture;
        if (asPicture) {
            picture = canvas.makePicture(
                SIZE, [&number, &paint](Canvas& into) { paint(into, number.get()); });
            // The lambda returns a value, so a fatal assertion cannot be used in it. If no picture
            // came back, the pieces are drawn directly below and the test still fails here.
            EXPECT_NE(picture, nullptr);
        }
        canvas.beginFrame(BACKGROUND);
        backdrop(canvas);
        if (picture) {
            canvas.drawPicture(*picture, AT);
        } else {
            // The transform puts the pieces where drawPicture puts the picture, so the two results
            // can be compared pixel by pixel.
            canvas.pushTransform(AT);
            paint(canvas, number.get());
            canvas.popTransform();
        }
        std::vector<Color> pixels;
        // The picture covers 300 to 540 across and 400 to 660 down. Ten more pixels on each side
        // show anything painted past its edges.
        for (int y = 390; y < 670; ++y) {
            for (int x = 290; x < 550; ++x) {
                pixels.push_back(software.pixel(x, y));
            }
        }
        return pixels;
    };
    const std::vector<Color> direct = shown(false);
    const std::vector<Color> pictured = shown(true);
    // The loop below reads both lists with one index, so their sizes must agree first.
    ASSERT_EQ(direct.size(), pictured.size());
    int worst = 0;
    for (std::size_t i = 0; i < direct.size(); ++i) {
        const Color a = direct[i];
        const Color b = pictured[i];
        // Keeping only the largest difference of any channel gives one failure message instead of
        // one for each of the 72800 pixels.
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    // Rounding in SDL's blending, twice over the picture's soft edges.
    EXPECT_LE(worst, 4);
}

TEST(CanvasTest, NoPictureIsMadeWhereTheRendererRefusesOffscreenTargets) {
    test::SoftwareCanvas software(1080, 1920);
    Canvas& canvas = software.canvas();
    canvas.setTargetSwitch([](SDL_Renderer*, SDL_Texture*) { return -1; });
    bool painted = false;
    // The refusal must be noticed before the painter is called, or its pieces could land on the
    // frame itself. The caller gets a null pointer and has to draw the pieces directly.
    EXPECT_EQ(canvas.makePicture({100, 100}, [&painted](Canvas&) { painted = true; }), nullptr);
    EXPECT_FALSE(painted);
}

} // namespace
} // namespace numbleap
