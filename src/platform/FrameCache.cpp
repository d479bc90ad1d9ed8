#include "platform/FrameCache.h"

#include "platform/PixelAreas.h"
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
// How far past its bounds a call may colour pixels, as renderers round its edges.
constexpr int REACH_MARGIN = 2;
// The changed places of a frame are redrawn as at most this many rectangles: each costs a pass
// over the frame's calls, and the pixels of every call that reaches it.
constexpr std::size_t MAX_CHANGED_AREAS = 16;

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
    reach.clear();
    emptyClip = false;
    outerLayers = 0;
}

bool FrameCache::same(const Call& a, const Call& b) {
    return a.kind == b.kind && a.blend == b.blend && a.color == b.color &&
           sameRect(a.area, b.area) && sameRect(a.source, b.source) &&
           a.textureSerial == b.textureSerial && a.vertexCount == b.vertexCount &&
           a.indexCount == b.indexCount;
}

bool FrameCache::sameCall(const Frame& a, std::size_t i, const Frame& b, std::size_t j) {
    const Call& call = a.calls[i];
    const Call& other = b.calls[j];
    if (!same(call, other)) {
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
    const auto vertices = a.vertices.begin() + static_cast<std::ptrdiff_t>(call.firstVertex);
    const auto indices = a.indices.begin() + static_cast<std::ptrdiff_t>(call.firstIndex);
    return std::equal(vertices, vertices + static_cast<std::ptrdiff_t>(call.vertexCount),
                      b.vertices.begin() + static_cast<std::ptrdiff_t>(other.firstVertex),
                      sameVertex) &&
           std::equal(indices, indices + static_cast<std::ptrdiff_t>(call.indexCount),
                      b.indices.begin() + static_cast<std::ptrdiff_t>(other.firstIndex));
}

std::size_t FrameCache::commonStart(const Frame& a, const Frame& b) {
    const std::size_t count = std::min(a.calls.size(), b.calls.size());
    std::size_t i = 0;
    while (i < count && sameCall(a, i, b, i)) {
        ++i;
    }
    return i;
}

void FrameCache::beginFrame() {
    screenShowsPrevious_ = screenKeepsPixels_ && screenShowsFrame_ &&
                           flushed_ == current_.calls.size() && !current_.calls.empty();
    screenShowsFrame_ = false;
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
        measure(current_);
        coveredByCopy_ = showKeptStart();
    }
    const std::size_t first = flushed_ == 0 ? coveredByCopy_ : flushed_;
    // A frame read halfway through a layer draws the rest of it call by call.
    run(first, count, {.alpha = openAlpha(first)});
    flushed_ = count;
    screenShowsFrame_ = true;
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

std::size_t FrameCache::outsideLayers(const Frame& frame, std::size_t count) {
    std::size_t outermost = count;
    int depth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Kind kind = frame.calls[i].kind;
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

void FrameCache::measure(Frame& frame) const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        width = 0;
        height = 0;
    }
    const SDL_Rect output{0, 0, width, height};
    frame.reach.assign(frame.calls.size(), SDL_Rect{});
    frame.emptyClip = false;
    frame.outerLayers = 0;
    SDL_Rect clip = output;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < frame.calls.size(); ++i) {
        const Call& call = frame.calls[i];
        SDL_Rect& reach = frame.reach[i];
        switch (call.kind) {
        case Kind::Clear:
            // A clear ignores the clip.
            reach = output;
            break;
        case Kind::FillRect:
        case Kind::Copy:
            reach = pixelsAround(call.area.x, call.area.y, call.area.x + call.area.w,
                                 call.area.y + call.area.h, REACH_MARGIN, clip);
            break;
        case Kind::Geometry: {
            if (call.vertexCount == 0) {
                break;
            }
            const SDL_FPoint start = frame.vertices[call.firstVertex].position;
            SDL_FPoint low = start;
            SDL_FPoint high = start;
            for (std::size_t v = call.firstVertex; v < call.firstVertex + call.vertexCount; ++v) {
                const SDL_FPoint at = frame.vertices[v].position;
                low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            }
            reach = pixelsAround(low.x, low.y, high.x, high.y, REACH_MARGIN, clip);
            break;
        }
        case Kind::Clip:
            frame.emptyClip = frame.emptyClip || isEmpty(call.source);
            clip = overlap(call.source, output);
            break;
        case Kind::NoClip:
            clip = output;
            break;
        case Kind::Layer:
            frame.outerLayers += open.empty() ? 1 : 0;
            open.push_back(i);
            break;
        case Kind::LayerEnd:
            if (!open.empty()) {
                open.pop_back();
            }
            break;
        }
        for (const std::size_t layer : open) {
            frame.reach[layer] = unite(frame.reach[layer], reach);
        }
    }
}

