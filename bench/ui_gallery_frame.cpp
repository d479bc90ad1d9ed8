// One frame of the widget gallery, headless with the software renderer at 1080 x 1920: the
// tree's update and drawing. Counts the textures made per frame once the page has been shown.
#include "app/WidgetGallery.h"
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Window.h"
#include "ui/SceneTree.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path assetsDir() {
    if (const char* dir = std::getenv("NUMBLEAP_ASSETS")) {
        return dir;
    }
    // Benchmarks sit in the build's bench/ folder, the game and its assets in bin/.
    return numbleap::Assets::besideExecutable().parent_path().parent_path() / "bin" / "assets";
}

void galleryFrame(benchmark::State& state) {
    using namespace numbleap;
    Window::Settings settings;
    settings.headless = true;
    settings.width = 1080;
    settings.height = 1920;
    settings.assetsDir = assetsDir();
    const std::unique_ptr<Window> window = Window::open(settings);
    if (!window) {
        state.SkipWithError("no headless window");
        return;
    }
    Canvas& canvas = window->canvas();
    SceneTree tree(canvas.logicalSize());
    WidgetGallery& gallery = tree.root().emplace<WidgetGallery>();
    gallery.showPage(static_cast<int>(state.range(0)));
    const auto frame = [&] {
        tree.step(1.0 / 60);
        canvas.beginFrame(BLACK);
        tree.draw(canvas);
        window->present();
    };
    // The first frames render the page's texts and lay it out.
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    const std::size_t texturesBefore = canvas.texturesCreated();
    for (auto _ : state) {
        frame();
    }
    state.counters["texturesPerFrame"] =
        benchmark::Counter(static_cast<double>(canvas.texturesCreated() - texturesBefore) /
                           static_cast<double>(state.iterations()));
    state.SetLabel(WidgetGallery::pageName(static_cast<int>(state.range(0))));
}

} // namespace

BENCHMARK(galleryFrame)
    ->DenseRange(0, numbleap::WidgetGallery::PAGE_COUNT - 1)
    ->Unit(benchmark::kMillisecond);
