#include "platform/Canvas.h"

#include "base/Console.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Triangulation.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace numbleap {

namespace {

// Half the width, in pixels, of the soft rim around every shape.
constexpr float FEATHER = 0.5f;

// Enough segments for an arc of that radius (pixels) that no chord strays a quarter pixel.
int arcSegments(float radius, float angle) {
    if (radius <= 1) {
        return 2;
    }
    const float step = 2 * std::acos(std::max(-1.0f, 1 - 0.25f / radius));
    return std::clamp(static_cast<int>(std::ceil(angle / step)), 2, 128);
}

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
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    std::vector<Vec2> out;
    out.reserve(static_cast<std::size_t>(4 * (perCorner + 1)));
    appendArc(out, {rect.x + radius, rect.y + radius}, radius, PI, PI / 2, perCorner);
    appendArc(out, {rect.right() - radius, rect.y + radius}, radius, -PI / 2, PI / 2, perCorner);
    appendArc(out, {rect.right() - radius, rect.bottom() - radius}, radius, 0, PI / 2, perCorner);
    appendArc(out, {rect.x + radius, rect.bottom() - radius}, radius, PI / 2, PI / 2, perCorner);
    return out;
}

std::vector<Vec2> circleOutline(Vec2 centre, float radius, int segments) {
    std::vector<Vec2> out;
    out.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return out;
}

// A line from a to b with round caps of the radius: two half circles joined.
std::vector<Vec2> capsuleOutline(Vec2 a, Vec2 b, float radius, int perCap) {
    constexpr float PI = std::numbers::pi_v<float>;
    const float direction = std::atan2(b.y - a.y, b.x - a.x);
    std::vector<Vec2> out;
    appendArc(out, b, radius, direction - PI / 2, PI, perCap);
    appendArc(out, a, radius, direction + PI / 2, PI, perCap);
    return out;
}

Vec2 normalised(Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    return length > 0 ? Vec2{v.x / length, v.y / length} : Vec2{};
}

// Outward normals at each corner, scaled so that an offset along them keeps the edges parallel;
// very sharp corners are held to a short spike.
std::vector<Vec2> cornerNormals(const std::vector<Vec2>& points) {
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
        const float cosine = miter.x * outNormal.x + miter.y * outNormal.y;
        normals[i] = miter * (1 / std::max(cosine, 0.25f));
    }
    return normals;
}

SDL_Color sdlColor(Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

Canvas::Canvas(SDL_Renderer* renderer, const std::filesystem::path& assetsDir)
    : renderer_(renderer), fonts_(std::make_unique<Fonts>(*this, assetsDir / "fonts")),
      images_(std::make_unique<Images>(*this, assetsDir)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) {
        setOutputSize(width, height);
    }
}

Canvas::~Canvas() = default;

void Canvas::setOutputSize(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return;
    }
    const auto width = static_cast<float>(pixelWidth);
    const auto height = static_cast<float>(pixelHeight);
    scale_ = width / LOGICAL_WIDTH;
    pixelOffset_ = {};
    logicalSize_ = {LOGICAL_WIDTH, height / scale_};
    if (logicalSize_.y < MIN_LOGICAL_HEIGHT) {
        scale_ = height / MIN_LOGICAL_HEIGHT;
        logicalSize_ = {LOGICAL_WIDTH, MIN_LOGICAL_HEIGHT};
        pixelOffset_ = {(width - LOGICAL_WIDTH * scale_) / 2, 0};
    }
}

Vec2 Canvas::toLogical(Vec2 pixel) const {
    return (pixel - pixelOffset_) * (1 / scale_);
}

Vec2 Canvas::toPixels(Vec2 logical) const {
    Vec2 offset;
    if (!translations_.empty()) {
        offset = translations_.back();
    }
    return (logical + offset) * scale_ + pixelOffset_;
}

Color Canvas::finalColor(Color color) const {
    return modulates_.empty() ? color : color.modulated(modulates_.back());
}

void Canvas::beginFrame(Color clearColor) {
    translations_.clear();
    modulates_.clear();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
}

void Canvas::fillRect(const Rect& rect, Color color) {
    color = finalColor(color);
    if (color.a == 0 || rect.empty() || clip().empty()) {
        return;
    }
    const Vec2 topLeft = toPixels(rect.position());
    const SDL_FRect pixels{topLeft.x, topLeft.y, rect.w * scale_, rect.h * scale_};
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &pixels);
}

