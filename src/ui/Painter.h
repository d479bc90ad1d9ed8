#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <span>
#include <vector>

namespace numbleap {

class Canvas;
class Fonts;
class Texture;

// Draws for one node at a time: takes the node's own coordinates (its top-left corner is 0, 0),
// applies the scales and positions of the node and its ancestors and hands logical screen units to
// the canvas. Colour modulation and clipping go to the canvas's stacks.
class Painter {
public:
    explicit Painter(Canvas& canvas);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    Canvas& canvas() { return canvas_; }
    Fonts& fonts();

    void fillRect(const Rect& rect, Color color);
    void fillRoundedRect(const Rect& rect, float radius, Color color);
    void strokeRoundedRect(const Rect& rect, float radius, float width, Color color);
    void fillCircle(Vec2 centre, float radius, Color color);
    void strokeCircle(Vec2 centre, float radius, float width, Color color);
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    void fillPolygon(std::span<const Vec2> points, Color color);
    void drawTexture(const Texture& texture, const Rect& destination, Color modulate = WHITE);
    void drawTextureRegion(const Texture& texture, const Rect& source, const Rect& destination,
                           Color modulate = WHITE);
    // A rendered text: like drawTexture, with the corner moved onto a whole output pixel so
    // that the glyphs stay sharp.
    void drawText(const Texture& texture, const Rect& destination, Color color);

    // Screen units of a point, a rectangle or a length of the current node.
    Vec2 toScreen(Vec2 point) const;
    Rect toScreen(const Rect& rect) const;
    float toScreen(float length) const { return length * current().scale; }

    // Used by the tree around each node it draws.
    void pushNode(Vec2 position, float scale, Color modulate);
    void popNode();
    void pushClip(const Rect& rect);
    void popClip();

private:
    struct Frame {
        Vec2 offset;
        float scale = 1;
        bool modulated = false;
    };
    const Frame& current() const { return frames_.back(); }

    Canvas& canvas_;
    std::vector<Frame> frames_;
    std::vector<Vec2> scratch_;
};

} // namespace numbleap
