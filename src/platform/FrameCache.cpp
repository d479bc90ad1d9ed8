#include "platform/FrameCache.h"

#include "platform/Texture.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

namespace {

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::uint8_t times(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// Layers are drawn into pictures without an alpha channel, which blend at one opacity.
constexpr Uint32 PICTURE_FORMAT = SDL_PIXELFORMAT_RGB888;
// Pictures grow in steps of this many pixels, so that a layer that moves or grows a little
// keeps its texture.
constexpr int PICTURE_STEP = 64;
// At most this many layers of a frame are kept as pictures; more are drawn call by call.
constexpr std::size_t MAX_PICTURES = 4;

} // namespace

FrameCache::~FrameCache() {
    if (copy_ != nullptr) {
        SDL_DestroyTexture(copy_);
    }
    for (const LayerPicture& picture : layers_) {
        if (picture.texture != nullptr) {
            SDL_DestroyTexture(picture.texture);
        }
    }
}

void FrameCache::Frame::clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
}

bool FrameCache::same(const Call& a, const Call& b) {
    return a.kind == b.kind && a.blend == b.blend && a.color == b.color &&
           sameRect(a.area, b.area) && sameRect(a.source, b.source) &&
           a.textureSerial == b.textureSerial && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount;
}

bool FrameCache::sameCall(const Frame& a, const Frame& b, std::size_t i) {
    const Call& call = a.calls[i];
    if (!same(call, b.calls[i])) {
        return false;
    }
    if (call.kind != Kind::Geometry) {
        return true;
    }
    const auto sameVertex = [](const SDL_Vertex& x, const SDL_Vertex& y) {
        return x.position.x == y.position.x && x.position.y == y.position.y &&
               x.color.r == y.color.r && x.color.g == y.color.g && x.color.b == y.color.b &&
               x.color.a == y.color.a && x.tex_coord.x == y.tex_coord.x &&
               x.tex_coord.y == y.tex_coord.y;
    };
    // Equal calls so far mean equal offsets into both frames' lists.
    const auto vertices = static_cast<std::ptrdiff_t>(call.firstVertex);
    const auto indices = static_cast<std::ptrdiff_t>(call.firstIndex);
    return std::equal(a.vertices.begin() + vertices,
                      a.vertices.begin() + vertices + static_cast<std::ptrdiff_t>(call.vertexCount),
                      b.vertices.begin() + vertices, sameVertex) &&
           std::equal(a.indices.begin() + indices,
                      a.indices.begin() + indices + static_cast<std::ptrdiff_t>(call.indexCount),
                      b.indices.begin() + indices);
}

std::size_t FrameCache::commonStart(const Frame& a, const Frame& b) {
    const std::size_t count = std::min(a.calls.size(), b.calls.size());
    std::size_t i = 0;
    while (i < count && sameCall(a, b, i)) {
        ++i;
    }
    return i;
}

void FrameCache::beginFrame() {
    std::swap(previous_, current_);
    current_.clear();
    flushed_ = 0;
    coveredByCopy_ = 0;
    ++frameNumber_;
}

FrameCache::Call& FrameCache::add(Kind kind, SDL_BlendMode blend) {
    Call& call = current_.calls.emplace_back();
    call.kind = kind;
    call.blend = blend;
    return call;
}

void FrameCache::clear(Color color) {
    add(Kind::Clear).color = color;
}

void FrameCache::fillRect(const SDL_FRect& area, Color color, SDL_BlendMode blend) {
    Call& call = add(Kind::FillRect, blend);
    call.color = color;
    call.area = area;
}

void FrameCache::drawGeometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                              SDL_BlendMode blend) {
    Call& call = add(Kind::Geometry, blend);
    call.firstVertex = current_.vertices.size();
    call.vertexCount = vertices.size();
    call.firstIndex = current_.indices.size();
    call.indexCount = indices.size();
    current_.vertices.insert(current_.vertices.end(), vertices.begin(), vertices.end());
    current_.indices.insert(current_.indices.end(), indices.begin(), indices.end());
}

void FrameCache::copy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target,
                      Color modulate, SDL_BlendMode blend) {
    Call& call = add(Kind::Copy, blend);
    call.color = modulate;
    call.area = target;
    call.source = source;
    call.texture = texture.sdlTexture();
    call.textureSerial = texture.serial();
}

void FrameCache::setClip(const SDL_Rect* clip) {
    if (clip == nullptr) {
        add(Kind::NoClip);
        return;
    }
    add(Kind::Clip).source = *clip;
}

