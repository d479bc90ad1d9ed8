/*
 * Turns drawing calls in logical coordinates into output pixels and hands them to the frame cache.
 * A shape passes the transform, modulate and clip stacks and is then made of disc sprites and
 * plain rectangles, or of triangles with a rim fading to alpha 0, gathered in vertices_ and
 * indices_. Textures pass through blitPixels, where the software renderer may get a copy tinted
 * and scaled beforehand. The frame's clear waits for the first drawing, which may make it
 * needless. lastCap_ remembers where the last line ended, so that joined segments share a cap.
 */
#include "platform/Canvas.h"

#include "base/Console.h"
#include "platform/DiscSprites.h"
#include "platform/Fonts.h"
#include "platform/FrameCache.h"
#include "platform/Images.h"
#include "platform/Picture.h"
#include "platform/Triangulation.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace numbleap {

namespace {

// Half the width, in pixels, of the soft rim around every shape.
constexpr float FEATHER = 0.5f;
// Length in pixels of the pieces a line's body is drawn in.
constexpr float BODY_PIECE = 96;
// The largest side of a texture the canvas draws into.
constexpr int MAX_TEXTURE_SIDE = 4096;

// Enough segments for an arc of that radius (pixels) that no chord strays a quarter pixel.
int arcSegments(float radius, float angle) {
    if (radius <= 1) {
        return 2;
    }
    // A chord strays from its arc by radius * (1 - cos(step / 2)), and setting that to 0.25 gives
    // this step. For radius 10 it is 2 * acos(0.975), about 0.448, so a quarter turn of 1.571
    // takes 4 segments. The upper limit bounds the vertex count of huge arcs.
    const float step = 2 * std::acos(std::max(-1.0f, 1 - 0.25f / radius));
    return std::clamp(static_cast<int>(std::ceil(angle / step)), 2, 128);
}

// Appends segments + 1 points, both ends included. Angles are in radians and grow clockwise on the
// screen, because y points down.
void appendArc(std::vector<Vec2>& out, Vec2 centre, float radius, float start, float sweep,
               int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}

// Clockwise on the screen, starting at the top-left corner's arc. Every call with the same
// perCorner gives the same number of points, so outlines of one shape can be stitched.
std::vector<Vec2> roundedRectOutline(const Rect& rect, float radius, int perCorner) {
    constexpr float PI = std::numbers::pi_v<float>;
    // Half the shorter side is the most two neighbouring corners can share. A negative radius,
    // which an outline inset by more than its radius asks for, becomes a square corner whose
    // points repeat, so the point count stays the same.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    std::vector<Vec2> out;
    out.reserve(static_cast<std::size_t>(4 * (perCorner + 1)));
    appendArc(out, {rect.x + radius, rect.y + radius}, radius, PI, PI / 2, perCorner);
    appendArc(out, {rect.right() - radius, rect.y + radius}, radius, -PI / 2, PI / 2, perCorner);
    appendArc(out, {rect.right() - radius, rect.bottom() - radius}, radius, 0, PI / 2, perCorner);
    appendArc(out, {rect.x + radius, rect.bottom() - radius}, radius, PI / 2, PI / 2, perCorner);
    return out;
}

// A line from a to b with round caps of the radius: two half circles joined.
std::vector<Vec2> capsuleOutline(Vec2 a, Vec2 b, float radius, int perCap) {
    constexpr float PI = std::numbers::pi_v<float>;
    const float direction = std::atan2(b.y - a.y, b.x - a.x);
    std::vector<Vec2> out;
    // The straight sides are the links from the end of one half circle to the start of the other.
    // When a equals b the direction is 0 and the two halves form a full circle.
    appendArc(out, b, radius, direction - PI / 2, PI, perCap);
    appendArc(out, a, radius, direction + PI / 2, PI, perCap);
    return out;
}

Vec2 normalised(Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    // The zero vector stays zero instead of being divided by its length; it turns up when two
    // normals cancel each other.
    return length > 0 ? Vec2{v.x / length, v.y / length} : Vec2{};
}

// Outward normals at each corner, scaled so that an offset along them keeps the edges parallel;
// very sharp corners are held to a short spike.
std::vector<Vec2> cornerNormals(const std::vector<Vec2>& points) {
    // The sign of the area tells which way round the points run, and flips the normals so that
    // they point outward in both cases.
    const float orientation = doubledSignedArea(points) >= 0 ? 1.0f : -1.0f;
    const std::size_t count = points.size();
    std::vector<Vec2> normals(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 previous = points[(i + count - 1) % count];
        const Vec2 here = points[i];
        const Vec2 next = points[(i + 1) % count];
        const Vec2 in = normalised(here - previous);
        const Vec2 out = normalised(next - here);
        const Vec2 inNormal = Vec2{in.y, -in.x} * orientation;
        const Vec2 outNormal = Vec2{out.y, -out.x} * orientation;
        const Vec2 miter = normalised(inNormal + outNormal);
        // To stay one unit away from both edges, the offset along the miter must be 1 / cosine
        // long: at a right angle the cosine is 0.707 and the length 1.41. The floor of 0.25 holds
        // it to 4.
        const float cosine = miter.x * outNormal.x + miter.y * outNormal.y;
        normals[i] = miter * (1 / std::max(cosine, 0.25f));
    }
    return normals;
}

SDL_Color sdlColor(Color color) {
    return {color.r, color.g, color.b, color.a};
}

SDL_Vertex vertex(Vec2 at, Color color) {
    return {{at.x, at.y}, sdlColor(color), {0, 0}};
}

Rect wholeOf(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.pixelWidth()),
            static_cast<float>(texture.pixelHeight())};
}

// No alpha channel (nor a colour key), or an alpha channel that is 255 everywhere.
bool everyPixelOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat& format = *surface->format;
    // A needless "no" merely keeps blending on, while a wrong "yes" would paint transparent pixels
    // solid, so formats that are not examined answer false.
    if (SDL_HasColorKey(surface) == SDL_TRUE || format.palette != nullptr) {
        return false;
    }
    if (format.Amask == 0) {
        return true;
    }
    // The loop below reads each pixel as one 32-bit value, so other pixel sizes are turned away
    // here.
    if (format.BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) {
        return false;
    }
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width times four.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        opaque = std::all_of(row, row + surface->w, [&format](Uint32 pixel) {
            return (pixel & format.Amask) == format.Amask;
        });
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// Blending over a transparent picture leaves each colour multiplied by its own coverage; the
// texture holds them whole, for SDL blends by the alpha once more. SDL's rounding leaves 253 or 254
// where a soft edge lies over an opaque pixel: such a pixel is opaque.
void unpremultiply(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 pixel = row[x];
            // The surface is ARGB8888, read as 32-bit values, so alpha is the top byte on a
            // machine of either byte order.
            const Uint32 alpha = pixel >> 24;
            if (alpha >= 253) {
                row[x] = pixel | 0xFF000000u;
                continue;
            }
            // Nothing to restore in a fully transparent pixel, and the division below would be by
            // zero.
            if (alpha == 0) {
                continue;
            }
            // Divides one colour channel by the coverage, rounding to nearest: a part of 64 at
            // alpha 128 gives (16320 + 64) / 128 = 128. The limit of 255 catches a part that
            // rounding left above its alpha and keeps it from spilling into the next channel.
            const auto whole = [&](int shift) {
                const Uint32 part = (pixel >> shift) & 0xFFu;
                return std::min<Uint32>(255, (part * 255 + alpha / 2) / alpha) << shift;
            };
            row[x] = (alpha << 24) | whole(16) | whole(8) | whole(0);
        }
    }
}

} // namespace

