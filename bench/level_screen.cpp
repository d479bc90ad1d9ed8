// One frame of the level screen in the middle of play, through the whole game headless with the
// software renderer at 1080 x 1920: a wheel of seven numbers, an equation of four operands, the
// finger down after a trail through four numbers, a gem flight and a word of encouragement
// fading in. Beside it the same screen with nothing on its way, and with the finger moving. Each
// is set against the floor, measured in the same run between the screen's frames: a frame that
// draws only the world's full-screen background and presents it.
#include "FrameTiming.h"
#include "HeadlessGame.h"
#include "app/Game.h"
#include "platform/Canvas.h"
#include "platform/Images.h"
#include "screens/level/Encouragement.h"
#include "screens/level/EquationWidget.h"
#include "screens/level/GemFlight.h"
#include "screens/level/LevelScreen.h"
#include "screens/level/NumberWidget.h"
#include "screens/level/WheelWidget.h"
#include "screens/shell/BackgroundMap.h"
#include "screens/widgets/Theme.h"
#include "services/Services.h"
#include "ui/SceneTree.h"
#include "ui/TextureView.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace numbleap;
using namespace numbleap::bench;

// Long enough for the background's cross-fade and the equation's fly-in to end.
constexpr int WARM_UP_FRAMES = 120;
// Every this many frames a new gem flight starts and the message fades in again.
constexpr int ROUND_FRAMES = 120;
// The first frames of a round render the new texts; the ones after are timed.
constexpr int SETTLING_FRAMES = 2;
// Frames timed in each round: the message's fade-in lasts 12.
constexpr int TIMED_PER_ROUND = 10;
constexpr int FLOOR_PER_ROUND = 10;
constexpr int MEASURED_FRAMES = 400;

// A player who has made a profile and seen the lesson, on the first journey level, whose wheel
// and current equation are the benchmark's.
LevelScreen* playLevel(Game& game) {
    readyPlayer(game);
    Services& services = game.services();
    services.history.assign("/level", Json{{"level", 0}, {"mode", "journey"}});
    LevelStore& level = services.levelStore;
    level.setNumbers(Json::array({3, 4, 5, 6, 7, 8, 9}));
    level.setEquations(Json::array(
        {Json::array({3, "+", 4, "*", 5, "-", 6, "=", 17}), Json::array({9, "-", 8, "=", 1})}));
    level.setSolvedEquations(Json::object());
    level.saveLevel(false);
    services.history.reload();
    return shownScreen<LevelScreen>(game);
}

// The finger down on the fourth of four numbers chosen in a row.
void holdTrail(Game& game, LevelScreen& screen) {
    LevelStore& level = game.services().levelStore;
    level.state.isSwiping = true;
    const std::vector<NumberWidget*>& numbers = screen.wheel().numberInstances();
    for (std::int64_t index : {0, 2, 3, 5}) {
        level.addNumber(index, numbers.at(static_cast<std::size_t>(index))->position());
    }
    const Vec2 finger = numbers.at(5)->globalPosition() + Vec2{30, 40};
    game.tree().dispatch(InputEvent::pointer(InputEvent::Kind::PointerMove, finger));
}

// What the screen does after a right answer: gems on their way, a word fading in. The gems are
// not credited, so that the counter stays as it is.
void startRound(Game& game, LevelScreen& screen) {
    Node& effects = screen.effects();
    const Vec2 equation = effects.toLocal(screen.equation().globalPosition() +
                                          Vec2{0, screen.equation().size().y / 2});
    effects.emplace<GemFlight>(
        12, "ui/icons/gem-green.png", theme::font(game.services().data, "white40"),
        GemFlight::Path{equation, effects.toLocal(screen.gemIcon().globalPosition())},
        [](std::int64_t) {});
    screen.encouragement().showText("Nice work");
}

// What a benchmark does around its timed frames: before each round (untimed), and before each
// frame (timed with it, as input comes with its frame).
struct Rounds {
    std::function<void(Game&, LevelScreen&)> start = [](Game&, LevelScreen&) {};
    std::function<void(Game&, LevelScreen&)> input = [](Game&, LevelScreen&) {};
};

// Times frames of the level screen in rounds, the floor between them, and reports both.
void timeLevelFrames(benchmark::State& state, const Rounds& rounds) {
    ScratchFolder data;
    const std::unique_ptr<Game> game = openHeadlessGame(data);
    LevelScreen* screen = game ? playLevel(*game) : nullptr;
    const Texture* background =
        game ? game->window().canvas().images().load(backgroundPath("grassland")) : nullptr;
    if (!screen || !background) {
        state.SkipWithError("no level screen in a headless game");
        return;
    }
    const auto frame = [&] {
        rounds.input(*game, *screen);
        game->loop().runFrame(FrameLoop::FIXED_STEP);
    };
    holdTrail(*game, *screen);
    // A first round in the warm-up makes what every round reuses.
    rounds.start(*game, *screen);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        frame();
    }
    Canvas& canvas = game->window().canvas();
    std::size_t textures = 0;
    std::vector<double> floorSeconds;
    std::vector<double> seconds;
    int inRound = TIMED_PER_ROUND;
    for (auto _ : state) {
        if (inRound == TIMED_PER_ROUND) {
            state.PauseTiming();
            // The rest of the last round, the floor, then a new round's first frames.
            for (int i = SETTLING_FRAMES + TIMED_PER_ROUND + FLOOR_PER_ROUND; i < ROUND_FRAMES;
                 ++i) {
                frame();
            }
            for (int i = 0; i < FLOOR_PER_ROUND; ++i) {
                floorSeconds.push_back(timed([&] { floorFrame(*game, *background); }));
            }
            rounds.start(*game, *screen);
            for (int i = 0; i < SETTLING_FRAMES; ++i) {
                frame();
            }
            inRound = 0;
            state.ResumeTiming();
        }
        const std::size_t before = texturesMade(canvas);
        seconds.push_back(timed(frame));
        textures += texturesMade(canvas) - before;
        ++inRound;
    }
    const double floorMs = medianMilliseconds(floorSeconds);
    const double frameMs = medianMilliseconds(seconds);
    state.counters["floorMs"] = floorMs;
    state.counters["frameMs"] = frameMs;
    state.counters["timesFloor"] = frameMs / floorMs;
    state.counters["texturesPerFrame"] =
        static_cast<double>(textures) / static_cast<double>(state.iterations());
}

// Everything under way: the finger held after a trail, gems in flight, a word fading in.
void levelScreenFrame(benchmark::State& state) {
    timeLevelFrames(state, {.start = startRound});
}

// The finger held still after a trail, nothing else on its way but the clock.
void levelScreenStillFrame(benchmark::State& state) {
    timeLevelFrames(state, {});
}

// The finger moving over the wheel after a trail: the line to it follows every frame.
void levelScreenDragFrame(benchmark::State& state) {
    int step = 0;
    timeLevelFrames(
        state, {.input = [&step](Game& game, LevelScreen& screen) {
            constexpr float RADIUS = 24;
            const float angle = 0.3f * static_cast<float>(step++);
            const Vec2 finger = screen.wheel().numberInstances().at(5)->globalPosition() +
                                Vec2{30 + RADIUS * std::cos(angle), 40 + RADIUS * std::sin(angle)};
            game.tree().dispatch(InputEvent::pointer(InputEvent::Kind::PointerMove, finger));
        }});
}

} // namespace

BENCHMARK(levelScreenFrame)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(levelScreenStillFrame)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(levelScreenDragFrame)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);