void FrameCache::beginLayer(std::uint8_t alpha) {
    add(Kind::Layer).color = {255, 255, 255, alpha};
}

void FrameCache::endLayer() {
    add(Kind::LayerEnd);
}

void FrameCache::flush() {
    const std::size_t count = current_.calls.size();
    if (flushed_ == count) {
        return;
    }
    // Only the start of a frame, drawn at one go, can be shown from the copy.
    if (flushed_ == 0) {
        coveredByCopy_ = showKeptStart();
    }
    const std::size_t first = flushed_ == 0 ? coveredByCopy_ : flushed_;
    // A frame read halfway through a layer draws the rest of it call by call.
    run(first, count, {.alpha = openAlpha(first)});
    flushed_ = count;
}

std::size_t FrameCache::layerEnd(std::size_t start, std::size_t last) const {
    int depth = 0;
    for (std::size_t i = start; i < last; ++i) {
        const Kind kind = current_.calls[i].kind;
        depth += kind == Kind::Layer ? 1 : kind == Kind::LayerEnd ? -1 : 0;
        if (depth == 0) {
            return i;
        }
    }
    return last;
}

std::size_t FrameCache::outsideLayers(std::size_t count) const {
    std::size_t outermost = count;
    int depth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Kind kind = current_.calls[i].kind;
        if (kind == Kind::Layer && depth++ == 0) {
            outermost = i;
        } else if (kind == Kind::LayerEnd && depth > 0 && --depth == 0) {
            outermost = count;
        }
    }
    return outermost;
}

std::uint8_t FrameCache::openAlpha(std::size_t count) const {
    std::vector<std::uint8_t> open;
    for (std::size_t i = 0; i < count; ++i) {
        const Call& call = current_.calls[i];
        if (call.kind == Kind::Layer) {
            open.push_back(call.color.a);
        } else if (call.kind == Kind::LayerEnd && !open.empty()) {
            open.pop_back();
        }
    }
    std::uint8_t alpha = 255;
    for (const std::uint8_t layer : open) {
        alpha = times(alpha, layer);
    }
    return alpha;
}

std::size_t FrameCache::showKeptStart() {
    const std::size_t kept =
        keptValid_ && commonStart(current_, kept_) >= keptCount_ ? keptCount_ : 0;
    // A layer is kept whole or not at all: its picture needs what lies below it.
    const std::size_t repeated = outsideLayers(commonStart(current_, previous_));
    if (repeated > kept && repeated >= MIN_KEPT_CALLS && drawIntoCopy(repeated)) {
        kept_ = current_;
        keptCount_ = repeated;
        keptValid_ = true;
        showCopy();
        return repeated;
    }
    if (kept > 0) {
        showCopy();
    }
    return kept;
}

void FrameCache::forget() {
    keptValid_ = false;
    for (LayerPicture& picture : layers_) {
        picture.valid = false;
    }
}

