/*
 * Draws shapes, layers and other pictures onto an array of floating-point pixels. Paints and the
 * public pixel methods use straight colour, while pixels_ holds colour already multiplied by
 * alpha; the constructor, blend and setPixel convert on the way in, pixel on the way out. To fill
 * a shape, its edges are turned into signed heights per cell, and a running sum along each row
 * yields the coverage that blend applies. drawImage and resampled both read a picture at another
 * scale, the first by interpolating between pixels, the second by averaging over areas.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numbleap::artgen {
namespace {

// Adds a piece of edge that lies within one pixel column to the coverage cells: its height goes
// to the cell it lies in and to the next one, in proportion to where it crosses the column.
void addPiece(float* cells, int width, float left, float right, float height) {
    // The mean x of the piece gives the exact area to its right within the column. A full-height
    // edge at x = 2.25 puts 0.75 in cell 2 and 0.25 in cell 3, so the running sum reads 0.75 for
    // pixel 2 and 1 from pixel 3 on.
    const float middle = (left + right) / 2;
    // An edge past the last column has no canvas to its right, so it covers nothing.
    if (middle >= static_cast<float>(width)) {
        return;
    }
    const int column = static_cast<int>(middle);
    const float fraction = middle - static_cast<float>(column);
    cells[column] += height * (1 - fraction);
    cells[column + 1] += height * fraction;
}

// Spreads the height of an edge within one pixel row over the columns it crosses. From x = 1.5 to
// 3.5 with height 1, columns 1, 2 and 3 get 0.25, 0.5 and 0.25. The sign of the height carries the
// edge's direction, so swapping the ends does not touch it.
void accumulateSpan(float* cells, int width, float x0, float x1, float height) {
    if (x0 > x1) {
        std::swap(x0, x1);
    }
    // A nearly vertical edge is added whole, since its width is too small to divide by. A negative
    // x goes straight to the first cell, because addPiece uses the column as an index.
    if (x1 - x0 < 1e-6f) {
        if (x0 < 0) {
            cells[0] += height;
        } else {
            addPiece(cells, width, x0, x1, height);
        }
        return;
    }
    const float heightPerX = height / (x1 - x0);
    float x = x0;
    if (x < 0) {
        // Whatever lies left of the canvas covers its first column fully.
        const float clipped = std::min(x1, 0.0f);
        cells[0] += (clipped - x) * heightPerX;
        x = clipped;
    }
    const float end = std::min(x1, static_cast<float>(width));
    while (x < end) {
        // Stops at the next column boundary, as addPiece expects a piece within one column.
        const float next = std::min(end, std::floor(x) + 1);
        addPiece(cells, width, x, next, (next - x) * heightPerX);
        x = next;
    }
}

} // namespace

// Takes the background as a straight colour and multiplies it by its alpha for storage.
Canvas::Canvas(int width, int height, Color background)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * height,
              {background.r * background.a, background.g * background.a,
               background.b * background.a, background.a}) {}

void Canvas::fill(const Shape& shape, const Paint& paint, float opacity) {
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (const Polygon& polygon : shape) {
        for (const Vec2 point : polygon) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
    }
    // Cells are set up just for the rows that the shape's bounding box shares with the canvas.
    const int rowTop = std::max(0, static_cast<int>(std::floor(minY)));
    const int rowBottom = std::min(height_, static_cast<int>(std::ceil(maxY)));
    if (rowTop >= rowBottom || maxX <= 0 || minX >= static_cast<float>(width_)) {
        return;
    }
    const int columnLeft = std::max(0, static_cast<int>(std::floor(minX)));
    const int columnRight = std::min(width_, static_cast<int>(std::ceil(maxX)) + 1);
    // The spare cells at the end of a row take the write to column + 1, which is index width_ for
    // the last column.
    const int stride = width_ + 2;
    std::vector<float> cells(static_cast<std::size_t>(rowBottom - rowTop) * stride, 0.0f);

    for (const Polygon& polygon : shape) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            Vec2 a = polygon[i];
            Vec2 b = polygon[(i + 1) % polygon.size()];
            // A horizontal edge spans no height, so it adds no coverage, and its slope would
            // divide by zero.
            if (a.y == b.y) {
                continue;
            }
            float direction = 1;
            // Edges are walked downward, and the sign remembers which way the outline ran. A
            // rectangle from x = 2 to 5 adds 1 in cell 2 and -1 in cell 5 or the reverse, so the
            // running sum is 1 or -1 over pixels 2 to 4.
            if (a.y > b.y) {
                std::swap(a, b);
                direction = -1;
            }
            const float slope = (b.x - a.x) / (b.y - a.y);
            const int first = std::max(rowTop, static_cast<int>(std::floor(a.y)));
            const int last = std::min(rowBottom, static_cast<int>(std::ceil(b.y)));
            for (int row = first; row < last; ++row) {
                const float y0 = std::max(a.y, static_cast<float>(row));
                const float y1 = std::min(b.y, static_cast<float>(row + 1));
                if (y1 <= y0) {
                    continue;
                }
                float* line = &cells[static_cast<std::size_t>(row - rowTop) * stride];
                accumulateSpan(line, width_, a.x + (y0 - a.y) * slope, a.x + (y1 - a.y) * slope,
                               (y1 - y0) * direction);
            }
        }
    }

    for (int row = rowTop; row < rowBottom; ++row) {
        const float* line = &cells[static_cast<std::size_t>(row - rowTop) * stride];
        float winding = 0;
        for (int x = columnLeft; x < columnRight; ++x) {
            winding += line[x];
            // The absolute value makes either outline direction fill. Polygons overlapping in the
            // same direction reach a winding of 2 and are capped at 1, while opposite directions
            // cancel to 0 and leave a hole.
            const float coverage = std::min(1.0f, std::fabs(winding));
            // Skips the tiny remainders that rounding leaves in the sum after a shape's right
            // edge.
            if (coverage > 1e-4f) {
                const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(row) + 0.5f};
                blend(x, row, paint.at(centre), coverage * opacity);
            }
        }
    }
}

// Blends rather than overwrites, so a translucent paint lets the existing picture show through.
// The paint is sampled at pixel centres, as in fill.
void Canvas::fillAll(const Paint& paint, float opacity) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            blend(x, y, paint.at({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}),
                  opacity);
        }
    }
}

// Lays a straight colour over a stored pixel, multiplying it by its alpha on the way. Does not
// check x and y: callers must stay on the canvas.
void Canvas::blend(int x, int y, Color straight, float coverage) {
    Color& target = pixels_[static_cast<std::size_t>(y) * width_ + x];
    const float alpha = clamp01(straight.a * coverage);
    const float keep = 1 - alpha;
    target.r = straight.r * alpha + target.r * keep;
    target.g = straight.g * alpha + target.g * keep;
    target.b = straight.b * alpha + target.b * keep;
    target.a = alpha + target.a * keep;
}

// A layer of another size is ignored without notice. Its pixels are already multiplied by alpha,
// so they are scaled by the opacity alone.
void Canvas::compose(const Canvas& layer, float opacity) {
    if (layer.width_ != width_ || layer.height_ != height_) {
        return;
    }
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color& source = layer.pixels_[i];
        Color& target = pixels_[i];
        const float keep = 1 - source.a * opacity;
        target.r = source.r * opacity + target.r * keep;
        target.g = source.g * opacity + target.g * keep;
        target.b = source.b * opacity + target.b * keep;
        target.a = source.a * opacity + target.a * keep;
    }
}

// Averages 2 * radius + 1 pixels around each one with a sliding sum, so the cost per pixel does
// not grow with the radius. It reads from a copy of the row because the row itself is being
// overwritten. Past the ends the edge pixel is repeated.
void Canvas::boxBlurRows(int radius) {
    std::vector<Color> line(width_);
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height_; ++y) {
        Color* row = &pixels_[static_cast<std::size_t>(y) * width_];
        std::copy(row, row + width_, line.begin());
        auto at = [&](int x) -> const Color& { return line[std::clamp(x, 0, width_ - 1)]; };
        Color sum{0, 0, 0, 0};
        for (int x = -radius; x <= radius; ++x) {
            const Color& c = at(x);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
        for (int x = 0; x < width_; ++x) {
            row[x] = {sum.r * scale, sum.g * scale, sum.b * scale, sum.a * scale};
            // Moves the window one step: with radius 1 at x = 5, pixel 7 enters and pixel 4
            // leaves.
            const Color& in = at(x + radius + 1);
            const Color& out = at(x - radius);
            sum = {sum.r + in.r - out.r, sum.g + in.g - out.g, sum.b + in.b - out.b,
                   sum.a + in.a - out.a};
        }
    }
}

// Swaps rows and columns, sizes included, so that boxBlurRows can serve for columns too. A second
// call restores the layout.
void Canvas::transpose() {
    std::vector<Color> turned(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            turned[static_cast<std::size_t>(x) * height_ + y] =
                pixels_[static_cast<std::size_t>(y) * width_ + x];
        }
    }
    pixels_ = std::move(turned);
    std::swap(width_, height_);
}

void Canvas::blur(int radius) {
    if (radius <= 0) {
        return;
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurRows(radius);
    }
    transpose();
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurRows(radius);
    }
    transpose();
}

// Takes coordinates in which whole numbers are pixel centres, and weighs the 4 by 4 pixels around
// the position.
Color Canvas::samplePremultiplied(float x, float y) const {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    float weightsX[4];
    float weightsY[4];
    // Catmull-Rom weights keep edges crisper than bilinear filtering when enlarging.
    const auto weights = [](float t, float* w) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        // The four weights add up to 1. At t = 0 they are 0, 1, 0, 0, the pixel itself; at t = 0.5
        // they are -0.0625, 0.5625, 0.5625, -0.0625.
        w[0] = 0.5f * (-t3 + 2 * t2 - t);
        w[1] = 0.5f * (3 * t3 - 5 * t2 + 2);
        w[2] = 0.5f * (-3 * t3 + 4 * t2 + t);
        w[3] = 0.5f * (t3 - t2);
    };
    weights(x - fx, weightsX);
    weights(y - fy, weightsY);
    Color sum{0, 0, 0, 0};
    for (int j = 0; j < 4; ++j) {
        const int sy = iy - 1 + j;
        for (int i = 0; i < 4; ++i) {
            const int sx = ix - 1 + i;
            // Positions outside count as transparent and the weights are not rescaled, so the
            // picture fades out at its border.
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) {
                continue;
            }
            const Color& c = pixels_[static_cast<std::size_t>(sy) * width_ + sx];
            const float w = weightsX[i] * weightsY[j];
            sum = {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w, sum.a + c.a * w};
        }
    }
    // Negative weights can push the sum out of range. Colour is held between 0 and alpha, as a
    // premultiplied pixel requires.
    const float alpha = clamp01(sum.a);
    return {std::clamp(sum.r, 0.0f, alpha), std::clamp(sum.g, 0.0f, alpha),
            std::clamp(sum.b, 0.0f, alpha), alpha};
}

// The scale must be above zero, as positions are divided by it. Because 4 by 4 source pixels are
// read however small the scale, strong reductions belong to resampled.
void Canvas::drawImage(const Canvas& image, Vec2 topLeft, float scale, float opacity) {
    const int left = std::max(0, static_cast<int>(std::floor(topLeft.x)));
    const int top = std::max(0, static_cast<int>(std::floor(topLeft.y)));
    const int right = std::min(
        width_, static_cast<int>(std::ceil(topLeft.x + static_cast<float>(image.width_) * scale)));
    const int bottom = std::min(
        height_,
        static_cast<int>(std::ceil(topLeft.y + static_cast<float>(image.height_) * scale)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Maps the centre of the target pixel back into the image: at scale 2 from the origin,
            // x = 3 becomes 3.5 / 2 - 0.5 = 1.25.
            const Color source = image.samplePremultiplied(
                (static_cast<float>(x) + 0.5f - topLeft.x) / scale - 0.5f,
                (static_cast<float>(y) + 0.5f - topLeft.y) / scale - 0.5f);
            Color& target = pixels_[static_cast<std::size_t>(y) * width_ + x];
            const float keep = 1 - source.a * opacity;
            target = {source.r * opacity + target.r * keep, source.g * opacity + target.g * keep,
                      source.b * opacity + target.b * keep, source.a * opacity + target.a * keep};
        }
    }
}

void Canvas::mapPixels(const std::function<Color(Color)>& change) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            setPixel(x, y, change(pixel(x, y)));
        }
    }
}

// Replaces the pixel instead of blending over it. Alpha is clamped, the colour channels are not,
// and the position is not checked.
void Canvas::setPixel(int x, int y, Color straight) {
    const float alpha = clamp01(straight.a);
    pixels_[static_cast<std::size_t>(y) * width_ + x] = {straight.r * alpha, straight.g * alpha,
                                                         straight.b * alpha, alpha};
}

Color Canvas::pixel(int x, int y) const {
    const Color& c = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would fail.
    if (c.a <= 0) {
        return {0, 0, 0, 0};
    }
    return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

// Averages the source area under each output pixel, counting partly covered pixels by their share.
// From 1024 to 192 the step is 5.33, so the first output pixel takes five whole columns and a
// third of the sixth. The output sizes must be above zero.
Canvas Canvas::resampled(float left, float top, float sourceWidth, float sourceHeight, int outWidth,
                         int outHeight) const {
    Canvas result(outWidth, outHeight);
    const float stepX = sourceWidth / static_cast<float>(outWidth);
    const float stepY = sourceHeight / static_cast<float>(outHeight);
    for (int oy = 0; oy < outHeight; ++oy) {
        const float y0 = top + static_cast<float>(oy) * stepY;
        const float y1 = y0 + stepY;
        for (int ox = 0; ox < outWidth; ++ox) {
            const float x0 = left + static_cast<float>(ox) * stepX;
            const float x1 = x0 + stepX;
            Color sum{0, 0, 0, 0};
            float weights = 0;
            for (int sy = static_cast<int>(std::floor(y0)); sy < static_cast<int>(std::ceil(y1));
                 ++sy) {
                const float wy =
                    std::min(y1, static_cast<float>(sy + 1)) - std::max(y0, static_cast<float>(sy));
                for (int sx = static_cast<int>(std::floor(x0));
                     sx < static_cast<int>(std::ceil(x1)); ++sx) {
                    const float wx = std::min(x1, static_cast<float>(sx + 1)) -
                                     std::max(x0, static_cast<float>(sx));
                    // An area reaching past the picture repeats the edge pixels, unlike drawImage,
                    // which finds transparency there.
                    const Color& c =
                        pixels_[static_cast<std::size_t>(std::clamp(sy, 0, height_ - 1)) * width_ +
                                std::clamp(sx, 0, width_ - 1)];
                    const float w = wx * wy;
                    sum = {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w, sum.a + c.a * w};
                    weights += w;
                }
            }
            result.pixels_[static_cast<std::size_t>(oy) * outWidth + ox] = {
                sum.r / weights, sum.g / weights, sum.b / weights, sum.a / weights};
        }
    }
    return result;
}

} // namespace numbleap::artgen