Canvas::Canvas(SDL_Renderer* renderer, const std::filesystem::path& assetsDir)
    : renderer_(renderer), targetSwitch_(SDL_SetRenderTarget),
      fonts_(std::make_unique<Fonts>(*this, assetsDir / "fonts")),
      images_(std::make_unique<Images>(*this, assetsDir)),
      sprites_(std::make_unique<DiscSprites>(*this)),
      frameCache_(std::make_unique<FrameCache>(
          renderer, [this](SDL_Texture* target) { return switchTarget(target); })) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // software_ steers prepared copies, pictures and the cutting of slanted lines into pieces. If
    // the renderer's info cannot be had it is false, and the general ways of drawing are used.
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    frameCache_->setScreenKeepsPixels(software_);
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) {
        setOutputSize(width, height);
    }
}

Canvas::~Canvas() = default;

void Canvas::setOutputSize(int pixelWidth, int pixelHeight) {
    // An empty output would give a scale of zero, by which toLogical divides; the former size is
    // kept instead.
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return;
    }
    const auto width = static_cast<float>(pixelWidth);
    const auto height = static_cast<float>(pixelHeight);
    // What the frame cache keeps has the old size, so it is dropped on a real change and kept when
    // the same size is reported again.
    if (width != outputSize_.x || height != outputSize_.y) {
        frameCache_->forget();
    }
    outputSize_ = {width, height};
    scale_ = width / LOGICAL_WIDTH;
    pixelOffset_ = {};
    logicalSize_ = {LOGICAL_WIDTH, height / scale_};
    // The width is fitted first and the logical height follows from it. An output too flat for the
    // minimum height is scaled by its height instead and centred sideways. If the logical width
    // were 100 and the minimum height 150, an output of 400 by 300 would first get scale 4 and
    // height 75, then scale 2 and a margin of (400 - 200) / 2 = 100 pixels.
    if (logicalSize_.y < MIN_LOGICAL_HEIGHT) {
        scale_ = height / MIN_LOGICAL_HEIGHT;
        logicalSize_ = {LOGICAL_WIDTH, MIN_LOGICAL_HEIGHT};
        pixelOffset_ = {(width - LOGICAL_WIDTH * scale_) / 2, 0};
    }
}

Vec2 Canvas::toLogical(Vec2 pixel) const {
    // Undoes the output scale and margin; the transform stack is not undone.
    return (pixel - pixelOffset_) * (1 / scale_);
}

Canvas::Transform Canvas::transform() const {
    return transforms_.empty() ? Transform{} : transforms_.back();
}

// The result is still in logical units, with the transform stack applied and without the output
// scale. Clips are kept in these coordinates, so they can be compared with it directly.
Rect Canvas::toScreen(const Rect& rect) const {
    const Transform t = transform();
    const Vec2 origin = t.offset + rect.position() * t.scale;
    return {origin.x, origin.y, rect.w * t.scale, rect.h * t.scale};
}

Vec2 Canvas::toPixels(Vec2 point) const {
    const Transform t = transform();
    return (t.offset + point * t.scale) * scale_ + pixelOffset_;
}

float Canvas::toPixels(float length) const {
    return length * transform().scale * scale_;
}

Rect Canvas::toPixels(const Rect& rect) const {
    const Vec2 topLeft = toPixels(rect.position());
    return {topLeft.x, topLeft.y, toPixels(rect.w), toPixels(rect.h)};
}

Color Canvas::finalColor(Color color) const {
    return modulates_.empty() ? color : color.modulated(modulates_.back());
}

void Canvas::beginFrame(Color clearColor) {
    // The frame number goes into lastCap_ and the prepared copies, so that a cap drawn in an
    // earlier frame does not count as drawn in this one.
    ++frame_;
    // Pushes left open by the last frame do not reach into this one.
    transforms_.clear();
    modulates_.clear();
    clips_.clear();
    frameCache_->beginFrame();
    // Noted rather than done, because the first drawing may cover the whole screen and save the
    // clear.
    pendingClear_ = clearColor;
}

void Canvas::flush() {
    // A frame in which nothing was drawn still has to show its clear colour.
    clearIfPending();
    frameCache_->flush();
}

void Canvas::forgetKeptFrame() {
    frameCache_->forget();
}

void Canvas::forgetScreen() {
    frameCache_->forgetScreen();
}

std::size_t Canvas::keptFramesMade() const {
    return frameCache_->copiesMade();
}

std::size_t Canvas::keptFramesShown() const {
    return frameCache_->copiesShown();
}

std::size_t Canvas::keptFramesUpdated() const {
    return frameCache_->copiesUpdated();
}

std::size_t Canvas::screenFramesUpdated() const {
    return frameCache_->screensUpdated();
}

std::size_t Canvas::layerPicturesMade() const {
    return frameCache_->layerPicturesMade();
}

std::size_t Canvas::layerPicturesReused() const {
    return frameCache_->layerPicturesReused();
}

void Canvas::beginLayer(std::uint8_t alpha) {
    // The last line's end cap lies outside the layer, so a line that continues it inside has to
    // draw its own.
    lastCap_.reset();
    // The clear comes first, and no opaque drawing inside a layer covers the screen.
    clearIfPending();
    frameCache_->beginLayer(alpha);
}

void Canvas::endLayer() {
    lastCap_.reset();
    frameCache_->endLayer();
}

void Canvas::clearIfPending() {
    if (pendingClear_) {
        frameCache_->clear(*pendingClear_);
        pendingClear_.reset();
        ++clearsMade_;
    }
}

void Canvas::clearUnlessCovered(const Rect& pixels, bool opaque) {
    // A frame that starts by painting the whole screen opaque needs no clearing first.
    if (pendingClear_ && opaque && clips_.empty() && pixels.x <= 0 && pixels.y <= 0 &&
        pixels.right() >= outputSize_.x && pixels.bottom() >= outputSize_.y) {
        pendingClear_.reset();
    }
    clearIfPending();
}