void Canvas::fillRoundedRect(const Rect& rect, float radius, Color color) {
    color = finalColor(color);
    if (color.a == 0 || rect.empty() || clip().empty()) {
        return;
    }
    const Vec2 topLeft = toPixels(rect.position());
    const Rect pixels{topLeft.x, topLeft.y, rect.w * scale_, rect.h * scale_};
    const float r = std::clamp(radius * scale_, 0.0f, std::min(pixels.w, pixels.h) / 2);
    const int perCorner = arcSegments(r + FEATHER, std::numbers::pi_v<float> / 2);
    fillBand(roundedRectOutline(pixels.inset(-FEATHER), r + FEATHER, perCorner),
             roundedRectOutline(pixels.inset(FEATHER), r - FEATHER, perCorner), color);
}

void Canvas::strokeRoundedRect(const Rect& rect, float radius, float borderWidth, Color color) {
    color = finalColor(color);
    if (color.a == 0 || rect.empty() || borderWidth <= 0 || clip().empty()) {
        return;
    }
    const Vec2 topLeft = toPixels(rect.position());
    const Rect pixels{topLeft.x, topLeft.y, rect.w * scale_, rect.h * scale_};
    const float r = std::clamp(radius * scale_, 0.0f, std::min(pixels.w, pixels.h) / 2);
    const float border =
        std::clamp(borderWidth * scale_, 2 * FEATHER, std::min(pixels.w, pixels.h) / 2);
    const int perCorner = arcSegments(r + FEATHER, std::numbers::pi_v<float> / 2);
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
            vertices_.push_back({{p.x, p.y}, sdlColor(c), {0, 0}});
        }
        return first;
    };
    const int count = static_cast<int>(outerSoft.size());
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
    stitch(ringA, ringB);
    stitch(ringB, ringC);
    stitch(ringC, ringD);
    submit();
}

void Canvas::fillCircle(Vec2 centre, float radius, Color color) {
    color = finalColor(color);
    if (color.a == 0 || radius <= 0 || clip().empty()) {
        return;
    }
    const Vec2 c = toPixels(centre);
    const float r = radius * scale_;
    const int segments = arcSegments(r + FEATHER, 2 * std::numbers::pi_v<float>);
    fillBand(circleOutline(c, r + FEATHER, segments),
             circleOutline(c, std::max(0.0f, r - FEATHER), segments), color);
}

void Canvas::strokeCircle(Vec2 centre, float radius, float width, Color color) {
    if (width >= radius) {
        fillCircle(centre, radius, color);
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
    const float r = std::max(width * scale_ / 2, FEATHER);
    const int perCap = arcSegments(r + FEATHER, std::numbers::pi_v<float>);
    fillBand(capsuleOutline(a, b, r + FEATHER, perCap), capsuleOutline(a, b, r - FEATHER, perCap),
             color);
}

void Canvas::fillPolygon(std::span<const Vec2> points, Color color) {
    color = finalColor(color);
    if (color.a == 0 || points.size() < 3 || clip().empty()) {
        return;
    }
    std::vector<Vec2> pixels;
    pixels.reserve(points.size());
    for (Vec2 point : points) {
        const Vec2 p = toPixels(point);
        if (pixels.empty() || std::hypot(p.x - pixels.back().x, p.y - pixels.back().y) > 0.01f) {
            pixels.push_back(p);
        }
    }
    while (pixels.size() > 1 && std::hypot(pixels.front().x - pixels.back().x,
                                           pixels.front().y - pixels.back().y) <= 0.01f) {
        pixels.pop_back();
    }
    const std::vector<int> triangles = triangulate(pixels);
    if (triangles.empty()) {
        return;
    }
    // The fill covers the polygon itself and the soft rim lies just outside it, so that shapes
    // put edge to edge leave no seam.
    const std::vector<Vec2> normals = cornerNormals(pixels);
    vertices_.clear();
    indices_.clear();
    const int count = static_cast<int>(pixels.size());
    for (Vec2 p : pixels) {
        vertices_.push_back({{p.x, p.y}, sdlColor(color), {0, 0}});
    }
    for (int i = 0; i < count; ++i) {
        const Vec2 p = pixels[i] + normals[i] * (2 * FEATHER);
        vertices_.push_back({{p.x, p.y}, sdlColor(color.withAlpha(0)), {0, 0}});
    }
    indices_ = triangles;
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        indices_.insert(indices_.end(), {i, j, count + i, count + i, j, count + j});
    }
    submit();
}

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
    vertices_.push_back({{centre.x, centre.y}, sdlColor(color), {0, 0}});
    for (Vec2 p : outline) {
        vertices_.push_back({{p.x, p.y}, sdlColor(color), {0, 0}});
    }
    const int count = static_cast<int>(outline.size());
    for (int i = 0; i < count; ++i) {
        indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
    }
}

