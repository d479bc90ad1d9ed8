/*
 * Keeps a frame's drawing calls in one list, with all geometry in shared vertex and index lists,
 * and works out from two such frames which output pixels have to be redrawn. The add methods fill
 * the lists; measure then walks them once to find each call's reach and what the clips and layers
 * are. redrawsOver, changedAreas and the pixel counts build on that result, so measure has to run
 * again after calls are added. The comparisons of calls and layers need no measuring. changedAreas
 * drops what both frames share, gathers the reach of the rest and widens it for scaled copies.
 */
#include "platform/RecordedFrame.h"

#include "platform/PixelAreas.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

namespace {

// How far past its bounds a call may colour pixels, as renderers round its edges.
constexpr int REACH_MARGIN = 2;
// The changed places of a frame are redrawn as at most this many rectangles: each costs a pass
// over the frame's calls, and the pixels of every call that reaches it.
constexpr std::size_t MAX_CHANGED_AREAS = 16;

// The comparison is exact, so a coordinate that is not a number makes a call differ even from
// itself, and it then counts as changed.
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// All but the vertices and indices of geometry.
bool sameFields(const RecordedFrame::Call& a, const RecordedFrame::Call& b) {
    // The first vertex and first index are left out because the same geometry lies at another
    // offset once an earlier call has changed. The texture pointer is left out too, as the serial
    // stands for it.
    return a.kind == b.kind && a.blend == b.blend && a.color == b.color &&
           sameRect(a.area, b.area) && sameRect(a.source, b.source) &&
           a.textureSerial == b.textureSerial && a.vertexCount == b.vertexCount &&
           a.indexCount == b.indexCount;
}

bool isClip(RecordedFrame::Kind kind) {
    return kind == RecordedFrame::Kind::Clip || kind == RecordedFrame::Kind::NoClip;
}

} // namespace

void RecordedFrame::reset() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    reach_.clear();
    emptyClip_ = false;
    outerLayers_ = 0;
}

// The reference holds only until the next add, since a growing list may move its calls.
RecordedFrame::Call& RecordedFrame::add(Kind kind, SDL_BlendMode blend) {
    Call& call = calls_.emplace_back();
    call.kind = kind;
    call.blend = blend;
    return call;
}

void RecordedFrame::addClear(Color color) {
    add(Kind::Clear).color = color;
}

void RecordedFrame::addFillRect(const SDL_FRect& area, Color color, SDL_BlendMode blend) {
    Call& call = add(Kind::FillRect, blend);
    call.color = color;
    call.area = area;
}

void RecordedFrame::addGeometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                SDL_BlendMode blend) {
    Call& call = add(Kind::Geometry, blend);
    // The offsets are read before the lists grow. With 4 vertices stored, a new triangle gets
    // firstVertex 4 and vertexCount 3, while its indices stay 0 to 2, counted from its own first
    // vertex.
    call.firstVertex = vertices_.size();
    call.vertexCount = vertices.size();
    call.firstIndex = indices_.size();
    call.indexCount = indices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void RecordedFrame::addCopy(SDL_Texture* texture, std::uint64_t textureSerial,
                            const SDL_Rect& source, const SDL_FRect& target, Color modulate,
                            SDL_BlendMode blend) {
    Call& call = add(Kind::Copy, blend);
    call.color = modulate;
    call.area = target;
    call.source = source;
    call.texture = texture;
    call.textureSerial = textureSerial;
}

void RecordedFrame::addClip(const SDL_Rect* clip) {
    if (clip == nullptr) {
        add(Kind::NoClip);
        return;
    }
    add(Kind::Clip).source = *clip;
}

void RecordedFrame::addLayer(std::uint8_t alpha) {
    add(Kind::Layer).color = {255, 255, 255, alpha};
}

void RecordedFrame::addLayerEnd() {
    add(Kind::LayerEnd);
}

void RecordedFrame::measure(const SDL_Rect& output) {
    // Each reach starts empty and stays so for clips, layer ends and geometry without vertices.
    reach_.assign(calls_.size(), SDL_Rect{});
    emptyClip_ = false;
    outerLayers_ = 0;
    SDL_Rect clip = output;
    // The layers begun and not yet ended at call i, outermost first.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& call = calls_[i];
        SDL_Rect& reach = reach_[i];
        switch (call.kind) {
        case Kind::Clear:
            // A clear ignores the clip.
            reach = output;
            break;
        case Kind::FillRect:
        case Kind::Copy:
            // A fill from x 10.5 to 14.5 touches pixels 10 to 14, so with the margin of 2 it
            // reaches 8 to 16, unless the clip ends sooner.
            reach = pixelsAround(call.area.x, call.area.y, call.area.x + call.area.w,
                                 call.area.y + call.area.h, REACH_MARGIN, clip);
            break;
        case Kind::Geometry: {
            if (call.vertexCount == 0) {
                break;
            }
            // Starting from a real vertex rather than from zero keeps the output's corner out of
            // the bounds of geometry that lies elsewhere.
            const SDL_FPoint start = vertices_[call.firstVertex].position;
            SDL_FPoint low = start;
            SDL_FPoint high = start;
            for (const SDL_Vertex& vertex : verticesOf(call)) {
                const SDL_FPoint at = vertex.position;
                low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            }
            reach = pixelsAround(low.x, low.y, high.x, high.y, REACH_MARGIN, clip);
            break;
        }
        case Kind::Clip:
            emptyClip_ = emptyClip_ || isEmpty(call.source);
            // Cutting the clip to the output here keeps the reach of the calls after it within the
            // output too.
            clip = overlap(call.source, output);
            break;
        case Kind::NoClip:
            clip = output;
            break;
        case Kind::Layer:
            // Only a layer begun while none is open counts: two side by side give 2, one inside
            // another gives 1.
            outerLayers_ += open.empty() ? 1 : 0;
            open.push_back(i);
            break;
        case Kind::LayerEnd:
            if (!open.empty()) {
                open.pop_back();
            }
            break;
        }
        // All open layers gather the reach, so an outer layer also holds what its inner layers
        // draw. Clips and layer ends add an empty rectangle, which changes nothing.
        for (const std::size_t layer : open) {
            reach_[layer] = unite(reach_[layer], reach);
        }
    }
}

