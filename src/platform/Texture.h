#pragma once

#include "platform/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace numbleap {

// An image held by the renderer. Made by Canvas (and through it by Fonts and Images); whoever
// holds the unique_ptr owns it.
class Texture {
public:
    // A copy of (part of) the texture with a tint and a scale applied once. SDL's software
    // renderer tints and scales every pixel of every draw the slow way, so the canvas keeps
    // copies for the ways of drawing it keeps seeing.
    struct PreparedCopy {
        Color color;
        // The part copied, in the texture's pixels, and the copy's size.
        int sourceX = 0;
        int sourceY = 0;
        int sourceWidth = 0;
        int sourceHeight = 0;
        int width = 0;
        int height = 0;
        // The first frame that asked for this tint; the copy is made once the tint has lasted.
        std::uint64_t firstFrame = 0;
        std::uint64_t lastFrame = 0;
        std::unique_ptr<Texture> texture;
    };

    // An opaque texture has no pixel that is not fully opaque: drawn untinted in alpha, it can
    // replace what lies below without blending, which the software renderer does far faster.
    Texture(SDL_Texture* texture, int pixelWidth, int pixelHeight, bool opaque = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    SDL_Texture* sdlTexture() const { return texture_; }
    bool opaque() const { return opaque_; }
    // A number no other texture of the run has, even one made where this one was freed.
    std::uint64_t serial() const { return serial_; }

    // The canvas's cache of prepared copies; it lives and dies with the texture.
    std::vector<PreparedCopy>& preparedCopies() const { return preparedCopies_; }

private:
    SDL_Texture* texture_;
    int pixelWidth_;
    int pixelHeight_;
    bool opaque_;
    std::uint64_t serial_;
    mutable std::vector<PreparedCopy> preparedCopies_;
};

} // namespace numbleap
