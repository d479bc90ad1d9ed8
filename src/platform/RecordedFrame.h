#pragma once

#include "platform/Color.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace numbleap {

// The drawing calls of one frame as they were made, and what tells it from another frame: the
// output pixels each call can change, how long a start two frames share, where they draw
// differently, and how many pixels drawing some of the calls costs. It draws nothing itself.
class RecordedFrame {
public:
    enum class Kind : std::uint8_t {
        Clear,
        FillRect,
        Geometry,
        Copy,
        Clip,
        NoClip,
        Layer,
        LayerEnd
    };
    struct Call {
        Kind kind = Kind::Clear;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        Color color;
        // Fills and copies: where.
        SDL_FRect area{};
        // Copies: the part of the texture; clips: the clip.
        SDL_Rect source{};
        SDL_Texture* texture = nullptr;
        // Tells textures apart where a new one took the memory of an old one.
        std::uint64_t textureSerial = 0;
        // Layers: the opacity in color.a. Geometry: its vertices and indices in the frame's lists.
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    // Forgets every call.
    void reset();
    void addClear(Color color);
    void addFillRect(const SDL_FRect& area, Color color, SDL_BlendMode blend);
    // Untextured triangles; the indices count from the first of these vertices.
    void addGeometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                     SDL_BlendMode blend);
    void addCopy(SDL_Texture* texture, std::uint64_t textureSerial, const SDL_Rect& source,
                 const SDL_FRect& target, Color modulate, SDL_BlendMode blend);
    // Null: no clip.
    void addClip(const SDL_Rect* clip);
    void addLayer(std::uint8_t alpha);
    void addLayerEnd();

    std::size_t size() const { return calls_.size(); }
    bool empty() const { return calls_.empty(); }
    const Call& call(std::size_t i) const { return calls_[i]; }
    std::span<const SDL_Vertex> verticesOf(const Call& call) const {
        return {vertices_.data() + call.firstVertex, call.vertexCount};
    }
    std::span<const int> indicesOf(const Call& call) const {
        return {indices_.data() + call.firstIndex, call.indexCount};
    }

    // Finds, for each call so far, the pixels of output it can change, and what the clips and
    // layers are.
    void measure(const SDL_Rect& output);
    // Whether every call has been measured; calls added after measure are not.
    bool measured() const { return reach_.size() == calls_.size(); }
    // The pixels call i can change: its bounds, a little wider for rounding, within the clip in
    // force; for a layer, those of its parts. Empty for clips.
    const SDL_Rect& reach(std::size_t i) const { return reach_[i]; }

    // Call i of this frame and call j of other, with their vertices.
    bool sameCall(std::size_t i, const RecordedFrame& other, std::size_t j) const;
    // How many calls at the start of this frame are those at the start of other.
    std::size_t commonStart(const RecordedFrame& other) const;
    // Whether other's calls up to end, the end of the layer begun at start, are this frame's but
    // for that layer's opacity: both show the same picture of the layer.
    bool sameUpToLayerEnd(const RecordedFrame& other, std::size_t start, std::size_t end) const;
    // The end of the layer that starts at call start (its LayerEnd), or last when it does not
    // end before last.
    std::size_t layerEnd(std::size_t start, std::size_t last) const;
    // count, or the start of the outermost layer still open after the first count calls.
    std::size_t outsideLayers(std::size_t count) const;
    // The opacity of the layers still open after count calls, combined.
    std::uint8_t openAlpha(std::size_t count) const;

    // Whether pixels showing the first count calls of before, measured, can be brought up to
    // this measured frame by redrawing where they differ: from the bottom up, which this frame
    // must start by covering all of output, or over a copy of this frame's start (overCopy).
    bool redrawsOver(const RecordedFrame& before, std::size_t count, bool overCopy,
                     const SDL_Rect& output) const;
    // Where the first count calls of before and this frame's first now calls draw differently,
    // joined into a few rectangles; none when that cannot be told. The areas are wide enough to
    // be redrawn from this frame's call from on.
    std::optional<std::vector<SDL_Rect>> changedAreas(const RecordedFrame& before,
                                                      std::size_t count, std::size_t now,
                                                      std::size_t from = 0) const;
    // The pixels the calls from first to last draw, and the pixels they draw in the areas.
    std::int64_t pixelsDrawn(std::size_t first, std::size_t last) const;
    std::int64_t pixelsDrawnIn(const std::vector<SDL_Rect>& areas, std::size_t first,
                               std::size_t last) const;
    // The rectangle of output that the calls from first to last draw in.
    SDL_Rect drawnBounds(std::size_t first, std::size_t last, const SDL_Rect& output) const;

private:
    Call& add(Kind kind, SDL_BlendMode blend = SDL_BLENDMODE_NONE);
    // The areas grown to hold whole every scaled copy among the calls from first to last that
    // reaches them: a software renderer samples a cut copy from where the cut starts.
    std::vector<SDL_Rect> widenedForScaledCopies(std::vector<SDL_Rect> areas, std::size_t first,
                                                 std::size_t last) const;

    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> reach_;
    // A clip of no pixels was set, which renderers may take for no clip at all.
    bool emptyClip_ = false;
    // Layers begun outside any other.
    std::size_t outerLayers_ = 0;
};

} // namespace numbleap