void Canvas::fillBand(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color color) {
    vertices_.clear();
    indices_.clear();
    fillOutline(inner, color);
    const int outerFirst = static_cast<int>(vertices_.size());
    for (Vec2 p : outer) {
        vertices_.push_back({{p.x, p.y}, sdlColor(color.withAlpha(0)), {0, 0}});
    }
    // The inner outline's points follow the fan's centre vertex.
    const int innerFirst = 1;
    const int count = static_cast<int>(outer.size());
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        indices_.insert(indices_.end(), {outerFirst + i, outerFirst + j, innerFirst + i,
                                         innerFirst + i, outerFirst + j, innerFirst + j});
    }
    submit();
}

void Canvas::submit() {
    if (!vertices_.empty() && !indices_.empty()) {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

void Canvas::drawTexture(const Texture& texture, const Rect& destination, Color modulate) {
    drawTextureRegion(
        texture,
        {0, 0, static_cast<float>(texture.pixelWidth()), static_cast<float>(texture.pixelHeight())},
        destination, modulate);
}

void Canvas::drawTextureRegion(const Texture& texture, const Rect& source, const Rect& destination,
                               Color modulate) {
    const Color color = finalColor(modulate);
    if (color.a == 0 || destination.empty() || source.empty() || clip().empty()) {
        return;
    }
    const Vec2 topLeft = toPixels(destination.position());
    SDL_FRect target{topLeft.x, topLeft.y, destination.w * scale_, destination.h * scale_};
    // Drawn one to one, a texture lands on whole pixels, or text would blur.
    if (std::abs(target.w - source.w) < 0.5f && std::abs(target.h - source.h) < 0.5f) {
        target = {std::round(target.x), std::round(target.y), source.w, source.h};
    }
    const SDL_Rect from{static_cast<int>(source.x), static_cast<int>(source.y),
                        static_cast<int>(source.w), static_cast<int>(source.h)};
    SDL_Texture* sdlTexture = texture.sdlTexture();
    SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdlTexture, color.a);
    SDL_RenderCopyF(renderer_, sdlTexture, &from, &target);
}

void Canvas::pushTranslation(Vec2 offset) {
    const Vec2 current = translations_.empty() ? Vec2{} : translations_.back();
    translations_.push_back(current + offset);
}

void Canvas::popTranslation() {
    if (translations_.empty()) {
        console::printLine("Canvas: popTranslation without a matching push");
        return;
    }
    translations_.pop_back();
}

void Canvas::pushModulate(Color color) {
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
    const Vec2 offset = translations_.empty() ? Vec2{} : translations_.back();
    clips_.push_back(rect.translated(offset).intersection(clip()));
    applyClip();
}

void Canvas::popClip() {
    if (clips_.empty()) {
        console::printLine("Canvas: popClip without a matching push");
        return;
    }
    clips_.pop_back();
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
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& logical = clips_.back();
    const Vec2 topLeft = logical.position() * scale_ + pixelOffset_;
    const Vec2 bottomRight = Vec2{logical.right(), logical.bottom()} * scale_ + pixelOffset_;
    const int left = static_cast<int>(std::round(topLeft.x));
    const int top = static_cast<int>(std::round(topLeft.y));
    const SDL_Rect pixels{left, top, static_cast<int>(std::round(bottomRight.x)) - left,
                          static_cast<int>(std::round(bottomRight.y)) - top};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

std::unique_ptr<Texture> Canvas::createTexture(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture == nullptr) {
        console::printLine(std::string("Canvas: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++texturesCreated_;
    return std::make_unique<Texture>(texture, surface->w, surface->h);
}

} // namespace numbleap