void Canvas::fillRect(const Rect& rect, Color color) {
    lastCap_.reset();
    color = finalColor(color);
    if (color.a == 0 || clip().empty()) {
        return;
    }
    fillPixelRect(toPixels(rect), color);
}

// Expects output pixels and a colour that has been through finalColor. The rounded shapes build
// their straight parts from it and rely on it to drop a strip that has no width or height.
void Canvas::fillPixelRect(const Rect& pixels, Color color) {
    if (pixels.empty()) {
        return;
    }
    clearUnlessCovered(pixels, color.a == 255);
    // An opaque fill needs no blending, which the software renderer does far faster.
    frameCache_->fillRect({pixels.x, pixels.y, pixels.w, pixels.h}, color,
                          color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Canvas::fillRoundedRect(const Rect& rect, float radius, Color color) {
    lastCap_.reset();
    color = finalColor(color);
    const Rect pixels = toPixels(rect);
    if (color.a == 0 || pixels.empty() || clip().empty()) {
        return;
    }
    // Box and radius go to whole pixels, so that sprite quarters and rectangles meet exactly. A
    // box of 30 by 20 with radius 14 gets r = 10; its middle band then has height 0 and is
    // dropped.
    const PixelBox box = snapped(pixels);
    const int r = std::min(static_cast<int>(std::lround(std::max(0.0f, toPixels(radius)))),
                           std::min(box.w, box.h) / 2);
    if (r == 0) {
        fillPixelRect(box.rect(), color);
        return;
    }
    const Texture* disc = sprites_->get(static_cast<float>(r)).texture;
    // Without a sprite for this radius the shape is built from triangles, from the unsnapped
    // rectangle.
    if (disc == nullptr) {
        fillPixelRoundedRect(pixels, toPixels(radius), color);
        return;
    }
    drawCorners(*disc, box, r, color);
    const auto side = static_cast<float>(r);
    const Rect whole = box.rect();
    // First the full-width band between the corner rows, then the strips between the top and the
    // bottom corners. The pieces touch without overlapping, since an overlap would show in a
    // translucent colour.
    fillPixelRect({whole.x, whole.y + side, whole.w, whole.h - 2 * side}, color);
    fillPixelRect({whole.x + side, whole.y, whole.w - 2 * side, side}, color);
    fillPixelRect({whole.x + side, whole.bottom() - side, whole.w - 2 * side, side}, color);
}

Canvas::PixelBox Canvas::snapped(const Rect& pixels) {
    // The edges are rounded, not the size, so that boxes sharing an edge still touch. From 10.4
    // with width 5.4 the box runs from 10 to 16 and is 6 wide, where rounding the width alone
    // would give 5.
    const int left = static_cast<int>(std::lround(pixels.x));
    const int top = static_cast<int>(std::lround(pixels.y));
    return {left, top, static_cast<int>(std::lround(pixels.right())) - left,
            static_cast<int>(std::lround(pixels.bottom())) - top};
}

void Canvas::drawCorners(const Texture& sprite, const PixelBox& box, int r, Color color) {
    // The sprite's quarters, each r pixels square, sit one pixel in from its edge.
    const int far = r + 1;
    // Each row is source x and y, then target x and y, clockwise from the top left. With r = 10
    // the near quarters are read from 1 and the far ones from 11.
    const std::array<std::array<int, 4>, 4> corners{{
        {1, 1, box.x, box.y},
        {far, 1, box.x + box.w - r, box.y},
        {far, far, box.x + box.w - r, box.y + box.h - r},
        {1, far, box.x, box.y + box.h - r},
    }};
    for (const auto& [sourceX, sourceY, x, y] : corners) {
        blitPixels(sprite, {sourceX, sourceY, r, r},
                   {static_cast<float>(x), static_cast<float>(y), static_cast<float>(r),
                    static_cast<float>(r)},
                   color);
    }
}

void Canvas::blitPixels(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target,
                        Color color) {
    const Texture* drawn = &texture;
    SDL_Rect from = source;
    SDL_FRect to = target;
    // For the software renderer, a tinted or scaled drawing is replaced by a plain copy of a
    // texture prepared beforehand, once there is one. Painting into a picture stays on the direct
    // path.
    if (software_ && !drawingPicture_) {
        const int width = static_cast<int>(std::lround(target.w));
        const int height = static_cast<int>(std::lround(target.h));
        const bool scaled = width != source.w || height != source.h;
        if (scaled || color != WHITE) {
            // Unscaled, one tinted copy of the whole texture serves every part of it.
            const SDL_Rect part =
                scaled ? source : SDL_Rect{0, 0, texture.pixelWidth(), texture.pixelHeight()};
            const int copyWidth = scaled ? width : texture.pixelWidth();
            const int copyHeight = scaled ? height : texture.pixelHeight();
            // Null until the same drawing has been asked for over a few frames; until then the
            // original is tinted and scaled as it is drawn.
            if (const Texture* copy = preparedCopy(texture, part, copyWidth, copyHeight, color)) {
                drawn = copy;
                // The tint is already in the copy's pixels and must not be applied twice.
                color = WHITE;
                if (scaled) {
                    // A scaled copy holds just the wanted part at its final size, so it is read
                    // from its own origin and set on whole pixels, which spares another
                    // resampling.
                    from = {0, 0, width, height};
                    to = {std::round(target.x), std::round(target.y), static_cast<float>(width),
                          static_cast<float>(height)};
                }
            }
        }
    }
    // Texture and colour must both be opaque before blending can be left out, and before the
    // drawing may stand in for the frame's clear.
    const bool opaque = drawn->opaque() && color.a == 255;
    clearUnlessCovered({to.x, to.y, to.w, to.h}, opaque);
    frameCache_->copy(*drawn, from, to, color, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// The inside is three rectangles and four quarter discs, the edge a soft rim. Corner centres and
// radius sit on whole pixels, so that the pieces meet without a seam or an overlap (which would
// show on a translucent panel) on any renderer; plain rectangles keep the large areas cheap for
// the software renderer.
void Canvas::fillPixelRoundedRect(const Rect& pixels, float radius, Color color) {
    constexpr float PI = std::numbers::pi_v<float>;
    const Rect inner = pixels.inset(FEATHER);
    if (inner.empty()) {
        return;
    }
    // The solid part ends about half a pixel inside the shape, and the rim fades out over the next
    // pixel, ending about half a pixel outside it.
    const float innerRadius =
        std::round(std::clamp(radius - FEATHER, 0.0f, std::min(inner.w, inner.h) / 2));
    const float left = std::round(inner.x + innerRadius);
    const float top = std::round(inner.y + innerRadius);
    // Rounding must not carry the far side past the near one, or the rectangles between the
    // corners would get a negative size.
    const float right = std::max(left, std::round(inner.right() - innerRadius));
    const float bottom = std::max(top, std::round(inner.bottom() - innerRadius));
    const std::array<Vec2, 4> centres{Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom},
                                      Vec2{left, bottom}};
    fillPixelRect({left - innerRadius, top, right - left + 2 * innerRadius, bottom - top}, color);
    fillPixelRect({left, top - innerRadius, right - left, innerRadius}, color);
    fillPixelRect({left, bottom, right - left, innerRadius}, color);

    // The segment count comes from the larger, soft radius and serves both outlines, because
    // stitchRim pairs their points by index.
    const int perCorner = arcSegments(innerRadius + 2 * FEATHER, PI / 2);
    const auto outline = [&](float r) {
        std::vector<Vec2> points;
        points.reserve(static_cast<std::size_t>(4 * (perCorner + 1)));
        for (int corner = 0; corner < 4; ++corner) {
            appendArc(points, centres[corner], r, PI + static_cast<float>(corner) * PI / 2, PI / 2,
                      perCorner);
        }
        return points;
    };
    const std::vector<Vec2> solid = outline(innerRadius);
    const std::vector<Vec2> soft = outline(innerRadius + 2 * FEATHER);
    vertices_.clear();
    indices_.clear();
    const int ring = perCorner + 1;
    for (int corner = 0; corner < 4; ++corner) {
        // With square corners the quarter fans have no area and are left out; the rim is stitched
        // all the same.
        if (innerRadius <= 0) {
            break;
        }
        // Each corner is a fan of its centre and perCorner + 1 arc points: 4 segments make 6
        // vertices and 4 triangles. The indices are counted from this centre, so the corners do
        // not share vertices.
        const int centre = static_cast<int>(vertices_.size());
        vertices_.push_back(vertex(centres[corner], color));
        for (int i = 0; i < ring; ++i) {
            vertices_.push_back(vertex(solid[corner * ring + i], color));
        }
        for (int i = 0; i < perCorner; ++i) {
            indices_.insert(indices_.end(), {centre, centre + 1 + i, centre + 2 + i});
        }
    }
    const std::size_t filled = indices_.size();
    stitchRim(solid, soft, color);
    submitSolidFirst(filled, color);
}

void Canvas::strokeRoundedRect(const Rect& rect, float radius, float borderWidth, Color color) {
    lastCap_.reset();
    color = finalColor(color);
    const Rect pixels = toPixels(rect);
    if (color.a == 0 || pixels.empty() || borderWidth <= 0 || clip().empty()) {
        return;
    }
    // The sprites are tried first; the triangles below serve a box or radius for which there is no
    // ring sprite.
    if (strokeWithSprites(snapped(pixels), toPixels(radius), toPixels(borderWidth), color)) {
        return;
    }
    const float r = std::clamp(toPixels(radius), 0.0f, std::min(pixels.w, pixels.h) / 2);
    // At least one pixel thick, so that the solid outer edge, half a pixel in, does not pass the
    // solid inner edge at border - 0.5.
    const float border =
        std::clamp(toPixels(borderWidth), 2 * FEATHER, std::min(pixels.w, pixels.h) / 2);
    const int perCorner = arcSegments(r + FEATHER, std::numbers::pi_v<float> / 2);
    // For a border of 4 pixels the outlines lie at insets -0.5, 0.5, 3.5 and 4.5. The colour is
    // full between the middle two and fades to nothing towards the others. All four use the same
    // perCorner, so their points pair up by index.
    const auto outline = [&](float inset) {
        return roundedRectOutline(pixels.inset(inset), r - inset, perCorner);
    };
    const std::vector<Vec2> outerSoft = outline(-FEATHER);
    const std::vector<Vec2> outerSolid = outline(FEATHER);
    const std::vector<Vec2> innerSolid = outline(border - FEATHER);
    const std::vector<Vec2> innerSoft = outline(border + FEATHER);
    const Color clear = color.withAlpha(0);
    vertices_.clear();
    indices_.clear();
    const auto ring = [&](const std::vector<Vec2>& points, Color c) {
        const int first = static_cast<int>(vertices_.size());
        for (Vec2 p : points) {
            vertices_.push_back(vertex(p, c));
        }
        return first;
    };
    const int count = static_cast<int>(outerSoft.size());
    // Joins two rings point by point with two triangles per step; the last step wraps round to the
    // first point.
    const auto stitch = [&](int a, int b) {
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            indices_.insert(indices_.end(), {a + i, a + j, b + i, b + i, a + j, b + j});
        }
    };
    const int ringA = ring(outerSoft, clear);
    const int ringB = ring(outerSolid, color);
    const int ringC = ring(innerSolid, color);
    const int ringD = ring(innerSoft, clear);
    // The solid band must go into the indices before the two rims, because submitSolidFirst splits
    // the list at one position.
    stitch(ringB, ringC);
    const std::size_t solid = indices_.size();
    stitch(ringA, ringB);
    stitch(ringC, ringD);
    submitSolidFirst(solid, color);
}

bool Canvas::strokeWithSprites(const PixelBox& box, float radius, float width, Color color) {
    const int half = std::min(box.w, box.h) / 2;
    const int border = std::clamp(static_cast<int>(std::lround(width)), 1, std::max(1, half));
    // The corner has to hold the full thickness of the ring, so the radius is at least the border:
    // a box of 40 by 20 with width 3 and radius 1 gets r = 3. A box less than two pixels across
    // gives 0 and leaves the work to the caller's triangles.
    const int r = std::min(std::max(static_cast<int>(std::lround(radius)), border), half);
    const Texture* ring = r > 0 ? sprites_->get(static_cast<float>(r), border).texture : nullptr;
    if (ring == nullptr) {
        return false;
    }
    drawCorners(*ring, box, r, color);
    const Rect whole = box.rect();
    const auto side = static_cast<float>(r);
    const auto thickness = static_cast<float>(border);
    // The top and bottom strips lie between the corners, as do the left and right ones, so nothing
    // is painted twice in a translucent colour.
    fillPixelRect({whole.x + side, whole.y, whole.w - 2 * side, thickness}, color);
    fillPixelRect({whole.x + side, whole.bottom() - thickness, whole.w - 2 * side, thickness},
                  color);
    fillPixelRect({whole.x, whole.y + side, thickness, whole.h - 2 * side}, color);
    fillPixelRect({whole.right() - thickness, whole.y + side, thickness, whole.h - 2 * side},
                  color);
    return true;
}

void Canvas::fillCircle(Vec2 centre, float radius, Color color) {
    lastCap_.reset();
    color = finalColor(color);
    if (color.a == 0 || radius <= 0 || clip().empty()) {
        return;
    }
    const Vec2 c = toPixels(centre);
    const float r = toPixels(radius);
    if (const DiscSprites::Sprite disc = sprites_->get(r); disc.texture != nullptr) {
        drawDisc(disc, snapCentre(c, disc), color);
        return;
    }
    // A circle is a square rounded by its own radius. The colour is final by now, so this goes to
    // the pixel version, which does not modulate again.
    fillPixelRoundedRect({c.x - r, c.y - r, 2 * r, 2 * r}, r, color);
}

// An odd-sized sprite has its centre in the middle of a pixel, an even-sized one on a corner:
// the centre moves there, so that the sprite lands on whole pixels.
Vec2 Canvas::snapCentre(Vec2 centre, const DiscSprites::Sprite& sprite) {
    const float half = static_cast<float>(sprite.size) / 2;
    // At 20.3 a sprite of size 9 gets round(15.8) + 4.5 = 20.5, the middle of a pixel, and one of
    // size 10 gets round(15.3) + 5 = 20, a pixel's edge.
    return {std::round(centre.x - half) + half, std::round(centre.y - half) + half};
}

void Canvas::drawDisc(const DiscSprites::Sprite& sprite, Vec2 centre, Color color) {
    const float half = static_cast<float>(sprite.size) / 2;
    const auto size = static_cast<float>(sprite.size);
    blitPixels(*sprite.texture, {0, 0, sprite.size, sprite.size},
               {centre.x - half, centre.y - half, size, size}, color);
}

void Canvas::strokeCircle(Vec2 centre, float radius, float width, Color color) {
    lastCap_.reset();
    // A ring at least as thick as its radius has no hole. The colour is passed on as given,
    // because fillCircle applies the modulation itself.
    if (width >= radius) {
        fillCircle(centre, radius, color);
        return;
    }
    const int thickness = std::max(1, static_cast<int>(std::lround(toPixels(width))));
    // Kept apart from color, since strokeRoundedRect at the end modulates the colour it is given.
    const Color final = finalColor(color);
    if (final.a == 0 || clip().empty()) {
        return;
    }
    if (const DiscSprites::Sprite ring = sprites_->get(toPixels(radius), thickness);
        ring.texture != nullptr) {
        drawDisc(ring, snapCentre(toPixels(centre), ring), final);
        return;
    }
    const float r = radius;
    strokeRoundedRect({centre.x - r, centre.y - r, 2 * r, 2 * r}, r, width, color);
}

void Canvas::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    color = finalColor(color);
    if (color.a == 0 || width <= 0 || clip().empty()) {
        return;
    }
    const Vec2 a = toPixels(from);
    const Vec2 b = toPixels(to);
    // lastCap_ is not reset before this call, unlike in the other shapes, since lineWithSprites
    // uses it to find out whether the line goes on from the one before.
    if (color.a == 255 && lineWithSprites(a, b, toPixels(width) / 2, color)) {
        return;
    }
    lastCap_.reset();
    // The floor keeps the inner outline's radius, r - FEATHER, from going negative; a line thinner
    // than a pixel is drawn as if it were one pixel wide.
    const float r = std::max(toPixels(width) / 2, FEATHER);
    const int perCap = arcSegments(r + FEATHER, std::numbers::pi_v<float>);
    fillBand(capsuleOutline(a, b, r + FEATHER, perCap), capsuleOutline(a, b, r - FEATHER, perCap),
             color);
}

// Round caps from the disc sprites and a body of three strips: a solid one and a soft rim along
// each side. Only for opaque lines: caps and body overlap, which a translucent line would show,
// and a cap already drawn by the line before (a polyline drawn segment by segment) is not drawn
// again.
bool Canvas::lineWithSprites(Vec2 a, Vec2 b, float halfWidth, Color color) {
    // A line less than two pixels wide gets no cap sprite and goes back to drawLine for the
    // triangle way.
    const DiscSprites::Sprite cap =
        halfWidth >= 1 ? sprites_->get(halfWidth) : DiscSprites::Sprite{};
    if (cap.texture == nullptr) {
        return false;
    }
    // The ends move with their caps, so that the body, built from the same two points below, meets
    // the caps in their middle.
    a = snapCentre(a, cap);
    b = snapCentre(b, cap);
    const DrawnCap start{a, cap.radius, color, frame_};
    // For a polyline through three points, the second segment starts where the first ended, and
    // the shared cap is drawn once. Radius, colour and frame have to match as well.
    if (!lastCap_ || !(*lastCap_ == start)) {
        drawDisc(cap, a, color);
    }
    lastCap_ = DrawnCap{b, cap.radius, color, frame_};
    // Both ends snapped to one place: the line is a single dot, already drawn, and a direction
    // could not be worked out.
    if (a == b) {
        return true;
    }
    drawDisc(cap, b, color);
    const Vec2 along = normalised(b - a);
    const Vec2 across{-along.y, along.x};
    const float r = cap.radius;
    // The four edges of the body, measured across the line: for radius 5 they are -5.5, -4.5, 4.5
    // and 5.5, with full colour between the middle two.
    const std::array<float, 4> offsets{-r - FEATHER, -r + FEATHER, r - FEATHER, r + FEATHER};
    const std::array<Color, 4> colors{color.withAlpha(0), color, color, color.withAlpha(0)};
    // The software renderer's cost follows a triangle's bounding box, which a long slanted
    // strip makes large: there the body comes in pieces that share their ends, so no seam opens.
    // (Each joint lands on a whole pixel, so pieces are kept long, or the edges would waver.)
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // Slanted means that the line extends further than its own thickness both ways; a nearly level
    // or upright line already has a tight bounding box. A slanted one of length 300 is cut into
    // ceil(300 / 96) = 4 pieces.
    const bool slanted = std::abs(b.x - a.x) > 2 * r && std::abs(b.y - a.y) > 2 * r;
    const int pieces =
        software_ && slanted ? std::max(1, static_cast<int>(std::ceil(length / BODY_PIECE))) : 1;
    vertices_.clear();
    indices_.clear();
    for (int piece = 0; piece <= pieces; ++piece) {
        // There is one row of four vertices per joint, so row n starts at vertex 4 * n.
        // Neighbouring pieces use the same row.
        const Vec2 at = a + (b - a) * (static_cast<float>(piece) / static_cast<float>(pieces));
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            vertices_.push_back(vertex(at + across * offsets[i], colors[i]));
        }
    }
    // Joins edge side with edge side + 1 along the whole line: 1 is the solid body, 0 and 2 are
    // the soft rims. The body goes first for submitSolidFirst.
    const auto strip = [this, pieces](int side) {
        for (int piece = 0; piece < pieces; ++piece) {
            const int here = 4 * piece + side;
            const int next = here + 4;
            indices_.insert(indices_.end(), {here, next, here + 1, here + 1, next, next + 1});
        }
    };
    strip(1);
    const std::size_t solid = indices_.size();
    strip(0);
    strip(2);
    submitSolidFirst(solid, color);
    return true;
}

