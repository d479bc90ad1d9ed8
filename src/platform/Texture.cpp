#include "platform/Texture.h"

#include <SDL.h>

namespace numbleap {

Texture::Texture(SDL_Texture* texture, int pixelWidth, int pixelHeight, bool opaque)
    : texture_(texture), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), opaque_(opaque) {}

Texture::~Texture() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

} // namespace numbleap
