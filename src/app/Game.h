#pragma once

#include "app/AppOptions.h"
#include "app/FrameLoop.h"
#include "app/RouteOpener.h"
#include "app/WindowMemory.h"
#include "platform/AudioDevice.h"
#include "platform/SoundBank.h"
#include "platform/Window.h"
#include "screens/shell/ShellHost.h"
#include "services/Services.h"
#include "ui/SceneTree.h"

#include <memory>

#if NUMBLEAP_DEV
#include "dev/DevPanelView.h"
#include "dev/DevTools.h"
#endif

namespace numbleap {

// The game itself: the window and the audio device, the started services, the shell as the main
// scene and the frame loop that drives them. Tests build one headless over a temporary data folder
// and play it frame by frame, or through a script.
class Game {
public:
    // Null, with a console line, when there is no window or the script cannot be read.
    static std::unique_ptr<Game> open(const AppOptions& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs until the player quits (or the frame limit, or a headless script's end).
    int run() { return loop_->run(); }

    Window& window() { return *window_; }
    Services& services() { return *services_; }
    SceneTree& tree() { return *tree_; }
    ShellHost& shell() { return *shell_; }
    FrameLoop& loop() { return *loop_; }
#if NUMBLEAP_DEV
    DevTools& devTools() {
        return *devTools_;
    }
#endif

private:
    Game(const AppOptions& options, std::unique_ptr<Window> window);

    std::unique_ptr<Window> window_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<SceneTree> tree_;
    std::unique_ptr<ShellHost> shell_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<RouteOpener> opener_;
#if NUMBLEAP_DEV
    // The developer panel over everything else, and what draws it.
    DevTools* devTools_ = nullptr;
    std::unique_ptr<DevPanelView> devPanelView_;
#endif
    std::unique_ptr<WindowMemory> windowMemory_;
};

} // namespace numbleap
