#pragma once

#include "platform/Color.h"
#include "platform/DiscSprites.h"
#include "platform/Geometry.h"
#include "platform/Texture.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;

namespace numbleap {

class Fonts;
class FrameCache;
class Images;
class Picture;

// Everything the game draws goes through the canvas, in logical units: 1080 wide, the height
// following the output's aspect ratio but never under 1920 (a wider output shows the 1080 x 1920
// area centred, with bars at the sides). Edges are smooth at every scale: circles, line caps and
// rounded corners come from anti-aliased disc sprites, other slanted edges get a feathered rim one
// pixel wide. Rectangles, circle centres and corner radii land on whole output pixels (radii of
// circles and lines on half pixels), so that the pieces of a shape meet without seams.
// Transforms, colour modulation and clipping stack: a push lasts until its pop, and nested
// pushes combine. The scene tree pushes each node's position, scale and modulation, so that a node
// draws in its own coordinates, with (0, 0) at its top-left corner.
class Canvas {
public:
    static constexpr float LOGICAL_WIDTH = 1080;
    static constexpr float MIN_LOGICAL_HEIGHT = 1920;

    // The renderer stays the caller's. Fonts and images are read from assetsDir (fonts/ below it).
    Canvas(SDL_Renderer* renderer, const std::filesystem::path& assetsDir);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    // Called by the window whenever its drawable size changes.
    void setOutputSize(int pixelWidth, int pixelHeight);
    Vec2 logicalSize() const { return logicalSize_; }
    // Pixels per logical unit.
    float scale() const { return scale_; }
    // A position in output pixels (mouse, touch) in logical units.
    Vec2 toLogical(Vec2 pixel) const;

    Fonts& fonts() { return *fonts_; }
    Images& images() { return *images_; }

    // Starts a frame: clears to the colour and resets the stacks. The clear waits for the first
    // drawing, and is left out when that paints the whole screen opaque.
    // The frame's drawing is held back until flush(); a frame that draws just what the frame
    // before it drew is shown from a kept copy of the screen (see FrameCache).
    void beginFrame(Color clearColor);
    // Draws what the frame has asked for so far; the window calls it before it reads or shows
    // the frame.
    void flush();
    // For when the renderer has lost its textures' pixels: the kept copy of the screen is drawn
    // again.
    void forgetKeptFrame();
    // For when something else has drawn on the screen since the last flush, or the window has
    // made its screen anew: the next frame is drawn whole, not only where it changed.
    void forgetScreen();

    void fillRect(const Rect& rect, Color color);
    void fillRoundedRect(const Rect& rect, float radius, Color color);
    // A border of the given width inside the rectangle's edge.
    void strokeRoundedRect(const Rect& rect, float radius, float borderWidth, Color color);
    void fillCircle(Vec2 centre, float radius, Color color);
    // A ring of the given width inside the circle's edge.
    void strokeCircle(Vec2 centre, float radius, float width, Color color);
    // A line of the given width with round caps.
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    // Any simple polygon, convex or concave, in either winding; self-intersecting ones draw
    // whatever the ear clipping makes of them.
    void fillPolygon(std::span<const Vec2> points, Color color);
    // A fan of triangles from the centre to each pair of neighbouring rim points, with the same
    // soft edge: a pie slice, or any shape that the centre sees the whole of. Cheaper than
    // fillPolygon, which must find its triangles first.
    void fillFan(Vec2 centre, std::span<const Vec2> rim, Color color);

    // Stretches the whole texture over the rectangle, tinted by modulate.
    void drawTexture(const Texture& texture, const Rect& destination, Color modulate = WHITE);
    // Draws the part source (in the texture's pixels) of the texture into the rectangle.
    void drawTextureRegion(const Texture& texture, const Rect& source, const Rect& destination,
                           Color modulate = WHITE);
    // A rendered text: like drawTexture, with the corner moved onto a whole output pixel so that
    // the glyphs stay sharp.
    void drawText(const Texture& texture, const Rect& destination, Color color);
    // A text about to be drawn, for checks of how well texts read: its texture, where it lands in
    // logical units of the screen, and the clip it is drawn in.
    struct DrawnText {
        const Texture& texture;
        Rect screen;
        Rect clip;
        Color color;
    };
    // Sees every text before it is drawn and gives the colour to draw it in (transparent to
    // leave it out); none by default.
    using TextWatcher = std::function<Color(const DrawnText&)>;
    void setTextWatcher(TextWatcher watcher) { textWatcher_ = std::move(watcher); }