void Canvas::fillPolygon(std::span<const Vec2> points, Color color) {
    lastCap_.reset();
    color = finalColor(color);
    if (color.a == 0 || points.size() < 3 || clip().empty()) {
        return;
    }
    // Repeated points are taken out first, because an edge without length has no direction for
    // cornerNormals to work with.
    const std::vector<Vec2> pixels = pixelOutline(points);
    fillWithRim(pixels, triangulate(pixels), color);
}

void Canvas::fillFan(Vec2 centre, std::span<const Vec2> rim, Color color) {
    lastCap_.reset();
    color = finalColor(color);
    if (color.a == 0 || rim.size() < 2 || clip().empty()) {
        return;
    }
    std::vector<Vec2> outline;
    outline.reserve(rim.size() + 1);
    // The centre becomes point 0, where all the triangles start: four rim points give (0, 1, 2),
    // (0, 2, 3) and (0, 3, 4). The rim is open, so nothing fills the space between its last point
    // and its first. No triangulation is run, which asks for a rim that is visible from the
    // centre.
    outline.push_back(centre);
    outline.insert(outline.end(), rim.begin(), rim.end());
    const std::vector<Vec2> pixels = pixelOutline(outline);
    std::vector<int> triangles;
    for (int i = 1; i + 1 < static_cast<int>(pixels.size()); ++i) {
        triangles.insert(triangles.end(), {0, i, i + 1});
    }
    fillWithRim(pixels, triangles, color);
}

