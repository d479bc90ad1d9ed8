/*
 * Turns animal names into profile pictures. writeAvatars looks up the recipe of every name before
 * it touches the font; then, for each recipe, renderGlyph fetches the emoji as a cropped picture,
 * paintTile recolours it where the recipe asks and lays it with a shadow on a decorated tile, and
 * the result is saved as a JPEG. SDL_ttf must be running before the font is opened, and the font
 * closed before SDL_ttf shuts down. The first failure ends the run.
 */
#include "Avatars.h"

#include "Canvas.h"
#include "ImageFile.h"
#include "Random.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap::artgen {
namespace {

constexpr int TILE_SIZE = 512;
// The colour emoji font holds bitmaps of one size only, which SDL_ttf opens at this point size.
constexpr int EMOJI_POINT_SIZE = 109;
constexpr float ANIMAL_SIZE = 340;

// No heron in the emoji set: the flamingo, long-legged wader too, turned from pink to heron grey.
Color heronFeathers(Color c) {
    // The share of the colour to replace: 1 where red leads green by at least 0.4 and blue by at
    // least 0.2, and 0 where red does not exceed green. Pink (1, 0.5, 0.6) gives 1.25 and 1.4,
    // both clamped to 1, so it changes fully, while white and black details stay.
    const float pinkness = clamp01((c.r - c.g) * 2.5f) * clamp01((c.r - c.b + 0.3f) * 2);
    const float light = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
    // Runs from (0.3, 0.38, 0.5) for black to (0.8, 0.83, 0.88) for white, so the shading of the
    // feathers survives in the bluish grey.
    const Color grey{0.3f + light * 0.5f, 0.38f + light * 0.45f, 0.5f + light * 0.38f, c.a};
    return mix(c, grey, pinkness);
}

// No clownfish either: the striped tropical fish, yellow turned to orange and black to white.
Color clownfishColours(Color c) {
    const float light = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
    if (light < 0.3f) {
        // The edges are given in falling order, so the step is 1 at brightness 0 and 0 from 0.08
        // upward: the very darkest pixels stay dark, and those from 0.08 to 0.3 become white.
        return mix(Color{0.98f, 0.98f, 1.0f, c.a}, Color{0.15f, 0.1f, 0.1f, c.a},
                   smoothstep(0.08f, 0.0f, light));
    }
    // Halving green turns yellow to orange: (1, 0.8, 0.2) becomes (1, 0.4, 0.06).
    return {std::min(1.0f, c.r * 1.05f), c.g * 0.5f, c.b * 0.3f, c.a};
}

struct AvatarRecipe {
    std::string_view name;
    std::string_view glyph;
    Color light;
    Color deep;
    // Applied to the glyph's pixels before it is drawn; null keeps the font's own colours.
    Color (*recolour)(Color);
};

// The glyph closest to each animal, and a tile colour that sets it off.
const AvatarRecipe AVATARS[] = {
    {"badger", "\U0001F9A1", Color::hex(0xffc36b), Color::hex(0xf2803a), nullptr},
    {"butterfly", "\U0001F98B", Color::hex(0xffb3d9), Color::hex(0xd46fc8), nullptr},
    {"clownfish", "\U0001F420", Color::hex(0x8ff0e0), Color::hex(0x1fa9c2), clownfishColours},
    {"elk", "\U0001F98C", Color::hex(0x9fdcff), Color::hex(0x4a8fe0), nullptr},
    {"heron", "\U0001F9A9", Color::hex(0xfff09a), Color::hex(0xf5b63f), heronFeathers},
    {"ladybug", "\U0001F41E", Color::hex(0xc4f28a), Color::hex(0x5cb85a), nullptr},
    {"leopard", "\U0001F406", Color::hex(0xc7b3ff), Color::hex(0x7a5ce6), nullptr},
    {"lizard", "\U0001F98E", Color::hex(0xffb8a0), Color::hex(0xf06a6a), nullptr},
    {"squirrel", "\U0001F43F\uFE0F", Color::hex(0x9ff0cf), Color::hex(0x2fae90), nullptr},
};

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// The glyph as a picture, cropped to its visible pixels.
std::optional<Canvas> renderGlyph(TTF_Font* font, std::string_view glyph) {
    // The copy into a std::string supplies the terminating zero that the C function needs and a
    // string_view does not promise.
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(
        TTF_RenderUTF8_Blended(font, std::string(glyph).c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) {
        return std::nullopt;
    }
    // RGBA32 puts the bytes in memory in the order red, green, blue, alpha whatever the byte order
    // of the machine, which the offsets below rely on.
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        return std::nullopt;
    }
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    };
    // The bounds start inside out, so a glyph without visible pixels leaves right below left and
    // yields no picture.
    int left = surface->w;
    int top = surface->h;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            // Pixels with an alpha of 8 or less out of 255 would widen the crop while hardly being
            // seen.
            if (alphaAt(x, y) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < left) {
        return std::nullopt;
    }
    Canvas canvas(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = left; x <= right; ++x) {
            const std::uint8_t* p = row + x * 4;
            canvas.setPixel(x - left, y - top,
                            {static_cast<float>(p[0]) / 255, static_cast<float>(p[1]) / 255,
                             static_cast<float>(p[2]) / 255, static_cast<float>(p[3]) / 255});
        }
    }
    return canvas;
}