    // Draws what paint draws into a new picture of the given size (logical units, at the canvas's
    // pixel scale) instead of the frame, with (0, 0) at its top-left corner. Pieces that are drawn
    // together on every frame and never change cost a copy or a few that way. Null when the
    // renderer cannot draw offscreen, and on a GPU renderer, which blends the pieces for next to
    // nothing: there a picture would only cost its memory and a read back of its pixels.
    std::unique_ptr<Picture> makePicture(Vec2 size, const std::function<void(Canvas&)>& paint);
    // Shows just what the picture's paint would have drawn with its top-left corner there.
    void drawPicture(const Picture& picture, Vec2 topLeft, Color modulate = WHITE);

    // Moves the origin to offset, in the units of the enclosing transform, and multiplies every
    // length drawn from now on by scale.
    void pushTransform(Vec2 offset, float scale = 1);
    void popTransform();
    void pushModulate(Color color);
    void popModulate();
    // Everything drawn until endLayer shows as one picture at the opacity alpha: its parts are
    // put together first, so that none shows through another, the way a fading panel of text
    // looks. Layers nest.
    void beginLayer(std::uint8_t alpha);
    void endLayer();
    // Drawing outside the rectangle (intersected with the enclosing clip) is cut off.
    void pushClip(const Rect& rect);
    void popClip();
    // The current clip in logical units of the screen, whatever the transform (the whole screen
    // when none is pushed).
    Rect clip() const;

    // An owned texture of the surface's pixels (the surface stays the caller's); null on failure,
    // with a console line.
    std::unique_ptr<Texture> createTexture(SDL_Surface* surface);
    // How many textures this canvas has made from pixels so far: texts, images, disc sprites
    // (for the frame benchmark; a steady frame makes none).
    std::size_t texturesCreated() const { return texturesCreated_; }
    // How many copies of the whole screen have been kept (one, unless the output's size changed).
    std::size_t keptFramesMade() const;
    // How many frames have started from the kept copy of the screen.
    std::size_t keptFramesShown() const;
    // How many of those were drawn by redrawing the kept copy only where the frame changed.
    std::size_t keptFramesUpdated() const;
    // How many frames were drawn by redrawing the screen only where they changed, which a
    // software renderer's screen allows: it keeps its pixels from one frame to the next.
    std::size_t screenFramesUpdated() const;
    // How many pictures of layers have been made, and how many times one made for an earlier
    // frame has been shown again (see FrameCache).
    std::size_t layerPicturesMade() const;
    std::size_t layerPicturesReused() const;
    // How many tinted or scaled copies the software renderer has been given so far (see
    // Texture::PreparedCopy).
    std::size_t preparedCopiesMade() const { return preparedCopiesMade_; }
    // How many frames have been cleared so far (for the frame benchmark): a frame that starts
    // by covering the screen with opaque pixels is not.
    std::size_t clearsMade() const { return clearsMade_; }

    SDL_Renderer* renderer() const { return renderer_; }