// In output pixels, without points that repeat the one before (nor a last one that repeats the
// first).
std::vector<Vec2> Canvas::pixelOutline(std::span<const Vec2> points) const {
    std::vector<Vec2> pixels;
    pixels.reserve(points.size());
    for (Vec2 point : points) {
        const Vec2 p = toPixels(point);
        if (pixels.empty() || std::hypot(p.x - pixels.back().x, p.y - pixels.back().y) > 0.01f) {
            pixels.push_back(p);
        }
    }
    // Stops at one point, so a shape collapsed to a dot does not empty the list; fillWithRim then
    // drops what has fewer than three.
    while (pixels.size() > 1 && std::hypot(pixels.front().x - pixels.back().x,
                                           pixels.front().y - pixels.back().y) <= 0.01f) {
        pixels.pop_back();
    }
    return pixels;
}

void Canvas::fillWithRim(const std::vector<Vec2>& pixels, const std::vector<int>& triangles,
                         Color color) {
    if (pixels.size() < 3 || triangles.empty()) {
        return;
    }
    // The fill covers the polygon itself and the soft rim lies just outside it, so that shapes
    // put edge to edge leave no seam.
    const std::vector<Vec2> normals = cornerNormals(pixels);
    vertices_.clear();
    indices_.clear();
    const int count = static_cast<int>(pixels.size());
    for (Vec2 p : pixels) {
        vertices_.push_back(vertex(p, color));
    }
    for (int i = 0; i < count; ++i) {
        // The rim is one pixel wide, measured outward from the corner along its scaled normal.
        const Vec2 p = pixels[i] + normals[i] * (2 * FEATHER);
        vertices_.push_back(vertex(p, color.withAlpha(0)));
    }
    // The triangles can be taken over as they are, because the polygon's corners are vertices 0 to
    // count - 1 in the same order. The rim's outer points follow from count on.
    indices_ = triangles;
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        indices_.insert(indices_.end(), {i, j, count + i, count + i, j, count + j});
    }
    submitSolidFirst(triangles.size(), color);
}

