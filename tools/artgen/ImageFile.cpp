/*
 * Writes a float canvas to disk through SDL_image. Both save functions first convert the canvas to
 * an SDL surface, then make the folder, then encode, and stop at the first step that fails. A
 * smart pointer owns the surface, so it is freed on every way out.
 */
#include "ImageFile.h"

#include "Noise.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <iostream>
#include <memory>
#include <system_error>

namespace numbleap::artgen {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::uint8_t toByte(float value, std::uint32_t grain) {
    // Triangular dither of about one step: invisible as noise, but it breaks up banding.
    const float dither =
        (static_cast<float>(grain & 0xff) + static_cast<float>(grain >> 8 & 0xff)) / 255.0f - 1.0f;
    // The dither moves a value by at most 0.6 of a step: 0.5 is 127.5 and becomes 127 or 128
    // depending on its grain. The clamp stops 1.0 plus dither from rounding to 256, which would
    // wrap to 0.
    return static_cast<std::uint8_t>(
        std::clamp(std::lround(value * 255.0f + dither * 0.6f), 0l, 255l));
}

SurfacePointer toSurface(const Canvas& canvas, bool opaque) {
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return surface;
    }
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows lie pitch bytes apart, which may be more than four per pixel.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            Color c = canvas.pixel(x, y);
            if (opaque) {
                // Whatever is not covered shows black, as an opaque format must.
                c = {c.r * c.a, c.g * c.a, c.b * c.a, 1};
            }
            // One hash per pixel position; the shifts below hand each channel a different run of
            // its bits, so the three do not move in step.
            const std::uint32_t grain =
                hashBits(static_cast<std::uint32_t>(y * canvas.width() + x));
            row[x * 4 + 0] = toByte(c.r, grain);
            row[x * 4 + 1] = toByte(c.g, grain >> 5);
            row[x * 4 + 2] = toByte(c.b, grain >> 10);
            // Alpha gets no dither, so fully clear and fully solid pixels stay exactly 0 and 255.
            row[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(clamp01(c.a) * 255.0f));
        }
    }
    return surface;
}

bool prepareFolder(const std::filesystem::path& path) {
    // A bare file name goes to the working folder, which is there already.
    if (path.parent_path().empty()) {
        return true;
    }
    std::error_code error;
    // The return value is also false for a folder that is already there, so only the error code
    // tells of a failure.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        std::cerr << "cannot create the folder of " << path << ": " << error.message() << '\n';
        return false;
    }
    return true;
}

} // namespace

bool saveJpg(const Canvas& canvas, const std::filesystem::path& path, int quality) {
    const SurfacePointer surface = toSurface(canvas, true);
    // The order matters: a null surface ends the test before it is used, and the folder is made
    // before the write. IMG_SaveJPG returns 0 on success.
    if (!surface || !prepareFolder(path) ||
        IMG_SaveJPG(surface.get(), path.string().c_str(), quality) != 0) {
        std::cerr << "cannot write " << path << ": " << SDL_GetError() << '\n';
        return false;
    }
    return true;
}

bool savePng(const Canvas& canvas, const std::filesystem::path& path) {
    const SurfacePointer surface = toSurface(canvas, false);
    if (!surface || !prepareFolder(path) ||
        IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        std::cerr << "cannot write " << path << ": " << SDL_GetError() << '\n';
        return false;
    }
    return true;
}

} // namespace numbleap::artgen
