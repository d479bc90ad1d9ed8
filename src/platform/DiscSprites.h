#pragma once

#include <map>
#include <memory>
#include <utility>

namespace numbleap {

class Canvas;
class Texture;

// White anti-aliased discs and rings, drawn once per size and kept, so that circles, line caps
// and the corners of rounded panels are one tinted copy each instead of dozens of triangles.
// Radii are in output pixels, held to halves of a pixel; a sprite is a square of
// sizeFor(radius) pixels with the disc's centre in its middle.
class DiscSprites {
public:
    static constexpr float MAX_RADIUS = 256;
    // Past this many sprites, new sizes are refused (animated sizes would make new ones every
    // frame); the canvas then draws them as shapes.
    static constexpr std::size_t MAX_SPRITES = 96;

    struct Sprite {
        const Texture* texture = nullptr;
        // The radius drawn, after rounding to a half pixel.
        float radius = 0;
        int size = 0;
    };

    explicit DiscSprites(Canvas& canvas) : canvas_(canvas) {}
    DiscSprites(const DiscSprites&) = delete;
    DiscSprites& operator=(const DiscSprites&) = delete;
    ~DiscSprites();

    // A ring of width thickness (whole pixels) inside the disc's edge; thickness 0 is the full
    // disc. No texture when the radius is out of range or the cache is full.
    Sprite get(float radius, int thickness = 0);
    // The size of the sprite of a disc of that radius: 2 r + 2, rounded up.
    static int sizeFor(float radius);

private:
    Canvas& canvas_;
    std::map<std::pair<int, int>, std::unique_ptr<Texture>> sprites_;
};

} // namespace numbleap