// Adds to the buffers without emptying them: a fan round the average of the points, with the
// centre vertex first. That point has to see the whole outline, as it does in a convex one like
// the capsule.
void Canvas::fillOutline(const std::vector<Vec2>& outline, Color color) {
    if (outline.size() < 3) {
        return;
    }
    Vec2 centre;
    for (Vec2 p : outline) {
        centre = centre + p;
    }
    centre = centre * (1 / static_cast<float>(outline.size()));
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back(vertex(centre, color));
    for (Vec2 p : outline) {
        vertices_.push_back(vertex(p, color));
    }
    const int count = static_cast<int>(outline.size());
    for (int i = 0; i < count; ++i) {
        indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
    }
}

// Both outlines need the same number of points, since the rim joins them by index; drawLine makes
// them with one perCap.
void Canvas::fillBand(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color color) {
    vertices_.clear();
    indices_.clear();
    fillOutline(inner, color);
    const std::size_t solid = indices_.size();
    const int outerFirst = static_cast<int>(vertices_.size());
    for (Vec2 p : outer) {
        vertices_.push_back(vertex(p, color.withAlpha(0)));
    }
    // The inner outline's points follow the fan's centre vertex.
    const int innerFirst = 1;
    const int count = static_cast<int>(outer.size());
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        indices_.insert(indices_.end(), {outerFirst + i, outerFirst + j, innerFirst + i,
                                         innerFirst + i, outerFirst + j, innerFirst + j});
    }
    submitSolidFirst(solid, color);
}

// Appends its own copies of the solid points, followed by the soft ones count places later. The
// lists must be equally long and start at the same corner, or the rim would twist.
void Canvas::stitchRim(const std::vector<Vec2>& solid, const std::vector<Vec2>& soft, Color color) {
    const int first = static_cast<int>(vertices_.size());
    const int count = static_cast<int>(solid.size());
    for (Vec2 p : solid) {
        vertices_.push_back(vertex(p, color));
    }
    for (Vec2 p : soft) {
        vertices_.push_back(vertex(p, color.withAlpha(0)));
    }
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        indices_.insert(indices_.end(), {first + i, first + j, first + count + i, first + count + i,
                                         first + j, first + count + j});
    }
}

// Opaque triangles need no blending, which the software renderer draws far faster.
void Canvas::submitSolidFirst(std::size_t solidIndices, Color color) {
    // Split just when the colour is opaque and both parts exist; otherwise everything goes out in
    // one blended call.
    if (color.a == 255 && solidIndices > 0 && solidIndices < indices_.size()) {
        std::vector<int> soft(indices_.begin() + static_cast<std::ptrdiff_t>(solidIndices),
                              indices_.end());
        indices_.resize(solidIndices);
        // The vertices are kept, because the rim's indices, submitted next, refer to the same
        // list.
        submit(true, false);
        indices_ = std::move(soft);
    }
    submit();
}

