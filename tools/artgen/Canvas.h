#pragma once

#include "Color.h"
#include "Geometry.h"
#include "Paint.h"

#include <functional>
#include <vector>

namespace numbleap::artgen {

// An RGBA picture in floating point with anti-aliased shape filling. Pixels are stored
// premultiplied by alpha so that layers compose without fringes.
class Canvas {
public:
    Canvas(int width, int height, Color background = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills by the exact area each pixel has inside the shape (non-zero rule).
    void fill(const Shape& shape, const Paint& paint, float opacity = 1);
    void fill(const Polygon& polygon, const Paint& paint, float opacity = 1) {
        fill(Shape{polygon}, paint, opacity);
    }
    void fillAll(const Paint& paint, float opacity = 1);
    // Lays another canvas of the same size over this one.
    void compose(const Canvas& layer, float opacity = 1);
    // Softens the picture, for glows and mist; three box passes approximate a Gaussian.
    void blur(int radius);

    // Draws another picture scaled about its top-left corner, with Catmull-Rom filtering.
    void drawImage(const Canvas& image, Vec2 topLeft, float scale, float opacity = 1);
    // Replaces every pixel's straight colour by what `change` makes of it.
    void mapPixels(const std::function<Color(Color)>& change);

    // The straight (not premultiplied) colour of a pixel.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color straight);
    // A square or rectangular part of the picture scaled to the given size with area averaging.
    Canvas resampled(float left, float top, float sourceWidth, float sourceHeight, int outWidth,
                     int outHeight) const;

private:
    void blend(int x, int y, Color straight, float coverage);
    Color samplePremultiplied(float x, float y) const;
    void boxBlurRows(int radius);
    void transpose();

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

} // namespace numbleap::artgen
