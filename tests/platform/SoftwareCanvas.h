#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"

#include <memory>

struct SDL_Surface;
struct SDL_Renderer;

namespace numbleap::test {

// A canvas drawing into a memory surface through SDL's software renderer: no window, no display.
// The fonts and images come from the build's assets.
class SoftwareCanvas {
public:
    SoftwareCanvas(int pixelWidth, int pixelHeight);
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
    ~SoftwareCanvas();

    Canvas& canvas() { return *canvas_; }
    // The colour of the pixel at x, y of the surface.
    Color pixel(int x, int y) const;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Canvas> canvas_;
};

} // namespace numbleap::test
