/*
 * Records a frame's draw calls and, on flush, tries to show them with fewer pixels drawn.
 * beginFrame turns the last recording into previous_, which the new one is compared with. On the
 * first flush, showKeptStart weighs pixel costs: it may redraw changed places on the screen, or
 * update, refill or show a kept copy of the frame's start. It returns how many calls that covered,
 * and run draws the rest. Layers can become pictures of their own, reused while their content
 * stays the same. Whatever draws into a texture puts the earlier render target back afterwards.
 */
#include "platform/FrameCache.h"

#include "platform/PixelAreas.h"
#include "platform/Texture.h"

#include <algorithm>

namespace numbleap {

namespace {

// Layers are drawn into pictures without an alpha channel, which blend at one opacity.
constexpr Uint32 PICTURE_FORMAT = SDL_PIXELFORMAT_RGB888;
// Pictures grow in steps of this many pixels, so that a layer that moves or grows a little
// keeps its texture.
constexpr int PICTURE_STEP = 64;
// At most this many layers of a frame are kept as pictures; more are drawn call by call.
constexpr std::size_t MAX_PICTURES = 4;

} // namespace

// Must run while the renderer still lives, since SDL destroys a renderer's textures along with it.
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

void FrameCache::beginFrame() {
    // Worked out before the swap, while current_ is still the finished frame. A frame with calls
    // recorded after its last flush does not count, as the screen lacks them.
    screenShowsPrevious_ =
        screenKeepsPixels_ && screenShowsFrame_ && flushed_ == current_.size() && !current_.empty();
    screenShowsFrame_ = false;
    std::swap(previous_, current_);
    current_.reset();
    flushed_ = 0;
    coveredByCopy_ = 0;
    ++frameNumber_;
}

// Like the other recording methods, this draws nothing; the renderer sees the call at the next
// flush.
void FrameCache::clear(Color color) {
    current_.addClear(color);
}

void FrameCache::fillRect(const SDL_FRect& area, Color color, SDL_BlendMode blend) {
    current_.addFillRect(area, color, blend);
}

void FrameCache::drawGeometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                              SDL_BlendMode blend) {
    current_.addGeometry(vertices, indices, blend);
}

void FrameCache::copy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target,
                      Color modulate, SDL_BlendMode blend) {
    current_.addCopy(texture.sdlTexture(), texture.serial(), source, target, modulate, blend);
}

void FrameCache::setClip(const SDL_Rect* clip) {
    current_.addClip(clip);
}

void FrameCache::beginLayer(std::uint8_t alpha) {
    current_.addLayer(alpha);
}

void FrameCache::endLayer() {
    current_.addLayerEnd();
}

void FrameCache::flush() {
    const std::size_t count = current_.size();
    // Nothing new was recorded since the last flush. With 10 calls flushed and 25 recorded, a
    // later flush draws calls 10 to 24.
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
    run(first, count, {.alpha = current_.openAlpha(first)});
    flushed_ = count;
    screenShowsFrame_ = true;
}

std::optional<SDL_Rect> FrameCache::output() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        return std::nullopt;
    }
    return SDL_Rect{0, 0, width, height};
}

void FrameCache::measure(RecordedFrame& frame) const {
    frame.measure(output().value_or(SDL_Rect{}));
}

bool FrameCache::redrawable(const RecordedFrame& frame, std::size_t count, bool overCopy) const {
    const std::optional<SDL_Rect> area = output();
    return area && current_.redrawsOver(frame, count, overCopy, *area);
}

// The copy is shown pixel for pixel, so one made for another output size is of no use.
bool FrameCache::copyFitsOutput() const {
    const std::optional<SDL_Rect> area = output();
    return copy_ != nullptr && area && area->w == copyWidth_ && area->h == copyHeight_;
}

bool FrameCache::updatable(const RecordedFrame& frame, std::size_t count) const {
    return !copyRefused_ && copyFitsOutput() && redrawable(frame, count, false);
}

std::int64_t FrameCache::outputArea() const {
    return areaOf(output().value_or(SDL_Rect{}));
}

