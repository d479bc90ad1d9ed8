/*
 * Makes white disc and ring textures on demand and keeps them for reuse. A request is rounded to
 * half pixels, looked up by radius and thickness, and only on a miss sampled into a surface that
 * the canvas turns into a texture. The cache owns the textures; callers get plain pointers.
 */
#include "platform/DiscSprites.h"

#include "platform/Canvas.h"
#include "platform/Texture.h"

#include <SDL.h>
#include <cmath>

namespace numbleap {

namespace {

// Samples per pixel along each axis when measuring how much of a pixel the shape covers.
constexpr int SAMPLES = 4;

} // namespace

DiscSprites::~DiscSprites() = default;

// Leaves a clear pixel on each side: radius 7.5 gives 15 + 2 = 17.
int DiscSprites::sizeFor(float radius) {
    return static_cast<int>(std::ceil(2 * radius)) + 2;
}

DiscSprites::Sprite DiscSprites::get(float radius, int thickness) {
    // Counting in half pixels gives an exact integer key: 7.3 becomes 15 halves, so radius 7.5.
    const int halves = static_cast<int>(std::lround(radius * 2));
    const float rounded = static_cast<float>(halves) / 2;
    if (halves < 1 || rounded > MAX_RADIUS || thickness < 0) {
        return {};
    }
    const int size = sizeFor(rounded);
    // An inner radius of 0 means a full disc. A ring as thick as its radius becomes one too, and
    // shares the disc's key.
    const float inner = thickness == 0 || static_cast<float>(thickness) >= rounded
                            ? 0
                            : rounded - static_cast<float>(thickness);
    const auto key = std::make_pair(halves, inner == 0 ? 0 : thickness);
    if (const auto found = sprites_.find(key); found != sprites_.end()) {
        return {found->second.get(), rounded, size};
    }
    // A full cache evicts nothing here; new shapes get an empty sprite while the kept ones are
    // still found.
    if (sprites_.size() >= MAX_SPRITES) {
        return {};
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return {};
    }
    const float centre = static_cast<float>(size) / 2;
    const float outerSquared = rounded * rounded;
    const float innerSquared = inner * inner;
    for (int y = 0; y < size; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                const float dy =
                    static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / SAMPLES - centre;
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    const float dx =
                        static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES - centre;
                    const float distanceSquared = dx * dx + dy * dy;
                    if (distanceSquared <= outerSquared && distanceSquared >= innerSquared) {
                        ++covered;
                    }
                }
            }
            // Rounded to nearest: 8 of 16 samples give (2040 + 8) / 16 = 128.
            const auto alpha =
                static_cast<Uint32>((covered * 255 + SAMPLES * SAMPLES / 2) / (SAMPLES * SAMPLES));
            // The colour stays white even where alpha is 0, so that tinting gives the exact colour
            // and edges don't darken.
            row[x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    std::unique_ptr<Texture> texture = canvas_.createTexture(surface);
    SDL_FreeSurface(surface);
    const Texture* made = sprites_.emplace(key, std::move(texture)).first->second.get();
    return {made, rounded, size};
}

} // namespace numbleap