bool FrameCache::redrawable(const Frame& frame, std::size_t count, bool overCopy) const {
    int width = 0;
    int height = 0;
    if (count == 0 || frame.reach.size() < count || frame.emptyClip || current_.emptyClip ||
        current_.calls.empty() || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        return false;
    }
    // Each area is drawn from the bottom up over what was there: the frame must start by
    // covering everything, unless the copy does.
    const Call& first = current_.calls.front();
    const bool covers =
        overCopy || first.kind == Kind::Clear ||
        ((first.kind == Kind::FillRect || first.kind == Kind::Copy) &&
         first.blend == SDL_BLENDMODE_NONE && first.area.x <= 0 && first.area.y <= 0 &&
         first.area.x + first.area.w >= static_cast<float>(width) &&
         first.area.y + first.area.h >= static_cast<float>(height));
    // A layer's picture is made from all that lies below it, which holds other layers' pictures
    // only when they were shown first; redrawing in places would leave those out.
    return covers && current_.outerLayers <= 1;
}

bool FrameCache::copyFitsOutput() const {
    int width = 0;
    int height = 0;
    return copy_ != nullptr && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 &&
           width == copyWidth_ && height == copyHeight_;
}

bool FrameCache::updatable(const Frame& frame, std::size_t count) const {
    return !copyRefused_ && copyFitsOutput() && redrawable(frame, count, false);
}

std::optional<std::vector<SDL_Rect>> FrameCache::changedAreas(const Frame& before,
                                                              std::size_t count, std::size_t now,
                                                              std::size_t from) const {
    // Clips change nothing by themselves: the reach of the calls they cut shows the change.
    const auto drawing = [](const Frame& frame, std::size_t last) {
        std::vector<std::size_t> calls;
        for (std::size_t i = 0; i < last; ++i) {
            const Kind kind = frame.calls[i].kind;
            if (kind != Kind::Clip && kind != Kind::NoClip) {
                calls.push_back(i);
            }
        }
        return calls;
    };
    const std::vector<std::size_t> left = drawing(before, count);
    const std::vector<std::size_t> came = drawing(current_, now);
    const auto alike = [&](std::size_t i, std::size_t j) {
        return sameCall(before, i, current_, j) && sameRect(before.reach[i], current_.reach[j]);
    };
    std::size_t start = 0;
    while (start < left.size() && start < came.size() && alike(left[start], came[start])) {
        ++start;
    }
    std::size_t end = 0;
    while (start + end < left.size() && start + end < came.size() &&
           alike(left[left.size() - 1 - end], came[came.size() - 1 - end])) {
        ++end;
    }
    const std::size_t leftCount = left.size() - start - end;
    const std::size_t cameCount = came.size() - start - end;
    // Calls in the same places are compared one with one; otherwise all between differ.
    const bool paired = leftCount == cameCount;
    std::vector<SDL_Rect> areas;
    // A layer at another opacity changes where its parts reach; a layer begun or ended
    // elsewhere, or another clear, changes more than can be told here.
    const auto telling = [&](const Frame& frame, std::size_t i, bool layerPaired) {
        const Kind kind = frame.calls[i].kind;
        if (kind == Kind::Clear || kind == Kind::LayerEnd ||
            (kind == Kind::Layer && !layerPaired)) {
            return false;
        }
        // Calls one after another whose places meet are mostly parts of one thing, or one thing
        // before and after it moved: they make one area.
        const SDL_Rect& reach = frame.reach[i];
        if (!areas.empty() && meet(areas.back(), reach)) {
            areas.back() = unite(areas.back(), reach);
        } else if (!isEmpty(reach)) {
            areas.push_back(reach);
        }
        return true;
    };
    if (paired) {
        // Each call where it was, then where it is.
        for (std::size_t k = 0; k < leftCount; ++k) {
            const std::size_t was = left[start + k];
            const std::size_t is = came[start + k];
            if (alike(was, is)) {
                continue;
            }
            const bool layers =
                before.calls[was].kind == Kind::Layer && current_.calls[is].kind == Kind::Layer;
            if (!telling(before, was, layers) || !telling(current_, is, layers)) {
                return std::nullopt;
            }
        }
    } else {
        // The calls that left, in their order, then those that came.
        for (std::size_t k = 0; k < leftCount; ++k) {
            if (!telling(before, left[start + k], false)) {
                return std::nullopt;
            }
        }
        for (std::size_t k = 0; k < cameCount; ++k) {
            if (!telling(current_, came[start + k], false)) {
                return std::nullopt;
            }
        }
    }
    return widenedForScaledCopies(joined(std::move(areas), MAX_CHANGED_AREAS), from, now);
}