// Returns how many calls from the frame's start are already on the screen. It tries the screen
// update first, then updating the copy, then filling or extending it, and last shows the copy as
// it is.
std::size_t FrameCache::showKeptStart() {
    const std::size_t count = current_.size();
    // All but a layer left open, which is drawn after the copy.
    const std::size_t whole = current_.outsideLayers(count);
    // All or nothing: if the copy holds 40 calls and only 30 still match, its pixels already
    // contain the other 10, and it counts as 0.
    const std::size_t kept =
        keptValid_ && current_.commonStart(kept_) >= keptCount_ ? keptCount_ : 0;
    // A layer is kept whole or not at all: its picture needs what lies below it.
    const std::size_t repeated = current_.outsideLayers(current_.commonStart(previous_));
    // Refilling the copy is worth considering when more calls repeat than it holds, and enough of
    // them.
    const bool redraw = repeated > kept && repeated >= MIN_KEPT_CALLS;
    const std::size_t start = redraw ? repeated : kept;
    const std::int64_t copyCost = outputArea();
    // A refill draws everything and then the copy. Say the output has 1000 pixels, the repeated
    // start draws 3000 and the rest 200: this frame costs 4200, but each later one that repeats
    // the start costs 1200, against 3200 without a copy.
    const std::int64_t cost = start > 0 ? copyCost + current_.pixelsDrawn(redraw ? 0 : start, count)
                                        : current_.pixelsDrawn(0, count);
    // A screen still showing the frame before may need only a few places drawn again.
    if (updateScreen(kept, whole, cost - current_.pixelsDrawn(whole, count))) {
        return whole;
    }
    // And what every frame that repeats this one's start would cost once the copy holds it.
    const std::int64_t steady =
        redraw ? std::min(cost, copyCost + current_.pixelsDrawn(repeated, count)) : cost;
    // What the frame costs drawn as the copy of a frame brought up to it, and the rest after.
    const auto updateCost = [&](const std::vector<SDL_Rect>& areas) {
        // One full copy to the screen, the changed areas redrawn in it, and the calls after whole
        // drawn as usual.
        return copyCost + current_.pixelsDrawnIn(areas, 0, whole) +
               current_.pixelsDrawn(whole, count);
    };
    // Brings the copy from the frame it holds to this one by redrawing just the places that
    // differ.
    if (keptValid_ && updatable(kept_, keptCount_)) {
        const std::optional<std::vector<SDL_Rect>> areas =
            current_.changedAreas(kept_, keptCount_, whole);
        if (areas && updateCost(*areas) < steady && updateCopy(*areas, whole)) {
            keep(whole);
            ++copiesUpdated_;
            showCopy();
            return whole;
        }
    }
    // When the next frame would cost less brought up from this one, the copy takes all of it.
    std::size_t into = start;
    // Uses the previous frame as a trial: had the copy held it, would updating it to this frame
    // have been cheap? If so, the same is expected of the next frame.
    if (whole > start && whole >= MIN_KEPT_CALLS) {
        if (!previous_.measured()) {
            measure(previous_);
        }
        const std::size_t before = previous_.outsideLayers(previous_.size());
        const std::optional<std::vector<SDL_Rect>> areas =
            updatable(previous_, before) ? current_.changedAreas(previous_, before, whole)
                                         : std::nullopt;
        if (areas && updateCost(*areas) < steady) {
            into = whole;
        }
    }
    // A copy whose calls still match is extended: with 40 kept and 60 wanted, calls 40 to 59 are
    // added. A refill starts from 0.
    const std::size_t from = start == kept ? kept : 0;
    if (into > from && drawIntoCopy(from, into)) {
        keep(into);
        showCopy();
        return into;
    }
    // With no kept calls nothing is shown here, and the 0 returned leaves the whole frame to run.
    if (kept > 0) {
        showCopy();
    }
    return kept;
}

// Call it once the copy holds the first count calls. The whole recording is stored, and keptCount_
// marks how much of it the copy shows.
void FrameCache::keep(std::size_t count) {
    kept_ = current_;
    keptCount_ = count;
    keptValid_ = true;
}

