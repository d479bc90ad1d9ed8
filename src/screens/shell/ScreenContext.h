#pragma once

namespace numbleap {

class Services;

// What the shell hands every screen it builds. It outlives every screen: the shell's host owns it.
// Images and fonts come through the scene tree (TextureView paths below the assets folder,
// tree()->fonts() for measuring); everything else the game knows lives in the services.
struct ScreenContext {
    Services& services;
};

} // namespace numbleap
