// One frame of each real screen, through the whole game headless with the software renderer at
// 1080 x 1920: the shell and its services, the tree's update, the drawing and the present. Each
// screen is set against the floor, measured in the same game between its frames, so that both
// see the same load on the machine: a frame that draws one full-screen background and presents.
// A screen joins with one line in SCREENS. A still frame is shown from a kept copy of the screen;
// drawnInFullMs is what a frame costs that is drawn in full, as every frame of an animation is.
#include "FrameTiming.h"
#include "HeadlessGame.h"
#include "app/Game.h"
#include "platform/Canvas.h"
#include "platform/Images.h"
#include "progression/ProfileStore.h"
#include "screens/shell/BackgroundMap.h"
#include "services/Services.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace numbleap;
using namespace numbleap::bench;

struct RealScreen {
    const char* name;
    const char* path;
    // The route's data, as JSON text.
    const char* data;
};

constexpr std::array SCREENS{
    RealScreen{"title", "/", "null"},
    RealScreen{"settings", "/settings", "null"},
    RealScreen{"profile creation", "/createProfile", "null"},
};

// Long enough for the background's cross-fade and the screens' entrances to end.
constexpr int WARM_UP_FRAMES = 120;
constexpr int MEASURED_FRAMES = 600;
// The floor's frames come in runs of this many, before every as many frames of the screen.
constexpr int FLOOR_RUN = 30;
// Frames after a switch between the floor and the screen that are left out: the first frames of
// a change are drawn in full, until the frame is still again (see FrameCache).
constexpr int SETTLING_FRAMES = 2;

// A player who has made a profile, so that the routes show their own screens.
void completeProfile(Services& services) {
    Json& profile = services.profileStore.getCurrentProfile();
    profile["avatar"] = "cat";
    profile["created"] = "1/1/2026";
    profile["difficulty"] = "easy";
    services.profileStore.save();
}

const Texture* homeBackground(Game& game) {
    return game.window().canvas().images().load(backgroundPath("home"));
}

void realScreen(benchmark::State& state) {
    const RealScreen& screen = SCREENS.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(screen.name);
    ScratchFolder data;
    const std::unique_ptr<Game> game = openHeadlessGame(data);
    const Texture* background = game ? homeBackground(*game) : nullptr;
    if (!background) {
        state.SkipWithError("no headless game");
        return;
    }
    completeProfile(game->services());
    game->services().history.assign(screen.path, Json::parse(screen.data));
    const auto frame = [&game] { game->loop().runFrame(FrameLoop::FIXED_STEP); };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        frame();
    }
    Canvas& canvas = game->window().canvas();
    const std::size_t texturesBefore = texturesMade(canvas);
    std::vector<double> floorSeconds;
    std::vector<double> drawnInFullSeconds;
    std::vector<double> seconds;
    for (auto _ : state) {
        if (seconds.size() % FLOOR_RUN == 0) {
            state.PauseTiming();
            for (int i = 0; i < SETTLING_FRAMES + FLOOR_RUN; ++i) {
                const double taken = timed([&] { floorFrame(*game, *background); });
                if (i >= SETTLING_FRAMES) {
                    floorSeconds.push_back(taken);
                }
            }
            // The first frame after the floor's differs from the one before, and is drawn in full.
            drawnInFullSeconds.push_back(timed(frame));
            for (int i = 1; i < SETTLING_FRAMES; ++i) {
                frame();
            }
            state.ResumeTiming();
        }
        seconds.push_back(timed(frame));
    }
    const double floorMs = medianMilliseconds(floorSeconds);
    const double frameMs = medianMilliseconds(seconds);
    state.counters["floorMs"] = floorMs;
    state.counters["frameMs"] = frameMs;
    state.counters["drawnInFullMs"] = medianMilliseconds(drawnInFullSeconds);
    state.counters["timesFloor"] = frameMs / floorMs;
    state.counters["texturesPerFrame"] =
        static_cast<double>(texturesMade(canvas) - texturesBefore) /
        static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(realScreen)
    ->DenseRange(0, static_cast<int>(SCREENS.size()) - 1)
    ->Iterations(MEASURED_FRAMES)
    ->Unit(benchmark::kMillisecond);
