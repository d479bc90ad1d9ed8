#include "platform/FrameCache.h"

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/SoftwareCanvas.h"
#include "platform/Texture.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace numbleap {
namespace {

constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;

// What a small screen draws: an opaque background, a translucent panel, a text, a picture, a
// line, a triangle and a clipped circle; over them, at an opacity of its own, a layer of a panel,
// the text and a picture.
struct Scene {
    Color background{30, 60, 120, 255};
    Vec2 panelAt{100, 300};
    Color panel{255, 255, 255, 120};
    int picture = 0;
    Vec2 lineEnd{900, 1500};
    Vec2 corner{300, 1800};
    float circleRadius = 70;
    Rect clip{0, 1200, 1080, 300};
    // -1: no layer.
    int layerAlpha = -1;
    Vec2 layerAt{150, 250};
    Color layerPanel{20, 30, 60, 220};
    int layerPicture = 0;
    bool triangle = true;
    // A small panel drawn over the line, when there is one.
    std::optional<Vec2> badgeAt;
    // Translucent bars over the top and the bottom of the screen, drawn last.
    bool bars = false;
    // An opaque picture stretched over the whole screen, drawn first, as a backdrop is.
    bool backdrop = false;
    // A small square drawn over everything, as a pointer's ring is.
    std::optional<Vec2> ringAt;
    // A second layer after the first, a panel at an opacity of its own.
    std::optional<std::uint8_t> secondLayerAlpha;
};

// Where a marked frame paints its own pixel: last, after the scene, or first, before it.
enum class Mark { Last, First };

// Whether the screen still shows the last frame when the next one begins, as a software
// renderer's does, or is taken as lost, as a GPU's is.
enum class Output { Keeps, Loses };

const char* nameOf(Output output) {
    return output == Output::Keeps ? "screen keeps its pixels" : "screen loses its pixels";
}

// A canvas with the scenes' text and pictures, which draws scenes frame after frame.
class Screen {
public:
    explicit Screen(Output output = Output::Loses)
        : output_(output),
          text_(software_.canvas().fonts().render("Numbleap", {"bold", 60}).first) {
        SDL_Surface* shades =
            SDL_CreateRGBSurfaceWithFormat(0, 27, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* shade = static_cast<Uint32*>(shades->pixels);
        for (int i = 0; i < 27 * 48; ++i) {
            shade[i] = 0xff000000u | ((static_cast<Uint32>(i) * 2654435761u) & 0xffffffu);
        }
        backdrop_ = software_.canvas().createTexture(shades);
        SDL_FreeSurface(shades);
        for (std::size_t i = 0; i < pictures_.size(); ++i) {
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(surface, nullptr,
                         SDL_MapRGBA(surface->format, i == 0 ? 255 : 0, 0, i == 0 ? 0 : 255, 200));
            pictures_[i] = software_.canvas().createTexture(surface);
            SDL_FreeSurface(surface);
        }
    }

    Canvas& canvas() { return software_.canvas(); }

    // Draws the scene as one frame. A marked frame also paints a pixel that pixels() skips, in
    // a shade of its own, so that it never repeats the frame before.
    void draw(const Scene& scene, int mark = -1, Mark where = Mark::Last) {
        Canvas& canvas = software_.canvas();
        if (output_ == Output::Loses) {
            canvas.forgetScreen();
        }
        canvas.beginFrame(BLACK);
        if (mark >= 0 && where == Mark::First) {
            paintMark(mark);
        }
        canvas.fillRect({0, 0, 1080, 1920}, scene.background);
        if (scene.backdrop) {
            canvas.drawTexture(*backdrop_, {0, 0, 1080, 1920});
        }
        canvas.fillRoundedRect({scene.panelAt.x, scene.panelAt.y, 800, 500}, 40, scene.panel);
        canvas.drawText(*text_,
                        {200, 400, static_cast<float>(text_->pixelWidth()) * 4,
                         static_cast<float>(text_->pixelHeight()) * 4},
                        WHITE);
        canvas.drawTexture(*pictures_.at(static_cast<std::size_t>(scene.picture)),
                           {700, 900, 160, 160});
        canvas.drawLine({100, 1000}, scene.lineEnd, 20, {255, 200, 0, 255});
        if (scene.badgeAt) {
            canvas.fillRoundedRect({scene.badgeAt->x, scene.badgeAt->y, 120, 80}, 20,
                                   {240, 240, 240, 200});
        }
        if (scene.triangle) {
            const std::array<Vec2, 3> triangle{Vec2{100, 1600}, Vec2{600, 1650}, scene.corner};
            canvas.fillPolygon(triangle, {200, 0, 200, 160});
        }
        canvas.pushClip(scene.clip);
        canvas.fillCircle({540, 1300}, scene.circleRadius, {0, 200, 100, 200});
        canvas.popClip();
        if (scene.layerAlpha >= 0) {
            drawLayer(scene);
        }
        if (scene.secondLayerAlpha) {
            canvas.beginLayer(*scene.secondLayerAlpha);
            canvas.fillRoundedRect({300, 1000, 600, 500}, 60, {200, 40, 40, 230});
            canvas.endLayer();
        }
        if (scene.bars) {
            canvas.fillRoundedRect({-40, -40, 1160, 280}, 40, {10, 10, 10, 150});
            canvas.fillRoundedRect({-40, 1680, 1160, 280}, 40, {10, 10, 10, 150});
        }
        if (scene.ringAt) {
            canvas.fillRect({scene.ringAt->x, scene.ringAt->y, 60, 60}, {255, 255, 255, 255});
        }
        if (mark >= 0 && where == Mark::Last) {
            paintMark(mark);
        }
    }

    // Every other pixel of every other row.
    std::vector<Color> pixels() { return pixels(2); }
    std::vector<Color> everyPixel() { return pixels(1); }

    // A picture of the same size in the place of the old one, drawn in another colour.
    void replacePicture(int index, Color color) {
        std::unique_ptr<Texture>& picture = pictures_.at(static_cast<std::size_t>(index));
        picture.reset();
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        picture = software_.canvas().createTexture(surface);
        SDL_FreeSurface(surface);
    }

private:
    std::vector<Color> pixels(int step) {
        std::vector<Color> seen;
        for (int y = 0; y < HEIGHT; y += step) {
            for (int x = 0; x < WIDTH; x += step) {
                seen.push_back(software_.pixel(x, y));
            }
        }
        return seen;
    }

    void drawLayer(const Scene& scene) {
        Canvas& canvas = software_.canvas();
        canvas.beginLayer(static_cast<std::uint8_t>(scene.layerAlpha));
        const Vec2 at = scene.layerAt;
        canvas.fillRoundedRect({at.x, at.y, 700, 360}, 60, scene.layerPanel);
        canvas.drawText(*text_,
                        {at.x + 60, at.y + 60, static_cast<float>(text_->pixelWidth()) * 4,
                         static_cast<float>(text_->pixelHeight()) * 4},
                        WHITE);
        canvas.drawTexture(*pictures_.at(static_cast<std::size_t>(scene.layerPicture)),
                           {at.x + 400, at.y + 100, 200, 200});
        canvas.endLayer();
    }

    void paintMark(int mark) {
        const auto shade = static_cast<std::uint8_t>(mark);
        software_.canvas().fillRect({4, 4, 4, 4}, {shade, shade, shade, 255});
    }

    Output output_;
    test::SoftwareCanvas software_{WIDTH, HEIGHT};
    std::unique_ptr<Texture> text_;
    std::unique_ptr<Texture> backdrop_;
    // Two pictures of one size, red and blue.
    std::array<std::unique_ptr<Texture>, 2> pictures_;
};

// The last of the frames as drawn on a canvas of its own, where no frame repeats the one before
// (its tinted copies of textures come at the same frames).
std::vector<Color> drawnAfresh(const std::vector<Scene>& frames) {
    Screen fresh;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        fresh.draw(frames[i], static_cast<int>(i));
    }
    return fresh.pixels();
}

// How many of the pixels differ, rather than every pixel's value.
std::size_t differing(const std::vector<Color>& seen, const std::vector<Color>& expected) {
    std::size_t count =
        std::max(seen.size(), expected.size()) - std::min(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size() && i < expected.size(); ++i) {
        count += seen[i] != expected[i] ? 1 : 0;
    }
    return count;
}

TEST(FrameCacheTest, AStillScreenIsShownFromOneKeptCopyThatLooksAsDrawn) {
    Screen screen;
    std::vector<Scene> frames;
    for (int frame = 0; frame < 6; ++frame) {
        frames.emplace_back();
        screen.draw(frames.back());
        EXPECT_EQ(differing(screen.pixels(), drawnAfresh(frames)), 0u) << frame;
    }
    EXPECT_EQ(screen.canvas().keptFramesMade(), 1u);
}

// A kept copy is shown only for the very same calls: whatever changes, the next frame shows it.
TEST(FrameCacheTest, AFrameThatDiffersInAnyCallIsDrawnAnew) {
    struct Case {
        const char* name;
        void (*change)(Scene&);
    };
    const std::vector<Case> cases{
        {"panel moved by a pixel", [](Scene& s) { s.panelAt.x += 4; }},
        {"panel more opaque", [](Scene& s) { s.panel.a = 180; }},
        {"background colour", [](Scene& s) { s.background.g = 90; }},
        {"another picture of the same size", [](Scene& s) { s.picture = 1; }},
        {"line's end", [](Scene& s) { s.lineEnd.y -= 200; }},
        {"triangle's corner", [](Scene& s) { s.corner.x += 40; }},
        {"circle's size", [](Scene& s) { s.circleRadius = 90; }},
        {"clip", [](Scene& s) { s.clip.h = 100; }},
    };
    for (const Output output : {Output::Loses, Output::Keeps}) {
        for (const Case& c : cases) {
            Screen screen(output);
            std::vector<Scene> frames(4);
            for (const Scene& frame : frames) {
                screen.draw(frame);
                screen.pixels();
            }
            // The still frames come from the kept copy, or are not drawn again at all.
            if (output == Output::Loses) {
                ASSERT_EQ(screen.canvas().keptFramesMade(), 1u) << c.name;
            } else {
                ASSERT_EQ(screen.canvas().screenFramesUpdated(), 3u) << c.name;
            }
            const std::vector<Color> still = screen.pixels();

            Scene changed;
            c.change(changed);
            frames.push_back(changed);
            screen.draw(changed);
            EXPECT_EQ(differing(screen.pixels(), drawnAfresh(frames)), 0u)
                << c.name << ", " << nameOf(output);
            // And back to the still screen.
            screen.draw(Scene{});
            EXPECT_EQ(differing(screen.pixels(), still), 0u) << c.name << ", " << nameOf(output);
        }
    }
}

// What else draws on the screen (the developer panel) tells the canvas: the next frame is drawn
// whole, and shows nothing of it.
TEST(FrameCacheTest, AScreenDrawnOnElsewhereIsDrawnWholeAgain) {
    Screen screen(Output::Keeps);
    for (int frame = 0; frame < 3; ++frame) {
        screen.draw(Scene{});
    }
    const std::vector<Color> still = screen.pixels();
    SDL_Renderer* renderer = screen.canvas().renderer();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
    SDL_RenderFillRect(renderer, nullptr);
    screen.canvas().forgetScreen();
    screen.draw(Scene{});
    EXPECT_EQ(differing(screen.pixels(), still), 0u);
}

// An animation drawn last leaves the start of the frame still: that start comes from the kept
// copy, the animation is drawn over it, and every frame looks as if drawn in full.
TEST(FrameCacheTest, AFrameThatRepeatsItsStartShowsItFromTheCopyAndDrawsTheRest) {
    struct Case {
        const char* name;
        void (*animate)(Scene&, int frame);
    };
    const std::vector<Case> cases{
        {"growing circle, inside a clip set in the still start",
         [](Scene& s, int frame) { s.circleRadius = 40 + 10 * static_cast<float>(frame); }},
        {"changes that stop: the still start grows",
         [](Scene& s, int frame) {
             s.corner.x += 30 * static_cast<float>(std::min(frame, 3));
             s.circleRadius = 40 + 10 * static_cast<float>(frame);
         }},
    };
    for (const Output output : {Output::Loses, Output::Keeps}) {
        for (const Case& c : cases) {
            Screen screen(output);
            std::vector<Scene> frames;
            for (int frame = 0; frame < 8; ++frame) {
                Scene scene;
                c.animate(scene, frame);
                frames.push_back(scene);
                screen.draw(scene);
                EXPECT_EQ(differing(screen.pixels(), drawnAfresh(frames)), 0u)
                    << c.name << ", " << nameOf(output) << ", frame " << frame;
            }
            // The first frame has no frame before it; the second keeps the start, or draws on
            // the first where they differ.
            const Canvas& canvas = screen.canvas();
            if (output == Output::Loses) {
                EXPECT_GE(canvas.keptFramesShown(), 5u) << c.name;
                EXPECT_EQ(canvas.keptFramesMade(), 1u) << c.name;
            } else {
                EXPECT_GE(canvas.screenFramesUpdated(), 5u) << c.name;
            }
        }
    }
}

// Tests read pixels halfway through a frame; the rest of the frame must still be drawn.
TEST(FrameCacheTest, AFrameReadHalfwayIsDrawnToItsEnd) {
    test::SoftwareCanvas software(WIDTH, HEIGHT);
    Canvas& canvas = software.canvas();
    constexpr Color RED{255, 0, 0, 255};
    for (int frame = 0; frame < 3; ++frame) {
        canvas.beginFrame(BLACK);
        canvas.fillRect({0, 0, 1080, 1920}, RED);
        EXPECT_EQ(software.pixel(10, 10), RED) << frame;
        canvas.fillRect({0, 0, 100, 100}, WHITE);
        EXPECT_EQ(software.pixel(10, 10), WHITE) << frame;
    }
}

// The frames as drawn where nothing is kept: each starts with a call of its own, so no start
// repeats and no layer's picture serves a second frame.
std::vector<Color> drawnInFull(const std::vector<Scene>& frames) {
    Screen full;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        full.draw(frames[i], static_cast<int>(i), Mark::First);
    }
    return full.pixels();
}