std::vector<SDL_Rect> FrameCache::widenedForScaledCopies(std::vector<SDL_Rect> areas,
                                                         std::size_t first,
                                                         std::size_t last) const {
    const auto scaled = [](const Call& call) {
        return call.kind == Kind::Copy && (static_cast<float>(call.source.w) != call.area.w ||
                                           static_cast<float>(call.source.h) != call.area.h);
    };
    bool grown = true;
    while (grown) {
        grown = false;
        for (SDL_Rect& area : areas) {
            for (std::size_t i = first; i < last; ++i) {
                const SDL_Rect& reach = current_.reach[i];
                if (scaled(current_.calls[i]) && !isEmpty(overlap(reach, area)) &&
                    !sameRect(unite(reach, area), area)) {
                    area = unite(reach, area);
                    grown = true;
                }
            }
        }
        if (grown) {
            areas = joined(std::move(areas), MAX_CHANGED_AREAS);
        }
    }
    return areas;
}

std::int64_t FrameCache::drawCost(std::size_t first, std::size_t last) const {
    std::int64_t pixels = 0;
    for (std::size_t i = first; i < last && i < current_.reach.size(); ++i) {
        pixels += areaOf(current_.reach[i]);
    }
    return pixels;
}

std::int64_t FrameCache::redrawCost(const std::vector<SDL_Rect>& areas, std::size_t first,
                                    std::size_t last) const {
    std::int64_t pixels = 0;
    for (std::size_t i = first; i < last && i < current_.reach.size(); ++i) {
        for (const SDL_Rect& area : areas) {
            pixels += areaOf(overlap(current_.reach[i], area));
        }
    }
    return pixels;
}

std::int64_t FrameCache::outputArea() const {
    int width = 0;
    int height = 0;
    return SDL_GetRendererOutputSize(renderer_, &width, &height) == 0
               ? areaOf({0, 0, width, height})
               : 0;
}

std::size_t FrameCache::showKeptStart() {
    const std::size_t count = current_.calls.size();
    // All but a layer left open, which is drawn after the copy.
    const std::size_t whole = outsideLayers(count);
    const std::size_t kept =
        keptValid_ && commonStart(current_, kept_) >= keptCount_ ? keptCount_ : 0;
    // A layer is kept whole or not at all: its picture needs what lies below it.
    const std::size_t repeated = outsideLayers(commonStart(current_, previous_));
    const bool redraw = repeated > kept && repeated >= MIN_KEPT_CALLS;
    const std::size_t start = redraw ? repeated : kept;
    const std::int64_t copyCost = outputArea();
    const std::int64_t cost =
        start > 0 ? copyCost + drawCost(redraw ? 0 : start, count) : drawCost(0, count);
    // A screen still showing the frame before may need only a few places drawn again.
    if (updateScreen(kept, whole, cost - drawCost(whole, count))) {
        return whole;
    }
    // And what every frame that repeats this one's start would cost once the copy holds it.
    const std::int64_t steady =
        redraw ? std::min(cost, copyCost + drawCost(repeated, count)) : cost;
    // What the frame costs drawn as the copy of a frame brought up to it, and the rest after.
    const auto updateCost = [&](const std::vector<SDL_Rect>& areas) {
        return copyCost + redrawCost(areas, 0, whole) + drawCost(whole, count);
    };
    if (keptValid_ && updatable(kept_, keptCount_)) {
        const std::optional<std::vector<SDL_Rect>> areas = changedAreas(kept_, keptCount_, whole);
        if (areas && updateCost(*areas) < steady && updateCopy(*areas, whole)) {
            keep(whole);
            ++copiesUpdated_;
            showCopy();
            return whole;
        }
    }
    // When the next frame would cost less brought up from this one, the copy takes all of it.
    std::size_t into = start;
    if (whole > start && whole >= MIN_KEPT_CALLS) {
        if (previous_.reach.size() != previous_.calls.size()) {
            measure(previous_);
        }
        const std::size_t before = outsideLayers(previous_, previous_.calls.size());
        const std::optional<std::vector<SDL_Rect>> areas =
            updatable(previous_, before) ? changedAreas(previous_, before, whole) : std::nullopt;
        if (areas && updateCost(*areas) < steady) {
            into = whole;
        }
    }
    const std::size_t from = start == kept ? kept : 0;
    if (into > from && drawIntoCopy(from, into)) {
        keep(into);
        showCopy();
        return into;
    }
    if (kept > 0) {
        showCopy();
    }
    return kept;
}

