/*
 * Paints small surfaces from alpha functions, splits them with Picture::partsOf and checks the
 * boxes that come back. The first test counts how often the parts cover each pixel and compares
 * that with the pixel's alpha. The second adds up the areas of opaque and blended parts and holds
 * them against a share and a limit set for each case. Both read alpha back from the same surface
 * that was split, so the expectations follow the pixels and not the formula that made them.
 */
#include "platform/Picture.h"

#include <SDL.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// A surface whose pixel x, y has the alpha given by the function (white).
SDL_Surface* surfaceOf(int width, int height, const std::function<Uint8(int, int)>& alpha) {
    // ARGB8888 keeps alpha in the top byte of a 32-bit pixel, which the shifts by 24 here and in
    // alphaOf rely on.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may exceed width * 4, so the row is found through a byte
        // pointer before the cast to pixels.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = (static_cast<Uint32>(alpha(x, y)) << 24) | 0x00FFFFFFu;
        }
    }
    // The caller owns the surface and has to release it with SDL_FreeSurface.
    return surface;
}

// Fits only 32-bit surfaces with alpha in the top byte, as surfaceOf makes them, and x, y must lie
// inside, since nothing checks them.
Uint8 alphaOf(SDL_Surface* surface, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    return static_cast<Uint8>(row[x] >> 24);
}

// A disc with a soft rim a pixel wide, as a button is.
Uint8 softDisc(int x, int y, float cx, float cy, float r) {
    // Measured from the pixel's middle, hence the half added to x and y.
    const float distance =
        std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
    // Full alpha up to half a pixel inside the radius, none from half a pixel outside it, and a
    // straight slope between. With r = 70, a distance of 70.3 leaves 0.2, which gives an alpha of
    // 51.
    return static_cast<Uint8>(std::lround(255 * std::clamp(r - distance + 0.5f, 0.0f, 1.0f)));
}

TEST(PictureTest, PartsHoldEveryDrawnPixelOnceAndOpaquePartsOnlyOpaqueOnes) {
    struct Case {
        std::string name;
        int width;
        int height;
        std::function<Uint8(int, int)> alpha;
    };
    const std::vector<Case> cases{
        {"nothing drawn", 40, 30, [](int, int) { return Uint8{0}; }},
        {"opaque everywhere", 120, 90, [](int, int) { return Uint8{255}; }},
        {"translucent everywhere", 120, 90, [](int, int) { return Uint8{128}; }},
        {"a button and its shadow", 140, 150,
         [](int x, int y) {
             // The lower disc spans rows 10 to 150 and the upper one rows 0 to 140, so together
             // they just fill the height. The greater alpha wins where they overlap.
             return std::max(softDisc(x, y, 70, 80, 70), softDisc(x, y, 70, 70, 70));
         }},
        {"a ring", 100, 100,
         [](int x, int y) {
             const Uint8 outer = softDisc(x, y, 50, 50, 48);
             // Subtracting no more than the outer alpha keeps the result from falling below zero
             // and wrapping round in a Uint8.
             return static_cast<Uint8>(outer - std::min(outer, softDisc(x, y, 50, 50, 30)));
         }},
        {"two shapes apart, with empty rows between", 90, 200,
         [](int x, int y) {
             // The discs fill about rows 12 to 48 and 135 to 185, which leaves a wide band with
             // nothing to draw.
             return std::max(softDisc(x, y, 20, 30, 18), softDisc(x, y, 60, 160, 25));
         }},
        {"a texture's translucent corner", 64, 64,
         [](int x, int y) { return x < 4 && y < 4 ? Uint8{90} : Uint8{255}; }},
    };
    for (const Case& c : cases) {
        SDL_Surface* surface = surfaceOf(c.width, c.height, c.alpha);
        // One counter for each pixel, row after row, at index y * width + x.
        std::vector<int> covered(static_cast<std::size_t>(c.width * c.height), 0);
        for (const Picture::Part& part : Picture::partsOf(surface)) {
            const Picture::Box& box = part.box;
            ASSERT_FALSE(box.empty()) << c.name;
            // Checked before the counting below, because a box past the edge would index outside
            // the counters.
            ASSERT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= c.width &&
                        box.y + box.h <= c.height)
                << c.name;
            for (int y = box.y; y < box.y + box.h; ++y) {
                for (int x = box.x; x < box.x + box.w; ++x) {
                    ++covered[static_cast<std::size_t>(y * c.width + x)];
                    // Only parts marked opaque promise something about their pixels; a blended
                    // part may hold any alpha, 255 included.
                    if (part.opaque) {
                        ASSERT_EQ(alphaOf(surface, x, y), 255)
                            << c.name << " at " << x << ", " << y;
                    }
                }
            }
        }
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const int times = covered[static_cast<std::size_t>(y * c.width + x)];
                // Holds for transparent pixels too. A translucent pixel covered twice would be
                // blended twice and come out too solid.
                ASSERT_LE(times, 1) << c.name << " at " << x << ", " << y;
                // Transparent pixels may be covered or left out; either way the picture looks the
                // same.
                if (alphaOf(surface, x, y) != 0) {
                    ASSERT_EQ(times, 1) << c.name << " at " << x << ", " << y;
                }
            }
        }
        SDL_FreeSurface(surface);
    }
}

// Blending what is opaque is the cost the parts are there to save, and blending the empty
// margins of a picture is waste.
TEST(PictureTest, LargeOpaqueAreasAreCopiedWithoutBlendingAndEmptyMarginsLeftOut) {
    struct Case {
        std::string name;
        int width;
        int height;
        std::function<Uint8(int, int)> alpha;
        // At least this share of the opaque pixels goes in opaque parts.
        double opaqueShare;
        // The blended parts hold at most this many pixels.
        int mostBlended;
    };
    const std::vector<Case> cases{
        {"opaque everywhere", 120, 90, [](int, int) { return Uint8{255}; }, 1.0, 0},
        {"translucent everywhere", 120, 90, [](int, int) { return Uint8{128}; }, 1.0, 120 * 90},
        {"a square in a wide margin", 200, 200,
         [](int x, int y) {
             // 100 by 100 opaque pixels in a picture of 40,000. A share of 1.0 with nothing
             // blended lets no blended part cover the margin.
             return x >= 50 && x < 150 && y >= 60 && y < 160 ? Uint8{255} : Uint8{0};
         },
         1.0, 0},
        {"a button and its shadow", 140, 150,
         [](int x, int y) {
             return std::max(softDisc(x, y, 70, 80, 70), softDisc(x, y, 70, 70, 70));
         },
         0.6, 140 * 150 / 2},
    };
    for (const Case& c : cases) {
        SDL_Surface* surface = surfaceOf(c.width, c.height, c.alpha);
        // Stays 0 for the translucent case, so its lower bound asks for nothing and only the limit
        // on blended pixels counts.
        int opaquePixels = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                opaquePixels += alphaOf(surface, x, y) == 255 ? 1 : 0;
            }
        }
        // Box areas can stand for pixel counts because parts do not overlap, which the test above
        // checks.
        int copiedOpaque = 0;
        int blended = 0;
        for (const Picture::Part& part : Picture::partsOf(surface)) {
            (part.opaque ? copiedOpaque : blended) += part.box.w * part.box.h;
        }
        EXPECT_GE(copiedOpaque, c.opaqueShare * opaquePixels) << c.name;
        EXPECT_LE(blended, c.mostBlended) << c.name;
        SDL_FreeSurface(surface);
    }
}

} // namespace
} // namespace numbleap
