// The scene tree's own work per frame, without drawing: a screen of 50 rows of 10 widgets, each
// with a running tween, processed, animated and sent a pointer move.
#include "ui/SceneTree.h"

#include <benchmark/benchmark.h>

namespace {

void treeFrame(benchmark::State& state) {
    using namespace numbleap;
    SceneTree tree;
    Node& screen = tree.root().emplace<Node>();
    for (int row = 0; row < 50; ++row) {
        Node& line = screen.emplace<Node>();
        for (int column = 0; column < 10; ++column) {
            Node& widget = line.emplace<Node>();
            widget.setSize({100, 40});
            widget.tween(1e9, Easing::QuadOut, [&widget](float k) { widget.setScale(1 + k); });
        }
    }
    const InputEvent move = InputEvent::pointer(InputEvent::Kind::PointerMove, {500, 900});
    for (auto _ : state) {
        tree.dispatch(move);
        tree.step(1.0 / 60);
    }
}

} // namespace

BENCHMARK(treeFrame)->Unit(benchmark::kMicrosecond);
