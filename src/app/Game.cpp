#include "app/Game.h"

#include "app/StartServices.h"
#include "base/Console.h"
#include "platform/Assets.h"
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
      services_(startServices(options)),
      tree_(std::make_unique<SceneTree>(window_->canvas().logicalSize())) {
    shell_ = std::make_unique<ShellHost>(
        *tree_, *services_,
        ShellSettings{Assets::givenOrBesideExecutable(options.assetsDir) / "music" / "theme.wav",
                      *audio_});
    loop_ = std::make_unique<FrameLoop>(
        *window_, *tree_,
        FrameLoop::Settings{options.headless, options.frames,
                            options.screenshotDir.empty() ? "." : options.screenshotDir});

    // The level's swipe sees every press and release before the controls do.
    services_->levelStore.listenTo(tree_->inputHooks());
    Global& global = services_->global;
    loop_->backRequested.connect(*shell_, [&global] { global.handleBackRequest(); });
    services_->history.quitRequested.connect(*shell_, [this] { loop_->quit(); });
    tree_->resized().connect(*shell_, [&global](Vec2) { global.handleScreenResized(); });
    // The per-frame checks of the services come here, and the end of a song; the shell is rebuilt
    // at this point, where no walk of the tree is under way.
    loop_->frameChecks.connect(*shell_, [this](double) {
        audio_->update();
        shell_->applyPendingRebuild();
    });
}

} // namespace numbleap