bool RecordedFrame::sameCall(std::size_t i, const RecordedFrame& other, std::size_t j) const {
    const Call& call = calls_[i];
    const Call& theirs = other.calls_[j];
    if (!sameFields(call, theirs)) {
        return false;
    }
    if (call.kind != Kind::Geometry) {
        return true;
    }
    const std::span<const SDL_Vertex> vertices = verticesOf(call);
    const std::span<const int> indices = indicesOf(call);
    // sameFields has already found the counts equal, so giving only the start of the other frame's
    // list cannot run past that call's part.
    return std::equal(vertices.begin(), vertices.end(), other.verticesOf(theirs).begin(),
                      sameVertex) &&
           std::equal(indices.begin(), indices.end(), other.indicesOf(theirs).begin());
}

std::size_t RecordedFrame::commonStart(const RecordedFrame& other) const {
    const std::size_t count = std::min(size(), other.size());
    std::size_t i = 0;
    while (i < count && sameCall(i, other, i)) {
        ++i;
    }
    return i;
}

bool RecordedFrame::sameUpToLayerEnd(const RecordedFrame& other, std::size_t start,
                                     std::size_t end) const {
    // Call end itself must exist in other, hence the test for a size of at least end + 1. This
    // frame is not tested: the caller must pass an end within it.
    if (other.size() <= end) {
        return false;
    }
    for (std::size_t i = 0; i <= end; ++i) {
        // At start, other only needs some layer, whatever its opacity; the remaining calls up to
        // end must match in full. That this frame has a layer at start is taken for granted.
        if (i == start ? other.calls_[i].kind != Kind::Layer : !sameCall(i, other, i)) {
            return false;
        }
    }
    return true;
}

// Follows the nesting depth until it returns to 0. The calls Layer, Layer, LayerEnd, FillRect,
// LayerEnd give depths 1, 2, 1, 1, 0, so the layer from call 0 ends at call 4. A start at a plain
// drawing call gives back start itself.
std::size_t RecordedFrame::layerEnd(std::size_t start, std::size_t last) const {
    int depth = 0;
    for (std::size_t i = start; i < last; ++i) {
        const Kind kind = calls_[i].kind;
        depth += kind == Kind::Layer ? 1 : kind == Kind::LayerEnd ? -1 : 0;
        if (depth == 0) {
            return i;
        }
    }
    return last;
}

// With layers begun at calls 3 and 5 and both still open after 8 calls, the answer is 3. It stays
// 3 when only the inner one has ended, and is 8 when both have. A LayerEnd without a layer is
// passed over, as the depth never falls below 0.
std::size_t RecordedFrame::outsideLayers(std::size_t count) const {
    std::size_t outermost = count;
    int depth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Kind kind = calls_[i].kind;
        if (kind == Kind::Layer && depth++ == 0) {
            outermost = i;
        } else if (kind == Kind::LayerEnd && depth > 0 && --depth == 0) {
            outermost = count;
        }
    }
    return outermost;
}