void Canvas::submit(bool opaque, bool clearVertices) {
    // Triangles are not tested for covering the screen, so a waiting clear is carried out before
    // them.
    clearIfPending();
    if (!vertices_.empty() && !indices_.empty()) {
        frameCache_->drawGeometry(vertices_, indices_,
                                  opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (clearVertices) {
        vertices_.clear();
    }
    indices_.clear();
}

void Canvas::drawTexture(const Texture& texture, const Rect& destination, Color modulate) {
    drawTextureRegion(texture, wholeOf(texture), destination, modulate);
}

void Canvas::drawTextureRegion(const Texture& texture, const Rect& source, const Rect& destination,
                               Color modulate) {
    drawOnScreen(texture, source, toScreen(destination), modulate);
}

void Canvas::drawText(const Texture& texture, const Rect& destination, Color color) {
    Rect screen = toScreen(destination);
    // Puts the text on whole output pixels: at scale 1.5 an x of 10.5 is 15.75 pixels, which
    // becomes 16, or 10.67 in logical units. This comes before the watcher is called, so it is
    // told the rounded position.
    screen.x = std::round(screen.x * scale_) / scale_;
    screen.y = std::round(screen.y * scale_) / scale_;
    if (textWatcher_) {
        // The colour the watcher returns replaces the caller's and is still modulated afterwards.
        color = textWatcher_({texture, screen, clip(), color});
    }
    drawOnScreen(texture, wholeOf(texture), screen, color);
}

void Canvas::drawOnScreen(const Texture& texture, const Rect& source, const Rect& screen,
                          Color modulate) {
    lastCap_.reset();
    const Color color = finalColor(modulate);
    if (color.a == 0 || screen.empty() || source.empty() || clip().empty()) {
        return;
    }
    // The rectangle already carries the transform stack, so just the output scale and margin are
    // added here.
    const Vec2 topLeft = screen.position() * scale_ + pixelOffset_;
    SDL_FRect target{topLeft.x, topLeft.y, screen.w * scale_, screen.h * scale_};
    // Drawn one to one, a texture lands on whole pixels, or text would blur.
    if (std::abs(target.w - source.w) < 0.5f && std::abs(target.h - source.h) < 0.5f) {
        target = {std::round(target.x), std::round(target.y), source.w, source.h};
    }
    const SDL_Rect from{static_cast<int>(source.x), static_cast<int>(source.y),
                        static_cast<int>(source.w), static_cast<int>(source.h)};
    blitPixels(texture, from, target, color);
}

void Canvas::pushTransform(Vec2 offset, float scale) {
    const Transform t = transform();
    // The offset is measured in the coordinates that held before the push. After (10, 0) with
    // scale 2, pushing (5, 0) with scale 3 gives offset 10 + 5 * 2 = 20 and scale 6, so x = 1
    // lands at 26.
    transforms_.push_back({t.offset + offset * t.scale, t.scale * scale});
}

void Canvas::popTransform() {
    if (transforms_.empty()) {
        console::printLine("Canvas: popTransform without a matching push");
        return;
    }
    transforms_.pop_back();
}

void Canvas::pushModulate(Color color) {
    // finalColor multiplies by the current top, so each entry is the product of the whole stack so
    // far and a pop restores the former colour without any arithmetic.
    modulates_.push_back(finalColor(color));
}

void Canvas::popModulate() {
    if (modulates_.empty()) {
        console::printLine("Canvas: popModulate without a matching push");
        return;
    }
    modulates_.pop_back();
}

void Canvas::pushClip(const Rect& rect) {
    // The last line's end cap may have been cut off by the clip it was drawn in.
    lastCap_.reset();
    // Cut with the clip in force, so a nested clip can shrink the area but not widen it. It is
    // fixed at the push; transforms pushed later do not move it.
    clips_.push_back(toScreen(rect).intersection(clip()));
    applyClip();
}

void Canvas::popClip() {
    if (clips_.empty()) {
        console::printLine("Canvas: popClip without a matching push");
        return;
    }
    clips_.pop_back();
    lastCap_.reset();
    applyClip();
}

Rect Canvas::clip() const {
    if (clips_.empty()) {
        return {0, 0, logicalSize_.x, logicalSize_.y};
    }
    return clips_.back();
}

void Canvas::applyClip() {
    if (clips_.empty()) {
        frameCache_->setClip(nullptr);
        return;
    }
    const Rect& logical = clips_.back();
    const Vec2 topLeft = logical.position() * scale_ + pixelOffset_;
    const Vec2 bottomRight = Vec2{logical.right(), logical.bottom()} * scale_ + pixelOffset_;
    // Both corners are rounded and the size is taken from them, as in snapped, so that clips side
    // by side share an edge without a gap.
    const int left = static_cast<int>(std::round(topLeft.x));
    const int top = static_cast<int>(std::round(topLeft.y));
    const SDL_Rect pixels{left, top, static_cast<int>(std::round(bottomRight.x)) - left,
                          static_cast<int>(std::round(bottomRight.y)) - top};
    frameCache_->setClip(&pixels);
}

// A way of drawing is copied once it has been asked for over a few frames, so that animated
// tints and sizes (fades, pulses, zooms) do not make a texture every frame.
const Texture* Canvas::preparedCopy(const Texture& texture, const SDL_Rect& source, int width,
                                    int height, Color color) {
    constexpr std::uint64_t STEADY_FRAMES = 2;
    constexpr std::size_t MAX_COPIES = 8;
    // Null makes blitPixels draw the original, so each limit here costs speed and not the picture.
    if (offscreenRefused_ || width <= 0 || height <= 0 || width > MAX_TEXTURE_SIDE ||
        height > MAX_TEXTURE_SIDE) {
        return nullptr;
    }
    std::vector<Texture::PreparedCopy>& copies = texture.preparedCopies();
    // Colour, source part and target size together make up one way of drawing; a change in one of
    // them, such as a step of a fade, counts as a new way.
    const auto matches = [&](const Texture::PreparedCopy& copy) {
        return copy.color == color && copy.sourceX == source.x && copy.sourceY == source.y &&
               copy.sourceWidth == source.w && copy.sourceHeight == source.h &&
               copy.width == width && copy.height == height;
    };
    auto found = std::find_if(copies.begin(), copies.end(), matches);
    if (found == copies.end()) {
        // Forget the ways that were not kept up, to make room.
        std::erase_if(copies, [this](const Texture::PreparedCopy& copy) {
            // Ways already turned into a texture are kept; one still waiting goes if it was asked
            // for neither in this frame nor in the one before.
            return !copy.texture && copy.lastFrame + 1 < frame_;
        });
        // With eight ways held, a further one is not noted and goes on being drawn directly until
        // a waiting one is dropped.
        if (copies.size() < MAX_COPIES) {
            copies.push_back(
                {color, source.x, source.y, source.w, source.h, width, height, frame_, frame_, {}});
        }
        return nullptr;
    }
    found->lastFrame = frame_;
    // A way first asked for in frame 10 gets its texture at the first request from frame 12 on.
    if (!found->texture && frame_ >= found->firstFrame + STEADY_FRAMES) {
        found->texture = makePreparedCopy(texture, source, width, height, color);
    }
    return found->texture.get();
}

std::unique_ptr<Texture> Canvas::makePreparedCopy(const Texture& texture, const SDL_Rect& source,
                                                  int width, int height, Color color) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) {
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Drawn anyway, the copy's clear and contents would land on the frame itself.
    if (!switchTarget(copy)) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // A new target texture's contents are undefined, so it is made fully transparent before the
    // drawing.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Without blending the tinted pixels, alpha included, are stored as they are.
    SDL_Texture* original = texture.sdlTexture();
    SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(original, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(original, color.a);
    SDL_RenderCopy(renderer_, original, &source, nullptr);
    switchTarget(previous);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    ++preparedCopiesMade_;
    // The copy has the tint's alpha in its pixels, so it counts as opaque when neither the texture
    // nor the tint lets anything through.
    return std::make_unique<Texture>(copy, width, height, texture.opaque() && color.a == 255);
}

std::unique_ptr<Picture> Canvas::makePicture(Vec2 size, const std::function<void(Canvas&)>& paint) {
    // Rounded up, so that a fraction of a pixel at the right or bottom edge still has room.
    const int width = static_cast<int>(std::ceil(size.x * scale_));
    const int height = static_cast<int>(std::ceil(size.y * scale_));
    // Null means that there is no picture to draw; pictures are made for the software renderer
    // alone.
    if (!software_ || offscreenRefused_ || width <= 0 || height <= 0 || width > MAX_TEXTURE_SIDE ||
        height > MAX_TEXTURE_SIDE) {
        return nullptr;
    }
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (target == nullptr || pixels == nullptr || !switchTarget(target)) {
        SDL_DestroyTexture(target);
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The frame's calls wait in their own cache; the picture's are drawn at once.
    auto frameCache = std::exchange(
        frameCache_, std::make_unique<FrameCache>(renderer_, [this](SDL_Texture* texture) {
            return switchTarget(texture);
        }));
    // For the time of the painting the canvas becomes one of the picture's size: empty stacks, no
    // margin, the target as its output. scale_ stays, so shapes get the pixel size they have on
    // the screen. What is taken out here must be put back below.
    auto transforms = std::exchange(transforms_, {});
    auto modulates = std::exchange(modulates_, {});
    auto clips = std::exchange(clips_, {});
    // The frame's clear is set aside, or the first drawing would paint its colour into the
    // picture.
    const auto pendingClear = std::exchange(pendingClear_, std::nullopt);
    const auto logicalSize = std::exchange(logicalSize_, size);
    const auto outputSize =
        std::exchange(outputSize_, {static_cast<float>(width), static_cast<float>(height)});
    const auto pixelOffset = std::exchange(pixelOffset_, {});
    lastCap_.reset();
    drawingPicture_ = true;
    paint(*this);
    // The calls wait in the picture's own cache, so they must be carried out before the pixels are
    // read.
    frameCache_->flush();
    // Kept as a flag rather than returned on, because the canvas has to be restored whether or not
    // the reading worked.
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels->pixels, pixels->pitch) == 0;
    drawingPicture_ = false;
    lastCap_.reset();
    frameCache_ = std::move(frameCache);
    transforms_ = std::move(transforms);
    modulates_ = std::move(modulates);
    clips_ = std::move(clips);
    pendingClear_ = pendingClear;
    logicalSize_ = logicalSize;
    outputSize_ = outputSize;
    pixelOffset_ = pixelOffset;
    switchTarget(previous);
    SDL_DestroyTexture(target);
    std::unique_ptr<Picture> picture;
    if (read) {
        unpremultiply(pixels);
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        picture = Picture::fromPixels(*this, pixels, scale_,
                                      window != nullptr ? SDL_GetWindowPixelFormat(window)
                                                        : Uint32{SDL_PIXELFORMAT_UNKNOWN});
    }
    SDL_FreeSurface(pixels);
    return picture;
}

void Canvas::drawPicture(const Picture& picture, Vec2 topLeft, Color modulate) {
    lastCap_.reset();
    const Color color = finalColor(modulate);
    if (color.a == 0 || clip().empty()) {
        return;
    }
    const Texture& whole = picture.whole();
    // Output pixels per picture pixel: a picture made at scale 2 and shown at output scale 3
    // without a transform gives 1.5.
    const float stretch = transform().scale * scale_ / picture.pixelScale();
    const Vec2 at = toPixels(topLeft);
    // A tinted or stretched picture is drawn as one texture, which lets blitPixels prepare a copy;
    // one shown as it was made goes part by part below.
    if (color != WHITE || std::abs(stretch - 1) > 0.001f) {
        blitPixels(whole, {0, 0, whole.pixelWidth(), whole.pixelHeight()},
                   {at.x, at.y, static_cast<float>(whole.pixelWidth()) * stretch,
                    static_cast<float>(whole.pixelHeight()) * stretch},
                   color);
        return;
    }
    const float left = std::round(at.x);
    const float top = std::round(at.y);
    const Rect shown = clip();
    const Rect shownPixels{shown.x * scale_ + pixelOffset_.x, shown.y * scale_ + pixelOffset_.y,
                           shown.w * scale_, shown.h * scale_};
    // The parts go straight to the frame cache and not through clearUnlessCovered, so the waiting
    // clear is carried out here.
    clearIfPending();
    for (const Picture::Part& part : picture.parts()) {
        const Picture::Box& box = part.box;
        const SDL_Rect source{box.x, box.y, box.w, box.h};
        const SDL_FRect target{left + static_cast<float>(box.x), top + static_cast<float>(box.y),
                               static_cast<float>(box.w), static_cast<float>(box.h)};
        // The parts cut off by the clip cost a copy each all the same.
        if (shownPixels.intersection({target.x, target.y, target.w, target.h}).empty()) {
            continue;
        }
        // Opaque parts come from the solid texture and need no blending; the rest are blended from
        // the whole one.
        if (part.opaque) {
            frameCache_->copy(*picture.solid(), source, target, WHITE, SDL_BLENDMODE_NONE);
        } else {
            frameCache_->copy(whole, source, target, WHITE, SDL_BLENDMODE_BLEND);
        }
    }
}

bool Canvas::switchTarget(SDL_Texture* target) {
    if (targetSwitch_(renderer_, target) == 0) {
        return true;
    }
    // The first refusal is reported and remembered for the canvas's lifetime, which turns off
    // prepared copies and pictures; later ones just return false.
    if (!offscreenRefused_) {
        console::printLine(std::string("Canvas: cannot draw offscreen (") + SDL_GetError() +
                           "), textures are drawn without prepared copies and every frame in full");
        offscreenRefused_ = true;
    }
    return false;
}

std::unique_ptr<Texture> Canvas::createTexture(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    // SDL copies the pixels, and the surface stays the caller's to free.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture == nullptr) {
        console::printLine(std::string("Canvas: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++texturesCreated_;
    // Opacity is worked out here, while the surface's pixels are at hand; blitPixels later uses it
    // to leave out blending.
    return std::make_unique<Texture>(texture, surface->w, surface->h, everyPixelOpaque(surface));
}

} // namespace numbleap
