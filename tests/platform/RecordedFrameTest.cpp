/*
 * Records drawing calls into RecordedFrame objects, measures them against a fixed output and
 * checks the rectangles they report. The first test looks at the reach of a single call under
 * clips, layers and the output's edge. The second builds pairs of frames through Screen and
 * compares the areas changedAreas gives with the places known to differ. Both test from two sides:
 * a result must hold what is drawn, and must not pass it by more than ROUNDING. Each frame is
 * recorded in full, then measured, and only then asked.
 */
#include "platform/RecordedFrame.h"

#include "platform/PixelAreas.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace numbleap {
namespace {

constexpr SDL_Rect OUTPUT{0, 0, 200, 100};
// Renderers may colour a pixel or two past a call's bounds; its reach may be that much wider.
constexpr int ROUNDING = 4;
constexpr Color GREY{90, 90, 90, 255};
constexpr Color RED{200, 30, 30, 255};

// Grows by ROUNDING on all four sides, so the size grows by twice that: {10, 10, 20, 20} becomes
// {6, 6, 28, 28}.
SDL_Rect widened(const SDL_Rect& r) {
    return {r.x - ROUNDING, r.y - ROUNDING, r.w + 2 * ROUNDING, r.h + 2 * ROUNDING};
}

SDL_FRect floatRect(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}

void fill(RecordedFrame& frame, const SDL_Rect& area, Color color = RED) {
    frame.addFillRect(floatRect(area), color, SDL_BLENDMODE_BLEND);
}

// A triangle with its corners at a, b and c.
void triangle(RecordedFrame& frame, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    const SDL_Color color{255, 255, 255, 255};
    const SDL_Vertex vertices[] = {{a, color, {}}, {b, color, {}}, {c, color, {}}};
    const int indices[] = {0, 1, 2};
    frame.addGeometry(vertices, indices, SDL_BLENDMODE_BLEND);
}

TEST(RecordedFrameTest, ACallReachesWhatItDrawsWithinTheClipAndTheOutputAndNoMore) {
    const SDL_Rect left{0, 0, 50, 100};
    // Index of the call recorded latest, so it has to be taken before anything further is added.
    const auto last = [](const RecordedFrame& f) { return f.size() - 1; };
    const struct {
        const char* name;
        // Records calls; the one to look at.
        std::function<std::size_t(RecordedFrame&)> record;
        // The pixels that call draws, and what its reach may not pass.
        SDL_Rect drawn;
        // The rounding margin is itself cut by clip and output. In the clip case the widened fill
        // would run from 6 to 114, but the clip ends at 50, which leaves a width of 44.
        SDL_Rect limit;
    } cases[] = {
        {"a fill in the open",
         [&](RecordedFrame& f) {
             fill(f, {10, 10, 20, 20});
             return last(f);
         },
         {10, 10, 20, 20},
         widened({10, 10, 20, 20})},
        {"a fill across the clip's edge",
         [&](RecordedFrame& f) {
             f.addClip(&left);
             fill(f, {10, 10, 100, 20});
             return last(f);
         },
         {10, 10, 40, 20},
         {6, 6, 44, 28}},
        {"a fill past the output's corner",
         [&](RecordedFrame& f) {
             // The fill covers x from -20 to 30 and y from 90 to 140, of which the output keeps 30
             // by 10 pixels.
             fill(f, {-20, 90, 50, 50});
             return last(f);
         },
         {0, 90, 30, 10},
         {0, 86, 34, 14}},
        {"a fill after the clip was lifted",
         [&](RecordedFrame& f) {
             f.addClip(&left);
             f.addClip(nullptr);
             fill(f, {10, 10, 100, 20});
             return last(f);
         },
         {10, 10, 100, 20},
         widened({10, 10, 100, 20})},
        {"triangles across the clip's edge",
         [&](RecordedFrame& f) {
             f.addClip(&left);
             // The corners span x 20 to 80 and y 20 to 60. The clip cuts the width at 50, so the
             // box left is 30 by 40.
             triangle(f, {20, 20}, {80, 20}, {40, 60});
             return last(f);
         },
         {20, 20, 30, 40},
         {16, 16, 34, 48}},
        {"a clear, which no clip holds",
         [&](RecordedFrame& f) {
             f.addClip(&left);
             // The clip is still set here, yet the whole output is expected, as clearing a
             // renderer in SDL ignores the clip rectangle.
             f.addClear(GREY);
             return last(f);
         },
         OUTPUT, OUTPUT},
        {"a layer: all its parts",
         [&](RecordedFrame& f) {
             f.addLayer(128);
             // Taken before the fills, because the layer's opening call is the one whose reach
             // must span everything up to its end. The two fills run from 10 to 170 across and 10
             // to 80 down.
             const std::size_t layer = last(f);
             fill(f, {10, 10, 10, 10});
             fill(f, {150, 60, 20, 20});
             f.addLayerEnd();
             return layer;
         },
         {10, 10, 160, 70},
         widened({10, 10, 160, 70})},
    };
    for (const auto& c : cases) {
        RecordedFrame frame;
        const std::size_t call = c.record(frame);
        // Comes after all calls are recorded, since a layer's reach depends on the calls that
        // follow it.
        frame.measure(OUTPUT);
        ASSERT_TRUE(frame.measured()) << c.name;
        const SDL_Rect reach = frame.reach(call);
        // The first check catches a reach that is too small, the second one that is too large;
        // returning the whole output every time would pass only the first.
        EXPECT_TRUE(holds(reach, c.drawn)) << c.name << ": misses what it draws";
        EXPECT_TRUE(holds(c.limit, reach)) << c.name << ": reaches past what it can draw";
    }
}

// A screen of a background, a title and a button, whose button the second frame changes.
struct Screen {
    // The defaults make the common starting screen, so a case names only the fields in which it
    // differs.
    SDL_Rect button{20, 60, 30, 20};
    Color color = RED;
    std::optional<std::uint8_t> panelAlpha{};
    bool extraButton = false;
    bool extraClear = false;
    // The button is drawn within this clip, when set.
    std::optional<SDL_Rect> clip{};