bool FrameCache::updateCopy(const std::vector<SDL_Rect>& areas, std::size_t count) {
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    // The flag makes later attempts to use the copy or layer pictures give up early.
    if (!switchTarget_(copy_)) {
        copyRefused_ = true;
        return false;
    }
    // While this is set, makeLayerPicture does not read from the copy, which is now the render
    // target itself.
    drawingCopy_ = true;
    for (const SDL_Rect& area : areas) {
        // The calls run once for each area, cut to it, so pixels outside the areas stay as they
        // were.
        run(0, count, {.within = &area});
    }
    drawingCopy_ = false;
    switchTarget_(screen);
    return true;
}

// Redraws the changed places straight onto the screen. budget is what the first count calls would
// cost by the other ways; true means that those calls are now shown.
bool FrameCache::updateScreen(std::size_t kept, std::size_t count, std::int64_t budget) {
    if (!screenShowsPrevious_) {
        return false;
    }
    if (!previous_.measured()) {
        measure(previous_);
    }
    // Below the calls the kept copy holds, each area is copied from it.
    const std::size_t below = kept > 0 && copyFitsOutput() ? kept : 0;
    const std::size_t before = previous_.size();
    if (!redrawable(previous_, before, below > 0)) {
        return false;
    }
    const std::optional<std::vector<SDL_Rect>> areas =
        current_.changedAreas(previous_, before, count, below);
    if (!areas) {
        return false;
    }
    std::int64_t cost = current_.pixelsDrawnIn(*areas, below, count);
    for (const SDL_Rect& area : *areas) {
        // Areas started from the copy also pay for the pixels copied.
        cost += below > 0 ? areaOf(area) : 0;
    }
    // Nothing has been drawn yet, so the caller can still choose another way.
    if (cost >= budget) {
        return false;
    }
    for (const SDL_Rect& area : *areas) {
        if (below > 0) {
            // The clip may be left from the calls of the area before and would cut this copy.
            SDL_RenderSetClipRect(renderer_, &area);
            // Without blending, the copy's pixels replace what the screen showed there.
            SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer_, copy_, &area, &area);
        }
        run(below, count, {.within = &area});
    }
    ++screensUpdated_;
    return true;
}

// Both flags must go: one would let this frame build on the screen's pixels, the other the next
// frame.
void FrameCache::forgetScreen() {
    screenShowsFrame_ = false;
    screenShowsPrevious_ = false;
}

// Drops the contents of the copy and the pictures but keeps their textures, which can be drawn
// into again.
void FrameCache::forget() {
    forgetScreen();
    keptValid_ = false;
    for (LayerPicture& picture : layers_) {
        picture.valid = false;
    }
}

// The recording holds clip changes only, so the clip in force is found by walking back. With a
// clip at call 3 and index 8, calls 7 to 4 are passed over and call 3 is run again.
void FrameCache::applyClipBefore(std::size_t index, const Pass& pass) {
    // None at the start, or the last one set before.
    for (std::size_t i = index; i-- > 0;) {
        const Call& call = current_.call(i);
        if (call.kind == Kind::Clip || call.kind == Kind::NoClip) {
            runCall(call, pass);
            return;
        }
    }
    clipTo(nullptr, pass);
}

// Within an area, the clip is narrowed to what both share: a clip from x 0 to 100 and an area from
// 80 to 150 leave 80 to 100.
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

