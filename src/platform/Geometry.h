#pragma once

#include <algorithm>

namespace numbleap {

// A point or a size in logical units: the screen is 1080 units wide, y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// An axis-aligned rectangle in logical units; x, y is its top-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {w, h}; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    // Half-open: the left and top edges belong to the rectangle, the right and bottom ones don't.
    bool contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + w && point.y < y + h;
    }
    Rect translated(Vec2 offset) const { return {x + offset.x, y + offset.y, w, h}; }
    // Shrinks by amount on every side (grows when negative).
    Rect inset(float amount) const {
        return {x + amount, y + amount, std::max(0.0f, w - 2 * amount),
                std::max(0.0f, h - 2 * amount)};
    }
    // The overlap of two rectangles; empty (zero size) when they don't overlap.
    Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        const float newRight = std::min(right(), other.right());
        const float newBottom = std::min(bottom(), other.bottom());
        return {left, top, std::max(0.0f, newRight - left), std::max(0.0f, newBottom - top)};
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

// The largest part of an image of the given size that has the area's aspect, centred: what an
// image shows when it covers the area without being distorted. The whole image for an empty area.
inline Rect centredCrop(Vec2 imageSize, const Rect& area) {
    Rect source{0, 0, imageSize.x, imageSize.y};
    if (area.empty() || imageSize.x <= 0 || imageSize.y <= 0) {
        return source;
    }
    const float aspect = area.w / area.h;
    if (imageSize.x / imageSize.y > aspect) {
        source.w = imageSize.y * aspect;
        source.x = (imageSize.x - source.w) / 2;
    } else {
        source.h = imageSize.x / aspect;
        source.y = (imageSize.y - source.h) / 2;
    }
    return source;
}

} // namespace numbleap