// Layers that ended before count are popped again, so only those still open are multiplied. With
// none open the result is 255, fully opaque.
std::uint8_t RecordedFrame::openAlpha(std::size_t count) const {
    std::vector<std::uint8_t> open;
    for (std::size_t i = 0; i < count; ++i) {
        const Call& call = calls_[i];
        if (call.kind == Kind::Layer) {
            open.push_back(call.color.a);
        } else if (call.kind == Kind::LayerEnd && !open.empty()) {
            open.pop_back();
        }
    }
    std::uint8_t alpha = 255;
    for (const std::uint8_t layer : open) {
        alpha = Color::multiply(alpha, layer);
    }
    return alpha;
}

bool RecordedFrame::redrawsOver(const RecordedFrame& before, std::size_t count, bool overCopy,
                                const SDL_Rect& output) const {
    // The empty clip flag covers the whole of before, so one set after its first count calls also
    // rules redrawing out.
    if (count == 0 || before.reach_.size() < count || before.emptyClip_ || emptyClip_ ||
        calls_.empty()) {
        return false;
    }
    // Each area is drawn from the bottom up over what was there: the frame must start by
    // covering everything, unless the copy does.
    const Call& first = calls_.front();
    // A blended fill would mix with the old pixels, so it does not cover. Being the first call, it
    // has no clip of this frame before it that could cut it. For an output starting at x 0, a fill
    // starting at 0.5 fails, as it leaves part of the first column.
    const bool covers =
        overCopy || first.kind == Kind::Clear ||
        ((first.kind == Kind::FillRect || first.kind == Kind::Copy) &&
         first.blend == SDL_BLENDMODE_NONE && first.area.x <= static_cast<float>(output.x) &&
         first.area.y <= static_cast<float>(output.y) &&
         first.area.x + first.area.w >= static_cast<float>(output.x + output.w) &&
         first.area.y + first.area.h >= static_cast<float>(output.y + output.h));
    // A layer's picture is made from all that lies below it, which holds other layers' pictures
    // only when they were shown first; redrawing in places would leave those out.
    return covers && outerLayers_ <= 1;
}

// Trims the calls both frames share at the start and at the end, then collects the reach of those
// between. Both frames must be measured, before for at least count calls and this one for at least
// now.
std::optional<std::vector<SDL_Rect>> RecordedFrame::changedAreas(const RecordedFrame& before,
                                                                 std::size_t count, std::size_t now,
                                                                 std::size_t from) const {
    // Clips change nothing by themselves: the reach of the calls they cut shows the change.
    const auto drawing = [](const RecordedFrame& frame, std::size_t last) {
        std::vector<std::size_t> calls;
        for (std::size_t i = 0; i < last; ++i) {
            if (!isClip(frame.calls_[i].kind)) {
                calls.push_back(i);
            }
        }
        return calls;
    };
    const std::vector<std::size_t> left = drawing(before, count);
    const std::vector<std::size_t> came = drawing(*this, now);
    const auto alike = [&](std::size_t i, std::size_t j) {
        // The reach is compared as well because clips are not in these lists: an unchanged call
        // under another clip shows other pixels.
        return before.sameCall(i, *this, j) && sameRect(before.reach_[i], reach_[j]);
    };
    std::size_t start = 0;
    while (start < left.size() && start < came.size() && alike(left[start], came[start])) {
        ++start;
    }
    std::size_t end = 0;
    // Counting start in keeps a call from being matched from both ends. For A B against A B B,
    // start is 2 and end stays 0, leaving 0 calls that left and 1 that came; without the limit the
    // subtraction below would wrap around.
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
    const auto telling = [&](const RecordedFrame& frame, std::size_t i, bool layerPaired) {
        const Kind kind = frame.calls_[i].kind;
        if (kind == Kind::Clear || kind == Kind::LayerEnd ||
            (kind == Kind::Layer && !layerPaired)) {
            return false;
        }
        // Calls one after another whose places meet are mostly parts of one thing, or one thing
        // before and after it moved: they make one area.
        const SDL_Rect& reach = frame.reach_[i];
        // Only the last area is tried, which follows the order of the calls; areas further apart
        // in the list are left for joined to bring together.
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
            // A call between two changed ones may itself be unchanged: if only the first and third
            // of three fills have a new colour, the second adds no area.
            if (alike(was, is)) {
                continue;
            }
            const bool layers =
                before.calls_[was].kind == Kind::Layer && calls_[is].kind == Kind::Layer;
            if (!telling(before, was, layers) || !telling(*this, is, layers)) {
                return std::nullopt;
            }
        }
    } else {
        // The calls that left, in their order, then those that came.
        for (std::size_t k = 0; k < leftCount; ++k) {
            // Without pairs, a layer on either side gives no answer, even if only its opacity
            // changed.
            if (!telling(before, left[start + k], false)) {
                return std::nullopt;
            }
        }
        for (std::size_t k = 0; k < cameCount; ++k) {
            if (!telling(*this, came[start + k], false)) {
                return std::nullopt;
            }
        }
    }
    // Only calls from `from` up to now will be redrawn, so only their scaled copies can widen the
    // areas.
    return widenedForScaledCopies(joined(std::move(areas), MAX_CHANGED_AREAS), from, now);
}

