// One frame of a long world's map while the player flicks through it, through the whole game
// headless with the software renderer at 1080 x 1920: the map of "summer" (50 levels, a road of
// twelve bends), the finger dragging up or down for a few frames and letting go, and the map
// running on after the release. The argument is the player's next level. Set against the floor,
// measured in the same run between the flicks: a frame that draws only the world's full-screen
// background and presents it.
#include "FrameTiming.h"
#include "HeadlessGame.h"
#include "app/Game.h"
#include "platform/Canvas.h"
#include "platform/Images.h"
#include "screens/journey/WorldMapScreen.h"
#include "screens/shell/BackgroundMap.h"
#include "screens/shell/Toast.h"
#include "screens/widgets/Scroller.h"
#include "services/Services.h"
#include "ui/SceneTree.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace numbleap;
using namespace numbleap::bench;

// Long enough for the background's cross-fade to end.
constexpr int WARM_UP_FRAMES = 60;
// The most frames to wait for the toasts of what the player's progress unlocked to go.
constexpr int MAX_TOAST_FRAMES = 5000;
// A flick: the finger moves this far a frame for this many frames, then lets go.
constexpr float DRAG_STEP = 70;
constexpr int DRAG_FRAMES = 8;
// Frames timed in each flick, from the press on: the drag and the run after the release.
constexpr int FRAMES_PER_FLICK = 40;
constexpr int FLOOR_PER_FLICK = 10;
constexpr int MEASURED_FRAMES = 400;

// A player who has made a profile, seen the lesson and come to the given level, on the map of
// summer (levels 300 to 349).
WorldMapScreen* openMap(Game& game, std::int64_t levelUnlocked) {
    readyPlayer(game, levelUnlocked);
    game.services().history.assign("/journey/summer");
    return shownScreen<WorldMapScreen>(game);
}

bool toastShown(Game& game) {
    const auto& over = game.tree().topLayer().children();
    return std::ranges::any_of(
        over, [](const std::unique_ptr<Node>& node) { return dynamic_cast<Toast*>(node.get()); });
}

// Flicks down the map while there is room below, then back up, and so on.
class Flicker {
public:
    Flicker(Game& game, WorldMapScreen& map) : game_(game), map_(map) {}

    // The input of the next frame of a flick; frame counts from 0 at the press.
    void inputFor(int frame) {
        SceneTree& tree = game_.tree();
        if (frame == 0) {
            const Scroller& scroller = map_.scroller();
            if (scroller.scroll().y >= scroller.maxScroll().y - 1000) {
                down_ = false;
            } else if (scroller.scroll().y <= 1000) {
                down_ = true;
            }
            finger_ = {540, down_ ? 1500.0f : 600.0f};
            tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, finger_));
        } else if (frame <= DRAG_FRAMES) {
            finger_.y += down_ ? -DRAG_STEP : DRAG_STEP;
            tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerMove, finger_));
        } else if (frame == DRAG_FRAMES + 1) {
            tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerRelease, finger_));
        }
    }

private:
    Game& game_;
    WorldMapScreen& map_;
    Vec2 finger_;
    bool down_ = true;
};

void journeyMapFrame(benchmark::State& state) {
    ScratchFolder data;
    const std::unique_ptr<Game> game = openHeadlessGame(data);
    WorldMapScreen* map = game ? openMap(*game, state.range(0)) : nullptr;
    const Texture* background =
        game ? game->window().canvas().images().load(backgroundPath("summer")) : nullptr;
    if (!map || !background) {
        state.SkipWithError("no world map in a headless game");
        return;
    }
    const auto frame = [&game] { game->loop().runFrame(FrameLoop::FIXED_STEP); };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        frame();
    }
    for (int i = 0; i < MAX_TOAST_FRAMES && toastShown(*game); ++i) {
        frame();
    }
    Flicker flicker(*game, *map);
    Canvas& canvas = game->window().canvas();
    std::size_t textures = 0;
    std::vector<double> floorSeconds;
    std::vector<double> seconds;
    double scrolled = 0;
    int inFlick = FRAMES_PER_FLICK;
    for (auto _ : state) {
        if (inFlick == FRAMES_PER_FLICK) {
            state.PauseTiming();
            for (int i = 0; i < FLOOR_PER_FLICK; ++i) {
                floorSeconds.push_back(timed([&] { floorFrame(*game, *background); }));
            }
            inFlick = 0;
            state.ResumeTiming();
        }
        flicker.inputFor(inFlick);
        const float before = map->scroller().scroll().y;
        const std::size_t made = texturesMade(canvas);
        seconds.push_back(timed(frame));
        textures += texturesMade(canvas) - made;
        scrolled += std::abs(map->scroller().scroll().y - before);
        ++inFlick;
    }
    const double floorMs = medianMilliseconds(floorSeconds);
    const double frameMs = medianMilliseconds(seconds);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["floorMs"] = floorMs;
    state.counters["frameMs"] = frameMs;
    state.counters["timesFloor"] = frameMs / floorMs;
    state.counters["texturesPerFrame"] = static_cast<double>(textures) / frames;
    state.counters["unitsPerFrame"] = scrolled / frames;
}

} // namespace

// At the start of the world, where every button but the first is locked, and at its end, where
// all but the last are completed.
BENCHMARK(journeyMapFrame)
    ->Arg(300)
    ->Arg(349)
    ->Iterations(MEASURED_FRAMES)
    ->Unit(benchmark::kMillisecond);
