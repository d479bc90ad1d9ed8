// The canvas's drawing calls with SDL's software renderer at 1080 x 1920, one pixel per logical
// unit: what each kind of shape costs, to see where a frame's time goes.
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Texture.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace numbleap {
namespace {

// Times whole frames, one kind of drawing at a time, each in a headless window of its own. The
// shape benchmarks hand a lambda to drawRepeatedly, which holds the window and the loop, while
// textLabels runs its own loop because its textures have to be rendered from the window's canvas
// before timing starts. Clearing and presenting are part of every measured frame, so emptyFrame
// gives the share to subtract before comparing shapes.
constexpr Color PANEL{40, 50, 80, 230};

std::unique_ptr<Window> headlessWindow() {
    // Unlike assetsDir in bench/HeadlessGame.h, this does not consult NUMBLEAP_ASSETS.
    return Window::open({true, 1080, 1920,
                         Assets::besideExecutable().parent_path().parent_path() / "bin" / "assets",
                         "bench"});
}

template <typename Draw> void drawRepeatedly(benchmark::State& state, Draw draw) {
    std::unique_ptr<Window> window = headlessWindow();
    // The benchmark has to end here without a window, as the canvas is reached through it.
    if (!window) {
        state.SkipWithError("no headless window");
        return;
    }
    Canvas& canvas = window->canvas();
    for (auto _ : state) {
        canvas.beginFrame(BLACK);
        draw(canvas);
        window->present();
    }
}

void emptyFrame(benchmark::State& state) {
    drawRepeatedly(state, [](Canvas&) {});
}

void screenRect(benchmark::State& state) {
    drawRepeatedly(state, [](Canvas& canvas) { canvas.fillRect({0, 0, 1080, 1920}, PANEL); });
}

void largeRoundedRect(benchmark::State& state) {
    drawRepeatedly(state, [](Canvas& canvas) {
        canvas.fillRoundedRect({40, 200, 1000, 600}, 30, PANEL);
    });
}

void roundedRectBorder(benchmark::State& state) {
    drawRepeatedly(state, [](Canvas& canvas) {
        canvas.strokeRoundedRect({40, 200, 1000, 600}, 30, 4, PANEL);
    });
}

void circles(benchmark::State& state) {
    drawRepeatedly(state, [](Canvas& canvas) {
        for (int i = 0; i < 20; ++i) {
            // Centres run from x = 100 to 860 in steps of 40 with radius 30, so neighbours overlap
            // by 20 units.
            canvas.fillCircle({100.0f + 40 * static_cast<float>(i), 500}, 30, PANEL);
        }
    });
}

void polyline(benchmark::State& state) {
    drawRepeatedly(state, [](Canvas& canvas) {
        for (int i = 0; i < 60; ++i) {
            const auto x = static_cast<float>(100 + 14 * i);
            // Each segment starts where the last one ended: (100, 500) to (114, 540), then on to
            // (128, 500), ending at (940, 500).
            canvas.drawLine({x, 500 + 40 * static_cast<float>(i % 2)},
                            {x + 14, 500 + 40 * static_cast<float>((i + 1) % 2)}, 5, WHITE);
        }
    });
}

void textLabels(benchmark::State& state) {
    std::unique_ptr<Window> window = headlessWindow();
    if (!window) {
        state.SkipWithError("no headless window");
        return;
    }
    Canvas& canvas = window->canvas();
    // Declared after window, so the textures are destroyed before it.
    std::vector<std::pair<std::unique_ptr<Texture>, Vec2>> labels;
    for (int i = 0; i < 20; ++i) {
        labels.push_back(
            canvas.fonts().render("Label number " + std::to_string(i), {"medium", 50}));
    }
    for (auto _ : state) {
        canvas.beginFrame(BLACK);
        float y = 0;
        for (const auto& [texture, size] : labels) {
            canvas.drawTexture(*texture, {40, y, size.x, size.y}, {250, 200, 0, 255});
            // Twenty rows of 80 put the last label at y = 1520, still on the screen.
            y += 80;
        }
        window->present();
    }
}

BENCHMARK(emptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(screenRect)->Unit(benchmark::kMillisecond);
BENCHMARK(largeRoundedRect)->Unit(benchmark::kMillisecond);
BENCHMARK(roundedRectBorder)->Unit(benchmark::kMillisecond);
BENCHMARK(circles)->Unit(benchmark::kMillisecond);
BENCHMARK(polyline)->Unit(benchmark::kMillisecond);
BENCHMARK(textLabels)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace numbleap
