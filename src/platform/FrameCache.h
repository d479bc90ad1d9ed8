#pragma once

#include "platform/Color.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace numbleap {

class Texture;

// The renderer's drawing calls of one frame, held back until the frame is shown. A frame that
// asks for exactly what the frame before it asked for is drawn once more, into a kept copy of
// the screen; every frame that repeats it after that is one opaque copy of that image. A still
// screen then costs what its background alone does, however many translucent panels and texts
// it has, which the software renderer blends pixel by pixel.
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

    // Draws the calls made since the last flush, or shows the kept copy when the frame so far
    // repeats it.
    void flush();
    // The kept copy no longer shows what its calls draw: the output changed its size, or the
    // GPU lost its textures.
    void forget();

    // How many copies of the screen have been made: one, unless the output changed.
    std::size_t copiesMade() const { return copiesMade_; }

private:
    enum class Kind : std::uint8_t { Clear, FillRect, Geometry, Copy, Clip, NoClip };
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
        // Geometry: its vertices and indices in the frame's lists.
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    struct Frame {
        std::vector<Call> calls;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void clear();
    };
    Call& add(Kind kind, SDL_BlendMode blend = SDL_BLENDMODE_NONE);
    static bool same(const Call& a, const Call& b);
    static bool same(const Frame& a, const Frame& b);

    // Runs the current frame's calls from the first given one on.
    void run(std::size_t first);
    // Draws the whole current frame into the kept copy; false when the renderer cannot.
    bool drawIntoCopy();
    void showCopy();

    SDL_Renderer* renderer_;
    std::function<bool(SDL_Texture*)> switchTarget_;
    Frame current_;
    Frame previous_;
    Frame kept_;
    bool keptValid_ = false;
    // The calls of the current frame that have been drawn.
    std::size_t flushed_ = 0;
    SDL_Texture* copy_ = nullptr;
    int copyWidth_ = 0;
    int copyHeight_ = 0;
    // The renderer has refused to make a copy: every frame is drawn.
    bool copyRefused_ = false;
    std::size_t copiesMade_ = 0;
};

} // namespace numbleap