std::vector<SDL_Rect> RecordedFrame::widenedForScaledCopies(std::vector<SDL_Rect> areas,
                                                            std::size_t first,
                                                            std::size_t last) const {
    const auto scaled = [](const Call& call) {
        // A 64 by 64 source drawn 64 by 64 may be cut anywhere; drawn 96 by 64 it is scaled and
        // has to be redrawn whole.
        return call.kind == Kind::Copy && (static_cast<float>(call.source.w) != call.area.w ||
                                           static_cast<float>(call.source.h) != call.area.h);
    };
    // An area grown for one copy may now cut another that was checked before it, and so may a
    // joined one, so the passes repeat until none grows. An area that holds a copy whole is not
    // grown for it again.
    bool grown = true;
    while (grown) {
        grown = false;
        for (SDL_Rect& area : areas) {
            for (std::size_t i = first; i < last; ++i) {
                const SDL_Rect& reach = reach_[i];
                if (scaled(calls_[i]) && !isEmpty(overlap(reach, area)) && !holds(area, reach)) {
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

// Measures work rather than covered area: two fills that reach the same 100 pixels count as 200,
// and a layer's reach counts on top of its parts. Calls not yet measured are left out.
std::int64_t RecordedFrame::pixelsDrawn(std::size_t first, std::size_t last) const {
    std::int64_t pixels = 0;
    for (std::size_t i = first; i < last && i < reach_.size(); ++i) {
        pixels += areaOf(reach_[i]);
    }
    return pixels;
}

std::int64_t RecordedFrame::pixelsDrawnIn(const std::vector<SDL_Rect>& areas, std::size_t first,
                                          std::size_t last) const {
    std::int64_t pixels = 0;
    for (std::size_t i = first; i < last && i < reach_.size(); ++i) {
        for (const SDL_Rect& area : areas) {
            // Pixels shared by two areas would count twice, so the areas should not overlap.
            pixels += areaOf(overlap(reach_[i], area));
        }
    }
    return pixels;
}

// Works from the calls' own coordinates, so it needs no measure, adds no margin and takes no
// notice of clips. Clears do not count as drawing here.
SDL_Rect RecordedFrame::drawnBounds(std::size_t first, std::size_t last,
                                    const SDL_Rect& output) const {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool any = false;
    const auto include = [&](float x0, float y0, float x1, float y1) {
        // The first box replaces the zeros instead of being joined with them, which would stretch
        // the bounds to the origin.
        left = any ? std::min(left, x0) : x0;
        top = any ? std::min(top, y0) : y0;
        right = any ? std::max(right, x1) : x1;
        bottom = any ? std::max(bottom, y1) : y1;
        any = true;
    };
    for (std::size_t i = first; i < last; ++i) {
        const Call& call = calls_[i];
        if (call.kind == Kind::FillRect || call.kind == Kind::Copy) {
            include(call.area.x, call.area.y, call.area.x + call.area.w, call.area.y + call.area.h);
        } else if (call.kind == Kind::Geometry) {
            for (const SDL_Vertex& vertex : verticesOf(call)) {
                include(vertex.position.x, vertex.position.y, vertex.position.x, vertex.position.y);
            }
        }
    }
    if (!any) {
        return {};
    }
    // Rounding outwards keeps partly covered pixels: 10.2 to 14.5 becomes 10 to 15, a width of 5.
    const int x0 = std::max(output.x, static_cast<int>(std::floor(left)));
    const int y0 = std::max(output.y, static_cast<int>(std::floor(top)));
    const int x1 = std::min(output.x + output.w, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(output.y + output.h, static_cast<int>(std::ceil(bottom)));
    // Bounds wholly outside would give a negative size: from 810 to 820 on an output 800 wide, x1
    // - x0 is -10 and the width becomes 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace numbleap