// Takes the animal by value because recolouring changes its pixels. The same seed scatters the
// same dots again.
Canvas paintTile(const AvatarRecipe& recipe, Canvas animal, std::uint32_t seed) {
    const float size = TILE_SIZE;
    Canvas tile(TILE_SIZE, TILE_SIZE);
    tile.fillAll(linearGradient({0, 0}, {size, size}, {{0, recipe.light}, {1, recipe.deep}}));
    // Soft dots of light, a painted look rather than a flat fill.
    Random random(seed);
    for (int i = 0; i < 7; ++i) {
        const Vec2 at{random.range(0, size), random.range(0, size)};
        tile.fill(circle(at, random.range(30, 90)),
                  Color::hex(0xffffff, random.range(0.06f, 0.14f)));
    }
    const Vec2 centre{size / 2, size / 2 + 6};
    tile.fill(circle(centre, 205), Color::hex(0xffffff, 0.22f));
    tile.fill(circle(centre, 190),
              radialGradient(centre + Vec2{-40, -50}, 260,
                             {{0, Color::hex(0xffffff, 0.75f)}, {1, Color::hex(0xffffff, 0.3f)}}));

    if (recipe.recolour) {
        animal.mapPixels(recipe.recolour);
    }
    // The longer side becomes ANIMAL_SIZE: a crop of 136 by 128 pixels is scaled by 2.5 to 340 by
    // 320.
    const float scale = ANIMAL_SIZE / static_cast<float>(std::max(animal.width(), animal.height()));
    const Vec2 topLeft{centre.x - static_cast<float>(animal.width()) * scale / 2,
                       centre.y - static_cast<float>(animal.height()) * scale / 2};
    Canvas shadow(TILE_SIZE, TILE_SIZE);
    shadow.drawImage(animal, topLeft + Vec2{0, 16}, scale);
    // Keeps the silhouette but gives it one dark colour at 30 % of its alpha. The shadow has to be
    // on the tile before the animal is drawn, or it would darken the animal.
    shadow.mapPixels([](Color c) { return Color{0.1f, 0.08f, 0.2f, c.a * 0.3f}; });
    shadow.blur(7);
    tile.compose(shadow);
    tile.drawImage(animal, topLeft, scale);
    return tile;
}

} // namespace

bool writeAvatars(const std::filesystem::path& assets, const std::filesystem::path& emojiFont,
                  const std::vector<std::string>& names) {
    // All names are resolved first, so an unknown one fails before any picture is written.
    std::vector<std::size_t> recipes;
    for (const std::string& name : names) {
        const auto* recipe = std::find_if(std::begin(AVATARS), std::end(AVATARS),
                                          [&](const AvatarRecipe& r) { return r.name == name; });
        if (recipe == std::end(AVATARS)) {
            std::cerr << "no profile picture is called " << name << '\n';
            return false;
        }
        // The position in the table also gives the seed, so moving a row changes the dots on its
        // tile.
        recipes.push_back(static_cast<std::size_t>(recipe - std::begin(AVATARS)));
    }
    if (TTF_Init() != 0) {
        std::cerr << "cannot start SDL_ttf: " << TTF_GetError() << '\n';
        return false;
    }
    bool written = true;
    {
        // The inner scope destroys the font before TTF_Quit runs.
        const std::unique_ptr<TTF_Font, FontCloser> font(
            TTF_OpenFont(emojiFont.string().c_str(), EMOJI_POINT_SIZE));
        if (!font) {
            std::cerr << "cannot open " << emojiFont << ": " << TTF_GetError() << '\n';
            written = false;
        }
        for (const std::size_t index : recipes) {
            // Also keeps a null font from reaching renderGlyph.
            if (!written) {
                break;
            }
            const AvatarRecipe& recipe = AVATARS[index];
            std::optional<Canvas> animal = renderGlyph(font.get(), recipe.glyph);
            if (!animal) {
                std::cerr << "the emoji font has no picture for " << recipe.name << '\n';
                written = false;
                break;
            }
            // Each picture keeps its own dots of light, whichever others are painted with it.
            const auto seed = static_cast<std::uint32_t>(index + 1);
            written = saveJpg(paintTile(recipe, std::move(*animal), seed),
                              assets / "profiles" / (std::string(recipe.name) + ".jpg"));
        }
    }
    TTF_Quit();
    return written;
}

} // namespace numbleap::artgen
