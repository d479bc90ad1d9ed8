/*
 * Turns a node's own coordinates into screen units and passes each shape on to the canvas. A stack
 * of frames holds the summed offset and scale down to the current node; pushNode() adds one from
 * the frame below and popNode() drops it. Each pushNode() therefore needs its popNode(), or later
 * shapes land in the wrong place.
 */
#include "ui/Painter.h"

#include "platform/Canvas.h"

#include <cmath>

namespace numbleap {

Painter::Painter(Canvas& canvas) : canvas_(canvas) {
    // The bottom frame, with scale 1, makes current() valid before any node is pushed.
    frames_.push_back({});
}

Fonts& Painter::fonts() {
    return canvas_.fonts();
}

Vec2 Painter::toScreen(Vec2 point) const {
    // With offset (20, 10) and scale 2, point (5, 5) becomes (30, 20).
    return current().offset + point * current().scale;
}

Rect Painter::toScreen(const Rect& rect) const {
    const Vec2 origin = toScreen(rect.position());
    return {origin.x, origin.y, rect.w * current().scale, rect.h * current().scale};
}

void Painter::fillRect(const Rect& rect, Color color) {
    canvas_.fillRect(toScreen(rect), color);
}

void Painter::fillRoundedRect(const Rect& rect, float radius, Color color) {
    canvas_.fillRoundedRect(toScreen(rect), toScreen(radius), color);
}

void Painter::strokeRoundedRect(const Rect& rect, float radius, float width, Color color) {
    canvas_.strokeRoundedRect(toScreen(rect), toScreen(radius), toScreen(width), color);
}

void Painter::fillCircle(Vec2 centre, float radius, Color color) {
    canvas_.fillCircle(toScreen(centre), toScreen(radius), color);
}

void Painter::strokeCircle(Vec2 centre, float radius, float width, Color color) {
    canvas_.strokeCircle(toScreen(centre), toScreen(radius), toScreen(width), color);
}

void Painter::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    canvas_.drawLine(toScreen(from), toScreen(to), toScreen(width), color);
}

void Painter::fillPolygon(std::span<const Vec2> points, Color color) {
    // The buffer is kept between calls, so its memory is used again.
    scratch_.clear();
    for (Vec2 point : points) {
        scratch_.push_back(toScreen(point));
    }
    canvas_.fillPolygon(scratch_, color);
}

void Painter::drawTexture(const Texture& texture, const Rect& destination, Color modulate) {
    canvas_.drawTexture(texture, toScreen(destination), modulate);
}

void Painter::drawTextureRegion(const Texture& texture, const Rect& source, const Rect& destination,
                                Color modulate) {
    // The source is a part of the texture, not of the node, so it is not converted.
    canvas_.drawTextureRegion(texture, source, toScreen(destination), modulate);
}

void Painter::drawText(const Texture& texture, const Rect& destination, Color color) {
    Rect screen = toScreen(destination);
    // At 1.5 pixels per unit, x = 10.5 is pixel 15.75, rounded to 16 and handed on as about 10.67.
    // The size stays as it is. A scale of 0 would divide by zero, so rounding is skipped.
    if (const float pixelsPerUnit = canvas_.scale(); pixelsPerUnit > 0) {
        screen.x = std::round(screen.x * pixelsPerUnit) / pixelsPerUnit;
        screen.y = std::round(screen.y * pixelsPerUnit) / pixelsPerUnit;
    }
    canvas_.drawTexture(texture, screen, color);
}

void Painter::pushNode(Vec2 position, float scale, Color modulate) {
    // The position is converted with the parent's frame, still on top here. The frame remembers
    // whether a colour was pushed, so that popNode() pops only what was.
    Frame next{toScreen(position), current().scale * scale, modulate != WHITE};
    if (next.modulated) {
        canvas_.pushModulate(modulate);
    }
    frames_.push_back(next);
}

void Painter::popNode() {
    // The bottom frame stays, as current() would fail on an empty stack.
    if (frames_.size() <= 1) {
        return;
    }
    if (current().modulated) {
        canvas_.popModulate();
    }
    frames_.pop_back();
}

// Converted with the frame current now; clips are not counted in the frames, so the caller pairs
// each with popClip().
void Painter::pushClip(const Rect& rect) {
    canvas_.pushClip(toScreen(rect));
}

void Painter::popClip() {
    canvas_.popClip();
}

} // namespace numbleap