void FrameCache::applyClipBefore(std::size_t index, const Pass& pass) {
    // None at the start, or the last one set before.
    for (std::size_t i = index; i-- > 0;) {
        const Call& call = current_.calls[i];
        if (call.kind == Kind::Clip || call.kind == Kind::NoClip) {
            runCall(call, pass);
            return;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameCache::run(std::size_t first, std::size_t last, const Pass& pass) {
    applyClipBefore(first, pass);
    Pass now = pass;
    for (std::size_t i = first; i < last; ++i) {
        const Call& call = current_.calls[i];
        if (call.kind == Kind::LayerEnd) {
            // The end of a layer begun before a frame read halfway, drawn call by call.
            now.alpha = openAlpha(i + 1);
            continue;
        }
        if (call.kind != Kind::Layer) {
            runCall(call, now);
            continue;
        }
        const std::size_t end = layerEnd(i, last);
        const std::uint8_t alpha = times(now.alpha, call.color.a);
        if (end == last) {
            now.alpha = alpha;
            continue;
        }
        if (alpha == 0) {
            i = end;
            continue;
        }
        const LayerPicture* shown = nullptr;
        if (!now.intoPicture && now.alpha == 255) {
            if (drawLayer(i, end)) {
                i = end;
                applyClipBefore(end + 1, now);
                continue;
            }
        } else {
            for (const LayerPicture& picture : layers_) {
                if (picture.valid && picture.start == i && picture.shownAt == frameNumber_) {
                    shown = &picture;
                }
            }
        }
        if (shown != nullptr) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            showPicture(renderer_, *shown, now, alpha);
            applyClipBefore(end + 1, now);
        } else {
            Pass inside = now;
            inside.alpha = alpha;
            run(i + 1, end, inside);
        }
        i = end;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameCache::runCall(const Call& call, const Pass& pass) {
    const bool faded = pass.alpha != 255;
    const SDL_BlendMode blend = faded ? SDL_BLENDMODE_BLEND : call.blend;
    const std::uint8_t alpha = times(call.color.a, pass.alpha);
    SDL_FRect area = call.area;
    area.x -= static_cast<float>(pass.x);
    area.y -= static_cast<float>(pass.y);
    switch (call.kind) {
    case Kind::Clear:
        SDL_SetRenderDrawColor(renderer_, call.color.r, call.color.g, call.color.b, call.color.a);
        SDL_RenderClear(renderer_);
        break;
    case Kind::FillRect:
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, call.color.r, call.color.g, call.color.b, alpha);
        SDL_RenderFillRectF(renderer_, &area);
        break;
    case Kind::Geometry: {
        const SDL_Vertex* vertices = current_.vertices.data() + call.firstVertex;
        if (faded || pass.x != 0 || pass.y != 0) {
            scratch_.assign(vertices, vertices + call.vertexCount);
            for (SDL_Vertex& vertex : scratch_) {
                vertex.position.x -= static_cast<float>(pass.x);
                vertex.position.y -= static_cast<float>(pass.y);
                vertex.color.a = times(vertex.color.a, pass.alpha);
            }
            vertices = scratch_.data();
        }
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_RenderGeometry(renderer_, nullptr, vertices, static_cast<int>(call.vertexCount),
                           current_.indices.data() + call.firstIndex,
                           static_cast<int>(call.indexCount));
        break;
    }
    case Kind::Copy:
        SDL_SetTextureBlendMode(call.texture, blend);
        SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
        SDL_SetTextureAlphaMod(call.texture, alpha);
        SDL_RenderCopyF(renderer_, call.texture, &call.source, &area);
        break;
    case Kind::Clip: {
        SDL_Rect clip = call.source;
        clip.x -= pass.x;
        clip.y -= pass.y;
        SDL_RenderSetClipRect(renderer_, &clip);
        break;
    }
    case Kind::NoClip:
        SDL_RenderSetClipRect(renderer_, nullptr);
        break;
    case Kind::Layer:
    case Kind::LayerEnd:
        break;
    }
}

SDL_Rect FrameCache::drawnBounds(std::size_t first, std::size_t last) const {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool any = false;
    const auto include = [&](float x0, float y0, float x1, float y1) {
        left = any ? std::min(left, x0) : x0;
        top = any ? std::min(top, y0) : y0;
        right = any ? std::max(right, x1) : x1;
        bottom = any ? std::max(bottom, y1) : y1;
        any = true;
    };
    for (std::size_t i = first; i < last; ++i) {
        const Call& call = current_.calls[i];
        if (call.kind == Kind::FillRect || call.kind == Kind::Copy) {
            include(call.area.x, call.area.y, call.area.x + call.area.w, call.area.y + call.area.h);
        } else if (call.kind == Kind::Geometry) {
            for (std::size_t v = call.firstVertex; v < call.firstVertex + call.vertexCount; ++v) {
                const SDL_FPoint at = current_.vertices[v].position;
                include(at.x, at.y, at.x, at.y);
            }
        }
    }
    int width = 0;
    int height = 0;
    if (!any || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        return {};
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(bottom)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

FrameCache::LayerPicture* FrameCache::pictureFor(std::size_t start, std::size_t end) {
    LayerPicture* spare = nullptr;
    for (LayerPicture& picture : layers_) {
        if (picture.start == start && picture.end == end) {
            return &picture;
        }
        if (picture.shownAt != frameNumber_ &&
            (spare == nullptr || picture.shownAt < spare->shownAt)) {
            spare = &picture;
        }
    }
    if (layers_.size() < MAX_PICTURES) {
        return &layers_.emplace_back();
    }
    return spare;
}

bool FrameCache::drawLayer(std::size_t start, std::size_t end) {
    if (copyRefused_) {
        return false;
    }
    LayerPicture* picture = pictureFor(start, end);
    if (picture == nullptr) {
        return false;
    }
    // The same calls up to the layer's end, at whatever opacity, show the same picture.
    bool kept = picture->valid && picture->start == start && picture->end == end &&
                picture->made.calls.size() > end;
    for (std::size_t i = 0; kept && i <= end; ++i) {
        kept = i == start ? picture->made.calls[i].kind == Kind::Layer
                          : sameCall(current_, picture->made, i);
    }
    if (kept) {
        ++layerPicturesReused_;
    } else {
        const SDL_Rect bounds = drawnBounds(start + 1, end);
        if (bounds.w == 0 || bounds.h == 0) {
            return true;
        }
        if (!makeLayerPicture(*picture, start, end, bounds)) {
            picture->valid = false;
            return false;
        }
    }
    picture->shownAt = frameNumber_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    showPicture(renderer_, *picture, {}, current_.calls[start].color.a);
    return true;
}

bool FrameCache::makeLayerPicture(LayerPicture& picture, std::size_t start, std::size_t end,
                                  const SDL_Rect& bounds) {
    if (picture.texture == nullptr || picture.width < bounds.w || picture.height < bounds.h) {
        if (picture.texture != nullptr) {
            SDL_DestroyTexture(picture.texture);
        }
        const auto stepped = [](int side) {
            return (side + PICTURE_STEP - 1) / PICTURE_STEP * PICTURE_STEP;
        };
        picture.width = std::max(picture.width, stepped(bounds.w));
        picture.height = std::max(picture.height, stepped(bounds.h));
        picture.texture = SDL_CreateTexture(renderer_, PICTURE_FORMAT, SDL_TEXTUREACCESS_TARGET,
                                            picture.width, picture.height);
        if (picture.texture == nullptr) {
            picture.width = 0;
            picture.height = 0;
            return false;
        }
        ++layerPicturesMade_;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    if (!switchTarget_(picture.texture)) {
        copyRefused_ = true;
        return false;
    }
    const Pass into{.x = bounds.x, .y = bounds.y, .intoPicture = true};
    // What lies below: the kept copy's part and the calls after it, or the frame from its start.
    std::size_t below = 0;
    if (!drawingCopy_ && coveredByCopy_ > 0 && coveredByCopy_ <= start && copy_ != nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);
        const SDL_Rect to{0, 0, bounds.w, bounds.h};
        SDL_RenderCopy(renderer_, copy_, &bounds, &to);
        below = coveredByCopy_;
    }
    run(below, start, into);
    run(start + 1, end, into);
    switchTarget_(screen);
    picture.bounds = bounds;
    picture.made = current_;
    picture.start = start;
    picture.end = end;
    picture.valid = true;
    return true;
}

void FrameCache::showPicture(SDL_Renderer* renderer, const LayerPicture& picture, const Pass& pass,
                             std::uint8_t alpha) {
    const SDL_Rect from{0, 0, picture.bounds.w, picture.bounds.h};
    const SDL_Rect to{picture.bounds.x - pass.x, picture.bounds.y - pass.y, picture.bounds.w,
                      picture.bounds.h};
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, alpha);
    SDL_RenderCopy(renderer, picture.texture, &from, &to);
}

bool FrameCache::drawIntoCopy(std::size_t count) {
    int width = 0;
    int height = 0;
    if (copyRefused_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 ||
        height <= 0) {
        return false;
    }
    if (copy_ == nullptr || width != copyWidth_ || height != copyHeight_) {
        if (copy_ != nullptr) {
            SDL_DestroyTexture(copy_);
        }
        // In the screen's own format, the copy holds the very pixels the screen would.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        const Uint32 screenFormat =
            window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
        copy_ = screenFormat != SDL_PIXELFORMAT_UNKNOWN
                    ? SDL_CreateTexture(renderer_, screenFormat, SDL_TEXTUREACCESS_TARGET, width,
                                        height)
                    : nullptr;
        if (copy_ == nullptr) {
            copy_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      width, height);
        }
        copyWidth_ = width;
        copyHeight_ = height;
        keptValid_ = false;
        if (copy_ == nullptr) {
            copyRefused_ = true;
            return false;
        }
        ++copiesMade_;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    // Drawn anyway, the frame would land on the screen and then be covered by an empty copy.
    if (!switchTarget_(copy_)) {
        copyRefused_ = true;
        return false;
    }
    drawingCopy_ = true;
    run(0, count, Pass{});
    drawingCopy_ = false;
    switchTarget_(screen);
    return true;
}

void FrameCache::showCopy() {
    ++copiesShown_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, copy_, nullptr, nullptr);
}

} // namespace numbleap