void FrameCache::keep(std::size_t count) {
    kept_ = current_;
    keptCount_ = count;
    keptValid_ = true;
}

bool FrameCache::updateCopy(const std::vector<SDL_Rect>& areas, std::size_t count) {
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    if (!switchTarget_(copy_)) {
        copyRefused_ = true;
        return false;
    }
    drawingCopy_ = true;
    for (const SDL_Rect& area : areas) {
        run(0, count, {.within = &area});
    }
    drawingCopy_ = false;
    switchTarget_(screen);
    return true;
}

bool FrameCache::updateScreen(std::size_t kept, std::size_t count, std::int64_t budget) {
    if (!screenShowsPrevious_) {
        return false;
    }
    if (previous_.reach.size() != previous_.calls.size()) {
        measure(previous_);
    }
    // Below the calls the kept copy holds, each area is copied from it.
    const std::size_t below = kept > 0 && copyFitsOutput() ? kept : 0;
    const std::size_t before = previous_.calls.size();
    if (!redrawable(previous_, before, below > 0)) {
        return false;
    }
    const std::optional<std::vector<SDL_Rect>> areas =
        changedAreas(previous_, before, count, below);
    if (!areas) {
        return false;
    }
    std::int64_t cost = redrawCost(*areas, below, count);
    for (const SDL_Rect& area : *areas) {
        cost += below > 0 ? areaOf(area) : 0;
    }
    if (cost >= budget) {
        return false;
    }
    for (const SDL_Rect& area : *areas) {
        if (below > 0) {
            SDL_RenderSetClipRect(renderer_, &area);
            SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer_, copy_, &area, &area);
        }
        run(below, count, {.within = &area});
    }
    ++screensUpdated_;
    return true;
}

void FrameCache::forgetScreen() {
    screenShowsFrame_ = false;
    screenShowsPrevious_ = false;
}

void FrameCache::forget() {
    forgetScreen();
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
    clipTo(nullptr, pass);
}

void FrameCache::clipTo(const SDL_Rect* clip, const Pass& pass) {
    if (pass.within == nullptr) {
        SDL_RenderSetClipRect(renderer_, clip);
        return;
    }
    // Where clip and area do not meet, no call in the clip reaches the area, and none is drawn.
    const SDL_Rect area = clip != nullptr ? overlap(*clip, *pass.within) : *pass.within;
    if (!isEmpty(area)) {
        SDL_RenderSetClipRect(renderer_, &area);
    }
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
        const bool clips = call.kind == Kind::Clip || call.kind == Kind::NoClip;
        if (now.within != nullptr && !clips && isEmpty(overlap(current_.reach[i], *now.within))) {
            if (call.kind == Kind::Layer) {
                i = layerEnd(i, last);
            }
            continue;
        }
        if (call.kind == Kind::Clear && now.within != nullptr) {
            // A clear would ignore the clip.
            SDL_RenderSetClipRect(renderer_, now.within);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, call.color.r, call.color.g, call.color.b,
                                   call.color.a);
            SDL_RenderFillRect(renderer_, now.within);
            applyClipBefore(i + 1, now);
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
            if (drawLayer(i, end, now)) {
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
            clipTo(nullptr, now);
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
        clipTo(&clip, pass);
        break;
    }
    case Kind::NoClip:
        clipTo(nullptr, pass);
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

bool FrameCache::drawLayer(std::size_t start, std::size_t end, const Pass& pass) {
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
                          : sameCall(current_, i, picture->made, i);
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
    clipTo(nullptr, pass);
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

bool FrameCache::drawIntoCopy(std::size_t first, std::size_t last) {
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
        // A new copy holds nothing to draw over.
        first = 0;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    // Drawn anyway, the frame would land on the screen and then be covered by an empty copy.
    if (!switchTarget_(copy_)) {
        copyRefused_ = true;
        return false;
    }
    drawingCopy_ = true;
    run(first, last, Pass{});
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
