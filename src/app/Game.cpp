#include "app/Game.h"

#include "BuildSettings.h"
#include "app/StartServices.h"
#include "base/Console.h"
#include "platform/Assets.h"
#include "platform/Clipboard.h"
#include "platform/FrameScheduler.h"
#include "platform/InputScript.h"

namespace numbleap {

std::unique_ptr<Game> Game::open(const AppOptions& options) {
    std::optional<InputScript> script;
    if (!options.scriptFile.empty()) {
        script = InputScript::load(options.scriptFile);
        if (!script) {
            console::printLine("Game: the script " + options.scriptFile + " cannot be played");
            return nullptr;
        }
    }
    std::unique_ptr<Window> window =
        Window::open({options.headless, options.windowWidth, options.windowHeight,
                      Assets::givenOrBesideExecutable(options.assetsDir)});
    if (!window) {
        return nullptr;
    }
    std::unique_ptr<Game> game(new Game(options, std::move(window)));
    if (script) {
        game->loop().setScript(std::move(*script));
    }
    return game;
}

Game::Game(const AppOptions& options, std::unique_ptr<Window> window)
    : window_(std::move(window)),
      audio_(std::make_unique<AudioDevice>(options.headless ? AudioDevice::DUMMY_DRIVER : "")),
      sounds_(std::make_unique<SoundBank>(
          *audio_, Assets::givenOrBesideExecutable(options.assetsDir) / "sounds",
          build::SOUND_EXTENSION)),
      services_(startServices(options)),
      tree_(std::make_unique<SceneTree>(window_->canvas().logicalSize())) {
    shell_ = std::make_unique<ShellHost>(
        *tree_, *services_,
        ShellSettings{Assets::givenOrBesideExecutable(options.assetsDir) / build::THEME_SONG,
                      *audio_, *sounds_});
    loop_ = std::make_unique<FrameLoop>(
        *window_, *tree_,
        FrameLoop::Settings{options.headless, options.frames,
                            options.screenshotDir.empty() ? "." : options.screenshotDir});

    // The level's swipe sees every press and release before the controls do.
    services_->levelStore.listenTo(tree_->inputHooks());
    Global& global = services_->global;
    loop_->backRequested.connect(*shell_, [&global] { global.handleBackRequest(); });
    // A page cannot end itself: there the title's back request leaves the game running.
    services_->history.quitRequested.connect(*shell_, [this] {
        if (FrameScheduler::canEnd()) {
            loop_->quit();
        }
    });
    tree_->resized().connect(*shell_, [&global](Vec2) { global.handleScreenResized(); });
    // The per-frame checks of the services come here, stopped while the game is paused, and the
    // end of a song; the shell is rebuilt at this point, where no walk of the tree is under way.
    loop_->frameChecks.connect(*shell_, [this](double) {
        if (!tree_->paused()) {
            services_->checkEveryFrame();
        }
        audio_->update();
        shell_->wrapper().sounds().endFrame();
        shell_->applyPendingRebuild();
    });
#if NUMBLEAP_DEV
    devTools_ = &tree_->topLayer().emplace<DevTools>(
        *services_, [](std::string_view text) { return clipboard::setText(text); });
    devPanelView_ = std::make_unique<DevPanelView>(
        *window_, *devTools_, Assets::givenOrBesideExecutable(options.assetsDir));
    loop_->overlayDrawn.connect(*devPanelView_, [this] { devPanelView_->render(); });
#endif
    // Headless windows keep the size they were given, for screenshots of a known size.
    if (!options.headless) {
        windowMemory_ =
            std::make_unique<WindowMemory>(*window_, global, *tree_, !options.windowGiven);
    }
    if (options.open) {
        opener_ = std::make_unique<RouteOpener>(*services_, *options.open);
    }
}

} // namespace numbleap