// A fading layer over a still screen: the screen comes from the kept copy, the layer from its
// picture, blended at each frame's opacity; every frame looks as if drawn in full.
TEST(FrameCacheTest, AFadingLayerIsShownFromOnePictureThatLooksAsDrawnInFull) {
    Screen screen;
    std::vector<Scene> frames;
    for (int frame = 0; frame < 8; ++frame) {
        Scene scene;
        scene.layerAlpha = 30 * frame;
        frames.push_back(scene);
        screen.draw(scene);
        EXPECT_EQ(differing(screen.pixels(), drawnInFull(frames)), 0u) << frame;
    }
    EXPECT_EQ(screen.canvas().layerPicturesMade(), 1u);
    EXPECT_GE(screen.canvas().layerPicturesReused(), 5u);
}

// A layer's picture is shown only for the very same calls up to the layer's end: whatever
// changes below it or in it, the next frame shows it.
TEST(FrameCacheTest, AChangeBelowOrInAFadingLayerIsNeverMissed) {
    struct Case {
        const char* name;
        void (*change)(Scene&);
    };
    const std::vector<Case> cases{
        {"background colour", [](Scene& s) { s.background.g = 90; }},
        {"panel below moved", [](Scene& s) { s.panelAt.y += 8; }},
        {"clip below", [](Scene& s) { s.clip.h = 100; }},
        {"layer moved", [](Scene& s) { s.layerAt.x += 4; }},
        {"another picture in the layer", [](Scene& s) { s.layerPicture = 1; }},
        {"layer's panel colour", [](Scene& s) { s.layerPanel.b = 200; }},
    };
    for (const Output output : {Output::Loses, Output::Keeps}) {
        for (const Case& c : cases) {
            Screen screen(output);
            std::vector<Scene> frames;
            for (int frame = 0; frame < 4; ++frame) {
                Scene scene;
                scene.layerAlpha = 100 + 10 * frame;
                frames.push_back(scene);
                screen.draw(scene);
                screen.pixels();
            }
            ASSERT_GE(screen.canvas().layerPicturesReused(), 1u)
                << c.name << ", " << nameOf(output);
            Scene changed = frames.back();
            c.change(changed);
            frames.push_back(changed);
            screen.draw(changed);
            EXPECT_EQ(differing(screen.pixels(), drawnInFull(frames)), 0u)
                << c.name << ", " << nameOf(output);
            // And back: what the layer covers shows as it was.
            frames.push_back(frames.front());
            screen.draw(frames.back());
            EXPECT_EQ(differing(screen.pixels(), drawnInFull(frames)), 0u)
                << c.name << ", " << nameOf(output) << ", back";
        }
    }
}