// Draws the calls from first up to but not including last. pass gives the opacity, offset and
// area; the local copy of it changes when a layer is left open, and closed layers drawn call by
// call go through a nested run.
void FrameCache::run(std::size_t first, std::size_t last, const Pass& pass) {
    // The renderer may still have the clip of some other drawing.
    applyClipBefore(first, pass);
    Pass now = pass;
    for (std::size_t i = first; i < last; ++i) {
        const Call& call = current_.call(i);
        if (call.kind == Kind::LayerEnd) {
            // The end of a layer begun before a frame read halfway, drawn call by call.
            now.alpha = current_.openAlpha(i + 1);
            continue;
        }
        const bool clips = call.kind == Kind::Clip || call.kind == Kind::NoClip;
        // Clip calls are exempt from the skip, as the calls after them depend on them.
        if (now.within != nullptr && !clips && isEmpty(overlap(current_.reach(i), *now.within))) {
            if (call.kind == Kind::Layer) {
                i = current_.layerEnd(i, last);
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
            // The fill replaced the frame's own clip, which the next calls need.
            applyClipBefore(i + 1, now);
            continue;
        }
        if (call.kind != Kind::Layer) {
            runCall(call, now);
            continue;
        }
        const std::size_t end = current_.layerEnd(i, last);
        // Opacities multiply: a layer at half within a pass at half comes out at about a quarter.
        const std::uint8_t alpha = Color::multiply(now.alpha, call.color.a);
        // The layer does not close within this range, so its opacity is taken into now and its
        // calls are drawn one by one.
        if (end == last) {
            now.alpha = alpha;
            continue;
        }
        if (alpha == 0) {
            i = end;
            continue;
        }
        const LayerPicture* shown = nullptr;
        // A new picture is made only at full outer opacity and outside other pictures. Elsewhere,
        // a picture already shown in this frame for the same layer may serve again.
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
            // The layer's clips are already in the picture's pixels, so it is shown unclipped, and
            // the frame's clip is put back after it.
            clipTo(nullptr, now);
            showPicture(renderer_, *shown, now, alpha);
            applyClipBefore(end + 1, now);
        } else {
            // Without a picture, each call is faded by itself, so overlapping ones show through
            // each other.
            Pass inside = now;
            inside.alpha = alpha;
            run(i + 1, end, inside);
        }
        i = end;
    }
    // Calls may have left another blend mode set.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameCache::runCall(const Call& call, const Pass& pass) {
    const bool faded = pass.alpha != 255;
    // A faded call has to blend whatever its own mode, or its alpha could go without effect.
    const SDL_BlendMode blend = faded ? SDL_BLENDMODE_BLEND : call.blend;
    const std::uint8_t alpha = Color::multiply(call.color.a, pass.alpha);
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
        // The recorded vertices are used directly when nothing changes. Otherwise a scratch copy
        // is altered, because the recording is still needed for comparison with later frames.
        const SDL_Vertex* vertices = current_.verticesOf(call).data();
        if (faded || pass.x != 0 || pass.y != 0) {
            scratch_.assign(vertices, vertices + call.vertexCount);
            for (SDL_Vertex& vertex : scratch_) {
                vertex.position.x -= static_cast<float>(pass.x);
                vertex.position.y -= static_cast<float>(pass.y);
                vertex.color.a = Color::multiply(vertex.color.a, pass.alpha);
            }
            vertices = scratch_.data();
        }
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_RenderGeometry(renderer_, nullptr, vertices, static_cast<int>(call.vertexCount),
                           current_.indicesOf(call).data(), static_cast<int>(call.indexCount));
        break;
    }
    case Kind::Copy:
        // Blend mode, colour and alpha stay on an SDL texture until changed, so each copy sets all
        // three.
        SDL_SetTextureBlendMode(call.texture, blend);
        SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
        SDL_SetTextureAlphaMod(call.texture, alpha);
        SDL_RenderCopyF(renderer_, call.texture, &call.source, &area);
        break;
    case Kind::Clip: {
        // The clip moves with the drawing: x 300 in a picture whose left edge is at 200 becomes
        // 100.
        SDL_Rect clip = call.source;
        clip.x -= pass.x;
        clip.y -= pass.y;
        clipTo(&clip, pass);
        break;
    }
    case Kind::NoClip:
        clipTo(nullptr, pass);
        break;
    // run deals with layers itself; these reach here without effect.
    case Kind::Layer:
    case Kind::LayerEnd:
        break;
    }
}