    RecordedFrame record() const {
        RecordedFrame frame;
        frame.addClear(GREY);
        fill(frame, {10, 10, 180, 20}, GREY);
        if (clip) {
            frame.addClip(&*clip);
        }
        fill(frame, button, color);
        // Lifted again before the extra button and the panel, so the clip bears on the first
        // button alone.
        frame.addClip(nullptr);
        if (extraButton) {
            fill(frame, {150, 60, 30, 20});
        }
        if (panelAlpha) {
            frame.addLayer(*panelAlpha);
            fill(frame, {100, 40, 20, 10});
            // Leaves a gap of two rows below the first fill, so the panel's box runs from y 40 to
            // 62.
            fill(frame, {100, 52, 20, 10});
            frame.addLayerEnd();
        }
        if (extraClear) {
            frame.addClear(GREY);
        }
        // Measured here so that each frame handed to changedAreas already knows its reaches.
        frame.measure(OUTPUT);
        return frame;
    }
};

TEST(RecordedFrameTest, ChangedAreasHoldWhatChangedAndLittleElse) {
    const SDL_Rect button = Screen{}.button;
    // The box around both of the layer's fills: a new alpha changes everything in the layer, so
    // the whole of it is expected and not one fill.
    const SDL_Rect panel{100, 40, 20, 22};
    const struct {
        const char* name;
        Screen before;
        Screen now;
        // Each changed place lies in one area, and each area around one of them.
        std::optional<std::vector<SDL_Rect>> changed;
    } cases[] = {
        {"nothing changed", {}, {}, std::vector<SDL_Rect>{}},
        {"the button moved far: where it was and where it is",
         {},
         {.button = {140, 60, 30, 20}},
         std::vector<SDL_Rect>{button, {140, 60, 30, 20}}},
        {"the button moved a little: one area over both",
         {},
         {.button = {26, 64, 30, 20}},
         std::vector<SDL_Rect>{{20, 60, 36, 24}}},
        {"the button changed colour", {}, {.color = GREY}, std::vector<SDL_Rect>{button}},
        {"the button moved out of its clip: only where it was",
         {.clip = SDL_Rect{0, 50, 100, 50}},
         {.button = {120, 60, 30, 20}, .clip = SDL_Rect{0, 50, 100, 50}},
         std::vector<SDL_Rect>{button}},
        {"a button came", {}, {.extraButton = true}, std::vector<SDL_Rect>{{150, 60, 30, 20}}},
        {"a panel faded", {.panelAlpha = 200}, {.panelAlpha = 120}, std::vector<SDL_Rect>{panel}},
        {"a panel came: what lies below it is not known", {}, {.panelAlpha = 200}, std::nullopt},
        {"the screen was cleared again", {}, {.extraClear = true}, std::nullopt},
    };
    for (const auto& c : cases) {
        const RecordedFrame before = c.before.record();
        const RecordedFrame now = c.now.record();
        const std::optional<std::vector<SDL_Rect>> areas =
            now.changedAreas(before, before.size(), now.size());
        EXPECT_EQ(areas.has_value(), c.changed.has_value()) << c.name;
        // With either side absent there are no rectangles to compare, and the check above has
        // already settled the case.
        if (!areas || !c.changed) {
            continue;
        }
        // Equal counts, with each place held by exactly one area, rule out both split and doubled
        // areas.
        EXPECT_EQ(areas->size(), c.changed->size()) << c.name;
        for (const SDL_Rect& place : *c.changed) {
            int holding = 0;
            for (const SDL_Rect& area : *areas) {
                holding += holds(area, place) ? 1 : 0;
            }
            EXPECT_EQ(holding, 1) << c.name << ": a changed place in " << holding << " areas";
        }
        for (const SDL_Rect& area : *areas) {
            bool fits = false;
            for (const SDL_Rect& place : *c.changed) {
                // An area may pass its place by the rounding margin only, so one large area over
                // two distant places fails here.
                fits = fits || holds(widened(place), area);
            }
            EXPECT_TRUE(fits) << c.name << ": an area around nothing that changed";
        }
    }
}

} // namespace
} // namespace numbleap
