#pragma once

#include "platform/Color.h"
#include "platform/RecordedFrame.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace numbleap {

class Texture;

// The renderer's drawing calls of one frame, held back until the frame is shown. When a frame
// starts with the same calls as the frame before it, that start is drawn once more, into a kept
// copy of the screen; every frame that starts with those calls after that shows the copy, one
// opaque image, and draws only the calls that follow. A still screen then costs what its
// background alone does, however many translucent panels and texts it has, which the software
// renderer blends pixel by pixel; a screen that animates only what it draws last costs that and
// the animation.
// A layer, the calls between beginLayer and endLayer, shows as one picture at an opacity of its
// own: the picture of the frame so far with the layer drawn opaque over it, kept while the calls
// up to the layer's end repeat, blended over the screen at the layer's opacity. A fading panel of
// text then costs one blend of its rectangle a frame, not one for each of its parts.
// The copy may also hold the whole of the last frame. A frame that differs from it in a few small
// places (a finger's line under the numbers it points at) is drawn by drawing again, into the
// copy, only what reaches those places, cut off at their edges. Whichever way costs fewer pixels
// is taken: a scroll or a slide draws as before.
// Where the screen itself keeps its pixels from one frame to the next, as a software renderer's
// does, a frame that differs from the one before in places is drawn by redrawing the screen only
// there, taking what the kept copy holds from it: a still screen then costs nothing, and a map
// scrolling its buttons over a still background only the places the buttons leave and reach.
// The frames are kept as RecordedFrames, which tell where two frames differ and how many pixels
// drawing their calls costs; this class chooses from that how to draw, and draws.
class FrameCache {
public:
    // switchTarget points the renderer at a texture, or back at the screen (null); false when
    // the renderer refuses.
    FrameCache(SDL_Renderer* renderer, std::function<bool(SDL_Texture*)> switchTarget)
        : renderer_(renderer), switchTarget_(std::move(switchTarget)) {}
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;
    ~FrameCache();

    // Forgets the calls of the frame before last; the frame that ends now becomes the one to
    // compare with.
    void beginFrame();

    void clear(Color color);
    void fillRect(const SDL_FRect& area, Color color, SDL_BlendMode blend);
    // Untextured triangles; the indices count from the first of these vertices.
    void drawGeometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                      SDL_BlendMode blend);
    void copy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target,
              Color modulate, SDL_BlendMode blend);
    // Null: no clip.
    void setClip(const SDL_Rect* clip);
    // Layers nest; a layer inside another is drawn call by call.
    void beginLayer(std::uint8_t alpha);
    void endLayer();

    // Draws the calls made since the last flush, or shows the kept copy when the frame so far
    // repeats it.
    void flush();
    // The kept copy no longer shows what its calls draw: the output changed its size, or the
    // GPU lost its textures.
    void forget();
    // Whether the screen still shows the last frame when the next one begins; off unless set.
    void setScreenKeepsPixels(bool keeps) { screenKeepsPixels_ = keeps; }
    // The screen no longer shows the last frame: something else drew on it, or its window made
    // it anew. The next frame is drawn whole.
    void forgetScreen();

    // A start of fewer calls than this is drawn, not kept: it would cost as much as the copy.
    static constexpr std::size_t MIN_KEPT_CALLS = 2;

    // How many copies of the screen have been made: one, unless the output changed.
    std::size_t copiesMade() const { return copiesMade_; }
    // How many frames have started from the kept copy.
    std::size_t copiesShown() const { return copiesShown_; }
    // How many of those were drawn by redrawing the copy only where the frame changed.
    std::size_t copiesUpdated() const { return copiesUpdated_; }
    // How many frames have been drawn by redrawing the screen only where it differed from the
    // frame before.
    std::size_t screensUpdated() const { return screensUpdated_; }
    // How many pictures of layers have been made: one for each layer shown at a time, unless it
    // grew or the output changed.
    std::size_t layerPicturesMade() const { return layerPicturesMade_; }
    // How many layers have been drawn from a picture made for an earlier frame.
    std::size_t layerPicturesReused() const { return layerPicturesReused_; }

