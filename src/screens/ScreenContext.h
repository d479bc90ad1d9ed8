#pragma once

#include <functional>

namespace numbleap {

class Services;

// What the shell hands every screen it builds. It outlives every screen: the shell's host owns it.
// Images and fonts come through the scene tree (TextureView paths below the assets folder,
// tree()->fonts() for measuring); everything else the game knows lives in the services.
struct ScreenContext {
    Services& services;
    // Builds the whole shell anew at the end of the frame (turning the developer cheat off does):
    // the screen of the current route, the song and the developer panel start again; the services
    // and the route stack stay as they are. Safe to call from any handler.
    std::function<void()> requestShellRebuild;
};

} // namespace numbleap
