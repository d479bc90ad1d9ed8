#include "app/GalleryRun.h"

#include "app/FrameLoop.h"
#include "app/WidgetGallery.h"
#include "base/Console.h"
#include "platform/Assets.h"
#include "platform/InputScript.h"
#include "platform/Window.h"
#include "ui/SceneTree.h"

#include <optional>
#include <string>

namespace numbleap {

namespace {

// Frames a page gets before its picture, so that its entrance has finished.
constexpr int SETTLE_FRAMES = 40;

} // namespace

int runGallery(const AppOptions& options, const QuitWatchdog* watchdog) {
    std::optional<InputScript> script;
    if (!options.scriptFile.empty()) {
        script = InputScript::load(options.scriptFile);
        if (!script) {
            return 1;
        }
    }
    const std::filesystem::path assets = Assets::givenOrBesideExecutable(options.assetsDir);
    std::unique_ptr<Window> window = Window::open(
        {options.headless, options.windowWidth, options.windowHeight, assets, "Numbleap gallery"});
    if (!window) {
        return 1;
    }
    SceneTree tree(window->canvas().logicalSize());
    WidgetGallery& gallery = tree.root().emplace<WidgetGallery>();
    const bool shootPages = options.headless && !options.screenshotDir.empty() && !script;
    // Headless, nobody can quit: without a script or pages to shoot, one frame is drawn.
    const std::optional<int> frames =
        options.headless && !options.frames && !script && !shootPages ? 1 : options.frames;
    FrameLoop loop(
        *window, tree,
        {options.headless, frames, options.screenshotDir.empty() ? "." : options.screenshotDir});
    if (shootPages) {
        for (int page = 0; page < WidgetGallery::PAGE_COUNT; ++page) {
            gallery.showPage(page);
            for (int frame = 1; frame <= SETTLE_FRAMES; ++frame) {
                if (frame == SETTLE_FRAMES) {
                    loop.queueShot("gallery-" + std::to_string(page + 1) + "-" +
                                   WidgetGallery::pageName(page));
                }
                loop.runFrame(FrameLoop::FIXED_STEP);
            }
        }
        return loop.failedShots() == 0 ? 0 : 1;
    }
    // Says which page shows whenever it changes, so that whoever drives the gallery from outside
    // (the real-window test, a person at a terminal) sees the arrows work.
    int shownPage = -1;
    loop.frameChecks.connect(gallery, [&gallery, &shownPage](double) {
        if (gallery.page() != shownPage) {
            shownPage = gallery.page();
            console::printLine("Gallery: page " + std::to_string(shownPage + 1) + " of " +
                               std::to_string(WidgetGallery::PAGE_COUNT) + ", " +
                               WidgetGallery::pageName(shownPage));
        }
    });
    if (script) {
        loop.setScript(std::move(*script));
    }
    if (watchdog != nullptr) {
        loop.stopOnQuitRequest(*watchdog);
    }
    loop.run();
    return loop.failedShots() == 0 ? 0 : 1;
}

} // namespace numbleap
