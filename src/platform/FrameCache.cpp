#include "platform/FrameCache.h"

#include "platform/Texture.h"

#include <algorithm>

namespace numbleap {

namespace {

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

} // namespace

FrameCache::~FrameCache() {
    if (copy_ != nullptr) {
        SDL_DestroyTexture(copy_);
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

std::size_t FrameCache::commonStart(const Frame& a, const Frame& b) {
    const auto sameVertex = [](const SDL_Vertex& x, const SDL_Vertex& y) {
        return x.position.x == y.position.x && x.position.y == y.position.y &&
               x.color.r == y.color.r && x.color.g == y.color.g && x.color.b == y.color.b &&
               x.color.a == y.color.a && x.tex_coord.x == y.tex_coord.x &&
               x.tex_coord.y == y.tex_coord.y;
    };
    const std::size_t count = std::min(a.calls.size(), b.calls.size());
    std::size_t i = 0;
    for (; i < count; ++i) {
        const Call& call = a.calls[i];
        if (!same(call, b.calls[i])) {
            break;
        }
        // Equal calls so far mean equal offsets into both frames' lists.
        if (call.kind == Kind::Geometry &&
            (!std::equal(a.vertices.begin() + static_cast<std::ptrdiff_t>(call.firstVertex),
                         a.vertices.begin() +
                             static_cast<std::ptrdiff_t>(call.firstVertex + call.vertexCount),
                         b.vertices.begin() + static_cast<std::ptrdiff_t>(call.firstVertex),
                         sameVertex) ||
             !std::equal(a.indices.begin() + static_cast<std::ptrdiff_t>(call.firstIndex),
                         a.indices.begin() +
                             static_cast<std::ptrdiff_t>(call.firstIndex + call.indexCount),
                         b.indices.begin() + static_cast<std::ptrdiff_t>(call.firstIndex)))) {
            break;
        }
    }
    return i;
}

void FrameCache::beginFrame() {
    std::swap(previous_, current_);
    current_.clear();
    flushed_ = 0;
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

void FrameCache::flush() {
    const std::size_t count = current_.calls.size();
    if (flushed_ == count) {
        return;
    }
    // Only the start of a frame, drawn at one go, can be shown from the copy.
    const std::size_t first = flushed_ == 0 ? showKeptStart() : flushed_;
    run(first, count);
    flushed_ = count;
}

std::size_t FrameCache::showKeptStart() {
    const std::size_t kept =
        keptValid_ && commonStart(current_, kept_) >= keptCount_ ? keptCount_ : 0;
    const std::size_t repeated = commonStart(current_, previous_);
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
}

void FrameCache::run(std::size_t first, std::size_t last) {
    // The clip in force where the calls begin: none at the start, or the last one set before.
    const Call* clip = nullptr;
    for (std::size_t i = first; i-- > 0;) {
        if (current_.calls[i].kind == Kind::Clip || current_.calls[i].kind == Kind::NoClip) {
            clip = &current_.calls[i];
            break;
        }
    }
    SDL_RenderSetClipRect(renderer_,
                          clip != nullptr && clip->kind == Kind::Clip ? &clip->source : nullptr);
    for (std::size_t i = first; i < last; ++i) {
        const Call& call = current_.calls[i];
        switch (call.kind) {
        case Kind::Clear:
            SDL_SetRenderDrawColor(renderer_, call.color.r, call.color.g, call.color.b,
                                   call.color.a);
            SDL_RenderClear(renderer_);
            break;
        case Kind::FillRect:
            SDL_SetRenderDrawBlendMode(renderer_, call.blend);
            SDL_SetRenderDrawColor(renderer_, call.color.r, call.color.g, call.color.b,
                                   call.color.a);
            SDL_RenderFillRectF(renderer_, &call.area);
            break;
        case Kind::Geometry:
            SDL_SetRenderDrawBlendMode(renderer_, call.blend);
            SDL_RenderGeometry(renderer_, nullptr, current_.vertices.data() + call.firstVertex,
                               static_cast<int>(call.vertexCount),
                               current_.indices.data() + call.firstIndex,
                               static_cast<int>(call.indexCount));
            break;
        case Kind::Copy:
            SDL_SetTextureBlendMode(call.texture, call.blend);
            SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
            SDL_SetTextureAlphaMod(call.texture, call.color.a);
            SDL_RenderCopyF(renderer_, call.texture, &call.source, &call.area);
            break;
        case Kind::Clip:
            SDL_RenderSetClipRect(renderer_, &call.source);
            break;
        case Kind::NoClip:
            SDL_RenderSetClipRect(renderer_, nullptr);
            break;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
    run(0, count);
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
