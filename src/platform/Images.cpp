/*
 * Loads image files into textures through SDL_image and caches each result under its path,
 * failures included.
 */
#include "platform/Images.h"

#include "base/Console.h"
#include "platform/Canvas.h"
#include "platform/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace numbleap {

Images::Images(Canvas& canvas, std::filesystem::path assetsDir)
    : canvas_(canvas), assetsDir_(std::move(assetsDir)) {
    constexpr int DECODERS = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init returns the decoders that are ready, so both bits must be there.
    if ((IMG_Init(DECODERS) & DECODERS) != DECODERS) {
        console::printLine(std::string("Images: no PNG or JPG decoder (") + IMG_GetError() +
                           "), such images are left out");
    }
}

// Defined here, where Texture is a complete type, as unique_ptr needs to delete one.
Images::~Images() = default;

const Texture* Images::load(const std::string& path) {
    // A null found here is a remembered failure.
    if (const auto found = loaded_.find(path); found != loaded_.end()) {
        return found->second.get();
    }
    std::unique_ptr<Texture> texture;
    if (SDL_Surface* surface = IMG_Load((assetsDir_ / path).string().c_str())) {
        texture = canvas_.createTexture(surface);
        // The surface is only needed to make the texture, and is freed even when that gave null.
        SDL_FreeSurface(surface);
    } else {
        console::printLine("Images: cannot read \"" + path + "\": " + IMG_GetError());
    }
    // A failure is kept too, so that it is reported once and not retried every frame.
    return loaded_.emplace(path, std::move(texture)).first->second.get();
}

} // namespace numbleap
