/*
 * Builds a canvas over a surface in memory and reads its pixels back for tests.
 */
#include "platform/SoftwareCanvas.h"

#include <SDL.h>

namespace numbleap::test {

SoftwareCanvas::SoftwareCanvas(int pixelWidth, int pixelHeight)
    : surface_(
          SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)),
      canvas_(std::make_unique<Canvas>(renderer_, NUMBLEAP_TEST_ASSET_DIR)) {}

SoftwareCanvas::~SoftwareCanvas() {
    // Reverse order of making: the canvas uses the renderer, which draws into the surface.
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Color SoftwareCanvas::pixel(int x, int y) const {
    // Drawing may still be queued in the canvas or in SDL, so both are flushed first.
    canvas_->flush();
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Color color;
    SDL_GetRGBA(value, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

} // namespace numbleap::test
