#pragma once

#include "platform/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace numbleap {

class Canvas;

// A drawing kept as pixels (Canvas::makePicture), drawn again as copies of them. SDL's software
// renderer blends every pixel of a blended copy, whatever its alpha, and copies opaque pixels
// several times faster, but pays for each copy too: the picture is cut into bands of rows, each
// drawn as its opaque middle, copied without blending, and the parts on either side of it that
// have anything in them, blended, wherever that costs less than blending the band whole.
class Picture {
public:
    // A rectangle of the picture's pixels.
    struct Box {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
        friend bool operator==(const Box&, const Box&) = default;
    };
    struct Part {
        Box box;
        // Every pixel of it has alpha 255: it is drawn without blending.
        bool opaque = false;
    };

    // Splits the surface's pixels (32-bit, with alpha) into its parts; pixelScale is the canvas's
    // when it was drawn. The opaque parts are copied from pixels in screenFormat, when known (not
    // SDL_PIXELFORMAT_UNKNOWN), which SDL copies without converting them. Null when the renderer
    // cannot make its textures.
    static std::unique_ptr<Picture> fromPixels(Canvas& canvas, SDL_Surface* pixels,
                                               float pixelScale, std::uint32_t screenFormat);

    // The parts that draw the surface's pixels most cheaply: together they hold every pixel with
    // any alpha once, and the opaque ones only pixels of alpha 255.
    static std::vector<Part> partsOf(SDL_Surface* pixels);

    // The picture's pixels, blended.
    const Texture& whole() const { return *whole_; }
    // The same pixels without their alpha, for the opaque parts; null when there are none.
    const Texture* solid() const { return solid_.get(); }
    const std::vector<Part>& parts() const { return parts_; }
    float pixelScale() const { return pixelScale_; }

private:
    Picture(std::unique_ptr<Texture> whole, std::unique_ptr<Texture> solid, std::vector<Part> parts,
            float pixelScale);

    std::unique_ptr<Texture> whole_;
    std::unique_ptr<Texture> solid_;
    std::vector<Part> parts_;
    float pixelScale_;
};

} // namespace numbleap