// The parts of a layer are put together first: at half opacity, a red square covered by a
// blue one shows no red, and the screen below shows through by half.
TEST(FrameCacheTest, ALayerShowsItsPartsPutTogetherAtItsOpacity) {
    test::SoftwareCanvas software(WIDTH, HEIGHT);
    Canvas& canvas = software.canvas();
    for (int frame = 0; frame < 3; ++frame) {
        canvas.beginFrame(BLACK);
        canvas.fillRect({0, 0, 1080, 1920}, WHITE);
        canvas.beginLayer(128);
        canvas.fillRect({100, 100, 400, 400}, {255, 0, 0, 255});
        canvas.fillRect({100, 100, 400, 400}, {0, 0, 255, 255});
        canvas.endLayer();
        const Color seen = software.pixel(50, 50);
        EXPECT_NEAR(seen.r, 127, 1) << frame;
        EXPECT_NEAR(seen.g, 127, 1) << frame;
        EXPECT_EQ(seen.b, 255) << frame;
        EXPECT_EQ(software.pixel(10, 10), WHITE) << frame;
    }
}

// Read halfway through a layer, a frame draws the rest of the layer at the layer's opacity.
TEST(FrameCacheTest, AFrameReadHalfwayThroughALayerDrawsItsRestAtItsOpacity) {
    test::SoftwareCanvas software(WIDTH, HEIGHT);
    Canvas& canvas = software.canvas();
    for (int frame = 0; frame < 3; ++frame) {
        canvas.beginFrame(BLACK);
        canvas.fillRect({0, 0, 1080, 1920}, WHITE);
        canvas.beginLayer(0);
        canvas.fillRect({0, 0, 100, 100}, BLACK);
        EXPECT_EQ(software.pixel(10, 10), WHITE) << frame;
        canvas.fillRect({0, 0, 200, 200}, BLACK);
        canvas.endLayer();
        canvas.fillRect({0, 400, 100, 100}, BLACK);
        EXPECT_EQ(software.pixel(10, 10), WHITE) << frame;
        EXPECT_EQ(software.pixel(40, 10), WHITE) << frame;
        EXPECT_EQ(software.pixel(10, 110), BLACK) << frame;
    }
}