    // Points the renderer at an offscreen texture, or back at the frame (null); SDL_SetRenderTarget
    // unless a test gives one that refuses, as a renderer without offscreen targets would.
    using TargetSwitch = int (*)(SDL_Renderer* renderer, SDL_Texture* target);
    void setTargetSwitch(TargetSwitch targetSwitch) { targetSwitch_ = targetSwitch; }

private:
    struct Transform {
        Vec2 offset;
        float scale = 1;
    };
    // The pushed transforms combined.
    Transform transform() const;
    // From the current transform's units to logical units of the screen.
    Rect toScreen(const Rect& rect) const;
    // From the current transform's units to output pixels.
    Vec2 toPixels(Vec2 point) const;
    float toPixels(float length) const;
    Rect toPixels(const Rect& rect) const;
    // Draws into a rectangle given in logical units of the screen.
    void drawOnScreen(const Texture& texture, const Rect& source, const Rect& screen,
                      Color modulate);
    Color finalColor(Color color) const;
    // A rectangle on whole output pixels.
    struct PixelBox {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        Rect rect() const {
            return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                    static_cast<float>(h)};
        }
    };
    static PixelBox snapped(const Rect& pixels);
    // Asks for the frame's waiting clear, unless the drawing that follows covers the whole
    // output with opaque pixels.
    void clearUnlessCovered(const Rect& pixels, bool opaque);
    void clearIfPending();
    void blitPixels(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target,
                    Color color);
    void drawCorners(const Texture& sprite, const PixelBox& box, int radius, Color color);
    static Vec2 snapCentre(Vec2 centre, const DiscSprites::Sprite& sprite);
    void drawDisc(const DiscSprites::Sprite& sprite, Vec2 centre, Color color);
    bool strokeWithSprites(const PixelBox& box, float radius, float width, Color color);
    bool lineWithSprites(Vec2 a, Vec2 b, float halfWidth, Color color);
    const Texture* preparedCopy(const Texture& texture, const SDL_Rect& source, int width,
                                int height, Color color);
    std::unique_ptr<Texture> makePreparedCopy(const Texture& texture, const SDL_Rect& source,
                                              int width, int height, Color color);
    // False, reported once, when the renderer refuses the target; no copy is tried after that.
    bool switchTarget(SDL_Texture* target);
    // The same shapes in output pixels, drawn as triangles.
    void fillPixelRect(const Rect& pixels, Color color);
    void fillPixelRoundedRect(const Rect& pixels, float radius, Color color);
    void fillOutline(const std::vector<Vec2>& outline, Color color);
    std::vector<Vec2> pixelOutline(std::span<const Vec2> points) const;
    // Fills the outline (in pixels) by the triangles and adds the soft rim around it.
    void fillWithRim(const std::vector<Vec2>& pixels, const std::vector<int>& triangles,
                     Color color);
    void fillBand(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color color);
    // Joins a solid outline to a transparent one just outside it, point by point.
    void stitchRim(const std::vector<Vec2>& solid, const std::vector<Vec2>& soft, Color color);
    // Draws the collected triangles, without blending if asked; keeps the vertices for another
    // set of indices if asked.
    void submit(bool opaque = false, bool clearVertices = true);
    // Draws the collected triangles; the first solidIndices indices cover only pixels of the
    // full colour, which an opaque colour then draws without blending.
    void submitSolidFirst(std::size_t solidIndices, Color color);
    void applyClip();

    SDL_Renderer* renderer_;
    TargetSwitch targetSwitch_;
    bool offscreenRefused_ = false;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Images> images_;
    std::unique_ptr<DiscSprites> sprites_;
    std::unique_ptr<FrameCache> frameCache_;
    Vec2 logicalSize_{LOGICAL_WIDTH, MIN_LOGICAL_HEIGHT};
    Vec2 outputSize_{LOGICAL_WIDTH, MIN_LOGICAL_HEIGHT};
    std::optional<Color> pendingClear_;
    TextWatcher textWatcher_;
    float scale_ = 1;
    Vec2 pixelOffset_;
    std::vector<Transform> transforms_;
    std::vector<Color> modulates_;
    std::vector<Rect> clips_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t texturesCreated_ = 0;
    std::size_t preparedCopiesMade_ = 0;
    std::size_t clearsMade_ = 0;
    bool software_ = false;
    // Drawing into a picture, once: tints are drawn as they are, without prepared copies.
    bool drawingPicture_ = false;
    // The end cap of the last opaque line drawn, which the next segment of a polyline shares;
    // forgotten as soon as anything else is drawn, which might have covered it, or the clip
    // changes, which might have cut it off.
    struct DrawnCap {
        Vec2 centre;
        float radius = 0;
        Color color;
        std::uint64_t frame = 0;
        friend bool operator==(const DrawnCap&, const DrawnCap&) = default;
    };
    std::optional<DrawnCap> lastCap_;
    std::uint64_t frame_ = 0;
};

} // namespace numbleap