// Prefers the picture of the same range of calls, then a new one while there is room, then the one
// shown longest ago. Gives null when every picture is already in use this frame.
FrameCache::LayerPicture* FrameCache::pictureFor(std::size_t start, std::size_t end) {
    LayerPicture* spare = nullptr;
    for (LayerPicture& picture : layers_) {
        if (picture.start == start && picture.end == end) {
            return &picture;
        }
        // A picture shown in this frame may be looked up again by run, so it is not given away.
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

// True means the layer is dealt with, even if it had nothing to show; false makes run draw it call
// by call.
bool FrameCache::drawLayer(std::size_t start, std::size_t end, const Pass& pass) {
    if (copyRefused_) {
        return false;
    }
    LayerPicture* picture = pictureFor(start, end);
    if (picture == nullptr) {
        return false;
    }
    // The same calls up to the layer's end, at whatever opacity, show the same picture.
    const bool kept = picture->valid && picture->start == start && picture->end == end &&
                      current_.sameUpToLayerEnd(picture->made, start, end);
    if (kept) {
        ++layerPicturesReused_;
    } else {
        const std::optional<SDL_Rect> area = output();
        const SDL_Rect bounds = area ? current_.drawnBounds(start + 1, end, *area) : SDL_Rect{};
        if (bounds.w == 0 || bounds.h == 0) {
            return true;
        }
        if (!makeLayerPicture(*picture, start, end, bounds)) {
            // Its texture may have been replaced or lost, so the old content must not be matched
            // again.
            picture->valid = false;
            return false;
        }
    }
    picture->shownAt = frameNumber_;
    clipTo(nullptr, pass);
    // Opacity comes in only here, so a layer fading from 200 to 180 can reuse its picture.
    showPicture(renderer_, *picture, {}, current_.call(start).color.a);
    return true;
}

// The picture holds what lies below the layer with the layer drawn over it at full opacity.
// Blended over the screen at half, a pixel of 100 below and 200 in the layer gives 150; where the
// layer draws nothing, both are equal and the pixel stays the same.
bool FrameCache::makeLayerPicture(LayerPicture& picture, std::size_t start, std::size_t end,
                                  const SDL_Rect& bounds) {
    if (picture.texture == nullptr || picture.width < bounds.w || picture.height < bounds.h) {
        if (picture.texture != nullptr) {
            SDL_DestroyTexture(picture.texture);
        }
        const auto stepped = [](int side) {
            // Rounds up to whole steps: 64 stays 64, while 65 gives 128 / 64 * 64 = 128.
            return (side + PICTURE_STEP - 1) / PICTURE_STEP * PICTURE_STEP;
        };
        // A side does not shrink when the other one has to grow.
        picture.width = std::max(picture.width, stepped(bounds.w));
        picture.height = std::max(picture.height, stepped(bounds.h));
        picture.texture = SDL_CreateTexture(renderer_, PICTURE_FORMAT, SDL_TEXTUREACCESS_TARGET,
                                            picture.width, picture.height);
        if (picture.texture == nullptr) {
            // With the sizes at 0, the next attempt makes a texture again, starting from the
            // bounds it needs then.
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
    // The offset brings the corner of bounds to the texture's corner. Layers met on the way make
    // no pictures of their own.
    const Pass into{.x = bounds.x, .y = bounds.y, .intoPicture = true};
    // What lies below: the kept copy's part and the calls after it, or the frame from its start.
    std::size_t below = 0;
    // A copy that reaches past the layer's start would bring in calls that belong above what lies
    // below it.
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
    // Stored once the drawing is done, for sameUpToLayerEnd to compare with later frames.
    picture.made = current_;
    picture.start = start;
    picture.end = end;
    picture.valid = true;
    return true;
}

void FrameCache::showPicture(SDL_Renderer* renderer, const LayerPicture& picture, const Pass& pass,
                             std::uint8_t alpha) {
    // The texture can be larger than the picture: bounds of 70 by 30 fill only that corner of a
    // 128 by 64 texture.
    const SDL_Rect from{0, 0, picture.bounds.w, picture.bounds.h};
    const SDL_Rect to{picture.bounds.x - pass.x, picture.bounds.y - pass.y, picture.bounds.w,
                      picture.bounds.h};
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, alpha);
    SDL_RenderCopy(renderer, picture.texture, &from, &to);
}

// Adds a range of calls to the copy, making the texture first when there is none of the output's
// size. On true the caller records the new content with keep.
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
        // Reached when the window's format is unknown or cannot be made into a target.
        if (copy_ == nullptr) {
            copy_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      width, height);
        }
        copyWidth_ = width;
        copyHeight_ = height;
        // The old pixels went with the old texture.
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
    // Drawn over what the copy already holds, so the calls before first must be in it.
    run(first, last, Pass{});
    drawingCopy_ = false;
    switchTarget_(screen);
    return true;
}

void FrameCache::showCopy() {
    ++copiesShown_;
    // The copy has to cover the whole output, and without blending it replaces every pixel.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, copy_, nullptr, nullptr);
}

} // namespace numbleap
