/*
 * Ties an SDL texture's life to its wrapper and numbers each wrapper from an atomic counter shared
 * by the whole program.
 */
#include "platform/Texture.h"

#include <SDL.h>
#include <atomic>

namespace numbleap {

namespace {

std::atomic<std::uint64_t> texturesMade{0};

} // namespace

// Incrementing before reading makes the first serial 1.
Texture::Texture(SDL_Texture* texture, int pixelWidth, int pixelHeight, bool opaque)
    : texture_(texture), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), opaque_(opaque),
      serial_(++texturesMade) {}

Texture::~Texture() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

} // namespace numbleap
