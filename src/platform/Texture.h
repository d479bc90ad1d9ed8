#pragma once

#include <memory>

struct SDL_Texture;

namespace numbleap {

// An image held by the renderer. Made by Canvas (and through it by Fonts and Images); whoever
// holds the unique_ptr owns it.
class Texture {
public:
    Texture(SDL_Texture* texture, int pixelWidth, int pixelHeight);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    SDL_Texture* sdlTexture() const { return texture_; }

private:
    SDL_Texture* texture_;
    int pixelWidth_;
    int pixelHeight_;
};

} // namespace numbleap