int refuseTargets(SDL_Renderer*, SDL_Texture*) {
    return -1;
}

// The frames of a changing scene start with this many of the still one.
constexpr int STILL = 3;

// Where the line ends in frame f: it swings up towards its start, under the circle.
Vec2 movedLineEnd(int f) {
    return Scene{}.lineEnd + Vec2{-45, -30} * static_cast<float>(std::max(0, f - STILL + 1));
}

// Each case on both outputs, or on the only one it names.
template <typename Case>
std::vector<std::pair<Case, Output>> casesOnEachOutput(const std::vector<Case>& cases) {
    std::vector<std::pair<Case, Output>> runs;
    for (const Output output : {Output::Loses, Output::Keeps}) {
        for (const Case& c : cases) {
            if (!c.only || *c.only == output) {
                runs.emplace_back(c, output);
            }
        }
    }
    return runs;
}

// A frame that differs from the one before in a few places is drawn by redrawing the kept copy
// of that frame, or the screen still showing it, only there; every frame looks as if drawn with
// nothing kept, whatever changed, and however the screen around the frames changed.
TEST(FrameCacheTest, AFrameChangedInPlacesLooksAsDrawnWithNothingKept) {
    struct Case {
        const char* name;
        // Frame f's scene, after what happens to the screen before it; the first frames
        // show the still scene.
        void (*frame)(Screen& screen, Scene& scene, int f);
        // The only output it is drawn on, when not both.
        std::optional<Output> only = std::nullopt;
        // Whether any of the changing frames is drawn by redrawing only where it changed.
        bool inPlaces = true;
    };
    const std::vector<Case> cases{
        {"line moving under other calls",
         [](Screen&, Scene& s, int f) { s.lineEnd = movedLineEnd(f); }},
        // The backdrop is drawn again whole wherever it is drawn, unless the kept copy holds it.
        {"line moving over a stretched backdrop",
         [](Screen&, Scene& s, int f) {
             s.backdrop = true;
             s.lineEnd = movedLineEnd(f);
         }},
        {"line moving under a layer at its own opacity",
         [](Screen&, Scene& s, int f) {
             s.layerAlpha = 160;
             s.layerAt = {150, 1100};
             s.lineEnd = movedLineEnd(f);
         }},
        // Each layer's picture holds what lies below it, the other layer's picture among it.
        {"line moving under two layers at opacities of their own",
         [](Screen&, Scene& s, int f) {
             s.layerAlpha = 160;
             s.layerAt = {150, 1100};
             s.secondLayerAlpha = 120;
             s.lineEnd = movedLineEnd(f);
         },
         std::nullopt, false},
        {"call that disappears", [](Screen&, Scene& s, int f) { s.triangle = f < STILL; }},
        {"call that appears, then moves",
         [](Screen&, Scene& s, int f) {
             if (f >= STILL) {
                 s.badgeAt = Vec2{500, 1100 + 30 * static_cast<float>(f)};
             }
         }},
        {"clip that narrows",
         [](Screen&, Scene& s, int f) {
             s.clip.h -= 30 * static_cast<float>(std::max(0, f - STILL + 1));
         }},
        {"layer fading in", [](Screen&, Scene& s, int f) { s.layerAlpha = std::min(255, 40 * f); }},
        {"texture replaced in the same memory",
         [](Screen& screen, Scene&, int f) {
             if (f == STILL) {
                 screen.replacePicture(0, {0, 255, 0, 255});
             }
         }},
        {"two changes far apart",
         [](Screen&, Scene& s, int f) {
             const auto step = static_cast<float>(std::max(0, f - STILL + 1));
             s.panelAt.x += 8 * step;
             s.circleRadius += 6 * step;
         }},
        {"output resized while the line moves",
         [](Screen& screen, Scene& s, int f) {
             if (f == STILL + 2) {
                 screen.canvas().setOutputSize(WIDTH - 60, HEIGHT - 60);
             }
             s.lineEnd = movedLineEnd(f);
         }},
        // The frame drawn whole keeps all but the ring in the copy, which then serves under
        // the places the ring leaves and reaches.
        {"ring moving over everything after the screen was drawn on elsewhere",
         [](Screen& screen, Scene& s, int f) {
             if (f == STILL) {
                 screen.canvas().forgetScreen();
             }
             if (f >= STILL) {
                 s.ringAt = Vec2{100 + 40 * static_cast<float>(f), 700};
             }
         },
         Output::Keeps},
        // A screen that keeps its pixels is brought up to date without drawing offscreen.
        {"renderer refusing targets while the line moves",
         [](Screen& screen, Scene& s, int f) {
             if (f == STILL + 2) {
                 screen.canvas().setTargetSwitch(refuseTargets);
             }
             s.lineEnd = movedLineEnd(f);
         },
         Output::Loses},
    };
    for (const auto& [c, output] : casesOnEachOutput(cases)) {
        Screen screen(output);
        Screen afresh;
        const Canvas& canvas = screen.canvas();
        const auto updated = [&canvas, output] {
            return output == Output::Keeps ? canvas.screenFramesUpdated()
                                           : canvas.keptFramesUpdated();
        };
        std::size_t updatedWhenStill = 0;
        for (int f = 0; f < STILL + 6; ++f) {
            if (f == STILL) {
                updatedWhenStill = updated();
            }
            Scene scene;
            scene.bars = true;
            c.frame(screen, scene, f);
            screen.draw(scene);
            Scene same;
            same.bars = true;
            c.frame(afresh, same, f);
            afresh.canvas().forgetKeptFrame();
            afresh.draw(same);
            EXPECT_EQ(differing(screen.everyPixel(), afresh.everyPixel()), 0u)
                << c.name << ", " << nameOf(output) << ", frame " << f;
        }
        EXPECT_EQ(updated() > updatedWhenStill, c.inPlaces) << c.name << ", " << nameOf(output);
        EXPECT_EQ(afresh.canvas().keptFramesUpdated() + afresh.canvas().screenFramesUpdated(), 0u)
            << c.name;
    }
}