private:
    using Kind = RecordedFrame::Kind;
    using Call = RecordedFrame::Call;
    // The kept picture of a layer: the frame up to the layer's end with the layer opaque, in
    // the rectangle the layer draws in.
    struct LayerPicture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        SDL_Rect bounds{};
        // The frame it was made for; the layer's calls are from start to end.
        RecordedFrame made;
        std::size_t start = 0;
        std::size_t end = 0;
        bool valid = false;
        // The frame that last showed it.
        std::uint64_t shownAt = 0;
    };
    // How a run of calls is drawn: moved by (-x, -y) into a layer's picture, and at an opacity
    // (a layer drawn call by call).
    struct Pass {
        int x = 0;
        int y = 0;
        std::uint8_t alpha = 255;
        // Into a layer's picture: the layers met are drawn from pictures shown this frame, or
        // call by call.
        bool intoPicture = false;
        // Only the calls that reach this area are drawn, cut off at its edges.
        const SDL_Rect* within = nullptr;
    };

    // The output's rectangle; none when the renderer cannot tell.
    std::optional<SDL_Rect> output() const;
    void measure(RecordedFrame& frame) const;
    // Whether pixels showing the first count calls of frame can be brought up to the current
    // frame by redrawing where they differ, from the bottom up or over the kept copy.
    bool redrawable(const RecordedFrame& frame, std::size_t count, bool overCopy) const;
    // The same for the kept copy itself.
    bool updatable(const RecordedFrame& frame, std::size_t count) const;
    // The kept copy is as large as the output.
    bool copyFitsOutput() const;
    std::int64_t outputArea() const;

    // Shows the kept copy, brought up to the current frame where that is cheapest; the calls it
    // covers (0: none, the frame is drawn in full).
    std::size_t showKeptStart();
    // Redraws the current frame's first count calls into the copy in the areas; false when the
    // renderer cannot.
    bool updateCopy(const std::vector<SDL_Rect>& areas, std::size_t count);
    // Brings the screen, still showing the frame before, up to the current frame's first count
    // calls where they differ, over the kept copy's first kept calls (0: none), when that costs
    // fewer pixels than budget; whether it did.
    bool updateScreen(std::size_t kept, std::size_t count, std::int64_t budget);
    void keep(std::size_t count);
    // Runs the current frame's calls from first up to last.
    void run(std::size_t first, std::size_t last, const Pass& pass);
    void runCall(const Call& call, const Pass& pass);
    // Sets the clip in force before call index.
    void applyClipBefore(std::size_t index, const Pass& pass);
    // Null: no clip, but the pass's area.
    void clipTo(const SDL_Rect* clip, const Pass& pass);
    // Draws the layer from start to end from its picture, made now unless kept; false when the
    // renderer cannot.
    bool drawLayer(std::size_t start, std::size_t end, const Pass& pass);
    bool makeLayerPicture(LayerPicture& picture, std::size_t start, std::size_t end,
                          const SDL_Rect& bounds);
    LayerPicture* pictureFor(std::size_t start, std::size_t end);
    static void showPicture(SDL_Renderer* renderer, const LayerPicture& picture, const Pass& pass,
                            std::uint8_t alpha);
    // Draws the current frame's calls from first to last into the kept copy, over what it holds
    // unless first is 0; false when the renderer cannot.
    bool drawIntoCopy(std::size_t first, std::size_t last);
    void showCopy();

    SDL_Renderer* renderer_;
    std::function<bool(SDL_Texture*)> switchTarget_;
    RecordedFrame current_;
    RecordedFrame previous_;
    // The frame whose first keptCount_ calls the copy shows.
    RecordedFrame kept_;
    std::size_t keptCount_ = 0;
    bool keptValid_ = false;
    // The calls of the current frame that have been drawn.
    std::size_t flushed_ = 0;
    SDL_Texture* copy_ = nullptr;
    int copyWidth_ = 0;
    int copyHeight_ = 0;
    // The renderer has refused to make a copy: every frame is drawn.
    bool copyRefused_ = false;
    std::size_t copiesMade_ = 0;
    std::size_t copiesShown_ = 0;
    std::size_t copiesUpdated_ = 0;
    bool screenKeepsPixels_ = false;
    // The screen shows the current frame's calls up to flushed_; and, after beginFrame, all the
    // calls of the frame before.
    bool screenShowsFrame_ = false;
    bool screenShowsPrevious_ = false;
    std::size_t screensUpdated_ = 0;
    // The calls the kept copy covers in the current frame (0: none), and whether the copy is
    // being drawn, when it is no start for a layer's picture.
    std::size_t coveredByCopy_ = 0;
    bool drawingCopy_ = false;
    std::vector<LayerPicture> layers_;
    std::uint64_t frameNumber_ = 0;
    std::size_t layerPicturesMade_ = 0;
    std::size_t layerPicturesReused_ = 0;
    // Moved or faded vertices of a geometry call.
    std::vector<SDL_Vertex> scratch_;
};

} // namespace numbleap