// A frame cache of its own drawing into a memory surface.
class CachedSurface {
public:
    explicit CachedSurface(Output output = Output::Loses)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          cache_(std::make_unique<FrameCache>(renderer_, [this](SDL_Texture* target) {
              return SDL_SetRenderTarget(renderer_, target) == 0;
          })) {
        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormat(0, 40, 37, 32, SDL_PIXELFORMAT_ARGB8888);
        // Every pixel of its own shade, so that a copy sampled from other places shows.
        auto* values = static_cast<Uint32*>(pixels->pixels);
        for (int i = 0; i < 40 * 37; ++i) {
            values[i] = 0xc0000000u | ((static_cast<Uint32>(i) * 2654435761u) & 0xffffffu);
        }
        picture_ =
            std::make_unique<Texture>(SDL_CreateTextureFromSurface(renderer_, pixels), 40, 37);
        SDL_FreeSurface(pixels);
        cache_->setScreenKeepsPixels(output == Output::Keeps);
    }
    CachedSurface(const CachedSurface&) = delete;
    CachedSurface& operator=(const CachedSurface&) = delete;
    ~CachedSurface() {
        cache_.reset();
        picture_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    FrameCache& cache() { return *cache_; }
    const Texture& picture() const { return *picture_; }

    std::vector<Uint32> pixels() {
        cache_->flush();
        SDL_RenderFlush(renderer_);
        std::vector<Uint32> seen;
        for (int y = 0; y < SIDE; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
            seen.insert(seen.end(), row, row + SIDE);
        }
        return seen;
    }

    static constexpr int SIDE = 200;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<FrameCache> cache_;
    std::unique_ptr<Texture> picture_;
};

// A software renderer samples a scaled copy from where a clip cuts it: a change that reaches
// part of one has it drawn again whole, and the frame looks as drawn with nothing kept.
TEST(FrameCacheTest, AScaledCopyPartlyReachedByAChangeLooksAsDrawnWithNothingKept) {
    for (const Output output : {Output::Loses, Output::Keeps}) {
        CachedSurface kept(output);
        CachedSurface afresh;
        for (int frame = 0; frame < 8; ++frame) {
            for (CachedSurface* surface : {&kept, &afresh}) {
                FrameCache& cache = surface->cache();
                if (surface == &afresh) {
                    cache.forget();
                }
                cache.beginFrame();
                cache.fillRect({0, 0, 200, 200}, {10, 20, 30, 255}, SDL_BLENDMODE_NONE);
                cache.copy(surface->picture(), {0, 0, 40, 37}, {10.3f, 12.7f, 151.4f, 97.2f}, WHITE,
                           SDL_BLENDMODE_BLEND);
                // A small square moving over the picture's edge.
                const auto x = static_cast<float>(4 + 6 * std::max(0, frame - 2));
                cache.fillRect({x, 50, 12, 12}, WHITE, SDL_BLENDMODE_NONE);
                // Veils over everything, which cost more than the picture to draw again.
                for (std::uint8_t veil = 0; veil < 6; ++veil) {
                    cache.fillRect({0, 0, 200, 200},
                                   {static_cast<std::uint8_t>(40 * veil), 0, 0, 20},
                                   SDL_BLENDMODE_BLEND);
                }
            }
            EXPECT_TRUE(kept.pixels() == afresh.pixels()) << nameOf(output) << ", frame " << frame;
        }
        const FrameCache& cache = kept.cache();
        EXPECT_GE(output == Output::Keeps ? cache.screensUpdated() : cache.copiesUpdated(), 1u)
            << nameOf(output);
    }
}

} // namespace
} // namespace numbleap
